// The all-time views over every league of the league list, drawn into the main window's
// centre picture: the record and place curve of the team selected in the team list
// (Liga > "Ewige Bilanz" > "Tabellen", keyword "ewig") and the highest home and away wins
// and the games with the most goals (Liga > "Ewige Statistiken" > "Die meisten...",
// keyword "meisten"). Neither writes \liga\menu, so a click in the centre picture keeps
// the meaning of the view drawn before.
#pragma once

#include "core/liga/ligaserien.h"
#include "league/league_drawing.h"

#include <QColor>

#include <vector>

namespace pwk {

class PictureBox;
struct EwigeBilanz;
struct EwigeLiga;

void ewige_tabellen_anzeigen();
void ewige_rekorde_anzeigen();

// The record lists the record view shown last listed, so that its printed page lists the
// same games: the current league's ("die meisten ...") or every league's ("Die meisten...").
// The view notes its source in \temp\meisten_ligen; a missing or unknown note is the
// current league.
struct GezeigteRekorde {
    bool alle_ligen = false;
    std::vector<std::vector<Rekordspiel>> listen;  // home wins, away wins, most goals
};
void gezeigte_rekordquelle_schreiben(bool alle_ligen);
GezeigteRekorde gezeigte_rekordlisten();
// The three lists of every league of the league list, as the all-time view ranks them.
std::vector<std::vector<Rekordspiel>> ewige_rekordlisten();

// The colour of league row r of the league at place l of the league list: green, red,
// blue, yellow, then a dark red of 255 (l - 1) / l, rounded half to even.
QColor ewige_zeilenfarbe(int zeile, int listenplatz);
// The dark red of the league at place l of the list: 255 (l - 1) / l, half to even.
QColor ewiges_rot(int listenplatz);

// Where the printed page "ewig" differs from the centre picture's view: black texts below
// the band, promotion places that must be readable, each league in the row and the red of
// its place in the list, a legend line and the name in the current font.
enum class EwigeArt { Bild, Seite };

// The band "Alle Ligen", the chart box, the grid of a league of `teams` teams with its
// promotion and relegation marks and place numbers, and the column headings of the rows.
// The page throws FileError when the promotion places are no whole numbers.
// The headings take kopfGroesse where it is given, else the picture's size.
Platzraster ewigen_rahmen_zeichnen(PictureBox& bild, double W, double H, int teams, EwigeArt art,
                                   double kopfGroesse = 0);

// The one size of the centre picture's league rows and their headings: the largest, from
// hoechstens down, at which every name (bold), place, figure and heading fits its cell.
double ewige_zeilengroesse(PictureBox& bild, double W, double H, const EwigeBilanz& bilanz, double hoechstens);

// The row of figures and the curve of one league in which the team has played; on the
// centre picture the name, place and figures in zeilenGroesse (ewige_zeilengroesse).
void ewige_liga_zeichnen(PictureBox& bild, const Platzraster& raster, const EwigeBilanz& bilanz,
                         const EwigeLiga& liga, EwigeArt art, double zeilenGroesse = 10);

// The hint of the all-time tables view shown while no team is chosen.
QString meldung_mannschaft_waehlen();

// Attaches both views to the Liga menu.
void ewige_ansichten_registrieren();

}  // namespace pwk
