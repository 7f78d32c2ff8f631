/*
 * Reads and writes the small files that hold one or two values, with a strict reader whose errors
 * reach the caller and tolerant ones that swallow them.
 */
#include "core/gemeinsame_dateien.h"

#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"

#include <exception>

namespace pwk::dateien {

QString wert_lesen(const QString& datei) { return readRecords(pfad(datei)).nextText(); }

// A file that cannot be read and one without any item both give nullopt, so the caller can fall
// back without handling errors.
std::optional<Item> wert_wenn_lesbar(const QString& datei) {
    try {
        const auto inhalt = dateiinhalt(pfad(datei));
        if (inhalt && !inhalt->items.empty()) return inhalt->items.front();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void wert_schreiben(const QString& datei, const QString& wert) {
    writeRecords(pfad(datei), RecordWriter().text(wert));
}

std::array<Item, 2> aufsteiger_lesen() {
    std::array<Item, 2> werte;
    try {
        RecordReader r = readRecords(pfad(aufsteiger));
        // Filled in order: a fault at the second item leaves the first one in place.
        for (Item& w : werte) w = r.next();
    } catch (const std::exception&) {
        // What was read before the fault stays; the rest is empty.
    }
    return werte;
}

}  // namespace pwk::dateien
