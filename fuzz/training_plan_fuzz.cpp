// Training-plan files on any bytes: a weekly plan, the list of weekly plans and a plan of
// the plan system. Only the program's own errors may come out.
#include "core/training/tplan.h"
#include "core/training/wochenplan.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Trainingsplanung/Trainingsplan_P.txt", "Liga/Trainingsplanung/training_plan.txt",
                     "Liga/Trainingsplanung/TPlan_P.txt"}, bytes);
    const QString p = QStringLiteral("P");
    fuzz::lesen([&] { (void)wochenplan_lesen(p); });
    fuzz::lesen([] { (void)wochenplan_liste_lesen(); });
    tplan_zuruecksetzen();
    fuzz::lesen([&] { (void)tplan_laden(p); });
    return 0;
}
