// Drawing pieces shared by the league views and the printed league table: a filled box
// with its outline, text placed at a point, and the pieces of a table row that the table
// view and the printed page draw alike (the column titles, the boxes behind the figures
// and the figures).
#pragma once

#include "core/tabelle.h"

#include <QColor>
#include <QString>

namespace pwk {

class PictureBox;

// A filled box and its outline (black unless another colour is given).
void kasten_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung,
                     const QColor& rand = QColor(0, 0, 0));

// Prints t at (x, y) in the picture's current font and colour; the current position then
// moves to the next line, as Print does.
void text_an(PictureBox& b, double x, double y, const QString& t);

// Prints t at (x, y) in the colour, bold when asked, and stays on the line; the picture's
// text is black and not bold afterwards.
void farbtext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett);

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
