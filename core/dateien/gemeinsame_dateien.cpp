#include "core/dateien/gemeinsame_dateien.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/vorhanden.h"

#include <stdexcept>

namespace pwk::dateien {

QString wert_lesen(const QString& datei) { return readRecords(pfad(datei)).nextText(); }

std::optional<Item> wert_wenn_lesbar(const QString& datei) {
    try {
        const auto inhalt = dateiinhalt(pfad(datei));
        if (inhalt) return inhalt->erstes();
    } catch (const PwkFehler&) {
    }
    return std::nullopt;
}

void wert_schreiben(const QString& datei, const QString& wert) {
    writeRecords(pfad(datei), RecordWriter().text(wert));
}

std::array<QString, 2> aufsteiger_texte_lesen() {
    std::array<QString, 2> werte;
    const std::array<Item, 2> items = aufsteiger_lesen();
    for (std::size_t k = 0; k < werte.size(); ++k) werte[k] = items[k].isEmpty() ? QString() : items[k].toText();
    return werte;
}

std::array<Item, 2> aufsteiger_lesen() {
    std::array<Item, 2> werte;
    // A missing or damaged file leaves the places empty; something else in its place is told.
    if (!lesbar_vorhanden(pfad(aufsteiger))) return werte;
    try {
        RecordReader r = readRecords(pfad(aufsteiger));
        for (Item& w : werte) w = r.next();
    } catch (const PwkFehler&) {
        // What was read before the fault stays; the rest is empty.
    }
    return werte;
}

void menue_setzen(const QString& ansicht) {
    const std::optional<Item> wert = wert_wenn_lesbar(menu);
    if (wert && wert->isText() && wert->toText() == ansicht) return;
    menue_schreiben(ansicht);
}

std::optional<Date> gezeigter_monat_lesen() {
    const std::optional<Item> wert = wert_wenn_lesbar(temp_monat);
    if (!wert || wert->isEmpty()) return std::nullopt;
    try {
        if (wert->isText() && wert->toText().trimmed().isEmpty()) return std::nullopt;
        return wert->toDate();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void gezeigter_monat_schreiben(const Date& erster) { writeRecords(pfad(temp_monat), RecordWriter().date(erster)); }

}  // namespace pwk::dateien
