// What the views cost as a club's folder grows over seasons: the large folder (bench/
// large_folder.h, its current league filled, the season 2023 in /temp/kalenderjahr) at
// factors 1, 4 and 16 (pwk::bench::auf_faktor: earlier seasons of every league, training
// file and exercise). Each benchmark takes the factor as its argument; all of one factor run
// before the folder grows to the next.
//   Jahreskalender        "Jahreskalender" of 2023 into the preview's page picture (warm)
//   SpkAErsterAufruf      the squad overview A right after a load of the store (nothing of
//                         it parsed before)
//   EwigeTabelle          the all-time table of the own team
//   Lader                 the start-up loader and the games loader, nothing parsed yet
//   Aktivierung           the main window's activation with nothing changed on disk
// The counter gehalten_MiB: what the parsed-file cache holds after the benchmark.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "league/all_time_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/year_calendar_print.h"
#include "squad/squad_panels.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

// The store loaded as at start: every loader part the main window's load runs.
void laden(benchmark::State& state) {
    pwk::LadeErgebnis e = pwk::aktuelle_daten_laden();
    e.uebernehmen(pwk::spiele_laden());
    if (!e.fehlerfrei()) state.SkipWithError("the data folder did not load cleanly");
}

// The folder at the benchmark's factor, loaded, the main window's lists set as a coach
// leaves them: the first player of the squad and the own team selected.
pwk::HauptFenster& vorbereiten(benchmark::State& state) {
    pwk::bench::auf_faktor(static_cast<int>(state.range(0)));
    laden(state);
    pwk::writeRecords(pwk::pfad(QStringLiteral("/temp/kalenderjahr")), pwk::RecordWriter().number(2023));
    pwk::HauptFenster& f = pwk::hauptfenster();
    const QString spieler = pwk::item_text(pwk::daten().kader_daten.kader_name[1]);
    if (f.spielerListe->listCount() == 0) f.spielerListe->addItem(spieler);
    f.spielerListe->setText(spieler);
    const QString team = QStringLiteral("Liga1-Team1");
    if (f.mannschaftsListe->listCount() == 0) f.mannschaftsListe->addItem(team);
    f.mannschaftsListe->setText(team);
    state.counters["ligen"] = pwk::daten().ligen_liste.ligen_anzahl;
    return f;
}

// The memory the parsed-file cache holds after the benchmark, against its bound.
void gehalten(benchmark::State& state) {
    state.counters["gehalten_MiB"] = static_cast<double>(pwk::dateiinhalte_bytes()) / (1 << 20);
}

void jahreskalender(benchmark::State& state) {
    vorbereiten(state);
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    pwk::jahreskalender_drucken(ziel);  // fonts and files warm, as in use
    for (auto _ : state) {
        pwk::jahreskalender_drucken(ziel);
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
    gehalten(state);
    pruefen(state);
}

void spkAErsterAufruf(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten(state);
    for (auto _ : state) {
        state.PauseTiming();
        pwk::bench::alles_vergessen();
        laden(state);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pwk::spielerkader_a_zeichnen(*f.hauptbild).size());
    }
    gehalten(state);
    pruefen(state);
}

void ewigeTabelle(benchmark::State& state) {
    vorbereiten(state);
    pwk::ewige_tabellen_anzeigen();
    for (auto _ : state) pwk::ewige_tabellen_anzeigen();
    gehalten(state);
    pruefen(state);
}

void lader(benchmark::State& state) {
    vorbereiten(state);
    for (auto _ : state) {
        state.PauseTiming();
        pwk::bench::alles_vergessen();
        state.ResumeTiming();
        laden(state);
    }
}

void aktivierung(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten(state);
    f.aktualisiertFeld->setText(QStringLiteral("1"));
    pwk::hauptfenster_starten();
    for (auto _ : state) pwk::hauptfenster_starten();
    gehalten(state);
    pruefen(state);
}

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    meldungen = &pwk::bench::seiten_bench_einrichten();
    // Factor by factor: the folder only grows.
    for (const int faktor : {1, 4, 16}) {
        const auto anmelden = [&](const char* name, void (*fn)(benchmark::State&)) {
            benchmark::RegisterBenchmark(("BM_Wachstum" + std::string(name)).c_str(), fn)
                ->Arg(faktor)
                ->ArgName("faktor")
                ->Unit(benchmark::kMillisecond);
        };
        anmelden("Jahreskalender", jahreskalender);
        anmelden("SpkAErsterAufruf", spkAErsterAufruf);
        anmelden("EwigeTabelle", ewigeTabelle);
        anmelden("Lader", lader);
        anmelden("Aktivierung", aktivierung);
    }
})
