// The printed training plan on the large folder (5000 exercises of 30 elements, the full
// 8 x 7 weekly plan "Voll"): one activation of the weekly plan print for 12 units (the plan
// file, 12 unit files and 60 exercise files read, every sheet drawn), the overview and notes
// pages from prepared input, and the 14-sheet job into a PDF.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "printouts/plan_print.h"
#include "printouts/printouts_forms.h"
#include "training/training_forms.h"
#include "training/weekly_plan_editor.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

// The print page of the weekly plan "Voll", loaded once (its load prints one job, removed).
struct Wochenplandruck {
    SkriptMeldungen meldungen;
    WochenplanDruckSeite* f = nullptr;
    Wochenplandruck() {
        bench::planung_einrichten();
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        Forms::of<WochenplanEditorFenster>().planAuswahl->setText(QStringLiteral("Voll"));
        f = &Forms::of<WochenplanDruckSeite>();
        QFile::remove(f->letzterDruck().pdfPfad);
    }
    ~Wochenplandruck() {
        bench::entladen(*f);
    }
};

void BM_PlanDruckAktivierung12Einheiten(benchmark::State& state) {
    Wochenplandruck d;
    for (auto _ : state) {
        if (d.f->seiteNeuZeichnen() != SeitenErgebnis::Gezeichnet) {
            state.SkipWithError("not drawn");
            break;
        }
        benchmark::DoNotOptimize(d.f->uebersichtsBild->anzeigeliste().size());
    }
    state.counters["Einheiten"] = d.f->einheiten_anzahl();
}
BENCHMARK(BM_PlanDruckAktivierung12Einheiten)->Unit(benchmark::kMillisecond);

void BM_PlanUebersichtUndNotizen(benchmark::State& state) {
    Wochenplandruck d;
    const PlanUebersicht u = d.f->uebersicht();
    for (auto _ : state) {
        d.f->uebersichtsBild->clear();
        d.f->notizBild->clear();
        uebersichtsseite_zeichnen(*d.f->uebersichtsBild, u);
        notizseite_zeichnen(*d.f->notizBild);
        benchmark::DoNotOptimize(d.f->uebersichtsBild->anzeigeliste().size());
    }
    state.counters["Kategorien"] = static_cast<double>(u.kategorien.size());
}
BENCHMARK(BM_PlanUebersichtUndNotizen)->Unit(benchmark::kMillisecond);

// The job alone: the drawn sheets into a 14-page PDF.
void BM_PlanDruckPdf14Blaetter(benchmark::State& state) {
    Wochenplandruck d;
    int seiten = 0;
    for (auto _ : state) {
        DruckAuftrag a;
        if (!(a.start() && d.f->blaetterDrucken(a) && a.ende())) {
            state.SkipWithError("not printed");
            break;
        }
        seiten = a.seiten();
        state.PauseTiming();
        QFile::remove(a.pdfPfad());
        state.ResumeTiming();
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_PlanDruckPdf14Blaetter)->Unit(benchmark::kMillisecond);

// A whole "Ja": every sheet drawn afresh and printed.
void BM_PlanDruckGanz(benchmark::State& state) {
    Wochenplandruck d;
    for (auto _ : state) {
        const DruckErgebnis e = d.f->drucken();
        state.PauseTiming();
        QFile::remove(e.pdfPfad);
        d.meldungen.gezeigt.clear();
        state.ResumeTiming();
        if (!e.gedruckt) {
            state.SkipWithError("not printed");
            break;
        }
    }
}
BENCHMARK(BM_PlanDruckGanz)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pwk::bench::qtBenchmarksAusfuehren(argc, argv, [] {
        pwk::training_formulare_registrieren();
        pwk::druckseiten_registrieren();
    });
}
