// Set-up shared by the benchmarks: a temporary working folder for the length of a
// benchmark, the main window's centre picture on a 1920 x 1080 screen, and the page named
// in \temp\druck_aktuell drawn through the print dispatch into the print preview.
#pragma once

#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace pwk::bench {

inline constexpr double kBildschirmBreite = 1920 * kTwipsProPixel;
inline constexpr double kBildschirmHoehe = 1080 * kTwipsProPixel;

// A temporary folder as the working folder while the object lives; the previous one comes
// back after.
struct Arbeitsordner {
    QTemporaryDir ordner;
    QString vorher = QDir::currentPath();
    Arbeitsordner() { QDir::setCurrent(ordner.path()); }
    ~Arbeitsordner() { QDir::setCurrent(vorher); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
};

// A picture of the printed page's size (12240 x 27360 twips), as the print windows draw into.
inline std::unique_ptr<PictureBox> seitenbild() {
    auto b = std::make_unique<PictureBox>();
    b->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    return b;
}

// The centre picture: 0.49 x 0.77 of the screen, origin 500, 500.
inline std::unique_ptr<PictureBox> mittelbild() {
    auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("bild"));
    b->setzeLage(0, 0, 0.49 * kBildschirmBreite, 0.77 * kBildschirmHoehe);
    b->setScale(500, 500, b->scaleWidth(), b->scaleHeight());
    return b;
}

// What the print preview does on each activation: the dispatch (reading the keyword file),
// the page drawn at its printed size and shown scaled in the preview's picture (0.85 x 0.7
// of a preview of 0.4 x 0.6 of the screen), with the image the screen shows.
inline void seiteInVorschauMessen(benchmark::State& state) {
    DruckvorschauFenster vorschau;
    vorschau.vorschauBild->setzeLage(0, 0, 0.85 * 0.4 * kBildschirmBreite, 0.7 * 0.6 * kBildschirmHoehe);
    for (auto _ : state) {
        if (vorschau.seiteAnzeigen() != SeitenErgebnis::Gezeichnet) {
            state.SkipWithError("page not drawn");
            break;
        }
        QImage bild = vorschau.vorschauBild->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// For the benchmarks that draw pages: registers the main window's and the print windows'
// forms and installs the scripted message service (once), which it returns so that a
// benchmark can report a message a page showed.
inline SkriptMeldungen& seiten_bench_einrichten() {
    static SkriptMeldungen skript;
    hauptfenster_formulare_registrieren();
    druckfenster_registrieren();
    return skript;
}

}  // namespace pwk::bench
