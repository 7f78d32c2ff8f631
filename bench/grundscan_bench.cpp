// The data check of grundscan over the large data folder, every stage passing: 10 leagues
// with 38 recorded games, 5 cup and 10 friendly games each, all match days, 38 grade files,
// 300 old attendance sessions, 300 exercises, 100 units, 20 tactics, 200 contacts.
#include "bench/large_folder.h"
#include "tools/grundscan/pruefung.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Datenpruefung(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    int dateien = 0;
    for (auto _ : state) {
        const pwk::PruefErgebnis e = pwk::datenstruktur_pruefen();
        if (!e.bestanden) {
            state.SkipWithError(qPrintable(QStringLiteral("stage failed: ") + e.pruefstufe));
            return;
        }
        dateien = e.dateien;
    }
    state.counters["Dateien"] = dateien;
    state.counters["Dateien/s"] = benchmark::Counter(dateien, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Datenpruefung)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
