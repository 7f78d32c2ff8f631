#include "drawings/titelschild.h"

#include <algorithm>

#include "core/dateien/numbers.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

namespace pwk {

namespace {
QColor grau(int g) { return RGB(g, g, g); }
}  // namespace

void kapsel_zeichnen(PictureBox& b, double W, double x0, double y0, int R, const KapselOptionen& o) {
    kapsel_zeichnen_bis(b, x0, x0 + kKapselLaenge * W, y0, R, o);
}

void kapsel_zeichnen_bis(PictureBox& b, double x0, double x1, double y0, int R, const KapselOptionen& o) {
    const auto innen = [](int i) { return i < 60 ? grau(static_cast<int>(rundeGerade(180 + i / 2.0))) : kWeiss; };
    const int innenBis = o.innen_bis < 0 ? R : std::min(o.innen_bis, R);
    b.drawWidth = 1;
    for (int i = 1; i <= 35; ++i) b.circle(x0, y0, R - i, kBlau, 1.5, 4.9);
    for (int i = 35; i <= innenBis; ++i) b.circle(x0, y0, R - i, innen(i), 1.5, o.links_bis);
    b.filledBox(x0, y0 - 0.9 * R, x1, y0 + 0.9 * R, kWeiss);
    for (int i = 1; i <= 35; ++i) b.line(x0, y0 - R + i, x1, y0 - R + i, i <= 20 ? kBlau : grau(180 + i));
    for (int i = 1; i <= 35; ++i) b.line(x0, y0 + R - i, x1, y0 + R - i, i <= 25 ? kBlau : grau(180 + i));
    for (int i = 1; i <= 35; ++i) b.circle(x1, y0, R - i, kBlau, o.rechts_von, o.rechts_bis);
    for (int i = 35; i <= innenBis; ++i)
        b.circle(x1, y0, R - i, o.rechts_grau ? grau(215) : innen(i), o.rechts_von, o.rechts_bis);
}

void kapsel_text(PictureBox& b, double W, double x0, double y0, int R, const QString& text, KapselSchrift schrift,
                 double punkte, bool mittig, double rechts) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    // At (x, y), or, mittig, the large title in the middle of the capsule's white body
    // (0.9 R above and below its centre line), so that the ink of its real font stays inside
    // the body (the small one's ink does at its place). The title and its shadow have the
    // room the title has before the capsule's end, so that a long title made smaller and its
    // shadow take one size and the shadow is exactly as wide as the title.
    const double titelX = x0 + 0.014 * W;
    const double raum = [&] {
        const Schriftwahl gross(b, b.fontName, punkte > 0 ? punkte : 13, true);
        const double ganz = b.textWidth(text) + 1;
        return rechts > 0 ? std::min(ganz, rechts - titelX) : ganz;
    }();
    const auto schreiben = [&](double x, double y) {
        if (!mittig || schrift != KapselSchrift::Gross) {
            text_an(b, x, y, text);
            return;
        }
        const QColor farbe = b.foreColor;
        const double versatz = y - (y0 - 0.75 * R);
        zellentext_an(b, x, y0 - 0.9 * R + versatz, x + raum, y0 + 0.9 * R + versatz, text, farbe, true);
        b.fontBold = true;
        b.foreColor = farbe;
    };
    if (schrift != KapselSchrift::Gross) {
        b.fontSize = punkte > 0 ? punkte : 8;
        if (schrift == KapselSchrift::Klein) b.foreColor = kSchwarz;
        schreiben(x0 + 0.01 * W, y0 - 0.75 * R);
    } else {
        b.fontSize = punkte > 0 ? punkte : 13;
        b.foreColor = grau(210);
        schreiben(x0 + 0.01 * W, y0 - 0.75 * R);
        b.foreColor = kSchwarz;
        schreiben(titelX, y0 - 0.758 * R);
    }
    b.fontSize = 8;
    b.fontBold = false;
}

void kapselkopf_zeichnen(PictureBox& b, double W, double H, const QString& erster, const QString& zweiter,
                         const KapselOptionen& erste_kapsel) {
    const double y0 = 0.115 * H;
    // The small capsule ends where the large one begins, whose left end covers its right
    // end: its body's edge then lies left of the large title, not through it.
    kapsel_zeichnen_bis(b, kKopfKleineKapselX * W, kKopfGrosseKapselX * W, y0, kKopfKleineKapselR, erste_kapsel);
    kapsel_text(b, W, kKopfKleineKapselX * W, y0, kKopfKleineKapselR, erster, KapselSchrift::Klein);
    kapsel_zeichnen(b, W, kKopfGrosseKapselX * W, y0, kKopfGrosseKapselR, {4.9, 4.6, 1.6, false});
    // The large title in the middle of its capsule's body, its ink inside it.
    kapsel_text(b, W, kKopfGrosseKapselX * W, y0, kKopfGrosseKapselR, zweiter, KapselSchrift::Gross, 0, true);
}

void meldeband_zeichnen(PictureBox& b, double W, double H, const QString& meldung) {
    const QColor rand = grau(100);
    // To the picture's right edge: on paper no further than the page.
    const double rechts = bis_bildrand(b, 1.5 * W);
    kasten_zeichnen(b, 0, 0.45 * H, rechts, 0.55 * H, kBlau);
    kasten_zeichnen(b, 0.245 * W, 0.45 * H, 0.255 * W, 0.55 * H, kSchwarz, rand);
    kasten_zeichnen(b, 0.22 * W, 0.45 * H, 0.245 * W, 0.55 * H, kRot, rand);
    kasten_zeichnen(b, 0.18 * W, 0.45 * H, 0.22 * W, 0.55 * H, RGB(255, 255, 0), rand);
    kasten_zeichnen(b, 0.245 * W, 0.45 * H, 0.255 * W, 0.55 * H, kSchwarz, rand);
    // The message has a cell of its own in the band's colour: it belongs to the band, not to
    // the columns or stripes the band is drawn over.
    b.filledBox(0.3 * W, 0.47 * H, std::min(rechts, 0.3 * W + b.textWidth(meldung)), 0.55 * H, kBlau);
    b.foreColor = kWeiss;
    text_an(b, 0.3 * W, 0.47 * H, meldung);
    b.foreColor = kSchwarz;
}

void keine_daten_zeichnen(PictureBox& b, double W, double H) {
    meldeband_zeichnen(b, W, H, QStringLiteral("[Keine Daten vorhanden]"));
}

}  // namespace pwk
