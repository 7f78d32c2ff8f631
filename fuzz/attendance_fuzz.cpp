// Attendance files on any bytes: the coded and the old layout, the training series of the
// statistics, the deployment file, and the restore's conversion of an old file into the
// coded layout. Only the program's own errors may come out.
#include "core/sicherung/sicherung.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/einsatzplanung.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Trainingsbeteiligung/trainingsbeteiligung_td", "Liga/Trainingsbeteiligung/TDPWK_td",
                     "Liga/Trainingsbeteiligung/einsatzplanung_K"}, bytes);
    const QString td = QStringLiteral("td");
    fuzz::lesen([&] { (void)beteiligung_lesen(BeteiligungsLayout::Kodiert, td); });
    fuzz::lesen([&] { (void)beteiligung_lesen(BeteiligungsLayout::Alt, td); });
    fuzz::lesen([&] { (void)beteiligung_lesen_gepuffert(BeteiligungsLayout::Kodiert, td); });
    fuzz::lesen([&] { (void)trainingsreihe_lesen(td); });
    fuzz::lesen([] { (void)einsatzplanung_lesen(QStringLiteral("K")); });
    fuzz::lesen([&] {
        RecordReader r(bytes, QStringLiteral("TDPWK_td"));
        (void)alte_trainingsdatei_umwandeln(r);
    });
    return 0;
}
