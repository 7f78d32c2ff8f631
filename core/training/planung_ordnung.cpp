/*
 * Cuts category words and surnames out of plain name strings and reads dates leniently. Each
 * function works on its arguments alone, and a name without the separator comes back whole.
 */
#include "core/training/planung_ordnung.h"

#include <stdexcept>

namespace pwk {

QString kategorie_von(const QString& name, KategorieAus art) {
    if (art == KategorieAus::GanzerName) return name;
    const qsizetype p = name.indexOf(u'_');
    return p < 0 ? name : name.left(p);
}

// `left` with a negative length would return the whole name; the clamp makes it empty instead.
QString kategorie_von(const QString& name, int laenge) { return name.left(std::max(0, laenge)); }

QString nachname_von(const QString& name) {
    const qsizetype p = name.lastIndexOf(u' ');
    // Nothing follows a blank at the end, so such a name has an empty surname.
    return p < 0 ? name : name.mid(p + 1);
}

std::optional<Date> datum_wenn_gueltig(const Item& i) {
    if (i.isEmpty()) return std::nullopt;
    try {
        return i.toDate();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

QString nachname_zuerst(const QString& name) {
    const qsizetype p = name.lastIndexOf(u' ');
    if (p < 0) return name;
    return name.mid(p + 1) + QStringLiteral(", ") + name.left(p);
}

}  // namespace pwk
