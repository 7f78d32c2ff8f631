// Speed of the training planning: the planner's month with 1000 planned days ahead and a
// full holiday list, saving 5000 planned days, the deployment save of 1000 columns for a
// squad of 45 players; in the large folder (5000 exercises, 2000 units) the assignment grid,
// the plan preview, the weekly plan grid of a full 8 x 7 plan with the unit preview, and the
// plan-system overview of 50 filled slots with its statistics.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/einsatzplanung.h"
#include "core/training/tplan.h"
#include "core/training/trainingstage.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"
#include "training/assignment_dialog.h"
#include "training/deployment_grid.h"
#include "training/plan_system.h"
#include "training/training_days_planner.h"
#include "training/training_forms.h"
#include "training/weekly_plan_editor.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

void tage_setzen(int n) {
    TrainingstageListe& l = datenbestand().trainingstage_liste;
    l.trainingstage_anzahl = n;
    const Date start = Clock::current().today();
    for (int i = 1; i <= n; ++i) l.trainingstage_datum.slot(i) = Item::date(start.addDays(n - i));
}

// The day list at 0.7 x 0.8 of a frame of 0.6 x 0.9 of a window of 0.8 x 0.8 of the screen.
void BM_PlanerMonat(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    tage_setzen(1000);
    FerienDaten& f = datenbestand().ferien_daten;
    f.ferien_anzahl = 5000;
    const Date heute = Clock::current().today();
    for (int i = 1; i <= 5000; ++i) {
        f.ferien_land.slot(i) = Item::text(i % 16 == 0 ? QStringLiteral("Bayern") : QStringLiteral("Land %1").arg(i % 16));
        f.ferien_name.slot(i) = Item::text(QStringLiteral("Ferien"));
        f.ferien_von.slot(i) = Item::date(heute.addDays(i % 400 - 200));
        f.ferien_bis.slot(i) = Item::date(heute.addDays(i % 400 - 190));
    }
    PictureBox bild;
    bild.setzeLage(0, 0, 0.7 * 0.6 * 0.8 * bench::kBildschirmBreite, 0.8 * 0.9 * 0.8 * bench::kBildschirmHoehe);
    for (auto _ : state) {
        trainingstage_zeichnen(bild, QStringLiteral("Bayern"), 0);
        QImage i = bild.image();
        benchmark::DoNotOptimize(i.constBits());
    }
}
BENCHMARK(BM_PlanerMonat)->Unit(benchmark::kMillisecond);

void BM_TrainingstageSpeichern5000(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    QDir().mkpath(QStringLiteral("liga/trainingsplanung"));
    for (auto _ : state) {
        state.PauseTiming();
        tage_setzen(5000);  // descending: the sort has the most to do
        state.ResumeTiming();
        trainingstage_speichern();
    }
}
BENCHMARK(BM_TrainingstageSpeichern5000)->Unit(benchmark::kMillisecond);

void BM_EinsatzplanungSpeichern1000(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    QDir().mkpath(QStringLiteral("liga/trainingsbeteiligung"));
    QStringList kader;
    for (int i = 1; i <= 45; ++i) kader << QStringLiteral("Spieler Nummer%1").arg(i);
    std::vector<EinsatzSpalte> spalten(1000);
    for (int c = 0; c < 1000; ++c) spalten[static_cast<std::size_t>(c)].schluessel = Date::fromYmd(2025, 1, 1).addDays(c);
    einsatz_fuellen(spalten, kader, {});
    einsatzplanung_speichern(QStringLiteral("K"), spalten, kader);  // the file of 1000 columns
    for (auto _ : state) einsatzplanung_speichern(QStringLiteral("K"), spalten, kader);
}
BENCHMARK(BM_EinsatzplanungSpeichern1000)->Unit(benchmark::kMillisecond);

