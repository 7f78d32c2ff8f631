#include "training/attendance_structure_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "training/training_statistics.h"

#include <algorithm>

namespace pwk {

namespace {

// Where a label of a chart's axis begins so that its characters (without the blank a number
// keeps before it) stand in the middle between links and rechts, in the picture's font; at
// links where it is as wide as that.
double mittig_ab(const PictureBox& b, double links, double rechts, const QString& t) {
    const QString kern = t.trimmed();
    const double vorlauf = b.textWidth(t.left(std::max<qsizetype>(0, t.indexOf(kern))));
    return std::max(links, (links + rechts - b.textWidth(kern)) / 2 - vorlauf);
}

}  // namespace

void beteiligungsstruktur_zeichnen(const QString& spieler) {
    // The attendance structure has no print page.
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    hauptfenster().ladeErgebnisZeigen(aktuelle_daten_auffrischen());
    PictureBox& b = *hauptfenster().hauptbild;
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Training - Beteiligungsstruktur"), 0.075);
    const std::shared_ptr<const Beteiligungsraster> raster = aktuelles_beteiligungsraster();
    if (!raster) return;
    const Beteiligungsstruktur s = beteiligungsstruktur_berechnen(*raster, kader_namen_im_bestand(), spieler, heute());

    // The caption's strip is high enough for a line of the view's font on every screen, so
    // the caption keeps the size of the labels below; the name bar follows under it.
    kasten_zeichnen(b, 0.10 * W, 0.17 * H, 0.95 * W, 0.195 * H, kWeiss);
    zellentext_an(b, 0.11 * W, 0.17 * H, 0.95 * W, 0.195 * H, QStringLiteral("Trainingsbeteiligung"), kSchwarz,
                      false, Zellenlage::ZeilenanfangOben);
    kasten_zeichnen(b, 0.10 * W, 0.195 * H, 0.95 * W, 0.225 * H, kBlau);
    b.fontSize = 10;
    zellentext_an(b, 0.11 * W, 0.195 * H, 0.95 * W, 0.225 * H,
                      spieler == kAlleSpieler ? QStringLiteral("Alle aktuellen Spieler") : spieler, kWeiss, true, Zellenlage::ZeilenanfangOben);
    b.fontSize = 8;
    kasten_zeichnen(b, 0.10 * W, 0.25 * H, 0.95 * W, 0.60 * H, kWeiss);

    const double c = (0.95 * W - 0.10 * W) / 13;
    const double h = 0.60 * H - 0.25 * H;
    for (int i = 1; i <= 13; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const Strukturzaehler& z = s.spalten[k];
        const double xl = 0.10 * W + (i - 1) * c;
        const double xr = 0.10 * W + i * c;
        const double t = 0.60 * H - z.anteil() * h;
        kasten_zeichnen(b, xl, 0.25 * H, xr, 0.60 * H, i % 2 == 1 ? RGB(210, 210, 210) : RGB(230, 230, 230));
        if (z.anteil() > 0) {
            kasten_zeichnen(b, xl + 0.2 * c, t, xr - 0.2 * c, 0.60 * H, kBlau);
            kasten_zeichnen(b, xl, t - 0.02 * H, xr, t, kWeiss);
            const QString anteil = z.anteil_text();
            zellentext_an(b, mittig_ab(b, xl, xr, anteil), t - 0.02 * H, xr, t, anteil, kSchwarz, false,
                          Zellenlage::ZeilenanfangOben);
        }
        kasten_zeichnen(b, xl, 0.60 * H, xr, 0.65 * H, kWeiss);
        // Month and year one above the other in the box under the column, each in the middle
        // under its bar.
        const QString monat = s.monate[k].format(QStringLiteral("mmm"));
        const QString jahr = strForm(s.monate[k].year());
        zellentext_an(b, mittig_ab(b, xl, xr, monat), 0.60 * H, xr, 0.625 * H, monat, kSchwarz, false,
                      Zellenlage::ZeilenanfangOben);
        zellentext_an(b, mittig_ab(b, xl, xr, jahr), 0.625 * H, xr, 0.65 * H, jahr, kSchwarz, false,
                      Zellenlage::ZeilenanfangOben);
    }

    static const char* const kTage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const double L = 0.95 * W - 0.15 * W;
    const double r = (0.90 * H - 0.70 * H) / 7;
    kasten_zeichnen(b, 0.15 * W, 0.70 * H, 0.95 * W, 0.90 * H, kWeiss);
    for (int d = 1; d <= 7; ++d) {
        const Strukturzaehler& z = s.wochentage[static_cast<std::size_t>(d - 1)];
        const double yt = 0.70 * H + (d - 1) * r;
        const double yb = 0.70 * H + d * r;
        const double e = 0.15 * W + z.anteil() * L;
        if (z.anteil() > 0) {
            kasten_zeichnen(b, 0.15 * W, yt, e, yb, kBlau);
            zellentext_an(b, 0.16 * W, yt, e, yb, z.anzahl_text(), kWeiss, false, Zellenlage::ZeilenanfangOben);
            kasten_zeichnen(b, e, yt, e + 0.07 * W, yb, kWeiss);
            zellentext_an(b, e + 0.01 * W, yt, e + 0.07 * W, yb, z.anteil_text(), kSchwarz, false, Zellenlage::ZeilenanfangOben);
        }
        kasten_zeichnen(b, 0.10 * W, yt, 0.15 * W, yb, kWeiss);
        zellentext_an(b, 0.11 * W, yt, 0.15 * W, yb, QString::fromLatin1(kTage[d - 1]), kSchwarz, false, Zellenlage::ZeilenanfangOben);
    }
}

void trainingsbeteiligung_gesamt_anzeigen() {
    dateien::menue_schreiben(QStringLiteral("Trainingsbeteiligung"));
    beteiligungsstruktur_zeichnen(kAlleSpieler);
}

}  // namespace pwk
