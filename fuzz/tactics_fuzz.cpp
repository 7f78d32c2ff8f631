// Tactic files on any bytes: the list of tactics, a tactic's positions, the line-up board's
// work file and the position zones. Only the program's own errors may come out.
#include "core/spiel/taktik.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Taktiken/taktiken_alle", "Liga/Taktiken/TK_T", "temp/takt", "Liga/Taktiken/taktiken_pos.txt"},
                    bytes);
    fuzz::lesen([] { (void)taktiken_alle_lesen(); });
    fuzz::lesen([] { (void)taktik_lesen(QStringLiteral("T")); });
    fuzz::lesen([] { (void)takt_lesen(); });
    fuzz::lesen([] { (void)taktikzonen_lesen(); });
    return 0;
}
