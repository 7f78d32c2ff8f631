// Small drawing helpers of the quick-info views.
#pragma once

#include "platform/picture_box.h"

#include <QColor>
#include <QString>

namespace pwk {

inline QColor grau(int g) { return RGB(g, g, g); }

// Prints a text at a position and stays on the line.
inline void drucken_an(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t, false);
}

}  // namespace pwk
