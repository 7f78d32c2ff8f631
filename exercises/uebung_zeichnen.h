// The exercise renderer: draws the pitch or one drawing element of an exercise into a
// picture named by a target key, at fractions of that picture's outer width W and height
// H, so one exercise looks the same in a large editor box, a small preview or on paper.
//
// A caller draws a stored exercise as one pitch call followed by one element call per
// element in file order (uebung_darstellen does exactly that). The renderer keeps nothing
// between calls; the drawing state it sets (line style and width, fill, font, text colour,
// position) stays set in the picture, and later calls inherit it.
//
// Target keys: 212 keys in 14 windows. A key names a window by its registered name and a
// picture box by its object name; an item of a control array is the object named
// "zeichnungsBilder(4)". An unregistered window, a missing picture or a key outside the table
// draws nothing.
#pragma once

#include "core/training/uebung.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace pwk {

class PictureBox;

// Where a key draws: the window's name and the picture's object name.
struct UebungsZiel {
    QString fenster;
    QString bild;
    bool operator==(const UebungsZiel&) const = default;
};

// The table entry of a key (exact, case-sensitive, whole string); nothing for a key
// outside the table.
std::optional<UebungsZiel> uebung_ziel(const QString& ziel);
// The picture box of a key, loading its window hidden when it is not loaded; nullptr when
// the key, the window or the picture does not exist.
PictureBox* uebung_zielbild(const QString& ziel);
// All 212 keys, in table order.
std::vector<QString> uebung_ziel_schluessel();

// The renderer. A call with a non-empty spielfeld draws that pitch ("ganz", "halb",
// "viertel"; anything else nothing); a call with an empty spielfeld draws the element
// element_art. pass_nummer is the running number of "Passweg" elements; beschriften 1
// draws pass numbers, the letters of players and coaches and "Text" elements.
void uebung_zeichnen(const QString& ziel, const QString& element_art, const QString& spielfeld, double x1,
                     double y1, double x2, double y2, const QString& text, const QString& farbe, int pass_nummer,
                     int beschriften);

// The same into a given picture: druckziel is true for a plain print target (enlarged
// boxes, red cone stripes, black texts), druckfarben for print colours of the pitch.
void spielfeld_zeichnen(PictureBox& bild, const QString& spielfeld, bool druckfarben);
void element_zeichnen(PictureBox& bild, bool druckziel, const QString& element_art, double x1, double y1, double x2,
                      double y2, const QString& text, const QString& farbe, int pass_nummer, int beschriften);

// The pitch of a printed training sheet in the box (x0, y0) of width breite and height
// hoehe: the renderer's pitch with white markings on RGB(160, 255, 160), its fill (and
// the quarter pitch's left strip and the bottom boxes) reaching to 1.05 of the height,
// the quarter pitch's fill from 0.03. Any other kind (letter case counts) draws nothing.
void spielfeld_im_kasten(PictureBox& bild, const QString& spielfeld, double x0, double y0, double breite,
                         double hoehe);

// One element as the exercise tiles and the printed training sheet show it, in the box
// (x0, y0) of width W and height H: paths black in their line style (which stays set),
// players and coaches as relief boxes in their colour (black for an unknown one) with
// their letter when buchstaben is set, cones, flags, poles, balls, small and large goals
// and texts in fixed colours; every other kind nothing.
void element_kachel_zeichnen(PictureBox& bild, const UebungsElement& e, double x0, double y0, double W, double H,
                             bool buchstaben);

// A stored exercise as a sketch in the box (x0, y0) of width breite and height hoehe, as the
// printed training sheet shows it: the pitch's ground on RGB(160, 255, 160) from 0.02 to 1.05
// of the height, outlined, its markings (spielfeld_im_kasten), the outline again, then every
// element in file order (element_kachel_zeichnen, without letters); solid lines before and
// after. The box, from its top to the ground's foot, is noted as an exercise drawing of the
// picture (uebungsbereiche).
void uebung_im_kasten_zeichnen(PictureBox& bild, const Uebung& u, double x0, double y0, double breite, double hoehe);

// Where a picture shows exercise drawings, in pixels of its inner area: all of it for a
// picture a target key names, and the box of each sketch uebung_im_kasten_zeichnen has drawn
// into it since it was last cleared. In them the labels and tiles stand where the coach put
// them, over the pitch's markings and the paths, which run on under them.
struct Uebungsbereiche {
    bool ganzesBild = false;
    std::vector<QRectF> skizzen;
};
Uebungsbereiche uebungsbereiche(const PictureBox& bild);

// A box in one colour with white top and left edges and grey (80, 80, 80) bottom and right
// edges, as players, coaches and label boxes are drawn.
void reliefkasten_zeichnen(PictureBox& bild, double links, double oben, double rechts, double unten,
                           const QColor& fuellung);

// The whole exercise into the key's picture: line style solid and cleared (unless
// vorbereiten is false), the pitch, then every element with its pass number. A pass's number
// that would lie on a player's or coach's tile stands on the pass's line just before it, and
// the line goes on from the number to the tile.
void uebung_darstellen(const QString& ziel, const QString& feldart, const std::vector<UebungsElement>& elemente,
                       int beschriften, bool vorbereiten = true);
inline void uebung_darstellen(const QString& ziel, const Uebung& u, int beschriften, bool vorbereiten = true) {
    uebung_darstellen(ziel, u.feldart.toText(), u.elemente, beschriften, vorbereiten);
}

}  // namespace pwk
