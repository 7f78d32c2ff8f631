#include "mainwindow/heading_bands.h"

#include "core/dateien/numbers.h"
#include "platform/form.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

// Target tables of the two styles: target, band height, title size, title offset.
constexpr std::array<BalkenZiel, 6> kZieleErsterStil{{
    {BalkenOrt::Hauptbild, 0.08, 14, 0.035},
    {BalkenOrt::Mannschaftsstatistik, 0.08, 14, 0.035},
    {BalkenOrt::KaderBearbeiten, 0.08, 14, 0.035},
    {BalkenOrt::Kreuztabelle, 0.08, 14, 0.035},
    {BalkenOrt::AktuellerSpieltag, 0.08, 10, 0.035},
    {BalkenOrt::Passnummern, 0.08, 14, 0.035},
}};

constexpr std::array<BalkenZiel, 5> kZieleZweiterStil{{
    {BalkenOrt::Hauptbild, 0.08, 14, 0.035},
    {BalkenOrt::Spieltagstafel, 0.2, 10, 0.075},
    {BalkenOrt::ErgebnisseEingeben, 0.08, 14, 0.035},
    {BalkenOrt::Mannschaftsstatistik, 0.08, 14, 0.035},
    {BalkenOrt::AktuellerSpieltag, 0.12, 10, 0.035},
}};

constexpr int kSegmente = 80;
constexpr int kErstesZeichenSegment = 8;

const QColor kHellgrau(210, 210, 210);

template <std::size_t N>
const BalkenZiel* suche(const std::array<BalkenZiel, N>& tabelle, BalkenOrt ort) {
    auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const BalkenZiel& z) { return z.ort == ort; });
    return it == tabelle.end() ? nullptr : &*it;
}

void zeichnen(BalkenStil stil, BalkenOrt ort, const QString& streifentext, const QString& titel, double oberkante) {
    const BalkenZiel* ziel = titelbalken_ziel(stil, ort);
    if (!ziel) return;
    PictureBox* bild = titelbalken_bild(ort);
    if (!bild) return;
    titelbalken_auf_bild(*bild, *ziel, streifentext, titel, oberkante);
}

}  // namespace

BalkenOrtName titelbalken_ort(BalkenOrt ort) {
    // The windows' registered names (their classes' kName) and their pictures' object names.
    switch (ort) {
    case BalkenOrt::Hauptbild: return {"HauptFenster", "hauptbild"};
    case BalkenOrt::Spieltagstafel: return {"HauptFenster", "spieltagstafel"};
    case BalkenOrt::ErgebnisseEingeben: return {"ErgebnisseEingebenFenster", "keineDatenBild"};
    case BalkenOrt::Mannschaftsstatistik: return {"MannschaftsstatistikFenster", "diagramm"};
    case BalkenOrt::KaderBearbeiten: return {"KaderBearbeitenFenster", "kaderliste"};
    case BalkenOrt::Kreuztabelle: return {"KreuztabelleFenster", "statistikBild"};
    case BalkenOrt::AktuellerSpieltag: return {"AktuellerSpieltagFenster", "spieltagBild"};
    case BalkenOrt::Passnummern: return {"PassnummernFenster", "nummerntabelle"};
    }
    return {"", ""};
}

const BalkenZiel* titelbalken_ziel(BalkenStil stil, BalkenOrt ort) {
    return stil == BalkenStil::Erster ? suche(kZieleErsterStil, ort) : suche(kZieleZweiterStil, ort);
}

QColor titelbalken_segmentfarbe(int i) {
    const int rotGruen = static_cast<int>(rundeGerade(i / 4.0));
    const int blau = static_cast<int>(rundeGerade(155 + 1.25 * i));
    return QColor(rotGruen, rotGruen, blau);
}

QString titelbalken_segmentzeichen(const QString& streifentext, int i) {
    const auto laenge = static_cast<int>(streifentext.size());
    if (i < kErstesZeichenSegment || i > kSegmente || i - 7 > laenge) return {};
    // Texts longer than the strip show their end: the first of the last
    // min(L, 80) - i + 8 characters.
    const int position = laenge - std::min(laenge, kSegmente) + i - 7;  // 1-based
    return streifentext.mid(position - 1, 1);
}

