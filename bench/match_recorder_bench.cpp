// The match windows on a large data folder (bench/large_folder.h): picking a game of 30
// events in the recorder (read, event list, pickers, overview), a step of the minute slider
// (the event list drawn again), a type button (the game list named by opponent and date),
// adding an event (write and redraw), a mouse move over the tactic editor's pitch, and the grade entry's activation
// for 45 players and a game of 50 events.
#include "bench/large_folder.h"
#include "core/laden/loaders.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "match/grade_entry.h"
#include "match/match_forms.h"
#include "match/match_recorder.h"
#include "match/tactic_editor.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

// Messages are recorded, never shown: a box would block the benchmark.
pwk::SkriptMeldungen* meldungen = nullptr;

pwk::SpielErfassungFenster& rekorder() {
    pwk::bench::grosser_datenordner();
    pwk::SpielErfassungFenster& f = pwk::oeffnen<pwk::SpielErfassungFenster>();
    f.spielenamen(QStringLiteral("Liga"));
    return f;
}

void BM_SpielWaehlen(benchmark::State& state) {
    pwk::SpielErfassungFenster& f = rekorder();
    int i = 0;
    for (auto _ : state) {
        f.spielAuswahl->setListIndex(i++ % 2);  // another game each time
        benchmark::DoNotOptimize(f.spiel().ereignisse.size());
    }
    if (f.spiel().ereignisse.size() != 30) state.SkipWithError("the game was not loaded");
}
BENCHMARK(BM_SpielWaehlen)->Unit(benchmark::kMillisecond);

// A step of the minute slider on a game of 30 events: the event list is drawn again, so its
// row and the running score follow the minute at once.
void BM_MinuteSchieben(benchmark::State& state) {
    pwk::SpielErfassungFenster& f = rekorder();
    f.spielAuswahl->setListIndex(0);
    int i = 0;
    for (auto _ : state) {
        f.minutenSchieber->setValue(1 + i++ % 90);
        benchmark::DoNotOptimize(f.ereignisliste->anzeigeliste().size());
    }
    if (f.spiel().ereignisse.size() != 30) state.SkipWithError("the game was not loaded");
}
BENCHMARK(BM_MinuteSchieben)->Unit(benchmark::kMillisecond);

// A type button: the game list read and each game named by opponent, side and the date of
// its fixture among the league's match days.
void BM_SpieltypWaehlen(benchmark::State& state) {
    pwk::SpielErfassungFenster& f = rekorder();
    for (auto _ : state) {
        f.spielenamen(QStringLiteral("Liga"));
        benchmark::DoNotOptimize(f.spielAuswahl->listCount());
    }
    if (f.spielAuswahl->listCount() < 2) state.SkipWithError("no games listed");
}
BENCHMARK(BM_SpieltypWaehlen)->Unit(benchmark::kMillisecond);

void BM_EreignisHinzufuegen(benchmark::State& state) {
    pwk::SpielErfassungFenster& f = rekorder();
    // A game of its own, so that the other games stay as the folder made them.
    const QString key = QStringLiteral("Liga1_Bank");
    pwk::spieldatei_schreiben(QStringLiteral("SP106_") + key, pwk::spieldatei_lesen(QStringLiteral("SP106_Liga1_S1")));
    auto liste = pwk::spielliste_lesen(pwk::SpielArt::Ligaspiele, QStringLiteral("Liga1"));
    liste.push_back({key, pwk::Item()});
    pwk::spielliste_schreiben(pwk::SpielArt::Ligaspiele, QStringLiteral("Liga1"), liste);
    f.spielenamen(QStringLiteral("Liga"));
    const int index = f.spielAuswahl->listCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        pwk::spieldatei_schreiben(QStringLiteral("SP106_") + key, pwk::spieldatei_lesen(QStringLiteral("SP106_Liga1_S1")));
        f.spielAuswahl->setListIndex(index);
        state.ResumeTiming();
        f.neues_element(QStringLiteral("Tor"));
    }
    if (f.spiel().ereignisse.size() != 31) state.SkipWithError("the event was not added");
}
BENCHMARK(BM_EreignisHinzufuegen)->Unit(benchmark::kMillisecond);

void BM_TaktikMausbewegung(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    pwk::TaktikEditorFenster& e = pwk::oeffnen<pwk::TaktikEditorFenster>();
    e.vierVierZweiKnopf->click();  // "4-4-2": eleven markers
    const double w = e.spielfeld->breite(), h = e.spielfeld->hoehe();
    int i = 0;
    for (auto _ : state) {
        ++i;
        e.markeMitfuehren(0, 0, (i % 100) / 100.0 * w, 0.5 * h);
        benchmark::DoNotOptimize(e.spielfeld->anzeigeliste().size());
    }
}
BENCHMARK(BM_TaktikMausbewegung)->Unit(benchmark::kMillisecond);

void BM_NotenAktivierung(benchmark::State& state) {
    pwk::SpielErfassungFenster& f = rekorder();
    // A game of 50 events with substitutions of the squad's players.
    pwk::Spieldatei s = pwk::spieldatei_lesen(QStringLiteral("SP106_Liga1_S2"));
    while (s.ereignisse.size() < 50) {
        pwk::Spielereignis e = pwk::Spielereignis::neu(QStringLiteral("Auswechslungen"));
        e.angabe[0] = QStringLiteral("Spieler%1").arg(s.ereignisse.size() % 45 + 1);
        e.angabe[1] = QStringLiteral("Spieler%1").arg(s.ereignisse.size() % 40 + 3);
        s.ereignisse.push_back(e);
    }
    pwk::spieldatei_schreiben(QStringLiteral("SP106_Liga1_S2"), s);
    (void)pwk::aktuelle_daten_laden();
    f.spielAuswahl->setListIndex(1);
    pwk::NotenErfassungFenster& g = pwk::Forms::of<pwk::NotenErfassungFenster>();
    for (auto _ : state) {
        pwk::notendatei_laden();
        g.titelBeschriftung->setText(pwk::kNotenTitel + f.spielAuswahl->text());
        pwk::notenerfassung_zeichnen();
        g.noten_durchschnitt();
        benchmark::DoNotOptimize(g.notenraster->anzeigeliste().size());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError("a message came up");
}
BENCHMARK(BM_NotenAktivierung)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::spiel_formulare_registrieren();
})
