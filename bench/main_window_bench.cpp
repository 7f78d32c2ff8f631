// The main-window start with the full refresh, as the first activation and every return
// from a dialog that changed data run it, on a large data folder (bench/large_folder.h).
//   Kalt: nothing parsed yet.  Warm: a later activation with unchanged files.
//   OhneAktualisierung: an activation that finds the refresh flag "1".
#include "bench/large_folder.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include "bench/qt_bench_main.h"
#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Messages are recorded, never shown: a box would block the benchmark.
pwk::SkriptMeldungen* meldungen = nullptr;

pwk::HauptFenster& fenster() {
    pwk::bench::grosser_datenordner();
    return pwk::hauptfenster();
}

void starten(benchmark::State& state, pwk::HauptFenster& f, const QString& flag) {
    f.aktualisiertFeld->setText(flag);
    pwk::hauptfenster_starten();
    if (!meldungen->gezeigt.empty()) state.SkipWithError("the data folder did not load cleanly");
    benchmark::DoNotOptimize(f.spieleListe->count());
}

void BM_HauptfensterStartKalt(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        state.PauseTiming();
        pwk::dateiinhalte_vergessen();
        pwk::datenbestand_zuruecksetzen();
        state.ResumeTiming();
        starten(state, f, QStringLiteral("2"));
    }
}
BENCHMARK(BM_HauptfensterStartKalt)->Unit(benchmark::kMillisecond);

void BM_HauptfensterStartWarm(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    starten(state, f, QStringLiteral("2"));
    for (auto _ : state) starten(state, f, QStringLiteral("2"));
}
BENCHMARK(BM_HauptfensterStartWarm)->Unit(benchmark::kMillisecond);

void BM_HauptfensterStartOhneAktualisierung(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    starten(state, f, QStringLiteral("1"));
    for (auto _ : state) starten(state, f, QStringLiteral("1"));
}
BENCHMARK(BM_HauptfensterStartOhneAktualisierung)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
})
