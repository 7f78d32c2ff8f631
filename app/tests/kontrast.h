// The relative luminance of a colour and the contrast ratio of two, as for readable text: the
// layout check's rule for a text on its background, and the tests that check one view by it.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace pwk::test {

inline double leuchtdichte(const QColor& c) {
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

inline double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace pwk::test
