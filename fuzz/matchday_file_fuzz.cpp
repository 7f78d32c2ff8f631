// A match-day file on any bytes, read alone and by the table computation over all the
// match days of a four-team league (each of them this file).
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/spieltag_wort.h"
#include "core/liga/tabelle.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::arbeitsordnerAnlegen();
    fuzz::schreiben("Liga/Liga1", "\"Liga1\",\"2024/2025\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    for (int tag = 1; tag <= spieltage_anzahl(4); ++tag) {
        const QByteArray name = (QStringLiteral("Liga/Spieltage/Spieltag") + spieltag_wort(tag) + "Liga1").toUtf8();
        fuzz::schreiben(name.constData(), bytes);
    }
    try {
        const Spieltag s = spieltag_lesen(QStringLiteral("Liga1"), 1);
        for (const Paarung& p : s) (void)(p.toreHeim() + p.toreGast());
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    try {
        TabellenOptionen o;
        o.formdateien = Formdateien::Keine;
        (void)tabelle_berechnen(QStringLiteral("Liga1"), o);
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    return 0;
}
