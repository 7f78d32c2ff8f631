// The squad and player views on the large data folder (bench/large_folder.h) with the
// current league's 38 recorded games, cup and friendly games, 300 coded sessions and the
// season 2023 in /temp/kalenderjahr:
//   SaisonwerteEinSpieler  the season figures of one player (every part, as the short info)
//   SpkA, SpkB             the squad overviews of 45 players
//   NotenNachLaden         the store reload that the grade view runs first
//   NotenAnsicht           the grade view after that reload
//   Jahresansicht          "Jahreskalender": short info, season course, legend
//   JahresDaten            its data work: the figures, the day table and the day marks
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/saison/saisonwerte.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "squad/squad_forms.h"
#include "squad/squad_panels.h"

#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

QString spieler;

pwk::HauptFenster& vorbereiten() {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::HauptFenster& f = pwk::hauptfenster();
    pwk::aktuelle_daten_laden();
    pwk::spieltage_laden();
    pwk::spiele_laden();
    pwk::trainingsdaten_laden();
    pwk::writeRecords(pwk::pfad(QStringLiteral("/temp/kalenderjahr")), pwk::RecordWriter().number(2023));
    spieler = pwk::item_text(pwk::daten().kader_daten.kader_name[1]);
    return f;
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_SaisonwerteEinSpieler(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::spieler_saisonwerte(spieler).liga.spiele);
}
BENCHMARK(BM_SaisonwerteEinSpieler)->Unit(benchmark::kMillisecond);

void BM_SpkA(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::spielerkader_a_zeichnen(*f.hauptbild).size());
    pruefen(state);
}
BENCHMARK(BM_SpkA)->Unit(benchmark::kMillisecond);

void BM_SpkB(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::spielerkader_b_zeichnen(*f.hauptbild).size());
    pruefen(state);
}
BENCHMARK(BM_SpkB)->Unit(benchmark::kMillisecond);

void BM_NotenNachLaden(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::aktuelle_daten_laden().dateifehler.size());
}
BENCHMARK(BM_NotenNachLaden)->Unit(benchmark::kMillisecond);

void BM_NotenAnsicht(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::noten_aktuell_zeichnen(*f.hauptbild).size());
    pruefen(state);
}
BENCHMARK(BM_NotenAnsicht)->Unit(benchmark::kMillisecond);

void BM_Jahresansicht(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    for (auto _ : state) {
        pwk::PictureBox& b = *f.hauptbild;
        benchmark::DoNotOptimize(pwk::saisonverlauf_zeichnen(b, spieler).size());
        pwk::saisonverlauf_legende_zeichnen(b, b.scaleWidth(), b.scaleHeight());
    }
    pruefen(state);
}
BENCHMARK(BM_Jahresansicht)->Unit(benchmark::kMillisecond);

void BM_JahresDaten(benchmark::State& state) {
    vorbereiten();
    QStringList ligen;
    const pwk::LigenListe& ll = pwk::daten().ligen_liste;
    for (int l = 1; l <= ll.ligen_anzahl; ++l) ligen << pwk::item_text(ll.ligen_name[l]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pwk::spieler_saisonwerte(spieler).pokal.spiele);
        const pwk::Saisontabelle t = pwk::saisontabelle_berechnen(spieler, 2023, ligen);
        const pwk::Tagesmarkendaten m(spieler, 2023);
        benchmark::DoNotOptimize(t.tage.data());
        benchmark::DoNotOptimize(m.marken(pwk::Date::fromYmd(2023, 9, 2)).ligaspiele.size());
    }
}
BENCHMARK(BM_JahresDaten)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::kader_formulare_registrieren();
})
