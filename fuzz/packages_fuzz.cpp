// Packages on any bytes: the tactic, exercise, unit and plan packages the first start
// unpacks, and the exercise package as the exercise download counts it and merges it into
// the catalogue (each input into a fresh catalogue). Only the program's own errors may come
// out.
#include "core/training/pakete.h"
#include "core/training/uebungskatalog.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    const auto paket = [&bytes](auto leser) {
        fuzz::lesen([&] {
            RecordReader r(bytes, QStringLiteral("paket"));
            (void)leser(r);
        });
    };
    paket(taktikenpaketLesen);
    paket(uebungenpaketLesen);
    paket(einheitenpaketLesen);
    paket(planpaketLesen);

    // The catalogue holds one exercise before each merge.
    QDir(QStringLiteral("Liga/Uebungen")).removeRecursively();
    QDir().mkpath(QStringLiteral("Liga/Uebungen"));
    fuzz::schreiben("Liga/Uebungen/alle_uebungen", "1\r\n\"Passen_BCDEFGHI_1_1_1\"\r\n");
    fuzz::lesen([&] { (void)uebungenpaket_neue_bloecke(bytes); });
    fuzz::lesen([&] { (void)uebungenpaket_einfuegen(bytes); });
    return 0;
}
