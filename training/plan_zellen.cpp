/*
 * Paints cells of training-plan grids onto a picture the caller passes in, and supplies their
 * colours and shortened texts. Each cell's box is filled before its text is written, because later
 * drawing covers earlier drawing. Positions come from the caller, while small offsets are
 * fractions of the picture's width. The one thing changed beyond the drawing itself is the
 * picture's font size.
 */
#include "training/plan_zellen.h"

#include "core/dateien/numbers.h"
#include "core/training/anzeigenamen.h"
#include "exercises/fenster_hilfe.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

namespace pwk {

std::optional<Planfarbe> planfarbe(const QString& farbe) {
    if (farbe == QStringLiteral("Grün")) return Planfarbe{RGB(0, 255, 0), kSchwarz};
    if (farbe == QStringLiteral("Rot")) return Planfarbe{kRot, kWeiss};
    if (farbe == QStringLiteral("Blau")) return Planfarbe{kBlau, kWeiss};
    return std::nullopt;
}

void bewertungszellen_zeichnen(PictureBox& b, const std::array<int, 3>& summen, double links, double breite,
                               double oben, double unten, double text_dy) {
    const QColor farben[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    const double w = b.scaleWidth();
    for (std::size_t i = 0; i < 3; ++i) {
        const double l = links + static_cast<double>(i) * breite;
        kasten_zeichnen(b, l, oben, l + breite, unten, farben[i]);
        farbtext_an(b, l + 0.001 * w, oben + text_dy, strForm(summen[i]), kSchwarz, true);
    }
}

void rangzellen_zeichnen(PictureBox& b, const Zaehlliste& rang, double links, double breite, double oben,
                         double unten, double text_dy) {
    const double w = b.scaleWidth();
    b.fontSize = 6;
    for (std::size_t k = 0; k < 3; ++k) {
        const double l = links + static_cast<double>(k) * breite;
        const double r = l + breite;
        // A tally may hold fewer than three entries; this test keeps rang[k] within bounds.
        const bool da = k < rang.size();
        kasten_zeichnen(b, l, oben, r, unten, kWeiss);
        if (da) farbtext_an(b, l + 0.005 * w, oben + text_dy, rang[k].first.left(18), kSchwarz, true);
        // Drawn after the name, so the count box covers the end of a name that runs too far.
        kasten_zeichnen(b, r - 0.04 * w, oben, r, unten, kWeiss);
        if (da) farbtext_an(b, r - 0.04 * w + 0.005 * w, oben + text_dy, strForm(rang[k].second), kSchwarz, true);
    }
    // A fixed 8, not the size found on entry: a caller working in another size must set it again.
    b.fontSize = 8;
}

QString einheit_in_zelle(PictureBox& b, double breite, const QString& einheit, const UebungsLeser& leser, bool fett) {
    return zeile_in_breite(b, breite, einheit_anzeigename(einheit, leser), fett);
}

}  // namespace pwk
