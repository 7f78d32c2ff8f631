/*
 * Keeps the five exercise names of the unit being composed in one array that lasts as long as the
 * program, and draws and saves from it. Setting a slot recounts all five and repaints the
 * composer's picture; saving copies the same array into an Einheit. The drawing routine itself
 * reads only the Zusammenstellung handed to it, so the weekly plan editor uses it for stored units
 * as well.
 */
#include "training/unit_slots.h"

#include "core/dateien/numbers.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "training/unit_composer.h"

#include <algorithm>

namespace pwk {

namespace {

// Built at the first call with five placeholders; reading, clearing, drawing and saving share this
// one copy.
std::array<QString, 5>& plaetze() {
    static std::array<QString, 5> p = {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz};
    return p;
}

const QColor kHellgrau = RGB(210, 210, 210);

}  // namespace

// The reference is to the live array, so a caller that needs the names after the next change must
// copy them.
const std::array<QString, 5>& te_uebungen() { return plaetze(); }

void uebungsnamen_leeren() { plaetze().fill(kLeererPlatz); }

void te_zusammenstellung_zeichnen(const QString& name, int slot) {
    // A slot outside 0 to 4 changes nothing and redraws nothing; the cast below relies on this
    // check.
    if (slot < 0 || slot > 4) return;
    plaetze()[static_cast<std::size_t>(slot)] = name;
    zusammenstellung_zeichnen(*Forms::of<EinheitZusammenstellenFenster>().inhaltBild,
                              zusammenstellung_berechnen(plaetze()));
}

void zusammenstellung_zeichnen(PictureBox& b, const Zusammenstellung& z) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    // A text a little right of its box's left edge, inside the box, which adjoins others above
    // and below.
    auto text = [&](double x, double y, double rechts, double unten, const QString& t, const QColor& farbe, bool fett) {
        zellentext_an(b, x + 0.01 * W, y, rechts, unten, t, farbe, fett, Zellenlage::ZeilenanfangOben);
    };

    const QString namen[] = {QStringLiteral("Intensität:"), QStringLiteral("Umfang:"), QStringLiteral("Spaß:")};
    QStringList summen;
    for (const int summe : z.summen) summen << druckForm(summe);

    // The heading, the table of categories and counts below it and the sums beside it, whose
    // rows line up with the table's, stand in one size: the one the longest of them needs in
    // its cell, the heading's cell a little lower than the rows'.
    const double groesse = b.fontSize;
    QStringList linkeNamen, rechteNamen, zahlen;
    for (std::size_t e = 0; e < z.kategorien.size() && e < 10; ++e) {
        (e < 5 ? linkeNamen : rechteNamen) << z.kategorien[e].first;
        zahlen << druckForm(z.kategorien[e].second);
    }
    // Each width is the cell's own less the 0.01 W by which text is indented: a left name's box
    // runs from 0.01 W to 0.29 W, which leaves 0.27 W.
    const double tabellenGroesse =
        std::min({spaltengroesse(b, {QStringLiteral("Trainingsinhalt")}, 0.58 * W, 0.14 * H, true,
                                 Zellenlage::ZeilenanfangOben),
                  spaltengroesse(b, linkeNamen, 0.27 * W, 0.16 * H, false, Zellenlage::ZeilenanfangOben),
                  spaltengroesse(b, rechteNamen, 0.22 * W, 0.16 * H, false, Zellenlage::ZeilenanfangOben),
                  spaltengroesse(b, zahlen, 0.05 * W, 0.16 * H, false, Zellenlage::ZeilenanfangOben),
                  spaltengroesse(b, QStringList(std::begin(namen), std::end(namen)) + summen, 0.28 * W, 0.15 * H, true,
                                 Zellenlage::ZeilenanfangOben)});
    const auto zelle = [&](double x, double y, double r, double u, const QString& t, const QColor& farbe, bool fett) {
        b.fontSize = tabellenGroesse;
        text(x, y, r, u, t, farbe, fett);
        b.fontSize = groesse;
    };

    kasten_zeichnen(b, 0.01 * W, 0.01 * H, 0.6 * W, 0.15 * H, kBlau);
    zelle(0.01 * W, 0.01 * H, 0.6 * W, 0.15 * H, QStringLiteral("Trainingsinhalt"), kWeiss, true);

    // Entries 0 to 4 fill the left half, 5 to 9 the right. Entry 7 gives k = 2, so its row runs
    // from 0.47 H to 0.63 H on the right. Rows without a category still get their empty boxes.
    for (int e = 0; e < 10; ++e) {
        const int k = e % 5;
        const double oben = (0.15 + 0.16 * k) * H;
        const double unten = (0.15 + 0.16 * (k + 1)) * H;
        const bool links = e < 5;
        const double nameL = (links ? 0.01 : 0.35) * W;
        const double zahlL = (links ? 0.29 : 0.58) * W;
        // The name's box ends where its count's box begins, so no edge runs through the count.
        kasten_zeichnen(b, nameL, oben, zahlL, unten, kWeiss);
        const bool belegt = static_cast<std::size_t>(e) < z.kategorien.size();
        if (belegt) zelle(nameL, oben, zahlL, unten, z.kategorien[static_cast<std::size_t>(e)].first, kSchwarz, false);
        const double zahlR = (links ? 0.35 : 0.64) * W;
        kasten_zeichnen(b, zahlL, oben, zahlR, unten, kHellgrau);
        if (belegt) {
            zelle(zahlL, oben, zahlR, unten, druckForm(z.kategorien[static_cast<std::size_t>(e)].second), kSchwarz, false);
        }
    }

    const QColor balken[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    for (int r = 0; r < 3; ++r) {
        const double labelOben = (0.01 + 0.15 * (2 * r)) * H;
        const double wertOben = (0.01 + 0.15 * (2 * r + 1)) * H;
        const double wertUnten = (0.01 + 0.15 * (2 * r + 2)) * H;
        kasten_zeichnen(b, 0.66 * W, labelOben, 0.95 * W, wertOben, kBlau);
        zelle(0.66 * W, labelOben, 0.95 * W, wertOben, namen[r], kWeiss, true);
        kasten_zeichnen(b, 0.66 * W, wertOben, 0.95 * W, wertUnten, kWeiss);
        const int summe = z.summen[static_cast<std::size_t>(r)];
        // The full 0.29 W stands for an average of 10: a sum of 35 with anzahl 5 gives 0.203 W,
        // seven tenths of the box. An anzahl of 0 would divide by zero, so no bar is drawn then.
        if (z.anzahl > 0) {
            const double laenge = 0.29 * W * summe / (10.0 * z.anzahl);
            if (laenge > 0) kasten_zeichnen(b, 0.66 * W, wertOben, 0.66 * W + laenge, wertUnten, balken[r]);
        }
        // Written last, or the bar would cover the figure.
        zelle(0.66 * W, wertOben, 0.95 * W, wertUnten, druckForm(summe), kSchwarz, true);
    }
}

// Empty slots are saved with their placeholder text, and the slots stay filled afterwards.
Eintragung trainingseinheit_speichern(const QString& name, const QString& kategorie) {
    Einheit e;
    e.kategorie = Item::text(kategorie);
    for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze()[k]);
    return einheit_speichern(name, e);
}

}  // namespace pwk
