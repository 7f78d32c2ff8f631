// A grade file and the grade index on any bytes: the grade file by both layouts (whole, and
// as far as it goes), the grades of a game, and the index. Only the program's own errors may
// come out.
#include "core/spiel/noten.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Spiele/Noten_g", "Liga/Spiele/noten"}, bytes);
    const QString g = QStringLiteral("g");
    fuzz::lesen([&] { (void)notendatei_lesen(g); });
    fuzz::lesen([&] { (void)notendatei_lesen_soweit(g, 30); });
    fuzz::lesen([&] { (void)noten_des_spiels(g); });
    fuzz::lesen([] { (void)notenindex_lesen(); });
    return 0;
}
