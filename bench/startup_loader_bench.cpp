// The start-up loader plus the games loader, as every activation of the main window runs
// them, on a large data folder: 10 leagues of 20 teams with all 38 match days, cup and
// friendly lists, 38 recorded games a league of 30 events each, a squad of 45 players
// with details and absences, 300 training sessions, messages and special dates.
//   Kalt: the first run (nothing parsed yet).  Warm: a later run with unchanged files.
#include "bench/large_folder.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"

#include <benchmark/benchmark.h>

namespace {

using pwk::bench::kLigen;
using pwk::bench::kSpiele;

const QTemporaryDir& datenordner() { return pwk::bench::grosser_datenordner(); }

void laden(benchmark::State& state) {
    const pwk::LadeErgebnis e = pwk::aktuelle_daten_laden();
    pwk::LadeErgebnis s = pwk::spiele_laden();
    if (!e.fehlerfrei() || !s.fehlerfrei()) state.SkipWithError("the data folder did not load cleanly");
    benchmark::DoNotOptimize(pwk::datenbestand().spiele_daten->spiel(kLigen, kSpiele).ereignisse);
}

void BM_StartladerKalt(benchmark::State& state) {
    datenordner();
    for (auto _ : state) {
        state.PauseTiming();
        pwk::bench::alles_vergessen();
        state.ResumeTiming();
        laden(state);
    }
}
BENCHMARK(BM_StartladerKalt)->Unit(benchmark::kMillisecond);

void BM_StartladerWarm(benchmark::State& state) {
    datenordner();
    laden(state);
    for (auto _ : state) laden(state);
    state.counters["gehalten_MiB"] = static_cast<double>(pwk::dateiinhalte_bytes()) / (1 << 20);
}
BENCHMARK(BM_StartladerWarm)->Unit(benchmark::kMillisecond);

// As the main window's start runs them in a new process (no file parsed, no folder listed):
//   Startdaten: the load of the hidden main window.
//   ErsteAktivierung: its first activation after that load, with nothing changed on disk.
void wie_neu_gestartet() {
    pwk::bench::alles_vergessen();
    pwk::ordnerlisten_vergessen();
    pwk::ladestaende_vergessen();
}

void startdaten(benchmark::State& state) {
    if (!pwk::startdaten_laden().fehlerfrei()) state.SkipWithError("the data folder did not load cleanly");
}

void BM_Startdaten(benchmark::State& state) {
    datenordner();
    for (auto _ : state) {
        state.PauseTiming();
        wie_neu_gestartet();
        state.ResumeTiming();
        startdaten(state);
    }
}
BENCHMARK(BM_Startdaten)->Unit(benchmark::kMillisecond);

void BM_ErsteAktivierung(benchmark::State& state) {
    datenordner();
    for (auto _ : state) {
        state.PauseTiming();
        wie_neu_gestartet();
        startdaten(state);
        state.ResumeTiming();
        pwk::LadeErgebnis e = pwk::aktuelle_daten_auffrischen();
        e.uebernehmen(pwk::spiele_auffrischen());
        if (!e.fehlerfrei()) state.SkipWithError("the data folder did not load cleanly");
    }
}
BENCHMARK(BM_ErsteAktivierung)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
