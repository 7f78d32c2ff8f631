// Small drawing helpers on a picture box: a filled box with its outline and text placed
// at a point, plainly or in a colour.
#pragma once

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

// farbtext_an in "Tahoma" of the given size; afterwards the picture's text is black, not
// bold, "Tahoma" 8 point.
void tahomatext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett,
                   double groesse);

// The one rule for text in a cell, the area from (x, y) to (rechts, unten): t in the colour
// (bold when asked), shrunk when it does not fit at the picture's font to the largest size
// of a scalable face (Tahoma for a one-size bitmap face) down to 6 pt at which it fits; when
// 6 pt is still too wide, on two lines broken at a blank where the cell has room for both;
// else one line at 6 pt, without the blanks around it where that fits, else cut at its end
// with "…". The lines stand in the middle of the area's
// height, so the ink of the real font stays inside it. The picture's font name, size and
// bold stay as they were.
//
// With Zellenlage::AnfangInnen, for rows that touch one another: the first line's top never
// stands above the cell's top, so each text starts in the row it belongs to and not in the
// one above; a text fits where the ink of its last line, counted from that top, ends inside
// the cell, and its ink stands in the middle where that keeps the top inside, else at the top.
enum class Zellenlage { Mitte, AnfangInnen };
void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett, Zellenlage lage = Zellenlage::Mitte);

// The one rule for the row pitch of a list of n rows drawn from oben down to at most unten
// (picture units), whose row box takes the share anteil of the pitch: the layout's own
// pitch wunsch, raised where a row box would not hold a line of the picture's font at 6 pt,
// lowered where n rows would reach past unten, so that every row is drawn and none is lost.
// With Zellenlage::AnfangInnen a row box holds a line where it holds the line's ink below
// the line's top (the rows' texts set with that placement).
double listen_zeilenabstand(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil,
                            Zellenlage lage = Zellenlage::Mitte);

// The least row pitch at which a row box taking the share anteil of it holds a line of the
// picture's font at 6 pt, in the picture's units: the line's height, or with
// Zellenlage::AnfangInnen the depth of its lowest ink below its top.
double zeilen_mindestabstand(PictureBox& b, double anteil, Zellenlage lage = Zellenlage::Mitte);

// The lowest point of the picture's drawing area in its scale units.
double bild_unten(const PictureBox& b);

}  // namespace pwk
