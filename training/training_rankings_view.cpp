/*
 * Draws two rankings of the squad into the main picture: one by average training grade, one by
 * training games. Both record a print key, fetch the shared attendance file, stop if there is
 * none, and show at most 45 rows. They differ in when they clear: the grade ranking clears after
 * the file is found, so a failed fetch leaves the previous drawing, while the games ranking clears
 * first and leaves an empty picture. The grade table is laid out here by fractions of the picture
 * size; the rows of the games table are drawn by weltmeister_zeilen_zeichnen.
 */
#include "training/training_rankings_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/training_pages.h"
#include "training/training_statistics.h"

#include <algorithm>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);

void keine_daten(PictureBox& b) {
    titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                         QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
}

}  // namespace

void trainingsleistungen_zeichnen() {
    // The refresh comes before the attendance file is fetched, so the ranking is computed from the
    // data just loaded.
    hauptfenster().ladeErgebnisZeigen(aktuelle_daten_auffrischen());
    dateien::druck_schluessel_schreiben(druck::Trainingsleistungen);
    const std::shared_ptr<const Beteiligungsdatei> datei = aktuelle_beteiligung_geteilt();
    if (!datei) return;
    const std::vector<Leistungszeile> zeilen = trainingsleistungen(kader_namen_im_bestand(), *datei);

    PictureBox& b = *hauptfenster().hauptbild;
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    kasten_zeichnen(b, 0, 0.16 * H, 1.1 * W, 0.19 * H, RGB(180, 180, 180));
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Training"),
                         QStringLiteral("Leistungen"), 0.075);
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;

    const int n = std::min(static_cast<int>(zeilen.size()), 45);
    // The rows share 0.8 of the height, so fewer players give taller rows: 20 rows are 0.04 H
    // each. The test for n keeps an empty table from dividing by zero.
    const double h = n > 0 ? 0.8 * H / n : 0;
    // Width of one grade step in the bar column. The column runs from 0.51 W to 0.85 W and grades
    // 6 to 1 span five steps, so a step is 0.068 W.
    const double u = 0.34 * W / 5;
    const auto T = [&](int i) { return 0.2 * H + (i - 1) * h; };
    // A row's box ends 0.15 h before the next row begins, which leaves the gap between rows. Row 1
    // spans 0.2 H to 0.2 H + 0.85 h.
    const auto B = [&](int i) { return 0.2 * H + (i - 0.15) * h; };
    const auto note = [&](const Leistungszeile& z) {
        // The ratio is rounded as a whole number of hundredths and only then divided: a sum of 7
        // over 3 units gives 700 / 3, so 233, shown as 2.33. Call it only for rows that mit_note
        // accepts, as both uses below do.
        const double gerundet = static_cast<double>(rundeVerhaeltnis(100LL * z.notensumme, z.anzahl)) / 100.0;
        return druckForm(gerundet) + QStringLiteral(" (") + druckForm(z.anzahl) + QStringLiteral(")");
    };
    const auto mit_note = [](const Leistungszeile& z) {
        const std::optional<double> a = z.mittel();
        // A player without an average, or with one outside the open range 0 to 7, keeps the row
        // and the name but gets neither bar nor grade text.
        return a && *a > 0 && *a < 7;
    };
    // One size for the whole table, the size its longest place, name or grade needs in its
    // box as the boxes set it, so no row and no column jumps between sizes.
    Koerpergroesse koerper(Zellenlage::ZeilenanfangOben);
    for (int i = 1; i <= n; ++i) {
        const Leistungszeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        koerper.dazu(0.05 * W, 0.85 * h, druckForm(i));
        koerper.dazu(0.32 * W, 0.85 * h, z.name);
        if (mit_note(z)) koerper.dazu(0.14 * W, 0.85 * h, note(z));
    }
    b.fontSize = koerper.groesse(b);
    // Three passes set the layers: the boxes of all rows, then names, bars and grades, then the
    // scale marks and frames. Merging them carelessly would let the white boxes or the bars cover
    // what belongs on top.
    for (int i = 1; i <= n; ++i) {
        kasten_zeichnen(b, 0.09 * W, T(i), 0.14 * W, B(i), kBlau);
        zellentext_an(b, 0.09 * W, T(i), 0.14 * W, B(i), druckForm(i), kWeiss, false, Zellenlage::ZeilenanfangOben);
        kasten_zeichnen(b, 0.15 * W, T(i), 0.50 * W, B(i), i % 2 == 1 ? kHellgrau : RGB(180, 180, 180));
        kasten_zeichnen(b, 0.51 * W, T(i), 0.85 * W, B(i), kWeiss);
        kasten_zeichnen(b, 0.86 * W, T(i), 1.0 * W, B(i), kWeiss);
    }
    for (int i = 1; i <= n; ++i) {
        const Leistungszeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        zellentext_an(b, 0.18 * W, T(i), 0.50 * W, B(i), z.name, kSchwarz, false, Zellenlage::ZeilenanfangOben);
        if (mit_note(z)) {
            const double a = *z.mittel();
            // A better grade gives a longer bar. Grade 1 reaches 0.85 W, grade 2 ends at 0.782 W,
            // and grade 6 ends at 0.51 W with no width left.
            kasten_zeichnen(b, 0.51 * W, 0.2 * H + (i - 0.75) * h, 0.85 * W - (a - 1) * u, 0.2 * H + (i - 0.2) * h,
                            kBlau);
            zellentext_an(b, 0.86 * W, T(i), 1.0 * W, B(i), note(z), kSchwarz, false, Zellenlage::ZeilenanfangOben);
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= 5; ++k)
            b.filledBox(0.848 * W - (k - 1) * u, T(i), 0.85 * W - (k - 1) * u, B(i), kHellgrau);
        b.box(0.51 * W, T(i), 0.85 * W, B(i), kSchwarz);
    }
    // The column headings in the grey band, no larger than the rows under them.
    zellentext_an(b, 0.15 * W, 0.16 * H, 0.50 * W, 0.19 * H, QStringLiteral("Spielername"), kSchwarz, true);
    zellentext_an(b, 0.51 * W, 0.16 * H, 0.85 * W, 0.19 * H, QStringLiteral("Note (6 bis 1)"), kSchwarz, true);
    zellentext_an(b, 0.86 * W, 0.16 * H, 1.0 * W, 0.19 * H, QStringLiteral("Note (TEs)"), kSchwarz, true);
    b.fontSize = 8;
    if (n < 1) keine_daten(b);
}

