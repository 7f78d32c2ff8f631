// The printed table with match day and season course, the printed season results and the
// three printed goal statistics pages on the large folder (bench/large_folder.h: the
// current league Liga1 has 20 teams and 38 match days, its game list 38 games of 30
// events). Each page is drawn with its reading into a picture of the page's size.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "bench/seitenbild.h"
#include "core/liga/tabelle.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/goal_pages.h"
#include "printouts/matchday_table_print.h"
#include "printouts/season_results_print.h"

#include <benchmark/benchmark.h>


namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::PictureBox& seite() { return pwk::bench::seitenbild_im_grossen_ordner(); }

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

// TabelleSpieltagDruckSeite's activation: frame, match day 12, table with the form files rewritten, season course.
void BM_TabelleSpieltagSeite(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    for (auto _ : state) {
        pwk::tabelle_spieltag_zeichnen(b, QStringLiteral("Spieltag Nr. 12"));
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_TabelleSpieltagSeite)->Unit(benchmark::kMillisecond);

// Probe: the overall table with the form files rewritten.
void BM_TabelleMitFormdateien(benchmark::State& state) {
    seite();
    for (auto _ : state) {
        pwk::TabellenOptionen o;
        o.formdateien = pwk::Formdateien::Neu;
        benchmark::DoNotOptimize(pwk::tabelle_berechnen(QStringLiteral("Liga1"), o).zeilen.data());
    }
}
BENCHMARK(BM_TabelleMitFormdateien)->Unit(benchmark::kMillisecond);

// SaisonergebnisseDruckSeite's activation for the league Liga1.
void BM_SaisonergebnisseSeite(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    for (auto _ : state) {
        pwk::saisonergebnisse_zeichnen(b, QStringLiteral("Liga1"));
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SaisonergebnisseSeite)->Unit(benchmark::kMillisecond);

// A goal page into the print preview, reading included.
template <void (*Seite)(const pwk::SeitenZiel&)>
void torseite(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    for (auto _ : state) {
        Seite({f, b, pwk::DruckFensterArt::Vorschau});
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(torseite<pwk::wie_fielen_tore_drucken>)->Name("BM_WieFielenToreSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(torseite<pwk::vorlagen_drucken>)->Name("BM_VorlagenSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(torseite<pwk::wann_fielen_tore_drucken>)->Name("BM_WannFielenToreSeite")->Unit(benchmark::kMillisecond);

// Probe: the 38 listed games read.
void BM_SpieleLesen(benchmark::State& state) {
    seite();
    for (auto _ : state) {
        const pwk::Ligaspielliste l = pwk::ligaspielliste_lesen();
        QStringList keine;
        int n = 0;
        pwk::ligaspiele_durchgehen(
            l.schluessel, keine, [&n](const QString&, const pwk::Spieldatei& s) { n += static_cast<int>(s.ereignisse.size()); },
            pwk::Lesefehler::Abbrechen);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SpieleLesen)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::druckfenster_registrieren();
    pwk::tabelle_spieltag_registrieren();
    pwk::saisonergebnisse_registrieren();
})
