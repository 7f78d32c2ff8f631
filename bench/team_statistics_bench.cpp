// The team statistics and the printed match report on the large data folder
// (bench/large_folder.h, the current league's recorded games on TK_4-4-2):
//   Berechnen       the figures of one category ("Tore")
//   KategorieKlick  a category click in the team statistics window with its chart
//   StatistikSeite  the printed team statistics into a page picture
//   Spielbericht    the printed match report of the first recorded game into a page picture
//   Zusammenfassung the printed summary of the game being entered (the first game's 30
//                   events in the working file, TK_4-4-2 chosen on the board): read and drawn,
//                   /0 warm, /1 cold (kept file contents forgotten first)
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record_cache.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/mannschaftsstatistik.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielereignisse.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "match/lineup_board.h"
#include "match/match_forms.h"
#include "match/team_statistics_window.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/game_summary_page.h"
#include "printouts/match_report_page.h"
#include "printouts/team_statistics_page.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_Berechnen(benchmark::State& state) {
    pwk::bench::aktuelle_liga_einrichten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::mannschaftsstatistik_berechnen(QStringLiteral("Tore")).groesster);
    pruefen(state);
}
BENCHMARK(BM_Berechnen)->Unit(benchmark::kMillisecond);

void BM_KategorieKlick(benchmark::State& state) {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::MannschaftsstatistikFenster& f = pwk::Forms::of<pwk::MannschaftsstatistikFenster>();
    for (auto _ : state) {
        f.kategorienListe->setListIndex(-1);
        f.kategorienListe->setText(QStringLiteral("Tore"));
        benchmark::DoNotOptimize(f.diagramm->anzeigeliste().size());
    }
    pruefen(state);
}
BENCHMARK(BM_KategorieKlick)->Unit(benchmark::kMillisecond);

void BM_StatistikSeite(benchmark::State& state) {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::Forms::of<pwk::MannschaftsstatistikFenster>().kategorienListe->setText(QStringLiteral("Tore"));
    pwk::PictureBox bild;
    bild.setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    for (auto _ : state) {
        pwk::mannschaftsstatistik_drucken({pwk::Forms::of<pwk::DruckvorschauFenster>(), bild, pwk::DruckFensterArt::Drucker});
        benchmark::DoNotOptimize(bild.anzeigeliste().size());
    }
    pruefen(state);
}
BENCHMARK(BM_StatistikSeite)->Unit(benchmark::kMillisecond);

void BM_Spielbericht(benchmark::State& state) {
    pwk::bench::aktuelle_liga_einrichten();
    const QStringList keys = pwk::ligaspiel_schluessel(pwk::dateien::aktuelle_liga_lesen());
    pwk::ListBox& l = *pwk::hauptfenster().spieleListe;
    l.clear();
    l.addItem(keys.value(0));
    l.setListIndex(-1);
    l.setText(keys.value(0));
    meldungen->gezeigt.clear();
    pwk::PictureBox bild;
    bild.setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    for (auto _ : state) {
        pwk::spieluebersicht_drucken({pwk::Forms::of<pwk::DruckvorschauFenster>(), bild, pwk::DruckFensterArt::Drucker});
        benchmark::DoNotOptimize(bild.anzeigeliste().size());
    }
    pruefen(state);
}
BENCHMARK(BM_Spielbericht)->Unit(benchmark::kMillisecond);

void BM_SpielberichtLesen(benchmark::State& state) {
    pwk::bench::aktuelle_liga_einrichten();
    const QStringList keys = pwk::ligaspiel_schluessel(pwk::dateien::aktuelle_liga_lesen());
    for (auto _ : state) benchmark::DoNotOptimize(pwk::spielbericht_lesen(keys.value(0)).werte.size());
}
BENCHMARK(BM_SpielberichtLesen)->Unit(benchmark::kMillisecond);

// The summary page; with the argument 1 cold: the kept file contents are forgotten before
// each drawing, as at the first drawing after the start.
void BM_Zusammenfassung(benchmark::State& state) {
    const bool kalt = state.range(0) == 1;
    pwk::bench::aktuelle_liga_einrichten();
    const QStringList keys = pwk::ligaspiel_schluessel(pwk::dateien::aktuelle_liga_lesen());
    pwk::spieleingeben_schreiben(
        pwk::spieldatei_lesen(pwk::spieldatei_praefix(pwk::SpielArt::Ligaspiele) + keys.value(0)).ereignisse);
    pwk::AufstellungFenster& brett = pwk::Forms::of<pwk::AufstellungFenster>();
    brett.taktikenListe->clear();
    brett.taktikenListe->addItem(QStringLiteral("4-4-2"));
    brett.taktikenListe->setListIndex(0);
    meldungen->gezeigt.clear();
    pwk::PictureBox bild;
    bild.setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    for (auto _ : state) {
        if (kalt) {
            state.PauseTiming();
            pwk::dateiinhalte_vergessen();
            state.ResumeTiming();
        }
        pwk::Spielberichtdaten d = pwk::spielzusammenfassung_lesen();
        pwk::spielzusammenfassung_zeichnen(bild, d);
        if (!d.dateifehler.isEmpty()) state.SkipWithError(d.dateifehler.front().toStdString().c_str());
        benchmark::DoNotOptimize(bild.anzeigeliste().size());
    }
    pruefen(state);
}
BENCHMARK(BM_Zusammenfassung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::spiel_formulare_registrieren();
})