// The deployment grid: 45 players, 1000 planned days ahead, a file of 1000 columns; the
// window's activation rebuilds the columns, reads the file and draws 25 columns.
void BM_EinsatzGitter(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    QDir().mkpath(QStringLiteral("liga/trainingsbeteiligung"));
    Datenbestand& ds = datenbestand();
    ds.aktuelle_auswahl.aktueller_kader = Item::text(QStringLiteral("K"));
    QStringList kader;
    ds.kader_daten.kader_anzahl = 45;
    for (int i = 1; i <= 45; ++i) {
        kader << QStringLiteral("Spieler Nummer%1").arg(i);
        ds.kader_daten.kader_name.slot(i) = Item::text(kader.back());
    }
    TrainingstageListe& l = ds.trainingstage_liste;
    l.trainingstage_anzahl = 1000;
    const Date heute = Clock::current().today();
    for (int i = 1; i <= 1000; ++i) l.trainingstage_datum.slot(i) = Item::date(heute.addDays(i));
    std::vector<EinsatzSpalte> spalten(1000);
    for (int c = 0; c < 1000; ++c) spalten[static_cast<std::size_t>(c)].schluessel = heute.addDays(c + 1);
    einsatz_fuellen(spalten, kader, {});
    einsatzplanung_speichern(QStringLiteral("K"), spalten, kader);
    EinsatzplanungFenster& f = Forms::of<EinsatzplanungFenster>();
    for (auto _ : state) {
        f.einsatzplanung_zeichnen();
        QImage i = f.gitterBild->image();
        benchmark::DoNotOptimize(i.constBits());
    }
}
BENCHMARK(BM_EinsatzGitter)->Unit(benchmark::kMillisecond);

template <typename Zeichnen>
void zeichnen_messen(benchmark::State& state, PictureBox& bild, Zeichnen zeichnen) {
    for (auto _ : state) {
        zeichnen();
        QImage i = bild.image();
        benchmark::DoNotOptimize(i.constBits());
    }
}

// The assignment grid: 21 of 1000 planned days, each row looking through 1000 assignments.
void BM_EintragRaster(benchmark::State& state) {
    bench::planung_einrichten();
    trainingsdaten_laden();
    TrainingEintragenDialog& f = Forms::of<TrainingEintragenDialog>();
    plan_verteilen(1, QStringLiteral("Voll"));
    for (int i = 0; i < 944; ++i) einheit_zuordnen(Clock::current().today().addDays(57 + i), QStringLiteral("Technik_E0001"));
    zeichnen_messen(state, *f.rasterUndUebungsBilder(0), [&] { f.raster_zeichnen(0, 0); });
    verplant_verwerfen();
}
BENCHMARK(BM_EintragRaster)->Unit(benchmark::kMillisecond);

// The plan preview of the full weekly plan: 56 units, 280 exercise files.
void BM_PlanVorschau(benchmark::State& state) {
    bench::planung_einrichten();
    TrainingEintragenDialog& f = Forms::of<TrainingEintragenDialog>();
    zeichnen_messen(state, *f.planvorschauBild,
                    [&] { planvorschau_zeichnen(*f.planvorschauBild, QStringLiteral("Voll")); });
}
BENCHMARK(BM_PlanVorschau)->Unit(benchmark::kMillisecond);

// The weekly plan grid of the full 8 x 7 plan: 56 unit files, 280 exercise files.
void BM_WochenplanRaster(benchmark::State& state) {
    bench::planung_einrichten();
    WochenplanEditorFenster& f = Forms::of<WochenplanEditorFenster>();
    trainingsplan_laden(QStringLiteral("Voll"));
    f.wochenAuswahl->setText(QStringLiteral("8"));
    f.einheitenAuswahl->setText(QStringLiteral("7"));
    zeichnen_messen(state, *f.rasterBild, [&] { f.zeichnen(); });
}
BENCHMARK(BM_WochenplanRaster)->Unit(benchmark::kMillisecond);

// The weekly plan editor's unit preview: five exercises of 30 elements and the content chart.
void BM_WochenplanEinheit(benchmark::State& state) {
    bench::planung_einrichten();
    WochenplanEditorFenster& f = Forms::of<WochenplanEditorFenster>();
    f.einheitenListe->setListIndex(0);
    zeichnen_messen(state, *f.inhaltBild, [&] { f.einheitZeigen(); });
}
BENCHMARK(BM_WochenplanEinheit)->Unit(benchmark::kMillisecond);

// The plan-system overview of 10 units with all 50 slots filled: thumbnails, statistics
// and the rating chart.
void BM_PlanSystemUebersicht(benchmark::State& state) {
    bench::planung_einrichten();
    TrainingsplanSystemFenster& f = Forms::of<TrainingsplanSystemFenster>();
    tplan_laden(QStringLiteral("Voll"));
    zeichnen_messen(state, *f.statistikBild, [&] { f.planuebersicht_werte_zeichnen(); });
}
BENCHMARK(BM_PlanSystemUebersicht)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return pwk::bench::qtBenchmarksAusfuehren(argc, argv, [] { pwk::training_formulare_registrieren(); }); }
