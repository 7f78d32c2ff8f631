// Drawing speed of the heading band (titelbalken_zeichnen's drawing) in a picture the size of
// the centre picture of a 1920 x 1080 screen, and of a page drawn through the print dispatch
// into the print preview's picture and into the printer window's page picture.
#include "core/paths.h"
#include "core/record.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/print_preview.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"

#include "bench/qt_bench_main.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using pwk::PictureBox;

constexpr double kBildschirmBreite = 1920 * pwk::kTwipsProPixel;
constexpr double kBildschirmHoehe = 1080 * pwk::kTwipsProPixel;

// The centre picture: 0.49 x 0.77 of the screen, origin 500, 500.
std::unique_ptr<PictureBox> mittelbild() {
    auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("Picture1"));
    b->setzeLage(0, 0, 0.49 * kBildschirmBreite, 0.77 * kBildschirmHoehe);
    b->setScale(500, 500, b->scaleWidth(), b->scaleHeight());
    return b;
}

const pwk::BalkenZiel& hauptbildZiel() {
    return *pwk::titelbalken_ziel(pwk::BalkenStil::Erster, 1, 1);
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
    const double w = pwk::seiten_einheit_breite(ziel);
    const double h = pwk::seiten_einheit_hoehe(ziel);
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
struct Druckumgebung {
    QTemporaryDir ordner;
    QString vorher = QDir::currentPath();
    Druckumgebung() {
        QDir::setCurrent(ordner.path());
        QDir().mkpath(QStringLiteral("temp"));
        pwk::writeRecords(pwk::pfad(QStringLiteral("\\temp\\druck_aktuell")),
                          pwk::RecordWriter().text(QStringLiteral("tabellegesamt")));
        pwk::druckseite_registrieren(QStringLiteral("tabellegesamt"), tabellenseite);
    }
    ~Druckumgebung() { QDir::setCurrent(vorher); }
};

// The dispatch (reading the keyword file) and the page drawn into the preview's picture,
// 0.85 x 0.7 of a preview of 0.4 x 0.6 of the screen, with the image the screen shows.
void BM_SeiteInVorschau(benchmark::State& state) {
    Druckumgebung umgebung;
    pwk::Form75 vorschau;
    vorschau.Picture1->setzeLage(0, 0, 0.85 * 0.4 * kBildschirmBreite, 0.7 * 0.6 * kBildschirmHoehe);
    const pwk::SeitenZiel ziel{vorschau, *vorschau.Picture1, pwk::DruckFensterArt::Vorschau};
    for (auto _ : state) {
        if (pwk::druckseite_zeichnen(ziel) != pwk::SeitenErgebnis::Gezeichnet) {
            state.SkipWithError("page not drawn");
            break;
        }
        QImage bild = vorschau.Picture1->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_SeiteInVorschau)->Unit(benchmark::kMillisecond);

// The same page into the printer window's page picture (12240 x 27360 twips), and its copy
// into the second picture as the print pass makes it.
void BM_SeiteInSeitenbildMitKopie(benchmark::State& state) {
    Druckumgebung umgebung;
    pwk::Form74 drucker;
    drucker.Picture1->setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    drucker.Picture2->setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    const pwk::SeitenZiel ziel{drucker, *drucker.Picture1, pwk::DruckFensterArt::Drucker};
    for (auto _ : state) {
        pwk::druckseite_zeichnen(ziel);
        pwk::seite_kopieren(*drucker.Picture1, *drucker.Picture2);
        benchmark::DoNotOptimize(drucker.Picture2->anzeigeliste().data());
    }
}
BENCHMARK(BM_SeiteInSeitenbildMitKopie)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {})
