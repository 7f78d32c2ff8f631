// What the views cost as a club's folder grows over seasons: the large folder (bench/
// large_folder.h, its current league filled, the season 2023 in /temp/kalenderjahr) at
// factors 1, 4 and 16 (pwk::bench::auf_faktor: earlier seasons of every league, training
// file and exercise), in both growth shapes: "ligen" (every earlier season leagues and a
// training file of their own) and "verein" (the own team in every stored league, one
// training file over all seasons). Each benchmark takes the factor and the shape as its
// arguments; all of one factor run before the folder grows to the next, one shape after
// the other.
//   Jahreskalender        "Jahreskalender" of 2023 into the preview's page picture (warm)
//   JahreskalenderNachJahreswahl  the same after 2022 was chosen and drawn, then 2023 again
//   JahreskalenderErsterAufruf  the same right after a load of the store (nothing of it
//                         parsed before)
//   SpkAErsterAufruf      the squad overview A right after a load of the store (nothing of
//                         it parsed before)
//   Monatskalender        the month calendar of October 2023 after the start's load, whose
//                         fixtures wait for their first read (warm; counter wartet: 1 while
//                         they still wait after it)
//   EwigeTabelle          the all-time table of the own team
//   <Ansicht>, <Ansicht>ErsterAufruf  each attendance view warm, and right after a load of
//                         the store (nothing of it parsed before), on 18 April 2024, in the
//                         folder's first season: TrainingInhalt ("Training - Inhalt"),
//                         Beteiligungsdiagramm (the attendance panel), Beteiligungsstruktur
//                         (all players), Trainingsleistungen, Trainingsweltmeister and
//                         LetzteEinheiten (the printed overview of the last ten sessions)
//   JahreskalenderNeuerProzess, MonatskalenderNeuerProzess  the first "Jahreskalender" of 2023
//                         and the first month calendar of October 2023 of a new process: the
//                         benchmark starts itself in the folder for each sample, its main window
//                         runs the start's load, and the child times its one drawing (nothing
//                         any earlier drawing or load of a process kept)
//   Lader                 the start-up loader and the games loader, nothing parsed yet
//   Aktivierung           the main window's activation with nothing changed on disk
// The counter gehalten_MiB: what the parsed-file cache holds after the benchmark.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "calendar/month_calendar.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/saison/saisonwerte.h"
#include "core/training/beteiligung.h"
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
#include "printouts/training_print_pages.h"
#include "training/attendance_chart.h"
#include "training/attendance_structure_view.h"
#include "training/training_content_view.h"
#include "training/training_rankings_view.h"
#include "core/training/trainingsstatistik.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

// The store loaded as at start: every loader part the main window's load runs. False (the
// benchmark to be skipped) when the folder did not load cleanly.
bool laden() {
    pwk::LadeErgebnis e = pwk::aktuelle_daten_laden();
    e.uebernehmen(pwk::spiele_laden());
    return e.fehlerfrei();
}

void laden(benchmark::State& state) {
    if (!laden()) state.SkipWithError("the data folder did not load cleanly");
}

// Untimed: nothing parsed and the store loaded again, as right after a start. False (the
// benchmark skipped, with the timer running again) when the folder did not load cleanly.
bool neu_geladen(benchmark::State& state) {
    state.PauseTiming();
    pwk::bench::alles_vergessen();
    const bool geladen = laden();
    state.ResumeTiming();
    if (!geladen) state.SkipWithError("the data folder did not load cleanly");
    return geladen;
}

pwk::bench::Wachstum form(const benchmark::State& state) {
    return state.range(1) == 0 ? pwk::bench::Wachstum::Ligen : pwk::bench::Wachstum::Verein;
}

// The lists of the main window as a coach leaves them: the first player of the squad and
// the own team selected.
void listen_setzen(pwk::HauptFenster& f) {
    const QString spieler = pwk::item_text(pwk::daten().kader_daten.kader_name[1]);
    if (f.spielerListe->listCount() == 0) f.spielerListe->addItem(spieler);
    f.spielerListe->setText(spieler);
    const QString team = QStringLiteral("Liga1-Team1");
    if (f.mannschaftsListe->listCount() == 0) f.mannschaftsListe->addItem(team);
    f.mannschaftsListe->setText(team);
}

// The folder at the benchmark's factor, loaded, the main window's lists set as a coach
// leaves them: the first player of the squad and the own team selected.
pwk::HauptFenster& vorbereiten(benchmark::State& state) {
    pwk::bench::auf_faktor(form(state), static_cast<int>(state.range(0)));
    pwk::bench::alles_vergessen();  // nothing of the other shape's folder
    laden(state);
    pwk::writeRecords(pwk::pfad(QStringLiteral("/temp/kalenderjahr")), pwk::RecordWriter().number(2023));
    // The year chosen rests, as in use: a file younger than two seconds is never trusted, and
    // every drawing in that time would read again what depends on it.
    pwk::bench::detail::ruhen();
    pwk::HauptFenster& f = pwk::hauptfenster();
    listen_setzen(f);
    state.counters["ligen"] = pwk::daten().ligen_liste.ligen_anzahl;
    state.counters["sitzungen"] = static_cast<double>(
        pwk::beteiligung_raster(pwk::BeteiligungsLayout::Kodiert, QStringLiteral("td"))->sitzungen());
    pwk::bench::alles_vergessen();  // the count read nothing a benchmark may find parsed
    laden(state);
    return f;
}

