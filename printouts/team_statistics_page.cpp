/*
 * Prints one category of the team statistics by computing the ranking first and letting its state
 * choose between two drawings: a ranked bar chart or a panel for missing data. Both drawings begin
 * by clearing the picture, so the badges go on after them. The units are set before either drawing
 * and passed along, and positions are fractions of that width and height. A missing category ends
 * the page by exception before anything is drawn. Data files that were left out are reported last,
 * when the page is complete.
 */
#include "printouts/team_statistics_page.h"

#include "core/dateien/numbers.h"
#include "core/saison/mannschaftsstatistik.h"
#include "drawings/titelschild.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "match/team_statistics_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

void titel(PictureBox& b, const SeitenEinheiten& e, const QString& kategorie) {
    titelschild_zeichnen(b, e.b, 1, 0.1 * e.b, 0.4 * e.b, 0.03 * e.h, QStringLiteral("Statistik"));
    titelschild_zeichnen(b, e.b, 2, 0.33 * e.b, 0.93 * e.b, 0.03 * e.h, kategorie);
}

void keine_daten(PictureBox& b, const SeitenEinheiten& e) {
    b.clear();
    const double W = e.b;
    const double H = e.h;
    kasten_zeichnen(b, 0, 0.1 * H, 1.1 * W, 0.15 * H, grau(140), grau(140));
    b.fontBold = true;
    text_an(b, 0.1 * W, 0.11 * H, QStringLiteral("Trainingsplan"));
    b.fontBold = false;
    kasten_zeichnen(b, 0, 0.16 * H, 1.1 * W, 0.2 * H, grau(160));
    b.fontBold = true;
    text_an(b, 0.1 * W, 0.165 * H, QStringLiteral("Überblick über die letzten 10 Trainingseinheiten"));
    b.fontBold = false;
    keine_daten_zeichnen(b, e);
}

void diagramm(PictureBox& b, const SeitenEinheiten& e, const QString& kategorie, const Mannschaftsstatistik& m) {
    b.clear();
    const double W = e.b;
    const double H = e.h;
    kasten_zeichnen(b, 0, 0.01 * H, W, 0.075 * H, grau(140), grau(140));
    b.fontBold = true;
    text_an(b, 0.1 * W, 0.02 * H, QStringLiteral("Statistik: ") + kategorie);
    kasten_zeichnen(b, 0, 0.075 * H, W, 0.1 * H, grau(160), grau(160));
    b.fontBold = false;
    // At least 25 rows; more players share the same height, their insets shrinking alike.
    const int zeilen = std::max(25, static_cast<int>(m.zeilen.size()));
    // The rows share 0.85 H: 25 rows are 0.034 H high each, 34 rows 0.025 H.
    const double h = 0.85 / zeilen;
    const double f = 25.0 / zeilen;
    // Scales the largest value to the full 0.49 W of the track. With a largest value of 20, a
    // value of 5 gives 0.1225 W, so its bar ends at 0.5325 W. The condition avoids dividing by
    // zero.
    const double s = m.groesster > 0 ? 0.49 * W / m.groesster : 0.49 * W;
    const auto zeile = [&](int i) {
        return i <= static_cast<int>(m.zeilen.size()) ? m.zeilen[static_cast<std::size_t>(i - 1)] : Kategoriewert{};
    };
    // Place, name and figure of a row on one baseline, in the one size the longest of them
    // needs in its row, so that no figure stands lower than its name or runs into the next row.
    const double r = h * H;
    // The widths added here repeat the cells drawn below: 0.02 to 0.07, 0.08 to 0.40 and 0.91 to 1
    // of W. Change a cell and its width here together, or the common size no longer matches it.
    Koerpergroesse koerper(Zellenlage::AnfangInnen);
    for (int i = 1; i <= zeilen; ++i) {
        const Kategoriewert z = zeile(i);
        koerper.dazu(0.05 * W, r, druckForm(i));
        koerper.dazu(0.32 * W, r, z.name);
        if (z.hat_wert) koerper.dazu(0.09 * W, r, druckForm(rundeGerade(z.wert, 2)));
    }
    b.fontBold = false;
    b.fontSize = koerper.groesse(b);
    for (int i = 1; i <= zeilen; ++i) {
        const Kategoriewert z = zeile(i);
        const double t = (0.1 + (i - 1) * h) * H;
        const double u = (0.1 + i * h) * H;
        const QColor farbe = i % 2 == 1 ? grau(200) : grau(210);
        kasten_zeichnen(b, 0, t, W, u, farbe, farbe);
        zellentext_an(b, 0.02 * W, t, 0.07 * W, u, druckForm(i), kSchwarz, false, Zellenlage::AnfangInnen);
        zellentext_an(b, 0.08 * W, t, 0.40 * W, u, z.name, kSchwarz, false, Zellenlage::AnfangInnen);
        // The dark track spans the full scale and the blue bar lies on it with a slightly larger
        // inset. At 25 rows they are 0.024 H and 0.018 H high; at 50 rows f is 0.5 and both halve.
        kasten_zeichnen(b, 0.41 * W, t + 0.005 * f * H, 0.9 * W, u - 0.005 * f * H, grau(50), grau(90));
        kasten_zeichnen(b, 0.41 * W, t + 0.008 * f * H, 0.41 * W + z.wert * s, u - 0.008 * f * H, kBlau, kBlau);
        if (z.hat_wert)
            zellentext_an(b, 0.91 * W, t, W, u, druckForm(rundeGerade(z.wert, 2)), kSchwarz, false, Zellenlage::AnfangInnen);
    }
    b.fontSize = 8;
    // Drawn after the rows, whose filled backgrounds would otherwise cover these separators.
    b.line(0.07 * W, 0.1 * H, 0.07 * W, 0.95 * H, kSchwarz);
    b.line(0.4 * W, 0.1 * H, 0.4 * W, 0.95 * H, kSchwarz);
}

}  // namespace

void mannschaftsstatistik_drucken(const SeitenZiel& ziel) {
    // Outlives the call, so that later prints know which files have already been reported.
    static QStringList gemeldet;
    PictureBox& b = ziel.bild;
    b.fontName = QStringLiteral("Tahoma");
    const QString kategorie = Forms::of<MannschaftsstatistikFenster>().kategorienListe->text();
    // Without a category there is nothing to print: the page says so and prints nothing.
    if (kategorie.isEmpty()) {
        msgbox(kMeldungKeineKategorie, Knoepfe::Ok, QStringLiteral("Info"));
        throw SeiteAbgebrochen();
    }
    const Mannschaftsstatistik m = mannschaftsstatistik_berechnen(kategorie);
    if (m.stand == StatistikStand::KeineDaten) {
        // The preview draws the panel and its badges over the picture's whole size.
        const SeitenEinheiten e = einheiten_setzen(
            ziel, ziel.art == DruckFensterArt::Vorschau ? Einheitenpaar::Voll : Einheitenpaar::Geteilt);
        keine_daten(b, e);
        titel(b, e, kategorie);
    } else {
        const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
        diagramm(b, e, kategorie, m);
        titel(b, e, kategorie);
    }
    b.foreColor = kSchwarz;
    ausgelassene_dateien_melden(m.dateifehler, gemeldet);
}

void mannschaftsstatistik_druckseite_registrieren() {
    druckseite_registrieren(druck::Mannschaftsstatistik, mannschaftsstatistik_drucken);
}

}  // namespace pwk
