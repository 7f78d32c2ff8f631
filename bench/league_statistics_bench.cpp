// The league statistics windows and the team's match statistics on the large folder
// (bench/large_folder.h) with its current league filled (aktuelle_liga_einrichten).
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/paths.h"
#include "core/dateien/spieltag_wort.h"
#include "core/saison/ligaspiele.h"
#include "league/cross_table_window.h"
#include "league/current_matchday_window.h"
#include "league/league_forms.h"
#include "league/result_distribution_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/team_statistics.h"
#include "platform/msgbox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>
#include <chrono>
#include <thread>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::HauptFenster& fenster() {
    static const bool fertig = [] {
        pwk::bench::grosser_datenordner();
        pwk::bench::aktuelle_liga_einrichten();
        return true;
    }();
    (void)fertig;
    return pwk::hauptfenster();
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

// Draws the window's picture bild with arbeit, state's rounds.
template <class Fenster, class Arbeit>
void fensterMessen(benchmark::State& state, pwk::PictureBox* Fenster::*bild, Arbeit arbeit) {
    fenster();
    Fenster& f = pwk::Forms::of<Fenster>();
    for (auto _ : state) {
        arbeit(f);
        benchmark::DoNotOptimize((f.*bild)->anzeigeliste().data());
    }
    pruefen(state);
}

void BM_Ergebnisverteilung(benchmark::State& state) {
    fensterMessen<pwk::ErgebnisverteilungFenster>(state, &pwk::ErgebnisverteilungFenster::statistikBild,
                                                   [](pwk::ErgebnisverteilungFenster& f) { f.zeichnen(); });
}
BENCHMARK(BM_Ergebnisverteilung)->Unit(benchmark::kMillisecond);

// With the rewrite of alle_spiele.
void BM_Kreuztabelle(benchmark::State& state) {
    fensterMessen<pwk::KreuztabelleFenster>(state, &pwk::KreuztabelleFenster::statistikBild,
                                             [](pwk::KreuztabelleFenster& f) { f.zeichnen(); });
}
BENCHMARK(BM_Kreuztabelle)->Unit(benchmark::kMillisecond);

void BM_AktuellerSpieltag(benchmark::State& state) {
    fensterMessen<pwk::AktuellerSpieltagFenster>(state, &pwk::AktuellerSpieltagFenster::spieltagBild,
                                                  [](pwk::AktuellerSpieltagFenster& f) { f.aktivierung_zeichnen(); });
}
BENCHMARK(BM_AktuellerSpieltag)->Unit(benchmark::kMillisecond);

template <void (*Ansicht)()>
void ansichtMessen(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        Ansicht();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}

void saisonspiegel() { pwk::saisonspiegel_anzeigen(true); }

BENCHMARK(ansichtMessen<pwk::wann_fielen_tore_anzeigen>)->Name("BM_WannFielenTore")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::torjaeger_liste>)->Name("BM_Torjaeger")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::wie_fielen_tore_anzeigen>)->Name("BM_WieFielenTore")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::vorlagen_anzeigen>)->Name("BM_Vorlagen")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<saisonspiegel>)->Name("BM_Saisonspiegel")->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::ligastatistik_fenster_registrieren();
})
