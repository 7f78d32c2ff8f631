// The bars of a chart with one bar per training session, on paper and on screen alike: a
// long season shows its latest sessions only, so that every bar keeps a width of its own,
// and from a number of bars on each leaves a gap to the next, so that bars of equal height
// do not run together into one block.
#pragma once

#include <QString>

namespace pwk {

struct Balkenreihe {
    int alle = 0;  // bars the chart has
    int erster = 0;  // the first bar shown (0-based), so that the latest ones show
    int anzahl = 0;  // bars shown
    double x0 = 0;  // left edge of the first bar shown
    double schritt = 0;  // from one bar's left edge to the next
    double breite = 0;  // a bar's own width: schritt, or less where bars keep gaps
    bool umriss = true;  // whether a bar is wide enough to keep a black outline

    // Left and right edge of the shown bar k (0 for the first shown).
    double links(int k) const { return x0 + k * schritt; }
    double rechts(int k) const { return links(k) + breite; }
    // The middle of the gap after the shown bar k, where a line between two bars stands clear
    // of both; the next bar's left edge where bars keep no gaps.
    double luecke(int k) const { return (rechts(k) + links(k + 1)) / 2; }
    // The chart's heading: titel, and where not every bar shows, how many of how many.
    QString ueberschrift(const QString& titel) const;
};

// The most bars a chart shows.
constexpr int kMeisteBalken = 40;

// The bars of a chart of alle bars between x0 and x1 (twips), at most hoechstens of them, the
// latest.
Balkenreihe balkenreihe(int alle, double x0, double x1, int hoechstens = kMeisteBalken);

}  // namespace pwk
