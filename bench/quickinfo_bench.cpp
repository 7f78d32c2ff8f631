// The quick-info views and the monitor box on the large folder (bench/large_folder.h) with
// its current league filled: the team short info (which rebuilds every form file), the
// fixture list from the button and from the right click, every tick of the monitor box by
// figure, the match report, and the main-window start with its full refresh (which runs the team short info)
// at factors 1, 4 and 16 of the folder (pwk::bench::auf_faktor).
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/laden/loaders.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "quickinfo/fixture_list_view.h"
#include "quickinfo/match_report_view.h"
#include "quickinfo/monitor_box.h"
#include "quickinfo/quickinfo_forms.h"
#include "quickinfo/team_info_view.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::HauptFenster& fenster() {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::HauptFenster& f = pwk::hauptfenster();
    if (f.mannschaftsListe->listCount() == 0) {
        f.mannschaftsListe->addItem(QStringLiteral("Liga1-Team1"));
        f.mannschaftsListe->setListIndex(0);
    }
    return f;
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_MannschaftKurzinfo(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        pwk::mannschaft_kurzinfo_anzeigen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_MannschaftKurzinfo)->Unit(benchmark::kMillisecond);

void BM_Spielplan(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        pwk::spielplan_anzeigen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_Spielplan)->Unit(benchmark::kMillisecond);

void BM_SpielplanRechtsklick(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        pwk::spielplan_mannschaft_anzeigen(2);
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SpielplanRechtsklick)->Unit(benchmark::kMillisecond);

// The report of the first recorded game: reading (the season's 38 game files) and drawing.
void BM_Spielbericht(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    const QString schluessel = pwk::ligaspiel_schluessel(QStringLiteral("Liga1")).front();
    for (auto _ : state) {
        pwk::spielbericht_zeichnen(*f.hauptbild, schluessel);
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_Spielbericht)->Unit(benchmark::kMillisecond);

// One tick showing figure range(0).
void BM_MonitorTakt(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    const int figur = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pwk::monitor_nummer_setzen(figur - 1);
        pwk::monitor_weiterschalten();
        benchmark::DoNotOptimize(f.monitorBild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_MonitorTakt)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The first activation of the main window: the store loaded as the window's load loads it
// (not timed), then the start with the full refresh with nothing changed on disk: the
// panels, the lists and the team short info of the first team. On the folder made range(0)
// times as large by earlier seasons; the current league and squad stay as they are, so
// what the activation shows does not grow with the factor.
void BM_StartMitVollerAktualisierung(benchmark::State& state) {
    pwk::bench::auf_faktor(static_cast<int>(state.range(0)));
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        state.PauseTiming();
        const bool geladen = pwk::startdaten_laden().fehlerfrei();
        f.aktualisiertFeld->setText(QStringLiteral("0"));
        state.ResumeTiming();
        if (!geladen) {
            state.SkipWithError("the data folder did not load cleanly");
            break;
        }
        pwk::hauptfenster_starten();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}

// Registered last: the folder only grows.
BENCHMARK(BM_StartMitVollerAktualisierung)->Arg(1)->Arg(4)->Arg(16)->ArgName("faktor")->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::quickinfo_registrieren();
})
