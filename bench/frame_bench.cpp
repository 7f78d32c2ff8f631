// The frame's timed paths on a large data folder (bench/large_folder.h) with a catalogue of
// 2000 exercises of 40 elements each, the main window's pictures sized for a 1920 x 1080
// screen:
//   UebungenMenu        a random exercise drawn into the exercise preview (budget 16 ms)
//   Eroeffnungsschritt  one step of the opening animation (budget 5 ms)
//   AnsichtSechs        "Ansichten" into layout 6 without the month calendar (budget 16 ms)
//   HauptbildJpeg/Png   saving a full-screen centre picture (JPEG budget 50 ms)
//   BildschirmausdruckPdf  the screen print of that picture into a PDF (budget 100 ms)
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "core/training/uebung.h"
#include "exercises/exercise_preview.h"
#include "mainwindow/layouts.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/opening_animation.h"
#include "mainwindow/picture_output.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include "bench/qt_bench_main.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using pwk::bench::kBildschirmBreite;
using pwk::bench::kBildschirmHoehe;

// Measures the main window's exercise preview, opening animation, layout change and picture
// output. The benchmarks all reach the window through fenster(), which on its first call builds
// the data folder and the catalogue and places the pictures. Window, procedure table and scripted
// message answers are shared by the whole program, so a benchmark that resizes the picture or
// redirects the print output sets it back afterwards.
pwk::SkriptMeldungen* meldungen = nullptr;

constexpr int kUebungen = 2000;
constexpr int kElemente = 40;

// Writes the exercise files first and the index of their names last, so every name in the index
// has its file. fenster() calls it once, before any timed loop, which keeps the writing and the
// closing wait out of the measurements.
void katalogAnlegen() {
    QDir().mkpath(QStringLiteral("Liga/Uebungen"));
    const QString arten[] = {QStringLiteral("Spieler"), QStringLiteral("Passweg"), QStringLiteral("Hütchen"),
                             QStringLiteral("Laufweg"), QStringLiteral("Ball")};
    const QString farben[] = {QStringLiteral("Rot"), QStringLiteral("Blau"), QStringLiteral("Gelb")};
    QStringList namen;
    for (int u = 1; u <= kUebungen; ++u) {
        pwk::Uebung uebung;
        for (auto& k : uebung.kategorien) k = pwk::Item::text(QStringLiteral("Technik"));
        for (auto& b : uebung.bewertungen) b = pwk::Item::number(u % 5);
        uebung.beschreibung = pwk::Item::text(QStringLiteral("Passen und Bewegen"));
        uebung.feldart = pwk::Item::text(u % 2 ? QStringLiteral("halb") : QStringLiteral("ganz"));
        for (int e = 0; e < kElemente; ++e) {
            // Lays the elements on a grid of 10 columns and 4 rows in fractions of the field. e /
            // 10 is an integer division that yields the row: e = 23 gives x = 0.35 and y = 0.6.
            const double x = (e % 10) / 10.0 + 0.05, y = (e / 10) / 4.0 + 0.1;
            const QString& art = arten[e % 5];
            // Two of the five kinds are paths with an end point, so an exercise holds 16 paths and
            // 24 points. Paths fall only in columns 1, 3, 6 and 8, so their ends stay inside the
            // field, at most at x = 0.93 and y = 0.95.
            uebung.elemente.push_back(
                art == QLatin1String("Passweg") || art == QLatin1String("Laufweg")
                    ? pwk::UebungsElement::weg(art, farben[e % 3], x, y, x + 0.08, y + 0.1)
                    : pwk::UebungsElement::punkt(art, farben[e % 3], x, y, QStringLiteral("A")));
        }
        // The running number makes each name unique, and with it the file: u = 7 gives
        // Technik_BZFPKUCD7_2_3_4.
        const QString name = QStringLiteral("Technik_BZFPKUCD%1_2_3_4").arg(u);
        pwk::writeRecords(pwk::uebung_pfad(name), pwk::uebungDatei(uebung));
        namen << name;
    }
    pwk::namensliste_schreiben(pwk::uebungsindex_pfad(), namen);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}

pwk::HauptFenster& fenster() {
    // The library may call a benchmark function several times while it looks for an iteration
    // count. The static initialiser keeps the expensive setup to the first call; later calls only
    // return the window.
    static pwk::HauptFenster* f = [] {
        pwk::bench::grosser_datenordner();
        // The catalogue folder is created relative to the current directory, so the data folder
        // has to be set up before it.
        katalogAnlegen();
        pwk::HauptFenster& h = pwk::hauptfenster();
        h.hauptbild->setzeLage(0.15 * kBildschirmBreite, 0.1 * kBildschirmHoehe, 0.49 * kBildschirmBreite,
                              0.77 * kBildschirmHoehe);
        h.uebungsvorschau->setzeLage(0.65 * kBildschirmBreite, 0.62 * kBildschirmHoehe, 0.34 * kBildschirmBreite,
                              0.25 * kBildschirmHoehe);
        h.animationsTakt->setInterval(0);
        return &h;
    }();
    return *f;
}