// The files and folders each drawing looked up (status calls), counted since `vorher`.
void statusaufrufe(benchmark::State& state, std::uint64_t vorher) {
    state.counters["status_je_zeichnung"] = static_cast<double>(pwk::dateistand_statusaufrufe() - vorher) /
                                            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// The memory the parsed-file cache holds after the benchmark, against its bound.
void gehalten(benchmark::State& state) {
    state.counters["gehalten_MiB"] = static_cast<double>(pwk::dateiinhalte_bytes()) / (1 << 20);
}

// With `jahrGewechselt`, the coach chose 2022 and drew it, then 2023 again: what the other
// year read stays in the process.
template <bool jahrGewechselt>
void jahreskalender(benchmark::State& state) {
    vorbereiten(state);
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    pwk::jahreskalender_drucken(ziel);  // fonts and files warm, as in use
    if (jahrGewechselt) {
        pwk::kalenderjahr_schreiben(2022);
        pwk::jahreskalender_drucken(ziel);
        pwk::kalenderjahr_schreiben(2023);
        pwk::bench::detail::ruhen();
        pwk::jahreskalender_drucken(ziel);
    }
    const std::uint64_t vorher = pwk::dateistand_statusaufrufe();
    for (auto _ : state) {
        pwk::jahreskalender_drucken(ziel);
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
    statusaufrufe(state, vorher);
    gehalten(state);
    pruefen(state);
}

void jahreskalenderErsterAufruf(benchmark::State& state) {
    vorbereiten(state);
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    for (auto _ : state) {
        if (!neu_geladen(state)) break;
        pwk::jahreskalender_drucken(ziel);
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
    gehalten(state);
    pruefen(state);
}

void spkAErsterAufruf(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten(state);
    for (auto _ : state) {
        if (!neu_geladen(state)) break;
        benchmark::DoNotOptimize(pwk::spielerkader_a_zeichnen(*f.hauptbild).size());
    }
    gehalten(state);
    pruefen(state);
}

void monatskalender(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten(state);
    pwk::bench::alles_vergessen();
    pwk::ladestaende_vergessen();
    if (!pwk::startdaten_laden().fehlerfrei()) state.SkipWithError("the data folder did not load cleanly");
    const pwk::Date monat = pwk::Date::fromYmd(2023, 10, 1);
    pwk::monatskalender_zeichnen(*f.hauptbild, monat);  // the files and the fixtures' dates read once, as in use
    for (auto _ : state) {
        pwk::monatskalender_zeichnen(*f.hauptbild, monat);
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    state.counters["wartet"] = pwk::daten().spieltage_daten.aufgeschoben() ? 1 : 0;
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

// The attendance views, each drawn as a coach calls it, on a day of the folder's first
// season (its season window holds that season's sessions).
using Zeichnen = void (*)();

void letzte_einheiten() {
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    pwk::trainingsuebersicht_drucken(ziel);
    benchmark::DoNotOptimize(bild->anzeigeliste().data());
}

void struktur_gesamt() { pwk::beteiligungsstruktur_zeichnen(pwk::kAlleSpieler); }

template <Zeichnen zeichnen, bool ersterAufruf>
void ansicht(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten(state);
    // The folder is made and grown on the real day (its planned days follow it), the views
    // look at it on the day.
    static const pwk::FixedClock tag(pwk::Date::fromYmd(2024, 4, 18));
    pwk::Clock::install(&tag);
    laden(state);
    if (!ersterAufruf) zeichnen();  // the files read once, as in use
    for (auto _ : state) {
        if (ersterAufruf && !neu_geladen(state)) break;
        zeichnen();
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    gehalten(state);
    pruefen(state);
    pwk::Clock::install(nullptr);
}

// --- The first drawing in a new process ---------------------------------------------------

constexpr char kErsteZeichnung[] = "PWK_ERSTE_ZEICHNUNG";

// In the child: the main window comes up in the working folder (its load is the start's
// load), the fonts are read by a drawing of no data, and then the one calendar is drawn and
// timed. Prints the milliseconds, or "fehler: ..." when a message was shown.
[[noreturn]] void erste_zeichnung(const QByteArray& kalender) {
    pwk::HauptFenster& f = pwk::hauptfenster();
    listen_setzen(f);
    meldungen->gezeigt.clear();  // what the start told, as a coach has read it
    const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    for (pwk::PictureBox* b : {bild.get(), f.hauptbild}) {
        for (const char* schrift : {"Tahoma", "Arial", "Small Fonts", "MS Sans Serif"}) {
            b->fontName = QString::fromLatin1(schrift);
            b->fontBold = false;
            benchmark::DoNotOptimize(b->textWidth(QStringLiteral("Kalender 0123")));
            b->fontBold = true;
            benchmark::DoNotOptimize(b->textWidth(QStringLiteral("Kalender 0123")));
        }
        b->clear();
    }
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    const auto start = std::chrono::steady_clock::now();
    if (kalender == "jahr") {
        pwk::jahreskalender_drucken(ziel);
    } else {
        pwk::monatskalender_zeichnen(*f.hauptbild, pwk::Date::fromYmd(2023, 10, 1));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!meldungen->gezeigt.empty())
        std::printf("fehler: %s\n", meldungen->gezeigt.front().text.toStdString().c_str());
    else
        std::printf("%.3f\n", ms);
    std::fflush(stdout);
    ::_exit(0);
}

// Each sample a new process of this benchmark in the folder, as a coach starts the program.
template <const char* kalender>
void neuerProzess(benchmark::State& state) {
    vorbereiten(state);
    for (auto _ : state) {
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(kErsteZeichnung), QString::fromLatin1(kalender));
        kind.setProcessEnvironment(umgebung);
        kind.setWorkingDirectory(QDir::currentPath());
        kind.start(QCoreApplication::applicationFilePath(), {});
        if (!kind.waitForFinished(120000)) {
            state.SkipWithError("the child did not end");
            break;
        }
        const QString aus = QString::fromLocal8Bit(kind.readAllStandardOutput()).trimmed();
        bool zahl = false;
        const double ms = aus.section(u'\n', -1).toDouble(&zahl);
        if (!zahl) {
            state.SkipWithError(("the child measured nothing: " + aus.toStdString()).c_str());
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}

constexpr char kJahr[] = "jahr";
constexpr char kMonat[] = "monat";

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
    if (const QByteArray kalender = qgetenv(kErsteZeichnung); !kalender.isEmpty()) erste_zeichnung(kalender);
    // Shape by shape, factor by factor: each folder only grows.
    for (const int form : {0, 1})
    for (const int faktor : {1, 4, 16}) {
        const auto anmelden = [&](const char* name, void (*fn)(benchmark::State&)) {
            benchmark::RegisterBenchmark(("BM_Wachstum" + std::string(name)).c_str(), fn)
                ->Args({faktor, form})
                ->ArgNames({"faktor", form == 0 ? "ligen" : "verein"})
                ->Unit(benchmark::kMillisecond);
        };
        anmelden("Jahreskalender", jahreskalender<false>);
        anmelden("JahreskalenderNachJahreswahl", jahreskalender<true>);
        anmelden("JahreskalenderErsterAufruf", jahreskalenderErsterAufruf);
        anmelden("SpkAErsterAufruf", spkAErsterAufruf);
        anmelden("Monatskalender", monatskalender);
        using Lauf = void (*)(benchmark::State&);
        for (const auto& [name, fn] : {std::pair<const char*, Lauf>{"JahreskalenderNeuerProzess", neuerProzess<kJahr>},
                                       std::pair<const char*, Lauf>{"MonatskalenderNeuerProzess", neuerProzess<kMonat>}})
            benchmark::RegisterBenchmark(("BM_Wachstum" + std::string(name)).c_str(), fn)
                ->Args({faktor, form})
                ->ArgNames({"faktor", form == 0 ? "ligen" : "verein"})
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        anmelden("EwigeTabelle", ewigeTabelle);
        const auto beide = [&](const std::string& name, auto warm, auto erst) {
            anmelden(name.c_str(), warm);
            anmelden((name + "ErsterAufruf").c_str(), erst);
        };
        beide("TrainingInhalt", ansicht<pwk::training_inhalt_zeichnen, false>,
              ansicht<pwk::training_inhalt_zeichnen, true>);
        beide("Beteiligungsdiagramm", ansicht<pwk::beteiligung_monate_zeichnen, false>,
              ansicht<pwk::beteiligung_monate_zeichnen, true>);
        beide("Beteiligungsstruktur", ansicht<struktur_gesamt, false>, ansicht<struktur_gesamt, true>);
        beide("Trainingsleistungen", ansicht<pwk::trainingsleistungen_zeichnen, false>,
              ansicht<pwk::trainingsleistungen_zeichnen, true>);
        beide("Trainingsweltmeister", ansicht<pwk::trainingsweltmeister_zeichnen, false>,
              ansicht<pwk::trainingsweltmeister_zeichnen, true>);
        beide("LetzteEinheiten", ansicht<letzte_einheiten, false>, ansicht<letzte_einheiten, true>);
        anmelden("Lader", lader);
        anmelden("Aktivierung", aktivierung);
    }
})
