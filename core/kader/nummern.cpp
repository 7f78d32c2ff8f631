/*
 * Maps a squad to its pass-number or shirt-number file, reads that file into a fixed array of
 * texts, and creates default shirt numbers. Both readers take the path from nummern_pfad; the
 * tolerant one wraps the strict one and turns its errors into an empty array.
 */
#include "core/kader/nummern.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/kader.h"

#include <optional>
#include <utility>

namespace pwk {

QString nummern_pfad(Nummernart art, const QString& kader) {
    return art == Nummernart::Pass ? pfad(QStringLiteral("\\passnummern_"), kader)
                                   : pfad(QStringLiteral("\\liga\\rueckennummern_"), kader);
}

Nummern nummern_lesen(Nummernart art, const QString& kader) {
    Nummern n;
    const QString datei = nummern_pfad(art, kader);
    if (!dateiExistiert(datei)) return n;
    RecordReader r = readRecords(datei);
    // Stops at whichever comes first, 25 items or the end of the file: 11 items fill rows 1 to 11
    // and leave 14 empty.
    for (int k = 0; k < kNummernZeilen && !r.atEnd(); ++k) n[static_cast<std::size_t>(k)] = item_text(r.next());
    return n;
}

Nummern nummern_wenn_lesbar(Nummernart art, const QString& kader) {
    try {
        return nummern_lesen(art, kader);
    } catch (const PwkFehler&) {
        return {};
    }
}

bool rueckennummern_anlegen(const QString& kader) {
    const QString datei = nummern_pfad(Nummernart::Ruecken, kader);
    // Existing content is only tested by reading its first number, and false means it was left
    // alone.
    if (!nichtsVorhanden(datei)) {
        // The user's numbers, even when they cannot be read: named, never replaced.
        if (std::optional<FileError> schaden = vorgabedatei_schaden(datei, [](RecordReader& r) { r.nextNumber(); }))
            throw std::move(*schaden);
        return false;
    }
    RecordWriter w;
    for (int nummer = 1; nummer <= kNummernZeilen; ++nummer) w.number(nummer);
    writeRecords(datei, w);
    return true;
}

}  // namespace pwk