// A full centre picture: a heading band and a table of 30 rows of 8 cells with lines.
void mittelbildFuellen(pwk::PictureBox& b) {
    // Clearing first keeps the content the same on every call, since several benchmarks fill the
    // same picture.
    b.clear();
    const double w = b.breite(), h = b.hoehe();
    b.filledBox(0, 0, w, 0.08 * h, pwk::kBlau);
    b.currentX = 0.02 * w;
    b.currentY = 0.02 * h;
    b.foreColor = pwk::kWeiss;
    b.print(QStringLiteral("Tabelle (Gesamt)"));
    b.foreColor = pwk::kSchwarz;
    for (int r = 0; r < 30; ++r) {
        // All positions are fractions of the picture's size, so the table fits either size. The
        // last row, r = 29, starts at 0.941 of the height.
        const double y = 0.1 * h + r * 0.029 * h;
        b.line(0, y, w, y, pwk::kSchwarz);
        for (int c = 0; c < 8; ++c) {
            b.currentX = c * w / 8 + 30;
            b.currentY = y + 20;
            b.print(QStringLiteral("Zelle %1").arg(r * 8 + c));
        }
    }
}

void BM_UebungenMenu(benchmark::State& state) {
    fenster();
    for (auto _ : state) {
        pwk::uebungen_menu();
        benchmark::DoNotOptimize(pwk::gemerkte_uebung().size());
    }
    // Each catalogue exercise has 40 elements, so a display list of fewer than 10 entries means
    // that the preview stayed practically empty and the time is worthless.
    if (pwk::hauptfenster().uebungsvorschau->anzeigeliste().size() < 10) state.SkipWithError("no exercise drawn");
}
BENCHMARK(BM_UebungenMenu)->Unit(benchmark::kMillisecond);

void BM_Eroeffnungsschritt(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    for (auto _ : state) {
        // Sets the counter back before each step, so every iteration measures the step from 50
        // whatever the previous one left in the field.
        f.eroeffnungZaehlerFeld->setText(QStringLiteral("50"));
        pwk::eroeffnung_schritt();
    }
}
BENCHMARK(BM_Eroeffnungsschritt)->Unit(benchmark::kMillisecond);

void BM_AnsichtSechs(benchmark::State& state) {
    fenster();
    // The layout change reaches other drawing code through this table of procedures. With the
    // exercise entry set, its drawing counts towards the time; the empty calendar entry leaves the
    // calendar out.
    pwk::hauptfenster_prozeduren().uebungen_menu = [] { pwk::uebungen_menu(); };
    pwk::hauptfenster_prozeduren().monatskalender_zeichnen = {};
    for (auto _ : state) {
        // Stores layout 5 so that the step to the next layout ends at 6 every time; otherwise each
        // iteration would move on to a different layout.
        pwk::ansicht_schreiben(5);
        pwk::naechste_ansicht();
    }
}
BENCHMARK(BM_AnsichtSechs)->Unit(benchmark::kMillisecond);

// Argument 0: the centre picture of a 1920 x 1080 screen (940 x 831 pixels); 1: a picture of
// 1500 x 900 pixels.
void bildSpeichern(benchmark::State& state, const QString& name) {
    pwk::HauptFenster& f = fenster();
    // x() and y() are in pixels, while setzeLage() and breite() use units of 15 to the pixel, so
    // only the position is multiplied. The rectangle is kept to restore the shared window at the
    // end.
    const QRectF vorher(f.hauptbild->x() * 15.0, f.hauptbild->y() * 15.0, f.hauptbild->breite(), f.hauptbild->hoehe());
    if (state.range(0) == 1) f.hauptbild->setzeLage(vorher.x(), vorher.y(), 1502 * 15.0, 902 * 15.0);
    // Filled after the resize, because the table is laid out for the size the picture has at this
    // moment.
    mittelbildFuellen(*f.hauptbild);
    QTemporaryDir ziel;
    const QString datei = ziel.filePath(name);
    for (auto _ : state) {
        if (!f.hauptbild->saveImage(datei)) state.SkipWithError("not saved");
    }
    f.hauptbild->setzeLage(vorher.x(), vorher.y(), vorher.width(), vorher.height());
}
void BM_HauptbildJpeg(benchmark::State& state) { bildSpeichern(state, QStringLiteral("bild.jpg")); }
void BM_HauptbildPng(benchmark::State& state) { bildSpeichern(state, QStringLiteral("bild.png")); }
BENCHMARK(BM_HauptbildJpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HauptbildPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BildschirmausdruckPdf(benchmark::State& state) {
    pwk::HauptFenster& f = fenster();
    mittelbildFuellen(*f.hauptbild);
    QTemporaryDir ausgabe;
    pwk::DruckAuftrag::setZiel(pwk::DruckZiel::Pdf);
    pwk::DruckAuftrag::setAusgabeOrdner(ausgabe.path());
    // The scripted answer stands in for a user at any message box, and it is set to Ok again after
    // the loop because later benchmarks use the same script.
    meldungen->standard = pwk::Antwort::Ja;
    for (auto _ : state) {
        if (!pwk::bildschirmausdruck().gedruckt) state.SkipWithError("not printed");
    }
    meldungen->standard = pwk::Antwort::Ok;
    // Clears the output folder before the temporary directory is deleted at the end of the
    // function, so no later print job points to a removed folder.
    pwk::DruckAuftrag::setAusgabeOrdner(QString());
}
BENCHMARK(BM_BildschirmausdruckPdf)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    // Static, so that the object outlives this function and the pointer in meldungen stays valid
    // while the benchmarks run.
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
})
