// The league statistics views of Liga > Ligastatistik drawn into the main window's centre
// picture: the longest runs of every kind ("Serien"), the record games ("die meisten ...")
// and the table of the top six among each other ("Top6 Tabelle").
#pragma once

#include <utility>

#include "core/liga/ligaserien.h"

namespace pwk {

class PictureBox;

// "Serien": writes "serien" into \temp\druck_aktuell and "Serien" into \liga\menu_sta,
// computes the runs of the current league, rewrites their work files and draws the five
// blocks. A league without teams shows "[KEINE DATEN VORHANDEN]".
void serien_anzeigen();

// One block of runs: the first eight entries of the kind's list at the kind's place. Its
// heading, names, lengths, days and places take the size groesse (0: the size at which this
// block's own texts fit their cells, see serien_groesse).
void serien_ausgabe(PictureBox& bild, Serienart art, const std::vector<SerienEintrag>& liste, double groesse = 0);

// The one size of the blocks' texts: the largest, from the picture's size down to 6 pt, at
// which every heading, name, length, span of days and place of the lists fits its cell on one
// line. The blocks side by side share their rows, those above each other their columns.
double serien_groesse(PictureBox& bild, const std::vector<std::pair<Serienart, const std::vector<SerienEintrag>*>>& listen);
// The same in the main window's centre picture, by the kind's text ("Siege", ...); an
// unknown text draws nothing.
void serien_ausgabe(const QString& serien_text, const std::vector<SerienEintrag>& liste);

// "die meisten ...": writes "meisten", then draws the highest home wins, the highest away
// wins and the games with the most goals of the current league.
void meisten_anzeigen();

// One list of record games at the top `oben` (a fraction of H): its heading bar and five
// rows with rank, pairing and date, result and key. A game without a result shows no
// result, and its key only when schluessel_ohne_ergebnis is set; rows past the list show
// their boxes and rank.
// zeilenGroesse: the size every row's texts are set at (rekord_paarungsgroesse), so that the
// lists shown together share one; 0: each text at the largest size its cell holds.
void rekord_block(PictureBox& b, double W, double H, Rekordart art, double oben, const std::vector<Rekordspiel>& spiele,
                  bool schluessel_ohne_ergebnis, double zeilenGroesse = 0);

// The height of a record list's row and the room of its pairing (fractions of H and W).
inline constexpr double kRekordZeile = 0.03;
inline constexpr double kRekordPaarungBreite = 0.685;

// A record game's pairing as its row shows it: "home - away", with " (dd.mm.yyyy)" when asked.
QString rekord_paarung(const Rekordspiel& s, bool mitDatum);
// The one size of the pairings of the first five games of every list, the one the longest
// needs on one line of a cell breite wide and hoehe high (picture units), from the picture's
// current size down.
double rekord_paarungsgroesse(PictureBox& b, const std::vector<std::vector<Rekordspiel>>& listen, double breite,
                              double hoehe, bool mitDatum);

// "Top6 Tabelle": writes "top6" and "Tabelle", rebuilds the form files with the games
// among the top six and draws their table and games.
void top6_anzeigen();

// Attaches "Serien", "die meisten ..." and "Top6 Tabelle" to the main window.
void ligastatistik_ansichten_registrieren();

}  // namespace pwk
