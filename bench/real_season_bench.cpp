// The printouts that read the old attendance file, on a real club's season (the realistic
// season of start/tests/saison, written through the program's own writers: 300 sessions
// on three days a week up to today, a squad of 45 with ordinary names, the league games up
// to today), seen on the season's "today" with the clock pinned to it; the large folder
// (bench/large_folder.h) stays the case of many seasons:
//   EchteSaison<page>           the four training pages into the preview's page picture
//   EchteSaisonJahreskalender   "Jahreskalender" of the squad's first player, season 2023
#include "bench/bench_setup.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/training_print_pages.h"
#include "printouts/year_calendar_print.h"
#include "start/tests/saison/echte_saison.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

// The season in a temporary working folder, its data loaded and its first player chosen in
// the main window's player list (once per process).
void saison_einrichten() {
    static const bool fertig = [] {
        static const pwk::FixedClock uhr(pwk::test::echte_saison_heute());
        pwk::Clock::install(&uhr);
        static QTemporaryDir dir;
        if (!dir.isValid() || !QDir::setCurrent(dir.path())) std::abort();
        pwk::test::echte_saison_schreiben(pwk::test::kSaison, QStringLiteral(PWK_QUELLORDNER));
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        pwk::aktuelle_daten_laden();
        pwk::writeRecords(pwk::pfad(QStringLiteral("/temp/kalenderjahr")), pwk::RecordWriter().number(2023));
        const QString spieler = pwk::item_text(pwk::daten().kader_daten.kader_name[1]);
        pwk::ListBox& l = *pwk::hauptfenster().spielerListe;
        if (l.listCount() == 0) l.addItem(spieler);
        l.setText(spieler);
        return true;
    }();
    (void)fertig;
}

template <void (*Seite)(const pwk::SeitenZiel&)>
void seite_messen(benchmark::State& state) {
    saison_einrichten();
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    const pwk::SeitenZiel ziel{pwk::Forms::of<pwk::DruckvorschauFenster>(), *bild, pwk::DruckFensterArt::Vorschau};
    Seite(ziel);  // fonts and files warm, as in use
    for (auto _ : state) {
        Seite(ziel);
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void jahreskalender(const pwk::SeitenZiel& ziel) { pwk::jahreskalender_drucken(ziel); }

BENCHMARK(seite_messen<pwk::trainingsleistungen_drucken>)->Name("BM_EchteSaisonTrainingsleistungen")->Unit(benchmark::kMillisecond);
BENCHMARK(seite_messen<pwk::trainingsdiagramm_drucken>)->Name("BM_EchteSaisonTrainingsdiagramm")->Unit(benchmark::kMillisecond);
BENCHMARK(seite_messen<pwk::trainingsweltmeister_drucken>)->Name("BM_EchteSaisonTrainingsweltmeister")->Unit(benchmark::kMillisecond);
BENCHMARK(seite_messen<pwk::trainingsuebersicht_drucken>)->Name("BM_EchteSaisonTrainingsuebersicht")->Unit(benchmark::kMillisecond);
BENCHMARK(seite_messen<jahreskalender>)->Name("BM_EchteSaisonJahreskalender")->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    meldungen = &pwk::bench::seiten_bench_einrichten();
})
