// Small drawing helpers of the quick-info views.
#pragma once

#include "core/saison/kurzinfo.h"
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

// The fill of a result cell: white without result, yellow a draw, green a win, red a loss.
inline QColor ausgang_farbe(Spielausgang a) {
    switch (a) {
        case Spielausgang::Remis: return RGB(255, 255, 0);
        case Spielausgang::Sieg: return RGB(0, 255, 0);
        case Spielausgang::Niederlage: return kRot;
        case Spielausgang::Offen: break;
    }
    return kWeiss;
}

}  // namespace pwk
