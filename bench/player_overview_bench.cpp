// The player overview on the large data folder (bench/large_folder.h), season 2023: a
// player choice (fixtures, game list, every game file, the calendar with its marks) and a
// press on a game day (the same reading, the details with the grade).
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/saison/spieleruebersicht.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "squad/player_overview.h"
#include "squad/squad_forms.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::SpielerUebersichtFenster& vorbereiten() {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::hauptfenster();
    pwk::aktuelle_daten_laden();
    pwk::SpielerUebersichtFenster& f = pwk::oeffnen<pwk::SpielerUebersichtFenster>();
    f.anzeige_datum = pwk::Date::fromYmd(2023, 6, 30);
    f.spielerListe->setListIndex(1);
    return f;
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_UebersichtSpielerwahl(benchmark::State& state) {
    pwk::SpielerUebersichtFenster& f = vorbereiten();
    for (auto _ : state) f.spielerZeigen();
    pruefen(state);
}
BENCHMARK(BM_UebersichtSpielerwahl)->Unit(benchmark::kMillisecond);

void BM_UebersichtDruck(benchmark::State& state) {
    pwk::SpielerUebersichtFenster& f = vorbereiten();
    // The day cell of the first dated game of the season.
    const pwk::Spieleruebersicht u = pwk::spieleruebersicht_lesen(f.spielerListe->text());
    double x = 0, y = 0;
    for (const pwk::UebersichtSpiel& s : u.spiele) {
        if (!s.datum) continue;
        const auto z = pwk::uebersicht_tageszelle(2023, *s.datum, f.kalender->breite(), f.kalender->hoehe());
        if (!z) continue;
        x = z->position;
        y = (z->oben + z->unten) / 2;
        break;
    }
    if (x == 0) state.SkipWithError("kein datiertes Spiel in der Saison");
    for (auto _ : state) f.spielAnzeigen(1, 0, x, y);
    pruefen(state);
}
BENCHMARK(BM_UebersichtDruck)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::kader_formulare_registrieren();
})
