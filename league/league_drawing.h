// Drawing pieces shared by the league views and the printed league table: the pieces of a
// table row that the table view and the printed page draw alike (the column titles, the
// boxes behind the figures and the figures); the grey stripes, the grey heading and the
// blue message band of the statistics windows; the colours of the 21 scores; the grid of
// the place charts (a team's season, the all-time record).
#pragma once

#include "core/liga/tabelle.h"
#include "drawings/titelschild.h"
#include "platform/picture_drawing.h"

#include <QColor>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pwk {

class PictureBox;

// The colour of a result in a team's form: a win (1) green, a draw (2) yellow, a loss red.
QColor formfarbe(int ergebnis);

// Where a page gives a table's names more room, the columns right of the name (form, figures
// and their heads) stand versatz W further right.
//
// The form squares of a table row from oben to unten: the team's form (formverlauf), the
// oldest leftmost at 0.38 W, then 0.41 W, ..., each 0.02 W wide in its result's colour;
// with mitSpieltag each with its match day in black in the picture's size (the row's), as the
// table view numbers the cells of its form column.
void formmarken_zeichnen(PictureBox& b, double W, double oben, double unten, const std::vector<Ergebniseintrag>& form,
                         bool mitSpieltag, double versatz = 0);

// The heads of a cross table's columns and rows, for columns `breite` wide (picture units)
// in the picture's font. Each column shows its team's head name (kreuz_kopfname) where every
// name fits its column whole at 6 pt on at most two lines and no two are alike; otherwise
// the columns show the teams' numbers in the league's order and each row's name begins with
// its number ("3. TSV Großerlach-Grab"), which makes the rows the legend of the columns.
struct Kreuzkoepfe {
    QStringList spalten;
    QStringList zeilen;
    bool nummern = false;
};
Kreuzkoepfe kreuz_koepfe(PictureBox& b, const QStringList& teams, double breite);

// The column titles of a league table ("TAB", "Mannschaft", "Tendenz", the match counts,
// goals and difference, "Punkte") at height y of a picture W wide, in the current font;
// "TAB" at tabX W.
void tabellen_spaltentitel(PictureBox& b, double W, double y, double tabX = 0.08);

// The same titles in the band from oben to unten, each head over its own column: "Sp",
// "Ge", "Un", "Ve", "Tore" and "Diff." each over the cell of its figures (as
// tabellen_zahlen_in places them), the others from their left edge to the next title's, the
// last to the picture's width; all in one size on one baseline by the cell rule, in the
// picture's colour and weight.
void tabellen_spaltentitel_in(PictureBox& b, double W, double oben, double unten, double tabX = 0.08,
                              double versatz = 0);

// The one size of a league table's rows, so that no row or column jumps between sizes: the
// largest, from the picture's size down to 6 pt, at which every team's name fits one line
// of namensBreite (fettesTeam's in bold) and every figure fits its cell as
// tabellen_zahlen_in places it. 6 where some name fits at no size (it then takes the cell
// rule's further steps). The picture's font is left as it was.
double tabellen_zeilengroesse(PictureBox& b, double W, double namensBreite, const std::vector<Tabellenzeile>& zeilen,
                              const QString& fettesTeam, bool spiele_leer_ohne_spiel);

// The boxes behind a row's figures, between the row's top and bottom (less a margin of
// 0.005 H): white for the match counts, light grey for goals and difference, white for
// the points.
void tabellen_zahlenfelder(PictureBox& b, double W, double H, double oben, double unten, double versatz = 0);

// A row's figures at height y: matches, won, drawn, lost, goals, difference and the points
// in bold. With spiele_leer_ohne_spiel, a team without a counted match has an empty
// matches cell.
void tabellen_zahlen(PictureBox& b, double W, double y, const Tabellenzeile& z, bool spiele_leer_ohne_spiel);

// The same figures, each in its cell of the boxes from oben to unten (matches, won, drawn
// and lost up to the next; goals up to the difference, the difference and the points up to
// the end of their boxes) by the cell rule, black.
void tabellen_zahlen_in(PictureBox& b, double W, double oben, double unten, const Tabellenzeile& z,
                        bool spiele_leer_ohne_spiel, double versatz = 0);

// Grey stripes across the whole width from 0.1 H down, each 0.034 H high (0.85 / 25 of
// the height), odd ones RGB(200,200,200), even ones RGB(210,210,210), without outline; the
// stripes that reach past the bottom are cut off. Rows from frei_oben to frei_unten
// (picture units) are left out, for a band drawn over them later: it covers them whole,
// and what stands in it then stands on the band alone.
void graue_streifen(PictureBox& b, double W, double H, int anzahl, double frei_oben = 0, double frei_unten = 0);

// The grey heading of the statistics windows: a band from 0.01 H to 0.075 H, the text in
// bold at (0.1 W, 0.02 H), a lighter band from 0.075 H to 0.1 H. Bold stays on.
void grauer_kopf(PictureBox& b, double W, double H, const QString& text);


// The bar colour of a score position of the result distribution: within its group the
// k-th position has 255 - 20 k in the group's channels (green home wins, red away wins,
// red and green draws).
QColor ergebnis_farbe(int position);

// Where the place charts differ: the top of place row 1 (also where the day lines start),
// the rows' total height, the right edge of the "Aufstieg"/"Abstieg" boxes and where the
// place number's cell begins below its row's line (all in W and H).
struct PlatzrasterArt {
    double oben = 0.655;
    double hoehe = 0.3;
    double markeRechts = 0.99;
    double platzTextUnter = 0.0025;
};

// The steps of a place chart: the column of a match day and the row of a place.
struct Platzraster {
    double W = 0, H = 0, oben = 0;
    double cw = 0, rh = 0;  // 0 without match days
    double spalte(int tag) const { return 0.2 * W + tag * cw; }  // right edge of day `tag`
    double zeile(int platz) const { return oben * H + (platz - 1) * rh; }  // top of row `platz`
    double mitte(int platz) const { return oben * H + (platz - 0.5) * rh; }
};

// The grid of a place chart from 0.2 W to 0.9 W: dotted grey day lines down to 0.945 H,
// every fifth once more in black and numbered in a grey box at 0.955 H; per place a grey
// line from 0.205 W to 0.895 W, red with a grey "Aufstieg" box under the last promotion
// place and an "Abstieg" box above the first relegation place (marken: promotion and
// relegation places; none without), and the place number in white on blue from 0.165 W.
// Every label keeps inside its box by the cell rule.
// The text colour is black after any text and untouched without one.
Platzraster platzraster_zeichnen(PictureBox& b, double W, double H, int spieltage, int teams,
                                 const std::optional<std::pair<int, int>>& marken, const PlatzrasterArt& art);

}  // namespace pwk
