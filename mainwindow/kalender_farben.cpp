/*
 * Fills a six-pointed star from two overlapping triangles of horizontal lines, between y0 - 150
 * and y0 + 50.
 */
#include "mainwindow/kalender_farben.h"

namespace pwk {

void tagstern_zeichnen(PictureBox& b, double x0, double y0, const QColor& farbe) {
    for (int k = 1; k <= 150; ++k) b.line(x0 - 150 + k, y0 - k, x0 + 150 - k, y0 - k, farbe);
    for (int k = 1; k <= 150; ++k) b.line(x0 - 150 + k, y0 - 100 + k, x0 + 150 - k, y0 - 100 + k, farbe);
}

}  // namespace pwk
