// The match report of a recorded league game, drawn by a click in the main window's match
// list: line-up with substitutions, goals, the pitch with the line-up on its tactic (names,
// goals and assists of the game, grades, position codes, season games and goals, cards),
// the match course "Spielverlauf" and the heading with match day, date and result.
#pragma once

#include <QString>
#include <QStringList>

namespace pwk {

class PictureBox;

// The click handler of the match list: writes "Aufstellung", then "Spieleübersicht" and
// "spiele", and draws the report of the selected game. Any failure shows "Datei nicht
// gefunden. [Taktiken]" and leaves what was drawn; another listed game that cannot be read
// adds nothing to the season figures and is named the way the main window names a fault
// (once while it lasts).
void spieluebersicht_anzeigen();

// Draws the report of the game with this key into the picture; throws what the readers
// throw for the shown game and the other files. Returns the messages of the other listed
// games that could not be read (they add nothing to the season figures).
QStringList spielbericht_zeichnen(PictureBox& bild, const QString& schluessel);

// A card symbol around (xxx, yyy): 1 yellow, 2 red, 3 yellow-red (red behind, offset to
// the top right); other codes draw nothing.
void karten_zeichnen(PictureBox& bild, int art, double xxx, double yyy);
// The same in the main window's centre picture.
void karten(int art, double xxx, double yyy);

inline const QString kMeldungSpielbericht = QStringLiteral("Datei nicht gefunden. [Taktiken]");

}  // namespace pwk
