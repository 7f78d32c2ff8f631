#include "training/attendance_chart.h"

#include "core/dateien/fehler.h"
#include "core/dateien/store.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/bar_rows.h"
#include "training/training_statistics.h"

#include <algorithm>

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
    // A long season shows its latest days, each bar with a gap to the next, as the unit
    // sheet's chart does; the trend over them is still taken over every day before.
    const Balkenreihe reihe = balkenreihe(n, 0.1 * W, 0.95 * W);
    const double u = 0.7 * H / (art == Diagrammart::Prozent ? 100.0 : 38.0);
    const double s = 0.65 / 4 * H;

    kasten_zeichnen(b, 0, 0, W, 0.1 * H, kBlau);
    // Within the band, made smaller where a long season's count would run out of the panel.
    zellentext_an(b, 0.01 * W, 0, 0.99 * W, 0.1 * H, reihe.ueberschrift(QStringLiteral("Trainingsbeteiligung")), kWeiss,
                  true);
    b.box(0.1 * W, 0.15 * H, 0.95 * W, 0.85 * H, kSchwarz);
    // A head count above the scale's 38 (a squad of more than 38 present) ends at the plot's
    // top rather than running through the title band.
    const auto hoehe = [&](double wert) { return std::max(0.15 * H, 0.85 * H - u * wert); };
    // The month labels: each stands under the first bars of the month it names, from just
    // right of the line before them (the first month's from the plot's left edge), in the
    // upper of the two label rows where the label before it leaves room, else in the lower;
    // where neither has room it is left out rather than run into its neighbour. One that
    // would reach past the panel's edge ends there.
    const double luft = 2 * kTwipsProPixel;
    double zeilenende[2] = {-1e300, -1e300};
    const auto monatsname = [&](double x, const Date& tag) {
        const QString t = diagramm_monat(tag);
        const double breite = b.textWidth(t);
        const double links = std::max(0.0, std::min(x + luft, W - luft - breite));
        for (int zeile = 0; zeile < 2; ++zeile) {
            if (links < zeilenende[zeile] + 2 * luft) continue;
            text_an(b, links, 0.85 * H + 0.05 * H * zeile, t);
            zeilenende[zeile] = links + breite;
            return;
        }
    };

    const auto tag_von = [&](int k) -> const Diagrammtag& { return d.tage[static_cast<std::size_t>(reihe.erster + k)]; };
    // The month of the first bar, which its label names; without bars, of the first planned day.
    const std::optional<Date> erster =
        reihe.anzahl > 0 ? std::optional<Date>(tage[static_cast<std::size_t>(tag_von(0).tag_index)])
                         : (tage.empty() ? std::nullopt : std::optional<Date>(tage.front()));
    int monat = erster ? erster->month() : 0;
    int jahr = erster ? erster->year() : 0;
    if (erster && reihe.anzahl > 0) monatsname(reihe.links(0) - luft, *erster);
    const QColor umriss = reihe.umriss ? kSchwarz : kBlau;
    for (int k = 0; k < reihe.anzahl; ++k) {
        const Diagrammtag& t = tag_von(k);
        const int nummer = reihe.erster + k + 1;  // the day's place among all days with a bar
        const double L = reihe.links(k);
        const double R = reihe.rechts(k);
        const double oben = hoehe(t.wert);
        kasten_zeichnen(b, L, 0.85 * H, R, oben, RGB(120, 120, 255), reihe.umriss ? kSchwarz : RGB(120, 120, 255));
        kasten_zeichnen(b, L, oben, R, oben + 0.05 * H, kBlau, umriss);
        if (d.trend && nummer >= 5 && nummer < n) {
            const double t1 = t.trend;
            const double t2 = d.tage[static_cast<std::size_t>(nummer)].trend;
            if (t1 > 0 && t2 > 0) {
                // From this bar's left edge to the next one's, so that the line runs on over the gaps.
                b.drawWidth = 3;
                b.line(L, hoehe(t1), reihe.links(k + 1), hoehe(t2), kRot);
                b.drawWidth = 1;
            }
        }
        const auto folgender = static_cast<std::size_t>(t.tag_index + 1);
        if (folgender < tage.size() &&
            (tage[folgender].month() != monat || tage[folgender].year() != jahr)) {
            // In the gap after the bar, clear of both bars.
            const double x = reihe.luecke(k);
            b.line(x, 0.15 * H, x, 0.85 * H, kSchwarz);
            monatsname(x, tage[folgender]);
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
