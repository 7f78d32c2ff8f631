// Whether a drawn text keeps to its cell, for tests of tables whose rows touch: the text
// starts inside the cell (not in the row above) and its ink lies inside it, within a pixel.
#pragma once

#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pwk::test {

// The cell runs from (links, oben) to (rechts, unten) in the picture's scale at the time the
// text was drawn.
inline ::testing::AssertionResult inZelle(const ZeichenBefehl& z, double links, double oben, double rechts,
                                          double unten) {
    const QRectF zelle = QRectF(z.skala.nachPixel(links, oben), z.skala.nachPixel(rechts, unten)).normalized();
    const QPointF start = z.skala.nachPixel(z.p1.x(), z.p1.y());
    const QRectF tinte = textTinte(z);
    const auto fehler = [&](const char* was) {
        return ::testing::AssertionFailure()
               << "\"" << z.text.toStdString() << "\" " << was << ": cell " << zelle.left() << "," << zelle.top()
               << " to " << zelle.right() << "," << zelle.bottom() << ", start " << start.x() << "," << start.y()
               << ", ink " << tinte.left() << "," << tinte.top() << " to " << tinte.right() << "," << tinte.bottom()
               << " at " << z.schriftGroesse << " pt";
    };
    if (start.y() < zelle.top() - 0.5 || start.y() >= zelle.bottom() || start.x() < zelle.left() - 0.5)
        return fehler("starts outside its cell");
    if (!zelle.adjusted(-1, -1, 1, 1).contains(tinte)) return fehler("reaches out of its cell");
    // Below 6 pt only a text that may not be cut further: a code of up to three characters, or
    // four characters and "…"; never below 5 pt.
    const bool kurz = z.text.trimmed().size() <= 3 || (z.text.endsWith(u'…') && z.text.trimmed().size() <= 5);
    if (z.schriftGroesse < (kurz ? 5 : 6)) return fehler(kurz ? "is smaller than 5 pt" : "is smaller than 6 pt");
    return ::testing::AssertionSuccess();
}

// Whether a text stands in the middle of its cell, not at its top: inside it (inZelle), and
// the room above its ink and the room below differ by at most `spiel` pixels.
inline ::testing::AssertionResult mittigInZelle(const ZeichenBefehl& z, double links, double oben, double rechts,
                                                double unten, double spiel = 4) {
    const ::testing::AssertionResult drin = inZelle(z, links, oben, rechts, unten);
    if (!drin) return drin;
    const QRectF zelle = QRectF(z.skala.nachPixel(links, oben), z.skala.nachPixel(rechts, unten)).normalized();
    const QRectF tinte = textTinte(z);
    const double ueber = tinte.top() - zelle.top(), unter = zelle.bottom() - tinte.bottom();
    if (std::abs(ueber - unter) <= spiel) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << z.text.toStdString() << "\" not in the middle of its cell: "
                                         << ueber << " px above its ink, " << unter << " px below";
}

// The texts of a display list, in drawing order.
inline std::vector<const ZeichenBefehl*> alleTexte(const PictureBox& b) {
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) t.push_back(&z);
    return t;
}

// The texts of a column: those that start at x (within one unit of the picture's scale) at
// or below oben, in drawing order.
inline std::vector<const ZeichenBefehl*> spaltenTexte(const PictureBox& b, double x, double oben) {
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl* z : alleTexte(b))
        if (std::abs(z->p1.x() - x) < 1 && z->p1.y() >= oben) t.push_back(z);
    return t;
}

}  // namespace pwk::test
