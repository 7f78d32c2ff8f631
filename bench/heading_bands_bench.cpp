// Drawing speed of the heading band (titelbalken_zeichnen's drawing) in a picture the size of
// the centre picture of a 1920 x 1080 screen, and of a page drawn through the print dispatch
// into the print preview's picture and into the printer window's page picture.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/print_preview.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

#include "bench/bench_setup.h"
#include "bench/qt_bench_main.h"
#include <QApplication>
#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using pwk::PictureBox;
using pwk::bench::mittelbild;

const pwk::BalkenZiel& hauptbildZiel() {
    return *pwk::titelbalken_ziel(pwk::BalkenStil::Erster, pwk::BalkenOrt::Hauptbild);
}

// Clearing and drawing one band.
void BM_Titelbalken(benchmark::State& state) {
    auto b = mittelbild();
    for (auto _ : state) {
        b->clear();
        pwk::titelbalken_auf_bild(*b, hauptbildZiel(), QStringLiteral("Mannschaft"),
                                  QStringLiteral("Adressen (alle)"), 0.075);
        benchmark::DoNotOptimize(b->anzeigeliste().data());
    }
}
BENCHMARK(BM_Titelbalken)->Unit(benchmark::kMillisecond);

// Clearing, drawing one band and composing the image the screen shows.
void BM_TitelbalkenMitBild(benchmark::State& state) {
    auto b = mittelbild();
    for (auto _ : state) {
        b->clear();
        pwk::titelbalken_auf_bild(*b, hauptbildZiel(), QStringLiteral("Info"),
                                  QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
        QImage bild = b->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_TitelbalkenMitBild)->Unit(benchmark::kMillisecond);

// A table page as the printouts draw one: heading box and title, 20 striped rows of
// ten columns, in the target's page units.
void tabellenseite(const pwk::SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    const auto [w, h] = pwk::einheiten_setzen(ziel, pwk::Einheitenpaar::Geteilt);
    b.clear();
    b.filledBox(0, 0.01 * h, w, 0.075 * h, QColor(140, 140, 140));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    b.fontSize = 14;
    b.currentX = 0.1 * w;
    b.currentY = 0.02 * h;
    b.print(QStringLiteral("Tabelle (Gesamt)"));
    b.fontBold = false;
    b.fontSize = 8;
    for (int zeile = 0; zeile < 20; ++zeile) {
        const double y = 0.1 * h + zeile * 0.034 * h;
        b.filledBox(0, y, w, y + 0.034 * h, zeile % 2 ? QColor(200, 200, 200) : QColor(210, 210, 210));
        for (int spalte = 0; spalte < 10; ++spalte) {
            b.currentX = (0.05 + spalte * 0.09) * w;
            b.currentY = y + 0.005 * h;
            b.print(spalte == 1 ? QStringLiteral("Eintracht Musterstadt %1").arg(zeile + 1)
                                : QString::number(zeile * 3 + spalte));
        }
    }
}

// The working folder with the keyword file, and the page registered under its keyword.
struct Druckumgebung : pwk::bench::Arbeitsordner {
    Druckumgebung() {
        QDir().mkpath(QStringLiteral("temp"));
        pwk::writeRecords(pwk::pfad(QStringLiteral("\\temp\\druck_aktuell")),
                          pwk::RecordWriter().text(QStringLiteral("tabellegesamt")));
        pwk::druckseite_registrieren(QStringLiteral("tabellegesamt"), tabellenseite);
    }
};

// The page through the dispatch into the preview's picture.
void BM_SeiteInVorschau(benchmark::State& state) {
    Druckumgebung umgebung;
    pwk::bench::seiteInVorschauMessen(state);
}
BENCHMARK(BM_SeiteInVorschau)->Unit(benchmark::kMillisecond);

// The same page into the printer window's page picture (12240 x 27360 twips), and its copy
// into the second picture as the print pass makes it.
void BM_SeiteInSeitenbildMitKopie(benchmark::State& state) {
    Druckumgebung umgebung;
    pwk::AnsichtDruckSeite drucker;
    drucker.seitenBild->setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    drucker.druckBild->setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    const pwk::SeitenZiel ziel{drucker, *drucker.seitenBild, pwk::DruckFensterArt::Drucker};
    for (auto _ : state) {
        pwk::druckseite_zeichnen(ziel);
        pwk::seite_kopieren(*drucker.seitenBild, *drucker.druckBild);
        benchmark::DoNotOptimize(drucker.druckBild->anzeigeliste().data());
    }
}
BENCHMARK(BM_SeiteInSeitenbildMitKopie)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {})