void trainingsweltmeister_zeichnen() {
    dateien::druck_schluessel_schreiben(druck::trainingsweltmeister);
    PictureBox& b = *hauptfenster().hauptbild;
    b.clear();
    const std::shared_ptr<const Beteiligungsdatei> datei = aktuelle_beteiligung_geteilt();
    if (!datei) return;
    const std::vector<Weltmeisterzeile> zeilen = weltmeister_tabelle(kader_namen_im_bestand(), *datei);

    const double W = b.breite();
    const double H = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    kasten_zeichnen(b, 0, 0.16 * H, 1.11 * W, 0.19 * H, RGB(160, 160, 160));
    farbtext_an(b, 0.1 * W, 0.165 * H, QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen"), kSchwarz,
                true);
    const int n = std::min(static_cast<int>(zeilen.size()), 45);
    if (n < 1) keine_daten(b);
    // 0.8 of the height, so the last row ends at 0.995 H inside the picture.
    if (n >= 1) {
        // The font size and the drawing use the same shortened list, so a long name beyond row 45
        // cannot shrink the rows shown.
        const std::vector<Weltmeisterzeile> gezeigt(zeilen.begin(), zeilen.begin() + n);
        weltmeister_zeilen_zeichnen(b, W, H, gezeigt, 0.2, 0.8, weltmeister_schriftgroesse(b, W, H, gezeigt, 0.8));
    }
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Trainingsspiele"), 0.075);
    // Also written for an empty table, but not when the attendance file was not found, because the
    // function has returned by then.
    dateien::menue_schreiben(QStringLiteral("Trainingsweltmeister"));
}

void fct_Trainingsweltmeister() {}

}  // namespace pwk
