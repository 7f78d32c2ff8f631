#include "training/attendance_chart.h"

#include "core/dateien/fehler.h"
#include "core/dateien/store.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "training/training_statistics.h"

namespace pwk {

namespace {

std::optional<Diagrammart> modus;

}  // namespace

std::optional<Diagrammart> beteiligung_modus() { return modus; }
void beteiligung_modus_zuruecksetzen() { modus.reset(); }

void beteiligungsdiagramm_zeichnen(PictureBox& b, const std::vector<Date>& tage, const Beteiligungsdiagramm& d,
                                   Diagrammart art) {
    const double W = b.breite();
    const double H = b.hoehe();
    const int n = static_cast<int>(d.tage.size());
    const double breite = n > 0 ? 0.85 * W / n : 0;
    const double u = 0.7 * H / (art == Diagrammart::Prozent ? 100.0 : 38.0);
    const double s = 0.65 / 4 * H;

    kasten_zeichnen(b, 0, 0, W, 0.1 * H, kBlau);
    farbtext_an(b, 0.01 * W, 0.01 * H, QStringLiteral("Trainingsbeteiligung"), kWeiss, true);
    b.box(0.1 * W, 0.15 * H, 0.95 * W, 0.85 * H, kSchwarz);

    int monat = tage.empty() ? 0 : tage.front().month();
    int jahr = tage.empty() ? 0 : tage.front().year();
    int reihe = 1;
    for (int k = 1; k <= n; ++k) {
        const Diagrammtag& t = d.tage[static_cast<std::size_t>(k - 1)];
        const double L = 0.1 * W + (k - 1) * breite;
        const double R = 0.1 * W + k * breite;
        const double oben = 0.85 * H - u * t.wert;
        kasten_zeichnen(b, L, 0.85 * H, R, oben, RGB(120, 120, 255));
        kasten_zeichnen(b, L, oben, R, oben + 0.05 * H, kBlau);
        if (d.trend && k >= 5 && k < n) {
            const double t1 = t.trend;
            const double t2 = d.tage[static_cast<std::size_t>(k)].trend;
            if (t1 > 0 && t2 > 0) {
                b.drawWidth = 3;
                b.line(L, 0.85 * H - u * t1, R, 0.85 * H - u * t2, kRot);
                b.drawWidth = 1;
            }
        }
        const auto folgender = static_cast<std::size_t>(t.tag_index + 1);
        if (folgender < tage.size() &&
            (tage[folgender].month() != monat || tage[folgender].year() != jahr)) {
            b.line(R, 0.15 * H, R, 0.85 * H, kSchwarz);
            text_an(b, R - 0.05 * W, 0.85 * H + 0.05 * H * reihe, diagramm_monat(tage[folgender]));
            reihe = 1 - reihe;
            monat = tage[folgender].month();
            jahr = tage[folgender].year();
        }
    }

    static const char* const kProzent[] = {"75%", "50%", "25%"};
    static const char* const kKoepfe[] = {"30", "20", "10"};
    for (int m = 1; m <= 3; ++m) {
        const double y = 0.15 * H + m * s;
        kasten_zeichnen(b, 0, 0.15 * H + (m - 0.3) * s, 0.1 * W, 0.15 * H + (m + 0.1) * s, kBlau);
        b.drawStyle = LinienStil::Punkt;
        b.line(0.1 * W, y, 0.95 * W, y, RGB(150, 150, 150));
        b.drawStyle = LinienStil::Durchgezogen;
        const char* const text = art == Diagrammart::Prozent ? kProzent[m - 1] : kKoepfe[m - 1];
        farbtext_an(b, 0.02 * W, y - 0.05 * H, QString::fromLatin1(text), kWeiss, false);
    }
    kasten_zeichnen(b, 0.6 * W, 0.15 * H, 0.95 * W, 0.24 * H, kWeiss);
    b.currentX = 0.61 * W;
    b.currentY = 0.16 * H;
    b.print(QStringLiteral("Gesamtschnitt: "), false);
    b.print(gesamtschnitt_text(d, art));
}

namespace {

// Draws the chart of the current training file into the side panel in the mode given.
void diagramm_im_panel(Diagrammart art) {
    // The panel is drawn on every activation, outside any command: a damaged file is
    // reported like the loader's file errors and leaves the panel as it is.
    std::shared_ptr<const Beteiligungsraster> raster;
    try {
        raster = aktuelles_beteiligungsraster();
    } catch (const PwkFehler& f) {
        hauptfenster().dateifehlerZeigen({f.meldung()});
        return;
    }
    if (!raster) return;
    const std::vector<Date> tage = geplante_tage();
    const Beteiligungsdiagramm d = beteiligungsdiagramm_berechnen(tage, *raster, art);
    PictureBox& b = *hauptfenster().beteiligungTafel;
    b.clear();
    beteiligungsdiagramm_zeichnen(b, tage, d, art);
}

}  // namespace

void beteiligung_monate_zeichnen() {
    modus = modus == Diagrammart::Prozent ? Diagrammart::Kopfzahl : Diagrammart::Prozent;
    diagramm_im_panel(*modus);
}

void beteiligung_monate_auffrischen() {
    if (!modus) modus = Diagrammart::Prozent;
    diagramm_im_panel(*modus);
}

}  // namespace pwk
