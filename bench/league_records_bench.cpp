// The league statistics views of runs, record games and the top six on the large folder
// (bench/large_folder.h): the current league Liga1 has 20 teams and 38 played match days.
#include "bench/ansicht_bench.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/liga/ligaserien.h"
#include "league/league_forms.h"
#include "league/league_statistics_views.h"

#include <benchmark/benchmark.h>

namespace {

using pwk::bench::ansichtMessen;
using pwk::bench::fenster;
using pwk::bench::pruefen;

// The runs alone, without work files and drawing.
void BM_SerienBerechnen(benchmark::State& state) {
    fenster();
    const QString liga = pwk::dateien::aktuelle_liga_lesen();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::serien_berechnen(liga).listen.data());
}
BENCHMARK(BM_SerienBerechnen)->Unit(benchmark::kMillisecond);

// "Serien" with its 105 work files (5 per team and the 3 lists).
BENCHMARK(ansichtMessen<pwk::serien_anzeigen>)->Name("BM_Serien")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::meisten_anzeigen>)->Name("BM_DieMeisten")->Unit(benchmark::kMillisecond);
// With the rebuild of the 20 form files.
BENCHMARK(ansichtMessen<pwk::top6_anzeigen>)->Name("BM_Top6Tabelle")->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] { pwk::bench::ansicht_bench_einrichten(); })
