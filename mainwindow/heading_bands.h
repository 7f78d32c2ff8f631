// Heading bands: the white band with blue hairlines, the strip of 80 blue colour
// segments with a short word spelled into it, the blue bracket and rule, and the bold
// title, drawn across the top of a picture. Views and windows use the first style as
// their heading and the second style for the notice "[KEINE DATEN VORHANDEN]".
//
// The target picture is named by its purpose (BalkenOrt): the main window's centre picture
// and match-day panel, and the picture of six windows. titelbalken_ort says which window and
// which of its pictures that is.
#pragma once

#include <QColor>
#include <QString>

namespace pwk {

class PictureBox;

enum class BalkenStil { Erster, Zweiter };

// The pictures heading bands are drawn into.
enum class BalkenOrt {
    Hauptbild,  // the main window's centre picture
    Spieltagstafel,  // the main window's match-day panel
    ErgebnisseEingeben,
    Mannschaftsstatistik,  // own team's statistics
    KaderBearbeiten,
    Kreuztabelle,
    AktuellerSpieltag,
    Passnummern,  // shirt and pass numbers
};

// Where a target lies: the registered name of its window and the object name of its
// picture box in that window.
struct BalkenOrtName {
    const char* fenster;
    const char* bild;
};
BalkenOrtName titelbalken_ort(BalkenOrt ort);

// One row of a style's target table: the band height and the title offset (how far the
// title's top stands above the rule) as fractions of the picture's height, and the title's
// point size.
struct BalkenZiel {
    BalkenOrt ort;
    double bandHoehe;
    double titelGroesse;
    double titelAbstand;
};

// The row of the style's target table for the target; nullptr when the target is not in
// the table.
const BalkenZiel* titelbalken_ziel(BalkenStil stil, BalkenOrt ort);

// The colour of strip segment i (1 to 80): red = green = i / 4, blue = 155 + 1.25 i, each
// rounded half to even.
QColor titelbalken_segmentfarbe(int i);

// The character of the strip text that segment i (8 to 80) carries, or an empty text when
// the segment carries none.
QString titelbalken_segmentzeichen(const QString& streifentext, int i);

// Draws one band into the picture with the geometry of the given target row. Leaves the
// text settings at "Tahoma", 8 point, not bold, black, the position at the left edge one
// title line below the title's top.
void titelbalken_auf_bild(PictureBox& bild, const BalkenZiel& ziel, const QString& streifentext,
                          const QString& titel, double oberkante);

// The same with the row looked up in the style's table; returns false and draws nothing
// when the target is not in that table.
bool titelbalken_auf_bild(PictureBox& bild, BalkenStil stil, BalkenOrt ort, const QString& streifentext,
                          const QString& titel, double oberkante);

// The target's picture box, loading its window hidden when it is not loaded; nullptr when
// the window is not registered or has no such picture.
PictureBox* titelbalken_bild(BalkenOrt ort);

// The two heading bands of the program. A target outside the style's table, or a window or
// picture that does not exist, draws nothing.
void titelbalken_zeichnen(BalkenOrt ort, const QString& streifentext, const QString& titel, double oberkante);
void titelbalken2_zeichnen(BalkenOrt ort, const QString& streifentext, const QString& titel, double oberkante);

}  // namespace pwk
