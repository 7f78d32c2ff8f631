// The league views of the main window on a league of 20 teams with all 38 match days
// played (bench/large_folder.h): the match-day panel as the full refresh and every click
// draw it, the season tables overview with its five tables and form files, and the
// all-time player record over ten leagues of 38 recorded games.
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "league/matchday_panel.h"
#include "league/season_tables_view.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "squad/player_record_view.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Messages are recorded, never shown: a box would block the benchmark.
pwk::SkriptMeldungen* meldungen = nullptr;

pwk::HauptFenster& fenster() {
    pwk::bench::grosser_datenordner();
    return pwk::hauptfenster();
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_SpieltagPanel(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    pwk::spieltag_zeichnen(0);
    for (auto _ : state) {
        pwk::spieltag_zeichnen(0);
        benchmark::DoNotOptimize(f.spieltagstafel->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SpieltagPanel)->Unit(benchmark::kMillisecond);

// A click that moves the panel one day back, as the user steps through the season.
void BM_SpieltagPanelKlick(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    pwk::spieltag_zeichnen(0);
    int schritt = -1;
    for (auto _ : state) {
        const auto tag = pwk::angezeigter_spieltag();
        if (tag == 1 || tag == 38) schritt = -schritt;
        f.mausEreignisAusloesen(pwk::MausEreignis::SpieltagstafelGedrueckt, schritt < 0 ? 2 : 1, 0, 0, 0);
        benchmark::DoNotOptimize(f.spieltagstafel->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SpieltagPanelKlick)->Unit(benchmark::kMillisecond);

void BM_Saisontabellen(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    pwk::saisontabellen_zeichnen();
    for (auto _ : state) {
        pwk::saisontabellen_zeichnen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_Saisontabellen)->Unit(benchmark::kMillisecond);

// The same when every form file has to be written (results changed since the last table).
void BM_SaisontabellenFormdateienNeu(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(pwk::pfad(QStringLiteral("\\liga\\tendenz"))).removeRecursively();
        state.ResumeTiming();
        pwk::saisontabellen_zeichnen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SaisontabellenFormdateienNeu)->Unit(benchmark::kMillisecond);

// The five tables alone, without form files and drawing.
void BM_SaisontabellenBerechnen(benchmark::State& state) {
    fenster();
    for (auto _ : state) {
        auto s = pwk::saisontabellen_berechnen(QStringLiteral("Liga1"), QStringLiteral("Liga1-Team1"),
                                               pwk::Formdateien::Keine);
        benchmark::DoNotOptimize(s.tabellen.data());
    }
}
BENCHMARK(BM_SaisontabellenBerechnen)->Unit(benchmark::kMillisecond);

// The page alone, from computed tables.
void BM_SaisontabellenSeite(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    const auto s =
        pwk::saisontabellen_berechnen(QStringLiteral("Liga1"), QStringLiteral("Liga1-Team1"), pwk::Formdateien::Keine);
    for (auto _ : state) {
        pwk::saisontabellen_seite_zeichnen(*f.hauptbild, s, QStringLiteral("Liga1-Team1"));
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
}
BENCHMARK(BM_SaisontabellenSeite)->Unit(benchmark::kMillisecond);

void BM_EwigeBilanzSpieler(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    pwk::ewige_bilanz_spieler_zeichnen();
    for (auto _ : state) {
        pwk::ewige_bilanz_spieler_zeichnen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_EwigeBilanzSpieler)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::ligaansichten_registrieren();
})
