// The ink of a drawn text, for tests that check where a text's letters lie.
#pragma once

#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QRectF>

namespace pwk::test {

// The ink rectangle of a text entry of a display list, in pixels of the picture's inner
// area, from the real metrics of its font at its drawn size.
inline QRectF textTinte(const ZeichenBefehl& b) {
    const QFont f = zeichenSchrift(b.schrift, b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen);
    const QFontMetricsF m = schriftMetrik(f);
    const QPointF pos = b.skala.nachPixel(b.p1.x(), b.p1.y());
    const QRectF eng = m.tightBoundingRect(b.text);
    return eng.translated(pos.x(), pos.y() + m.ascent() + oberlaengenUeberstand(f));
}

}  // namespace pwk::test
