/*
 * Small helpers that cut categories and surnames out of names, order names by count and read dates
 * without throwing.
 */
#include "core/planung_ordnung.h"

#include "core/exchange_sort.h"

#include <stdexcept>

namespace pwk {

// Cuts at the first underscore: "A_B_1" gives "A", and a name without one is returned whole.
QString kategorie_von(const QString& name, KategorieAus art) {
    if (art == KategorieAus::GanzerName) return name;
    const qsizetype p = name.indexOf(u'_');
    return p < 0 ? name : name.left(p);
}

// A negative length counts as 0, because QString::left would return the whole name for it.
QString kategorie_von(const QString& name, int laenge) { return name.left(std::max(0, laenge)); }

// Largest count first; the pairs are swapped whole, so names stay with their counts.
QStringList nach_anzahl_ordnen(std::vector<std::pair<QString, int>> e) {
    tauschsortieren(
        0, static_cast<int>(e.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return e[static_cast<std::size_t>(i)].second > e[static_cast<std::size_t>(j)].second; },
        [&](int i, int j) { std::swap(e[static_cast<std::size_t>(i)], e[static_cast<std::size_t>(j)]); });
    QStringList namen;
    for (const auto& [name, anzahl] : e) namen << name;
    return namen;
}

QString nachname_von(const QString& name) {
    const qsizetype p = name.lastIndexOf(u' ');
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

// "A B C" becomes "C, A B".
QString nachname_zuerst(const QString& name) {
    const qsizetype p = name.lastIndexOf(u' ');
    if (p < 0) return name;
    return name.mid(p + 1) + QStringLiteral(", ") + name.left(p);
}

}  // namespace pwk
