// The printed year calendar on the large data folder (bench/large_folder.h): the current
// league's recorded games, cup and friendly games, 300 old-file sessions, every league's
// match days, the season 2023 in /temp/kalenderjahr:
//   JahreskalenderVorschau  "Jahreskalender" into the preview's page picture
//   JahreskalenderDaten     its data work: the short info's figures and the day table
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/saison/saisonwerte.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/year_calendar_print.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;
QString spieler;

void vorbereiten() {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::aktuelle_daten_laden();
    pwk::writeRecords(pwk::pfad(QStringLiteral("/temp/kalenderjahr")), pwk::RecordWriter().number(2023));
    spieler = pwk::item_text(pwk::daten().kader_daten.kader_name[1]);
    pwk::ListBox& l = *pwk::hauptfenster().spielerListe;
    if (l.listCount() == 0) l.addItem(spieler);
    l.setText(spieler);
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_JahreskalenderVorschau(benchmark::State& state) {
    vorbereiten();
    static const std::unique_ptr<pwk::PictureBox> bild = pwk::bench::seitenbild();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    const pwk::SeitenZiel ziel{f, *bild, pwk::DruckFensterArt::Vorschau};
    pwk::jahreskalender_drucken(ziel);  // fonts and files warm, as in use
    for (auto _ : state) {
        pwk::jahreskalender_drucken(ziel);
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
    pruefen(state);
}
BENCHMARK(BM_JahreskalenderVorschau)->Unit(benchmark::kMillisecond);

void BM_JahreskalenderDaten(benchmark::State& state) {
    vorbereiten();
    const QStringList ligen = pwk::ligen_lesen();
    pwk::SaisonwerteOptionen o;
    o.beteiligungsdatei = pwk::BeteiligungsLayout::Alt;
    o.trainingsdatei_neu_lesen = true;
    o.anteil_der_sitzungen = true;
    o.positionen = false;
    pwk::SaisontabellenOptionen so;
    so.ligaspiele = true;
    so.mannschaft = pwk::dateien::aktuelle_mannschaft_lesen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pwk::spieler_saisonwerte(spieler, o).liga.spiele);
        const pwk::Saisontabelle t = pwk::saisontabelle_berechnen(spieler, 2023, ligen, so);
        benchmark::DoNotOptimize(t.tage.data());
    }
}
BENCHMARK(BM_JahreskalenderDaten)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    meldungen = &pwk::bench::seiten_bench_einrichten();
})
