// The four training pages of the print keywords on the large folder (bench/large_folder.h),
// whose old attendance file the capture's writer filled with 300 sessions of 25 graded slots,
// half of them with a final game: into the preview and into the printer window's page
// picture.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/training_print_pages.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::PictureBox& seite() {
    pwk::bench::aktuelle_liga_einrichten();
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    return *bild;
}

template <void (*Seite)(const pwk::SeitenZiel&), pwk::DruckFensterArt Art>
void seite_messen(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    Seite({f, b, Art});  // fonts and files warm, as in use
    for (auto _ : state) {
        Seite({f, b, Art});
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

using pwk::DruckFensterArt;
#define PWK_SEITE(fn, name)                                                                                       \
    BENCHMARK(seite_messen<pwk::fn, DruckFensterArt::Vorschau>)->Name(name "Vorschau")->Unit(benchmark::kMillisecond); \
    BENCHMARK(seite_messen<pwk::fn, DruckFensterArt::Drucker>)->Name(name "Drucker")->Unit(benchmark::kMillisecond);
PWK_SEITE(trainingsleistungen_drucken, "BM_Trainingsleistungen")
PWK_SEITE(trainingsdiagramm_drucken, "BM_Trainingsdiagramm")
PWK_SEITE(trainingsweltmeister_drucken, "BM_Trainingsweltmeister")
PWK_SEITE(trainingsuebersicht_drucken, "BM_Trainingsuebersicht")
#undef PWK_SEITE

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    meldungen = &pwk::bench::seiten_bench_einrichten();
})
