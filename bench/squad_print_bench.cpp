// The two printed squad pages (league figures with attendance, age and birthday; cup and
// friendly figures by surname) drawn into the page picture, reading included, on the large
// folder (bench/large_folder.h): its current league with 38 recorded games, 5 cup and 10
// friendly games, the squad of 45 and its old attendance file.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/squad_print.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::PictureBox& seite() {
    static const bool ordner = [] {
        pwk::bench::aktuelle_liga_einrichten();
        return true;
    }();
    (void)ordner;
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    return *bild;
}

template <class Seite>
void messen(benchmark::State& state, Seite zeichnen) {
    pwk::PictureBox& b = seite();
    zeichnen(b);  // fonts and files warm, as in use
    for (auto _ : state) {
        zeichnen(b);
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_Spielerkader(benchmark::State& state) {
    messen(state, [](pwk::PictureBox& b) { pwk::spielerkader_seite_zeichnen(b); });
}
BENCHMARK(BM_Spielerkader)->Unit(benchmark::kMillisecond);

void BM_PokalUndFreundschaft(benchmark::State& state) {
    messen(state, [](pwk::PictureBox& b) { pwk::pokal_freundschaft_seite_zeichnen(b); });
}
BENCHMARK(BM_PokalUndFreundschaft)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
})
