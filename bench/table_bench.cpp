// The league table view for a league of 20 teams with all 38 match days played: the
// computation with its 20 form files, the drawing into a picture the size of the centre
// picture of a 1920 x 1080 screen, both together as a table command runs them, and the
// printed page in the preview's picture.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/liga/tabelle.h"
#include "core/tests/liga_testdaten.h"
#include "league/table_view.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/table_page.h"

#include "bench/bench_setup.h"
#include "bench/qt_bench_main.h"
#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using pwk::PictureBox;
using pwk::bench::mittelbild;

const QString kLiga = QStringLiteral("Bundesliga");

// A working folder with the league and the selection files.
struct Ligaordner : pwk::bench::Arbeitsordner {
    Ligaordner() {
        pwk::test::ligaOrdnerAnlegen();
        pwk::test::vollstaendigeSaisonSchreiben(kLiga, 20);
        pwk::test::auswahldateienSchreiben(kLiga, QStringLiteral("Team 07"));
        pwk::test::schreiben(QStringLiteral("\\temp\\druck_aktuell"),
                             pwk::RecordWriter().text(QStringLiteral("tabellegesamt")));
    }
};

pwk::TabellenOptionen ansichtOptionen() {
    pwk::TabellenOptionen o;
    o.art = pwk::Tabellenart::Gesamt;
    o.formdateien = pwk::Formdateien::Neu;
    o.liga_kopf_setzen = true;
    return o;
}

void BM_TabelleBerechnenMitFormdateien(benchmark::State& state) {
    Ligaordner ordner;
    for (auto _ : state) {
        pwk::TabellenErgebnis e = pwk::tabelle_berechnen(kLiga, ansichtOptionen());
        benchmark::DoNotOptimize(e.zeilen.data());
    }
}
BENCHMARK(BM_TabelleBerechnenMitFormdateien)->Unit(benchmark::kMillisecond);

void BM_TabelleBerechnenOhneFormdateien(benchmark::State& state) {
    Ligaordner ordner;
    pwk::TabellenOptionen o;
    o.formdateien = pwk::Formdateien::Keine;
    for (auto _ : state) {
        pwk::TabellenErgebnis e = pwk::tabelle_berechnen(kLiga, o);
        benchmark::DoNotOptimize(e.zeilen.data());
    }
}
BENCHMARK(BM_TabelleBerechnenOhneFormdateien)->Unit(benchmark::kMillisecond);

// The drawing alone, from a computed table (its counted matches sorted by date each time).
void BM_TabelleZeichnen(benchmark::State& state) {
    Ligaordner ordner;
    auto bild = mittelbild();
    const pwk::TabellenErgebnis berechnet = pwk::tabelle_berechnen(kLiga, ansichtOptionen());
    for (auto _ : state) {
        pwk::TabellenErgebnis e = berechnet;
        pwk::tabelle_bild_zeichnen(*bild, pwk::Tabellenart::Gesamt, e, QStringLiteral("Team 07"));
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
}
BENCHMARK(BM_TabelleZeichnen)->Unit(benchmark::kMillisecond);

// What a table command does: the computation with its form files and the drawing.
void BM_TabellenAnsicht(benchmark::State& state) {
    Ligaordner ordner;
    auto bild = mittelbild();
    for (auto _ : state) {
        pwk::TabellenErgebnis e = pwk::tabelle_berechnen(kLiga, ansichtOptionen());
        pwk::tabelle_bild_zeichnen(*bild, pwk::Tabellenart::Gesamt, e, QStringLiteral("Team 07"));
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
}
BENCHMARK(BM_TabellenAnsicht)->Unit(benchmark::kMillisecond);

// The user going from "Gesamt" to "Heim" and back: every form file changes each time.
void BM_TabellenAnsichtArtWechsel(benchmark::State& state) {
    Ligaordner ordner;
    auto bild = mittelbild();
    bool heim = false;
    for (auto _ : state) {
        pwk::TabellenOptionen o = ansichtOptionen();
        o.art = heim ? pwk::Tabellenart::Heim : pwk::Tabellenart::Gesamt;
        heim = !heim;
        pwk::TabellenErgebnis e = pwk::tabelle_berechnen(kLiga, o);
        pwk::tabelle_bild_zeichnen(*bild, o.art, e, QStringLiteral("Team 07"));
        benchmark::DoNotOptimize(bild->anzeigeliste().data());
    }
}
BENCHMARK(BM_TabellenAnsichtArtWechsel)->Unit(benchmark::kMillisecond);

// The same and the image the screen shows.
void BM_TabellenAnsichtMitBild(benchmark::State& state) {
    Ligaordner ordner;
    auto bild = mittelbild();
    for (auto _ : state) {
        pwk::TabellenErgebnis e = pwk::tabelle_berechnen(kLiga, ansichtOptionen());
        pwk::tabelle_bild_zeichnen(*bild, pwk::Tabellenart::Gesamt, e, QStringLiteral("Team 07"));
        QImage b = bild->image();
        benchmark::DoNotOptimize(b.constBits());
    }
}
BENCHMARK(BM_TabellenAnsichtMitBild)->Unit(benchmark::kMillisecond);

// The printed page in the print preview's picture (0.85 x 0.7 of a preview of 0.4 x 0.6
// of the screen), through the dispatch.
void BM_TabellenSeiteInVorschau(benchmark::State& state) {
    Ligaordner ordner;
    pwk::tabellen_druckseiten_registrieren();
    pwk::bench::seiteInVorschauMessen(state);
}
BENCHMARK(BM_TabellenSeiteInVorschau)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {})
