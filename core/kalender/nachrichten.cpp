/*
 * Keeps one message text per day in a file of its own, plus an index that decides which of those
 * files count. Reading, saving and removing a message all start by loading the index through
 * nachrichtentage_lesen; the last two change that list in memory and write it back whole through
 * indexSchreiben. The file of a day that is not in the index is not read here.
 */
#include "core/kalender/nachrichten.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

QString nachrichtendatei(const Date& tag) {
    return pfad(QStringLiteral("\\liga\\sondertermine\\nachricht"), {tag.toString()});
}

void indexSchreiben(const std::vector<Date>& tage) {
    RecordWriter w;
    w.number(static_cast<double>(tage.size()));
    for (const Date& d : tage) w.date(d);
    writeRecords(pfad(kNachrichtenIndex), w);
}

}  // namespace

NachrichtenFehler::NachrichtenFehler(const QString& datei)
    : PwkFehler(QStringLiteral("Die Datei „%1“ ist beschädigt und wurde nicht verändert.")
                    .arg(FileError::anzeigeName(datei))) {}

std::vector<Date> nachrichtentage_lesen() {
    const QString p = pfad(kNachrichtenIndex);
    std::vector<Date> tage;
    if (!dateiExistiert(p)) return tage;
    try {
        RecordReader r = readRecords(p);
        const int n = anzahl_lesen(r);
        tage.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const Item it = r.next();
            // Derived from PwkFehler directly, this passes the FileError handler below and reaches
            // the caller as it is.
            if (!it.isDate()) throw NachrichtenFehler(p);
            tage.push_back(it.toDate());
        }
    } catch (const FileError&) {
        throw NachrichtenFehler(p);
    }
    return tage;
}

std::optional<QString> nachricht_lesen(const Date& tag) {
    // Stands outside the try block, so a damaged index still throws; only faults of the day's own
    // file become an empty result.
    const std::vector<Date> tage = nachrichtentage_lesen();
    if (std::find(tage.begin(), tage.end(), tag) == tage.end()) return std::nullopt;
    const QString p = nachrichtendatei(tag);
    if (!dateiExistiert(p)) return std::nullopt;
    try {
        RecordReader r = readRecords(p);
        return r.next().toText();
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void nachricht_speichern(const Date& tag, const QString& text) {
    std::vector<Date> tage = nachrichtentage_lesen();
    // The text goes out before the index, so if this write throws, no new day is listed without
    // its file.
    writeRecords(nachrichtendatei(tag), RecordWriter().text(text));
    if (std::find(tage.begin(), tage.end(), tag) == tage.end()) tage.push_back(tag);
    indexSchreiben(tage);
}

void nachricht_entfernen(const Date& tag) {
    std::vector<Date> tage = nachrichtentage_lesen();
    // Repeated entries of the day go too; for an unlisted day the same list is written back.
    std::erase(tage, tag);
    indexSchreiben(tage);
}

}  // namespace pwk
