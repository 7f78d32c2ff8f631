// The older match-event dialog on a large data folder (bench/large_folder.h): a goal saved
// into a working file of 2000 events (read, minute sort, write), a league game saved, the
// event list redrawn and a press in the positioning picture.
#include "bench/large_folder.h"
#include "core/spiel/spielereignisse.h"
#include "match/ereignis_zeichnungen.h"
#include "match/event_dialog.h"
#include "match/match_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

// Times four actions of the match-event dialog with Google Benchmark. Each benchmark sets up the
// shared data folder before its loop. The event working file and the league's game list outlive a
// single iteration, so the saving benchmarks put them back to a known state with the timer
// stopped. The two drawing benchmarks fetch the registered dialog and work directly on its picture
// controls.
pwk::SkriptMeldungen* meldungen = nullptr;

// A working file of n events at descending minutes.
std::vector<pwk::Spielereignis> ereignisse(int n) {
    std::vector<pwk::Spielereignis> e;
    for (int i = 0; i < n; ++i) {
        // Every third event, beginning with the first, is a goal: i = 0, 3, 6 give "Tor", the
        // others "Karten".
        pwk::Spielereignis s = pwk::Spielereignis::neu(i % 3 ? QStringLiteral("Karten") : QStringLiteral("Tor"));
        // Minutes run from n down to 1 without duplicates; n = 3 gives 3, 2, 1.
        s.minute = n - i;
        e.push_back(s);
    }
    return e;
}

void BM_TorMitSortierungBei2000(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    // The goal appended in the loop makes 2000. Its minute 45 is already held by the event at i =
    // 1954 (1999 - 1954), so the sort meets one tie.
    const auto alle = ereignisse(1999);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this rewrite the file would grow by one event per iteration, and the second one
        // would already sort 2001.
        pwk::spieleingeben_schreiben(alle);
        state.ResumeTiming();
        const auto liste = pwk::ereignis_anhaengen(QStringLiteral("Tor"), {QStringLiteral("A"), QStringLiteral("B"),
                                                   QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")},
                                                   45, true);
        benchmark::DoNotOptimize(liste.size());
    }
}
BENCHMARK(BM_TorMitSortierungBei2000)->Unit(benchmark::kMillisecond);

void BM_LigaspielSpeichern(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    pwk::spieleingeben_schreiben(ereignisse(30));
    pwk::Ereignisspiel s;
    s.gegner = QStringLiteral("Bank");
    s.saison = QStringLiteral("2024/2025");
    s.heim_ausw = QStringLiteral("_(Heim)");
    const QString liga = QStringLiteral("Liga1");
    const auto liste = pwk::spielliste_lesen(pwk::SpielArt::Ligaspiele, liga);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the league's list back as it was read before the loop, so every iteration saves
        // into a list of the same length.
        pwk::spielliste_schreiben(pwk::SpielArt::Ligaspiele, liga, liste);
        state.ResumeTiming();
        const pwk::Speicherplan p = pwk::ereignisspiel_planen(s, liga);
        pwk::ereignisspiel_schreiben(p, liga);
    }
    // Removes the game saved by the last iteration, which no later reset in the loop would undo.
    pwk::spielliste_schreiben(pwk::SpielArt::Ligaspiele, liga, liste);
}
BENCHMARK(BM_LigaspielSpeichern)->Unit(benchmark::kMillisecond);

void BM_ListeNeuZeichnen(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    pwk::spieleingeben_schreiben(ereignisse(2000));
    pwk::SpielereignisseDialog& f = pwk::Forms::of<pwk::SpielereignisseDialog>();
    for (auto _ : state) {
        // The working file is read again in each iteration, so the measured time covers reading
        // and drawing.
        pwk::ereignisliste_zeichnen(*f.ereignisliste, pwk::spieleingeben_lesen());
        benchmark::DoNotOptimize(f.ereignisliste->anzeigeliste().size());
    }
}
BENCHMARK(BM_ListeNeuZeichnen)->Unit(benchmark::kMillisecond);

void BM_PickerDruck(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    pwk::SpielereignisseDialog& f = pwk::Forms::of<pwk::SpielereignisseDialog>();
    const double w = f.spielfeld->breite(), h = f.spielfeld->hoehe();
    int i = 0;
    for (auto _ : state) {
        ++i;
        // The x position changes with each press and y stays at half height. i % 90 keeps x
        // between 1 % and 90 % of the width: i = 1 gives 0.02, i = 89 gives 0.90, i = 90 gives
        // 0.01.
        f.ablaufpunktSetzen(1, 0, (1 + i % 90) / 100.0 * w, 0.5 * h);
        benchmark::DoNotOptimize(f.spielfeld->anzeigeliste().size());
    }
}
BENCHMARK(BM_PickerDruck)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    meldungen->standard = pwk::Antwort::Ja;
    pwk::spiel_formulare_registrieren();
})
