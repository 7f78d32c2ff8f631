#include "match/ereignis_zeichnungen.h"

#include "core/numbers.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

void ereignisliste_zeichnen(PictureBox& b, const std::vector<Spielereignis>& ereignisse) {
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.foreColor = Qt::black;
    farbtext_an(b, 0.05 * w, 0.05 * h, QStringLiteral("Ereignisse"), Qt::black, false);
    struct Spalte {
        double links, rechts;
        QColor farbe;
    };
    static const Spalte kSpalten[] = {{0.01, 0.14, QColor(120, 120, 120)}, {0.14, 0.29, QColor(150, 150, 150)},
                                      {0.29, 0.59, QColor(120, 120, 120)}, {0.59, 0.89, QColor(150, 150, 150)},
                                      {0.89, 0.98, QColor(0, 0, 255)}};
    for (const Spalte& s : kSpalten) kasten_zeichnen(b, s.links * w, 0.12 * h, s.rechts * w, 0.9 * h, s.farbe);

    const int n = static_cast<int>(ereignisse.size());
    const int erste = n > 15 ? n - 15 : 1;
    const std::vector<Spielstand> stand = laufender_spielstand(ereignisse);
    int zeile = 0;
    for (int i = std::max(erste, 1); i <= n; ++i) {
        const Spielereignis& e = ereignisse[static_cast<std::size_t>(i - 1)];
        ++zeile;
        const double y = 0.1 * h + 0.05 * h * zeile;
        const bool tor = e.art == QStringLiteral("Tor") || e.art == QStringLiteral("Gegentor");
        const QColor farbe = tor ? QColor(255, 255, 255) : QColor(0, 0, 0);
        farbtext_an(b, 0.02 * w, y, druckForm(e.minute) + QStringLiteral(".Min"), farbe, false);
        farbtext_an(b, 0.16 * w, y, e.art.right(5), farbe, false);
        farbtext_an(b, 0.3 * w, y, e.angabe[0], farbe, false);
        if (e.angabe[2] != kSpielerPlatzhalter) farbtext_an(b, 0.6 * w, y, e.angabe[2], farbe, false);
        const Spielstand& s = stand[static_cast<std::size_t>(i - 1)];
        farbtext_an(b, 0.9 * w, y, druckForm(s.tore) + QStringLiteral(":") + druckForm(s.gegentore), farbe, false);
    }
    b.foreColor = Qt::black;
}

void torrahmen_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.drawWidth = 3;
    b.box(0.1 * W, 0.2 * H, 0.9 * W, 0.8 * H, QColor(0, 0, 0));
    b.line(0.05 * W, 0.8 * H, 0.95 * W, 0.8 * H, QColor(255, 255, 255));
    b.drawWidth = 1;
}

void spielfeld_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    const QColor weiss(255, 255, 255);
    b.drawStyle = LinienStil::Durchgezogen;
    b.drawWidth = 1;
    b.line(0.05 * W, 0.1 * H, 0.95 * W, 0.1 * H, weiss);
    b.box(0.25 * W, 0.1 * H, 0.75 * W, 0.4 * H, weiss);
    b.box(0.4 * W, 0.1 * H, 0.6 * W, 0.2 * H, weiss);
    b.line(0.05 * W, 0.8 * H, 0.95 * W, 0.8 * H, weiss);
    b.box(0.05 * W, 0.1 * H, 0.95 * W, 1.1 * H, weiss);
}

void marke_zeichnen(PictureBox& b, double x, double y, double a, double hb, const QColor& farbe) {
    b.drawStyle = LinienStil::Durchgezogen;
    b.drawWidth = 1;
    b.filledBox(x + a, y - hb, x - a, y + hb, farbe);
    const QColor hell(200, 200, 255);
    const QColor dunkel(80, 80, 80);
    b.line(x + a, y - hb, x - a, y - hb, hell);
    b.line(x + a, y - hb, x + a, y + hb, hell);
    b.line(x + a, y + hb, x - a, y + hb, dunkel);
    b.line(x - a, y - hb, x - a, y + hb, dunkel);
}

void torablauf_zeichnen(PictureBox& b, const Ablaufpunkte& p) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.clear();
    spielfeld_zeichnen(b);
    b.drawStyle = LinienStil::Punkt;
    for (int i = 3; i >= 1; --i) {
        const Punkt& von = p[static_cast<std::size_t>(i)];
        const Punkt& nach = p[static_cast<std::size_t>(i - 1)];
        if (von.x > 0 && nach.x > 0) b.line(von.x * W, von.y * H, nach.x * W, nach.y * H, QColor(0, 0, 0));
    }
    if (p[0].x > 0) b.line(p[0].x * W, p[0].y * H, 0.5 * W, 0.1 * H, QColor(0, 0, 0));
    b.drawStyle = LinienStil::Durchgezogen;
    static const char* const kMarken[] = {"T", "V1", "V2", "V3"};
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].x <= 0 || p[i].y <= 0) continue;
        const double x = p[i].x * W;
        const double y = p[i].y * H;
        marke_zeichnen(b, x, y, 0.03 * W, 0.05 * H, i == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        farbtext_an(b, x - 0.03 * W, y - 0.05 * H, QString::fromLatin1(kMarken[i]), QColor(255, 255, 255), false);
    }
    b.foreColor = Qt::black;
}

void torpunkt_zeichnen(PictureBox& b, double x, double y) {
    b.clear();
    torrahmen_zeichnen(b);
    marke_zeichnen(b, x, y, 0.02 * b.breite(), 0.02 * b.hoehe(), QColor(0, 0, 255));
}

}  // namespace pwk
