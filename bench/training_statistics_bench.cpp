// The training statistics views on the large folder (bench/large_folder.h): an attendance
// file of 300 sessions with 45 players each, 150 planned days and 100 assignments, a squad
// of 45 players. The two views that bring the data store up to date first are measured with
// that step, and the full reload alone beside them.
#include "bench/ansicht_bench.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/trainingsstatistik.h"
#include "printouts/training_pages.h"
#include "training/attendance_chart.h"
#include "training/attendance_structure_view.h"
#include "training/training_content_view.h"
#include "training/training_rankings_view.h"

#include <benchmark/benchmark.h>

namespace {

using pwk::bench::ansichtMessen;
using pwk::bench::fenster;
using pwk::bench::pruefen;

void struktur() { pwk::beteiligungsstruktur_zeichnen(pwk::kAlleSpieler); }
void reload() { (void)pwk::aktuelle_daten_laden(); }

BENCHMARK(ansichtMessen<pwk::beteiligung_monate_zeichnen>)->Name("BM_Beteiligungsdiagramm")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::training_inhalt_zeichnen>)->Name("BM_TrainingInhalt")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::trainingsweltmeister_zeichnen>)->Name("BM_Trainingsweltmeister")->Unit(benchmark::kMillisecond);
// With the step that brings the data store up to date, which the views run first.
BENCHMARK(ansichtMessen<pwk::trainingsleistungen_zeichnen>)->Name("BM_TrainingsleistungenMitLaden")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<struktur>)->Name("BM_BeteiligungsstrukturMitLaden")->Unit(benchmark::kMillisecond);
// The reload alone: the views' own share is the difference.
BENCHMARK(ansichtMessen<reload>)->Name("BM_NurLaden")->Unit(benchmark::kMillisecond);

void BM_Trainingsuebersicht(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        const pwk::Trainingsreihe reihe = pwk::trainingsreihe_lesen(QStringLiteral("td"));
        pwk::trainingsuebersicht_zeichnen(*f.hauptbild, f.hauptbild->breite(), f.hauptbild->hoehe(), reihe);
    }
    pruefen(state);
}
BENCHMARK(BM_Trainingsuebersicht)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] { pwk::bench::ansicht_bench_einrichten(); })

namespace {
void BM_DateiLesen(benchmark::State& state) {
    fenster();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::kodierte_datei_wenn_vorhanden(QStringLiteral("td")));
}
BENCHMARK(BM_DateiLesen)->Unit(benchmark::kMillisecond);
void BM_InBestand(benchmark::State& state) {
    fenster();
    const auto d = pwk::kodierte_datei_wenn_vorhanden(QStringLiteral("td"));
    for (auto _ : state) pwk::beteiligung_daten_setzen(*d);
}
BENCHMARK(BM_InBestand)->Unit(benchmark::kMillisecond);
void BM_Weltmeistertabelle(benchmark::State& state) {
    fenster();
    const auto d = pwk::kodierte_datei_wenn_vorhanden(QStringLiteral("td"));
    const QStringList k = pwk::kader_namen_im_bestand();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::weltmeister_tabelle(k, *d));
}
BENCHMARK(BM_Weltmeistertabelle)->Unit(benchmark::kMillisecond);
}  // namespace
