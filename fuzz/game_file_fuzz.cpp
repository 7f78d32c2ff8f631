// A game file and the match recorder's work files on any bytes: the game file whole (header,
// teams, line-up, events), the recorder's event list, the goal-mouth point and the build-up
// points. Only the program's own errors may come out.
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielereignisse.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Spiele/SP106_g", "temp/spieleingeben", "temp/totreffer", "temp/torablauf"}, bytes);
    fuzz::lesen([] { (void)spieldatei_lesen(QStringLiteral("SP106_g")); });
    fuzz::lesen([] { (void)spieleingeben_lesen(); });
    fuzz::lesen([] { (void)totreffer_lesen(); });
    fuzz::lesen([] { (void)torablauf_lesen(); });
    return 0;
}
