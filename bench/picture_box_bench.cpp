// Drawing speed of the picture box: a heading band (80 filled segments, 160 segment lines,
// the band and its hairlines, 70 strip letters and a title) into a picture of 1000 x 700
// pixels, as the views draw it at the top of the centre picture; and the shipped background
// picture (1600 x 1200) read into it, as the main window loads it, against reading all of it.
#include "platform/fonts.h"
#include "platform/picture_box.h"

#include "bench/qt_bench_main.h"
#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using pwk::PictureBox;

const QString kStreifen = QStringLiteral(
    "Mannschaft Tabelle Statistik Saisonverlauf Torschuetzen Noten Kalender T");

void kopfband(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    const double T = 0.075 * H;
    const double B = 0.08 * H;
    b.fontName = QStringLiteral("courier new");
    b.filledBox(0, T, 1.5 * W, T + B, QColor(255, 255, 255));
    b.filledBox(0, T, 1.5 * W, T + 0.01 * B, QColor(0, 0, 255));
    b.filledBox(0, T + 0.99 * B, 1.5 * W, T + B, QColor(0, 0, 255));
    const double r = 1.2 * W / 80;
    for (int i = 1; i <= 80; ++i) {
        const QColor farbe(i / 4, i / 4, 155 + (5 * i) / 4);
        b.filledBox((i - 1) * r, T + 0.1 * B, i * r, T + 0.4 * B, farbe);
        if (i >= 8 && i - 7 <= kStreifen.size()) {
            b.currentX = (i - 1) * r;
            b.currentY = T + 0.1 * B;
            b.foreColor = QColor(210, 210, 210);
            b.fontBold = true;
            b.print(kStreifen.mid(i - 8, 1));
            b.fontBold = false;
        }
        b.line((i - 1) * r, T + 0.06 * B, i * r, T + 0.06 * B, farbe);
        b.line((i - 1) * r, T + 0.44 * B, i * r, T + 0.44 * B, farbe);
    }
    b.filledBox(0.1 * W, T + 0.5 * B, 0.103 * W, T + 0.9 * B, QColor(0, 0, 255));
    b.filledBox(0.1 * W, T + 0.9 * B, 0.95 * W, T + 0.9 * B + 0.0001 * H, QColor(0, 0, 255));
    b.currentX = 0.11 * W;
    b.currentY = T + 0.9 * B - 0.035 * H;
    b.foreColor = Qt::black;
    b.fontSize = 14;
    b.fontBold = true;
    b.print(QStringLiteral("Adressen (alle)"));
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
}

std::unique_ptr<PictureBox> mittelbild() {
    auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("bild"));
    b->setzeLage(0, 0, 1000 * pwk::kTwipsProPixel, 700 * pwk::kTwipsProPixel);
    b->setScale(500, 500, b->scaleWidth(), b->scaleHeight());
    return b;
}

// Clearing and drawing one band.
void BM_Kopfband(benchmark::State& state) {
    auto b = mittelbild();
    for (auto _ : state) {
        b->clear();
        kopfband(*b);
        benchmark::DoNotOptimize(b->anzeigeliste().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Kopfband)->Unit(benchmark::kMillisecond);

// Clearing, drawing one band and composing the image the screen shows.
void BM_KopfbandMitBild(benchmark::State& state) {
    auto b = mittelbild();
    for (auto _ : state) {
        b->clear();
        kopfband(*b);
        QImage bild = b->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_KopfbandMitBild)->Unit(benchmark::kMillisecond);

// A full view: eight bands one below the other (about 2000 calls) and the image.
void BM_AchtKopfbaender(benchmark::State& state) {
    auto b = mittelbild();
    for (auto _ : state) {
        b->clear();
        for (int k = 0; k < 8; ++k) kopfband(*b);
        QImage bild = b->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_AchtKopfbaender)->Unit(benchmark::kMillisecond);

// Replaying one band as vectors at three times the size (a printed page).
void BM_KopfbandAbspielen(benchmark::State& state) {
    auto b = mittelbild();
    kopfband(*b);
    QImage ziel(3000, 2100, QImage::Format_RGB32);
    for (auto _ : state) {
        ziel.fill(Qt::white);
        QPainter p(&ziel);
        b->replay(p, QRectF(0, 0, ziel.width(), ziel.height()));
    }
}
BENCHMARK(BM_KopfbandAbspielen)->Unit(benchmark::kMillisecond);

// The shipped background picture read as the centre picture shows it (argument 1), or whole
// (argument 0, the reference: every pixel decoded at its own size).
void BM_HintergrundLaden(benchmark::State& state) {
    const QString datei = QStringLiteral(PWK_QUELLORDNER "/data/shipped/hintergrund.jpg");
    auto b = mittelbild();
    for (auto _ : state) {
        if (state.range(0) != 0) {
            if (!b->loadPicture(datei)) state.SkipWithError("hintergrund.jpg not read");
        } else {
            b->setPicture(QImage(datei));
        }
        benchmark::DoNotOptimize(b->picture().constBits());
    }
    state.counters["MiB"] = static_cast<double>(b->picture().sizeInBytes()) / (1 << 20);
}
BENCHMARK(BM_HintergrundLaden)->ArgName("gezeigt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {})
