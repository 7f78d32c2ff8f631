// Heading bands: the white band with blue hairlines, the strip of 80 blue colour
// segments with a short word spelled into it, the blue bracket and rule, and the bold
// title, drawn across the top of a picture. Views and windows use the first style as
// their heading and the second style for the notice "[KEINE DATEN VORHANDEN]".
//
// The target picture is named by window number and picture number: window 1 is the main
// window "HauptFenster", window N the window registered as "FormN"; picture K is that window's
// picture box named "PictureK".
#pragma once

#include <QColor>
#include <QString>

namespace pwk {

class PictureBox;

enum class BalkenStil { Erster, Zweiter };

// One row of a style's target table: the band height and the title offset (how far the
// title's top stands above the rule) as fractions of the picture's height, and the title's
// point size.
struct BalkenZiel {
    int fenster_nr;
    int bild_nr;
    double bandHoehe;
    double titelGroesse;
    double titelAbstand;
};

// The row of the style's target table for (fenster_nr, bild_nr); nullptr when the pair is
// not in the table.
const BalkenZiel* titelbalken_ziel(BalkenStil stil, int fenster_nr, int bild_nr);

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
// when the pair (fenster_nr, bild_nr) is not in that table.
bool titelbalken_auf_bild(PictureBox& bild, BalkenStil stil, int fenster_nr, int bild_nr,
                          const QString& streifentext, const QString& titel, double oberkante);

// The picture box "Picture<bild_nr>" of the window a table row names by fenster_nr,
// loading the window hidden when it is not loaded; nullptr when there is no such window or
// picture.
PictureBox* titelbalken_bild(int fenster_nr, int bild_nr);

// The two heading bands of the program. A pair outside the style's target table, or a
// window or picture that does not exist, draws nothing.
void titelbalken_zeichnen(int fenster_nr, int bild_nr, const QString& streifentext,
                          const QString& titel, double oberkante);
void titelbalken2_zeichnen(int fenster_nr, int bild_nr, const QString& streifentext,
                           const QString& titel, double oberkante);

}  // namespace pwk
