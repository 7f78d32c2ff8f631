// Drawings the training-plan views share: the colours of a weekly plan, and the cells of one
// planned unit (the three rating sums, the three most frequent classification values with
// their counts).
#pragma once

#include "core/training/inhalt_zaehlung.h"

#include <QColor>
#include <QString>
#include <optional>

namespace pwk {

class PictureBox;

// A weekly plan's colour: fill and writing for "Rot", "Grün" and "Blau" (exact); nothing for
// any other text, each view choosing its own stand-in.
struct Planfarbe {
    QColor fuellung;
    QColor text;
};
std::optional<Planfarbe> planfarbe(const QString& farbe);

// The writing of what an empty cell of a planning grid offers ("Training", "Plan", "TE",
// "[TE]"): grey, set apart from entered texts, and readable on the grids' light greys.
inline const QColor kPlatzhalterGrau = QColor(100, 100, 100);

// Three rating boxes side by side from `links`, each `breite` wide, from `oben` to `unten`:
// red with the intensity sum, green with the extent sum, yellow with the fun sum, each sum
// black and bold (a blank for the sign) at 0.001 w right of its box and `text_dy` below `oben`.
void bewertungszellen_zeichnen(PictureBox& b, const std::array<int, 3>& summen, double links, double breite,
                               double oben, double unten, double text_dy);

// Ranks 1 to 3 of the tally: a white name box from links + (k - 1) * breite to links + k * breite
// with the first 18 characters of the value, then over its right end a white count box 0.04 w
// wide with the count; both texts black, bold, 6 point, 0.005 w right of the box and `text_dy`
// below `oben`. A rank without an entry gets both boxes and no texts. The font size returns to 8.
void rangzellen_zeichnen(PictureBox& b, const Zaehlliste& rang, double links, double breite, double oben,
                         double unten, double text_dy);

// A training unit's readable name (einheit_anzeigename) as it fits a cell `breite` wide on one
// line at the picture's current size and in the weight given: whole where it fits, else the
// words up to the last one that fits, ended by "…". Cut between words rather than made
// smaller, so that the texts of a grid's rows and columns keep one size. The font stays.
QString einheit_in_zelle(PictureBox& b, double breite, const QString& einheit, const UebungsLeser& leser, bool fett);

}  // namespace pwk
