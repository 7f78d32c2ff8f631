// Speed of the training-unit manager and its printed pages and of the printed month: on the
// large data folder with the weekday list (Monday, Wednesday, Friday) and 2000 special
// dates; the manager's activation with its preview, the training sheet with every block,
// the month page, and saving a special date into a file of 1999.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kalender/monatsseite.h"
#include "core/kalender/sondertermine.h"
#include "core/training/uebung.h"
#include "printouts/month_calendar_print.h"
#include "printouts/printouts_forms.h"
#include "printouts/six_month_print.h"
#include "printouts/unit_print_pages.h"
#include "training/training_forms.h"
#include "training/unit_manager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

// Each benchmark calls this before its timed loop, so it starts from the same files whatever an
// earlier one wrote; the saving benchmark leaves another list of special dates behind.
void vorbereiten() {
    bench::grosser_datenordner();
    // The count comes first, then the weekdays, numbered with Sunday as 1: 3 entries, namely 2 for
    // Monday, 4 for Wednesday and 6 for Friday.
    writeRecords(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage")),
                 RecordWriter().number(3).number(2).number(4).number(6));
    std::vector<Sondertermin> termine;
    const Date heute = Clock::current().today();
    // One date a day without gaps, from 1000 days before today: entry 1000 falls on today and,
    // with 2000 entries, the last lies 999 days ahead. Each day of the current month therefore
    // carries one.
    for (int i = 0; i < kMaxSondertermine; ++i) termine.push_back({heute.addDays(i - 1000), QStringLiteral("Termin %1").arg(i)});
    sondertermine_schreiben(termine);
    dateien::gezeigter_monat_schreiben(heute.firstOfMonth());
}

// The manager's load and activation are its own; the bench reaches them through a subclass.
struct Verwalter : EinheitenVerwaltungFenster {
    void laden() { Load(); }
    void aktivieren() { Activate(); }
};

void BM_VerwalterAktivierung(benchmark::State& state) {
    vorbereiten();
    Verwalter f;
    // Loaded once before the loop, so that only the repeated activation is timed.
    f.laden();
    for (auto _ : state) {
        f.aktivieren();
        benchmark::DoNotOptimize(f.inhaltBild->anzeigeliste().size());
    }
}
BENCHMARK(BM_VerwalterAktivierung)->Unit(benchmark::kMillisecond);

// Makes the page's redraw callable from the benchmark and passes on its result, which the loop
// checks.
struct Blatt : TrainingseinheitDruckSeite {
    SeitenErgebnis zeichnen() { return seiteNeuZeichnen(); }
};

void BM_TrainingsblattAlleBloecke(benchmark::State& state) {
    vorbereiten();
    const QString einheit = einheitenindex_lesen().value(0);
    // The callback outlives this statement, so it holds its own copy of the unit's name.
    einheit_druck_quelle_setzen([einheit] {
        EinheitDruckAngaben a;
        a.einheit = einheit;
        a.datumszeile = true;
        a.wochentag = QStringLiteral("Montag, den ");
        a.datum = QStringLiteral("02.09.2024");
        // All four switches are on together, so that none of these blocks drops out of the
        // measurement.
        a.naechster_links = a.naechster_rechts = a.tabelle = a.beteiligung = true;
        return a;
    });
    Blatt f;
    f.seitenBild->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    for (auto _ : state) {
        // A page that was not drawn would give too short a time, so it fails the run.
        // SkipWithError does not leave the loop by itself; the break does, and the source is still
        // reset below.
        if (f.zeichnen() != SeitenErgebnis::Gezeichnet) {
            state.SkipWithError("page not drawn");
            break;
        }
        // Fetching the image is timed too, unlike in the manager's benchmark, which only asks for
        // the size of the display list.
        QImage bild = f.seitenBild->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
    // Takes the fixed details out again, so that they do not stay set for whatever runs next in
    // this process.
    einheit_druck_quelle_setzen(nullptr);
}
BENCHMARK(BM_TrainingsblattAlleBloecke)->Unit(benchmark::kMillisecond);

void BM_Monatsseite(benchmark::State& state) {
    vorbereiten();
    auto bild = bench::seitenbild();
    for (auto _ : state) {
        // The month is read anew in every pass, so this figure holds reading and drawing;
        // BM_MonatsseiteLesen and BM_MonatsseiteZeichnen time the two shares apart.
        monatsseite_zeichnen(*bild, monatsseite_lesen(monatsseite_monat()));
        QImage i = bild->image();
        benchmark::DoNotOptimize(i.constBits());
    }
}
BENCHMARK(BM_Monatsseite)->Unit(benchmark::kMillisecond);

// Its parts: reading the files alone, and drawing what was read.
void BM_MonatsseiteLesen(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(monatsseite_lesen(monatsseite_monat()).tage.geburtstage.size());
}
BENCHMARK(BM_MonatsseiteLesen)->Unit(benchmark::kMillisecond);

// The printed six months: the page with what it reads, and the reading alone.
void BM_SechsMonateSeite(benchmark::State& state) {
    vorbereiten();
    auto bild = bench::seitenbild();
    for (auto _ : state) {
        sechs_monate_zeichnen(*bild, monatsseite_lesen(monatsseite_monat(), 6));
        QImage i = bild->image();
        benchmark::DoNotOptimize(i.constBits());
    }
}
BENCHMARK(BM_SechsMonateSeite)->Unit(benchmark::kMillisecond);

void BM_SechsMonateLesen(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(monatsseite_lesen(monatsseite_monat(), 6).tage.geburtstage.size());
}
BENCHMARK(BM_SechsMonateLesen)->Unit(benchmark::kMillisecond);

void BM_MonatsseiteZeichnen(benchmark::State& state) {
    vorbereiten();
    auto bild = bench::seitenbild();
    // Read once before timing starts, so every pass draws the same data.
    const Monatsseite m = monatsseite_lesen(monatsseite_monat());
    for (auto _ : state) {
        monatsseite_zeichnen(*bild, m);
        QImage i = bild->image();
        benchmark::DoNotOptimize(i.constBits());
    }
}
BENCHMARK(BM_MonatsseiteZeichnen)->Unit(benchmark::kMillisecond);

void BM_SonderterminSpeichernBei1999(benchmark::State& state) {
    vorbereiten();
    std::vector<Sondertermin> termine(1999, Sondertermin{Date::fromYmd(2024, 3, 5), QStringLiteral("Grillfest")});
    for (auto _ : state) {
        // A successful save adds an entry, so the file is put back to 1999 before every pass with
        // the clock stopped; otherwise the second pass would start from 2000.
        state.PauseTiming();
        sondertermine_schreiben(termine);
        state.ResumeTiming();
        std::vector<Sondertermin> neu;
        if (sondertermin_speichern(QStringLiteral("07.03.2024"), QStringLiteral("Turnier"), neu) !=
            SonderterminSpeicherung::Gespeichert) {
            state.SkipWithError("not saved");
            break;
        }
    }
}
BENCHMARK(BM_SonderterminSpeichernBei1999)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pwk::bench::qtBenchmarksAusfuehren(argc, argv, [] {
        pwk::druckseiten_registrieren();
        pwk::training_formulare_registrieren();
    });
}
