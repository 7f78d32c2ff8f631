// The printed season tables, result distribution, cross table, runs and record games on the
// large folder (bench/large_folder.h: the current league Liga1 has 20 teams and 38 match
// days), each drawn through the print dispatch into a page picture of the preview.
#include "bench/qt_bench_main.h"
#include "bench/seitenbild.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/liga/saisontabellen.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/printouts_forms.h"

#include <benchmark/benchmark.h>


namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::PictureBox& seite() { return pwk::bench::seitenbild_im_grossen_ordner(); }

// The page of the keyword through the dispatch, reading and writing included.
void seiteMessen(benchmark::State& state, const QString& schluessel) {
    pwk::PictureBox& b = seite();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    pwk::dateien::druck_schluessel_schreiben(schluessel);
    for (auto _ : state) {
        if (pwk::druckseite_zeichnen({f, b, pwk::DruckFensterArt::Vorschau}) != pwk::SeitenErgebnis::Gezeichnet) {
            state.SkipWithError("page not drawn");
            break;
        }
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_SaisontabellenSeite(benchmark::State& s) { seiteMessen(s, pwk::druck::Saisontabellen); }
void BM_ErgebnisverteilungSeite(benchmark::State& s) { seiteMessen(s, pwk::druck::Ergebnisverteilung); }
void BM_KreuztabelleSeite(benchmark::State& s) { seiteMessen(s, pwk::druck::Kreuztabelle); }
void BM_SerienSeite(benchmark::State& s) { seiteMessen(s, pwk::druck::serien); }
void BM_DieMeistenSeite(benchmark::State& s) { seiteMessen(s, pwk::druck::meisten); }
BENCHMARK(BM_SaisontabellenSeite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErgebnisverteilungSeite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KreuztabelleSeite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerienSeite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DieMeistenSeite)->Unit(benchmark::kMillisecond);

// Probe: the season tables' computation alone, with the 20 form files.
void BM_SaisontabellenBerechnen(benchmark::State& state) {
    seite();
    for (auto _ : state)
        benchmark::DoNotOptimize(pwk::saisontabellen_berechnen(QStringLiteral("Liga1"), QStringLiteral("Team 01")).teams);
}
BENCHMARK(BM_SaisontabellenBerechnen)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::druckfenster_registrieren();
    pwk::druckseiten_registrieren();
})
