// The ink of a drawn text, for tests that check where a text's letters lie.
#pragma once

#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QRectF>

#include <vector>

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

// The ink of each letter of a text entry, left to right, in pixels of the picture's inner
// area (letters without ink, blanks, left out).
inline std::vector<QRectF> buchstabenTinten(const ZeichenBefehl& b) {
    const QFont f = zeichenSchrift(b.schrift, b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen);
    const QFontMetricsF m = schriftMetrik(f);
    const QPointF pos = b.skala.nachPixel(b.p1.x(), b.p1.y());
    const double grundlinie = pos.y() + m.ascent() + oberlaengenUeberstand(f);
    std::vector<QRectF> r;
    for (qsizetype i = 0; i < b.text.size(); ++i) {
        const QRectF eng = m.tightBoundingRect(b.text.mid(i, 1));
        if (!eng.isEmpty()) r.push_back(eng.translated(pos.x() + m.horizontalAdvance(b.text.left(i)), grundlinie));
    }
    return r;
}

// Whether a letter of one text's ink meets a letter of the other's (by more than a pixel).
inline bool buchstabenBeruehren(const ZeichenBefehl& a, const ZeichenBefehl& c) {
    for (const QRectF& x : buchstabenTinten(a))
        for (const QRectF& y : buchstabenTinten(c)) {
            const QRectF s = x.intersected(y);
            if (s.width() > 1 && s.height() > 1) return true;
        }
    return false;
}

}  // namespace pwk::test
