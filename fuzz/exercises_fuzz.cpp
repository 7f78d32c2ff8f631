// Exercise and training-unit files on any bytes: an exercise whole and its head (alone and
// through the folder reader of the overviews), the exercise index, the editor's work files,
// a unit and the unit index. Only the program's own errors may come out.
#include "core/training/uebung.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/Uebungen/U", "Liga/Uebungen/alle_uebungen", "Liga/temp_trainn", "Liga/tempspielf",
                     "Liga/Trainingseinheiten/E", "Liga/Trainingseinheiten/alle_tes"}, bytes);
    const QString u = QStringLiteral("U");
    fuzz::lesen([&] { (void)uebung_lesen(u); });
    fuzz::lesen([&] { (void)uebungskopf_lesen(u); });
    fuzz::lesen([&] { (void)Uebungsordner().kopf(u); });
    fuzz::lesen([] { (void)uebungsindex_lesen(); });
    fuzz::lesen([] { (void)arbeitselemente_lesen(); });
    fuzz::lesen([] { (void)spielfeldart_lesen(); });
    fuzz::lesen([] { (void)einheit_lesen(QStringLiteral("E")); });
    fuzz::lesen([] { (void)einheitenindex_lesen(); });
    return 0;
}
