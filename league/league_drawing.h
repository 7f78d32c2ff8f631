// Drawing pieces shared by the league views and the printed league table: the pieces of a
// table row that the table view and the printed page draw alike (the column titles, the
// boxes behind the figures and the figures).
#pragma once

#include "core/tabelle.h"
#include "platform/picture_drawing.h"

#include <QColor>
#include <QString>

namespace pwk {

class PictureBox;

// The column titles of a league table ("TAB", "Mannschaft", "Tendenz", the match counts,
// goals and difference, "Punkte") at height y of a picture W wide, in the current font.
void tabellen_spaltentitel(PictureBox& b, double W, double y);

// The boxes behind a row's figures, between the row's top and bottom (less a margin of
// 0.005 H): white for the match counts, light grey for goals and difference, white for
// the points.
void tabellen_zahlenfelder(PictureBox& b, double W, double H, double oben, double unten);

// A row's figures at height y: matches, won, drawn, lost, goals, difference and the points
// in bold. With spiele_leer_ohne_spiel, a team without a counted match has an empty
// matches cell.
void tabellen_zahlen(PictureBox& b, double W, double y, const Tabellenzeile& z, bool spiele_leer_ohne_spiel);

}  // namespace pwk
