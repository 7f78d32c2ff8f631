/*
 * Moves contacts between file and memory as raw items: kontakte_lesen converts nothing and
 * kontakte_schreiben puts the same items back, so only text() interprets one.
 */
#include "core/kontakte/kontakte.h"

#include "core/dateien/paths.h"
#include "core/dateien/vorhanden.h"

#include <stdexcept>

namespace pwk {

QString Kontakt::text(Feld f) const {
    // The argument must name a real field; Felder, one past the last, would index outside the
    // array.
    const Item& i = items[static_cast<std::size_t>(f)];
    try {
        return i.toText();
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

std::vector<Kontakt> kontakte_lesen() {
    const QString p = pfad(kKontaktDatei);
    std::vector<Kontakt> v;
    if (!lesbar_vorhanden(p)) return v;
    RecordReader r = readRecords(p);
    // Felder follows the seven fields in the enum and so equals the number of items per contact.
    const int n = anzahl_lesen(r, Kontakt::Felder);
    v.resize(static_cast<std::size_t>(n));
    for (Kontakt& k : v)
        for (Item& i : k.items) i = r.next();
    return v;
}

void kontakte_schreiben(const std::vector<Kontakt>& kontakte) {
    RecordWriter w;
    w.number(static_cast<double>(kontakte.size()));
    for (const Kontakt& k : kontakte) w.line(std::vector<Item>(k.items.begin(), k.items.end()));
    writeRecords(pfad(kKontaktDatei), w);
}

}  // namespace pwk
