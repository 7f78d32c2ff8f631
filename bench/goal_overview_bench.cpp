// The goal overview window on the large data folder (bench/large_folder.h: the current
// league's recorded games, 30 events each with all points set):
//   Vorlagen3Alle  "Vorlagen3" for all players: reading the list and every game, drawing
//   Vorlagen1Alle  "Vorlagen1" for all players, with the shares legend
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/spiel/spieldatei.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/goal_overview_window.h"
#include "match/match_forms.h"
#include "platform/msgbox.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

void ansicht(benchmark::State& state, const char* name) {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::TorUebersichtFenster& f = pwk::Forms::of<pwk::TorUebersichtFenster>();
    f.ansichtAuswahl->setText(QString::fromLatin1(name));
    f.spielerAuswahl->setText(pwk::kSpielerPlatzhalter);
    for (auto _ : state) {
        f.tore_anzeigen();
        benchmark::DoNotOptimize(f.spielfeld->anzeigeliste().size());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
    state.counters["Befehle"] = static_cast<double>(f.spielfeld->anzeigeliste().size());
}

void BM_Vorlagen3Alle(benchmark::State& state) { ansicht(state, "Vorlagen3"); }
BENCHMARK(BM_Vorlagen3Alle)->Unit(benchmark::kMillisecond);
void BM_Vorlagen1Alle(benchmark::State& state) { ansicht(state, "Vorlagen1"); }
BENCHMARK(BM_Vorlagen1Alle)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::spiel_formulare_registrieren();
})
