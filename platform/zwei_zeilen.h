// A text broken onto two lines: shared by the window captions and the printed heads.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

namespace pwk {

// The text on two lines, broken at the blank that makes the longer line shortest, each line
// measured by breite(line); empty when no blank has text on both its sides.
template <class Breite>
QStringList zwei_zeilen(const QString& text, Breite breite) {
    QStringList beste;
    double besteBreite = 0;
    for (qsizetype i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1)) {
        const QString a = text.left(i).trimmed();
        const QString b = text.mid(i + 1).trimmed();
        if (a.isEmpty() || b.isEmpty()) continue;
        const double w = std::max<double>(breite(a), breite(b));
        if (beste.isEmpty() || w < besteBreite) {
            beste = QStringList{a, b};
            besteBreite = w;
        }
    }
    return beste;
}

}  // namespace pwk
