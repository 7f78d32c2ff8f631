// The league file and the league list on any bytes, through every reader of them: the
// league's own reader, the start-up loaders' and the league name test. Only FileError and
// PathError may come out.
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/laden/loaders.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::arbeitsordnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben("Liga/Liga1", bytes);
    fuzz::schreiben("Liga/ligen", bytes);
    try {
        const Liga l = liga_lesen(QStringLiteral("Liga1"));
        (void)l.anzahlSpieltage();
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    try {
        (void)ligen_lesen();
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    LigaKopf kopf;
    LadeErgebnis e;
    (void)ligadatei_lesen(QStringLiteral("Liga1"), kopf, e);
    (void)liganame_pruefen(QStringLiteral("Liga1"));
    return 0;
}