void titelbalken_auf_bild(PictureBox& bild, const BalkenZiel& ziel, const QString& streifentext,
                          const QString& titel, double oberkante) {
    const double W = bild.breite();
    const double H = bild.hoehe();
    const double T = oberkante * H;
    const double B = ziel.bandHoehe * H;

    bild.fontName = QStringLiteral("courier new");

    // Band and its two hairlines.
    bild.filledBox(0, T, 1.5 * W, T + B, kWeiss);
    bild.filledBox(0, T, 1.5 * W, T + 0.01 * B, kBlau);
    bild.filledBox(0, T + 0.99 * B, 1.5 * W, T + B, kBlau);

    // Colour strip with the strip text, one character a segment from segment 8 on.
    const double r = 1.2 * W / kSegmente;
    for (int i = 1; i <= kSegmente; ++i) {
        const QColor farbe = titelbalken_segmentfarbe(i);
        const double links = (i - 1) * r;
        const double rechts = i * r;
        bild.filledBox(links, T + 0.1 * B, rechts, T + 0.4 * B, farbe);
        const QString zeichen = titelbalken_segmentzeichen(streifentext, i);
        // Each letter stays inside its segment, made smaller where the strip is low.
        if (!zeichen.isEmpty())
            zellentext_an(bild, links, T + 0.1 * B, rechts, T + 0.4 * B, zeichen, kHellgrau, true,
                          Zellenlage::ZeilenanfangOben);
        bild.line(links, T + 0.06 * B, rechts, T + 0.06 * B, farbe);
        bild.line(links, T + 0.44 * B, rechts, T + 0.44 * B, farbe);
    }

    // Bracket and rule.
    bild.filledBox(0.1 * W, T + 0.5 * B, 0.103 * W, T + 0.9 * B, kBlau);
    bild.filledBox(0.1 * W, T + 0.9 * B, 0.95 * W, T + 0.9 * B + 0.0001 * H, kBlau);

    // Title on the rule.
    bild.currentX = 0.11 * W;
    bild.currentY = T + 0.9 * B - ziel.titelAbstand * H;
    bild.foreColor = kSchwarz;
    bild.fontSize = ziel.titelGroesse;
    bild.fontBold = true;
    // A title longer than the rule (a match's pairing with its date and score) is made
    // smaller until it ends on the rule, down to 6 points; its line keeps its foot, but a line
    // whose foot lies below the rule ends on it, so that its descenders stay off the rule,
    // and it never begins above where the whole-size line began.
    const double oben = bild.currentY;
    const double groesse = bild.fontSize;
    const double fuss = bild.currentY + bild.textHeight(titel);
    while (bild.fontSize > 6 && bild.textWidth(titel) > 0.95 * W - bild.currentX) bild.fontSize = std::max(6.0, bild.fontSize - 0.5);
    const double regel = T + 0.9 * B;
    // The line's letters are set lower than its top by the room its accents take.
    const QFont schrift = zeichenSchrift(bild.fontName, bild.fontSize, true, false, false);
    const double ueberstand = oberlaengenUeberstand(schrift) * bild.textHeight() / zeilenHoehe(schriftMetrik(schrift));
    bild.currentY = bild.fontSize < groesse
                        ? std::max(oben, std::min(fuss, regel - ueberstand) - bild.textHeight(titel))
                        : fuss - bild.textHeight(titel);
    bild.print(titel);

    // Text settings the views go on drawing in.
    bild.fontName = QStringLiteral("Tahoma");
    bild.foreColor = kSchwarz;
    bild.fontSize = 8;
    bild.fontBold = false;
}

bool titelbalken_auf_bild(PictureBox& bild, BalkenStil stil, BalkenOrt ort, const QString& streifentext,
                          const QString& titel, double oberkante) {
    const BalkenZiel* ziel = titelbalken_ziel(stil, ort);
    if (!ziel) return false;
    titelbalken_auf_bild(bild, *ziel, streifentext, titel, oberkante);
    return true;
}

PictureBox* titelbalken_bild(BalkenOrt ort) {
    const BalkenOrtName name = titelbalken_ort(ort);
    const QString fenster = QString::fromLatin1(name.fenster);
    if (fenster.isEmpty() || !Forms::isRegistered(fenster)) return nullptr;
    Form* form = Forms::get(fenster);
    if (!form) return nullptr;
    return form->findChild<PictureBox*>(QString::fromLatin1(name.bild));
}

void titelbalken_zeichnen(BalkenOrt ort, const QString& streifentext, const QString& titel, double oberkante) {
    zeichnen(BalkenStil::Erster, ort, streifentext, titel, oberkante);
}

void titelbalken2_zeichnen(BalkenOrt ort, const QString& streifentext, const QString& titel, double oberkante) {
    zeichnen(BalkenStil::Zweiter, ort, streifentext, titel, oberkante);
}

}  // namespace pwk
