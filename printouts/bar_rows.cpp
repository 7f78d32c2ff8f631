#include "printouts/bar_rows.h"

#include "platform/picture_box.h"

#include <algorithm>

namespace pwk {

namespace {

// From this many bars on, each bar leaves a gap to the next.
constexpr int kBalkenMitLuecke = 16;
// A bar's share of its step where bars keep gaps.
constexpr double kBalkenAnteil = 0.7;
// Bars narrower than this (pixels) keep no black outline, which would turn the chart into
// one black block.
constexpr double kUmrissAb = 3;

}  // namespace

QString Balkenreihe::ueberschrift(const QString& titel) const {
    if (anzahl >= alle) return titel;
    return titel + QStringLiteral(" (die letzten %1 von %2 Einheiten)").arg(anzahl).arg(alle);
}

Balkenreihe balkenreihe(int alle, double x0, double x1, int hoechstens) {
    Balkenreihe r;
    r.alle = std::max(alle, 0);
    r.anzahl = std::min(r.alle, std::max(hoechstens, 1));
    r.erster = r.alle - r.anzahl;
    r.x0 = x0;
    if (r.anzahl < 1) return r;
    r.schritt = (x1 - x0) / r.anzahl;
    r.breite = r.anzahl >= kBalkenMitLuecke ? kBalkenAnteil * r.schritt : r.schritt;
    r.umriss = r.breite >= kUmrissAb * kTwipsProPixel;
    return r;
}

}  // namespace pwk
