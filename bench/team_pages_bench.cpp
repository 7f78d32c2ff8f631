// The printed team pages on the large folder (bench/large_folder.h) with its current league
// filled (20 teams, 38 match days, 30 played): the short info of Liga1-Team1 into the
// preview's page picture (its table after every match day, the form files rewritten, both
// five-game lists, the season chart), its printed fixture list, and the own team's record
// over all 10 leagues, with Liga1-Team1 made a team of every league.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/liga_dateien.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/schedule_print.h"
#include "printouts/team_pages.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::PictureBox& seite() {
    pwk::bench::aktuelle_liga_einrichten();
    // The promotion places, as the first start writes them.
    pwk::bench::detail::datei(QStringLiteral("\\liga\\aufsteiger"),
                              pwk::RecordWriter().line({pwk::Item::number(2), pwk::Item::number(2)}));
    static const bool ueberall = [] {
        const QString eigene = QStringLiteral("Liga1-Team1");
        for (int l = 2; l <= pwk::bench::kLigen; ++l) {
            const QString name = QStringLiteral("Liga%1").arg(l);
            const QString alt = name + QStringLiteral("-Team1");
            pwk::Liga liga = pwk::liga_lesen(name);
            liga.teams.replaceInStrings(alt, eigene);
            pwk::liga_schreiben(liga);
            for (int d = 1; d <= pwk::kMaxSpieltage; ++d) {
                pwk::Spieltag tag = pwk::spieltag_lesen(name, d);
                for (pwk::Paarung& p : tag) {
                    if (p.heim == alt) p.heim = eigene;
                    if (p.gast == alt) p.gast = eigene;
                }
                pwk::spieltag_schreiben(name, d, tag);
            }
        }
        return true;
    }();
    (void)ueberall;
    pwk::HauptFenster& f = pwk::hauptfenster();
    if (f.mannschaftsListe->listCount() == 0) {
        f.mannschaftsListe->addItem(QStringLiteral("Liga1-Team1"));
        f.mannschaftsListe->setListIndex(0);
    }
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    return *bild;
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

template <void (*Seite)(const pwk::SeitenZiel&)>
void vorschau(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    Seite({f, b, pwk::DruckFensterArt::Vorschau});  // fonts and files warm, as in use
    for (auto _ : state) {
        Seite({f, b, pwk::DruckFensterArt::Vorschau});
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(vorschau<pwk::mannschaft_kurzinfo_drucken>)->Name("BM_KurzinfoSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(vorschau<pwk::spielplan_mannschaft_drucken>)->Name("BM_SpielplanSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(vorschau<pwk::ewige_bilanz_drucken>)->Name("BM_EwigeBilanzSeite")->Unit(benchmark::kMillisecond);

// The schedule: the dialog's "Drucken" over the whole season (the work file and the editor's
// boxes), and the print page drawn from that work file.
void BM_SpielplanDialogDrucken(benchmark::State& state) {
    seite();
    pwk::SpielplanDruckFenster& d = pwk::Forms::of<pwk::SpielplanDruckFenster>();
    for (auto _ : state) {
        d.spielplanZusammenstellen();
        benchmark::DoNotOptimize(d.startdatumFeld->text().size());
    }
    pruefen(state);
}
BENCHMARK(BM_SpielplanDialogDrucken)->Unit(benchmark::kMillisecond);

void BM_SpielplanDruckseite(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    pwk::Forms::of<pwk::SpielplanDruckFenster>().spielplanZusammenstellen();
    const QString titel = pwk::Forms::of<pwk::SpielplanDruckFenster>().titelFeld->text();
    for (auto _ : state) {
        pwk::spielplan_seite_zeichnen(b, titel);
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_SpielplanDruckseite)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    meldungen = &pwk::bench::seiten_bench_einrichten();
    pwk::spielplan_druck_registrieren();
})
