/*
 * Draws two overlapping tab labels, each built from concentric arcs for the rounded ends and
 * horizontal lines for the edges. The heading is laid down in strict paint order, since later
 * strokes cover earlier ones: the right end of "Mannschaft" at 0.45 W lies under "Training", which
 * starts at 0.33 W. Colour, font and line width are set on the picture itself and stay there after
 * each step.
 */
#include "squad/tab_labels.h"

#include "core/dateien/numbers.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"

#include <algorithm>

namespace pwk {

namespace {

struct Reiter {
    double x0, y0;  // anchor, as fractions of the picture
    int radius;
    double kappeLinksEnde;
    double rechtsVon, rechtsBis;
    bool rechteKappeBlau;
};

// White while i <= 60, then a grey that lightens towards the centre.
QColor kappenFarbe(int i) {
    // At i = 100 the grey is 230; from i = 150 on it is held at 255, white again.
    if (i <= 60) return kWeiss;
    const int g = std::min(255, static_cast<int>(rundeGerade(i / 2.0 + 180)));
    return RGB(g, g, g);
}

void reiter(PictureBox& b, const Reiter& r) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    const double x0 = r.x0 * w;
    const double y0 = r.y0 * h;
    const double R = r.radius;
    const double L = 0.3 * w;
    b.drawWidth = 1;
    for (int i = 1; i <= 35; ++i) b.circle(x0, y0, R - i, kBlau, 1.5, 4.9);
    for (int i = 35; i <= r.radius; ++i) b.circle(x0, y0, R - i, kappenFarbe(i), 1.5, r.kappeLinksEnde);
    // Has to precede the edge lines: with R = 150 it reaches 135 from the centre line, while they
    // run inwards to 115.
    b.filledBox(x0, y0 - 0.9 * R, x0 + L, y0 + 0.9 * R, kWeiss);
    for (int i = 1; i <= 35; ++i)
        b.line(x0, y0 - R + i, x0 + L, y0 - R + i, i < 20 ? RGB(180 + i, 180 + i, 180 + i) : kBlau);
    for (int i = 1; i <= 35; ++i)
        b.line(x0, y0 + R - i, x0 + L, y0 + R - i, i < 25 ? RGB(180 + i, 180 + i, 180 + i) : kBlau);
    for (int i = 1; i <= 35; ++i) b.circle(x0 + L, y0, R - i, kBlau, r.rechtsVon, r.rechtsBis);
    for (int i = 35; i <= r.radius; ++i)
        b.circle(x0 + L, y0, R - i, r.rechteKappeBlau ? kBlau : kappenFarbe(i), r.rechtsVon, r.rechtsBis);
}

void text(PictureBox& b, double x, double y, const QString& t, double groesse, const QColor& farbe) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
    b.fontBold = true;
    b.foreColor = farbe;
    b.currentX = x;
    b.currentY = y;
    b.print(t);
}

}  // namespace

void reiter_zeichnen(PictureBox& b) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    b.clear();
    const Reiter eins{0.15, 0.15, 150, 4.7, 4.7, 1.5, true};
    reiter(b, eins);
    text(b, eins.x0 * w + 0.01 * w, eins.y0 * h - 0.75 * eins.radius, QStringLiteral("Mannschaft"), 8, b.foreColor);
    const Reiter zwei{0.33, 0.15, 200, 4.9, 4.6, 1.6, false};
    reiter(b, zwei);
    // The light copy goes first, so that the black one, shifted slightly, leaves it showing as a
    // shadow.
    text(b, zwei.x0 * w + 0.01 * w, zwei.y0 * h - 0.75 * zwei.radius, QStringLiteral("Training"), 13,
         RGB(210, 210, 210));
    text(b, zwei.x0 * w + 0.014 * w, zwei.y0 * h - 0.758 * zwei.radius, QStringLiteral("Training"), 13, kSchwarz);
    b.fontSize = 8;
    b.fontBold = false;
}

void reiter_zeichnen() { reiter_zeichnen(*hauptfenster().hauptbild); }

}  // namespace pwk
