#include "platform/picture_drawing.h"

#include "platform/fonts.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "platform/picture_box.h"

namespace pwk {

void kasten_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung,
                     const QColor& rand) {
    b.filledBox(x1, y1, x2, y2, fuellung);
    b.box(x1, y1, x2, y2, rand);
}

void text_an(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t);
}

void farbtext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett) {
    b.currentX = x;
    b.currentY = y;
    b.foreColor = farbe;
    b.fontBold = fett;
    b.print(t, false);
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

void tahomatext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett,
                   double groesse) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
    farbtext_an(b, x, y, t, farbe, fett);
    b.fontSize = 8;
}

namespace {

constexpr double kKleinsteGroesse = 6.0;
constexpr double kGroessenSchritt = 0.25;

// t cut at its end, with "…", to the longest start that fits the width; "…" alone when
// nothing of it does.
QString gekuerzt(const PictureBox& b, const QString& t, double breite) {
    const QString punkte = QStringLiteral("…");
    qsizetype lo = 0, hi = t.size();
    while (lo < hi) {
        const qsizetype mitte = (lo + hi + 1) / 2;
        if (b.textWidth(t.left(mitte).trimmed() + punkte) <= breite) lo = mitte;
        else hi = mitte - 1;
    }
    return t.left(lo).trimmed() + punkte;
}

// Where a text's ink begins and ends below the top of its line, in the picture's scale
// units, for the picture's font in the weight asked; the whole line for a text without ink.
std::pair<double, double> tintenSpanne(const PictureBox& b, const QString& t, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
    const QFontMetricsF m = schriftMetrik(f);
    const QRectF tinte = m.tightBoundingRect(t);
    if (tinte.isEmpty()) return {0, b.textHeight()};
    const double grundlinie = m.ascent() + oberlaengenUeberstand(f);
    const double je = b.abbildung().proPixelY;
    return {(grundlinie + tinte.top()) * je, (grundlinie + tinte.bottom()) * je};
}

}  // namespace

void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett, Zellenlage lage) {
    const QString name = b.fontName;
    const double groesse = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const double breite = rechts - x;
    const double hoehe = unten - y;
    const bool anfangInnen = lage == Zellenlage::AnfangInnen;
    auto passt = [&](const QStringList& zeilen) {
        double w = 0;
        for (const QString& z : zeilen) w = std::max(w, b.textWidth(z));
        const double n = static_cast<double>(zeilen.size());
        if (w > breite || b.textHeight() * n > hoehe) return false;
        return !anfangInnen || (n - 1) * b.textHeight() + tintenSpanne(b, zeilen.back(), fett).second <= hoehe;
    };
    // The largest size from the picture's down to 6 pt at which the lines fit.
    auto verkleinern = [&](const QStringList& zeilen) {
        b.fontSize = std::max(kKleinsteGroesse, groesse);
        while (b.fontSize > kKleinsteGroesse && !passt(zeilen))
            b.fontSize = std::max(kKleinsteGroesse, b.fontSize - kGroessenSchritt);
        return passt(zeilen);
    };
    QStringList zeilen{t};
    if (!passt(zeilen)) {
        if (!istSkalierbareSchrift(b.fontName)) b.fontName = QStringLiteral("Tahoma");
        bool gesetzt = verkleinern(zeilen);
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        if (!gesetzt && blank > 0) {
            // The blank that makes the longer line shortest.
            QStringList beste;
            double besteBreite = 0;
            for (qsizetype i = blank; i >= 0 && i < t.size(); i = t.indexOf(QLatin1Char(' '), i + 1)) {
                const QStringList zwei{t.left(i).trimmed(), t.mid(i + 1).trimmed()};
                const double w = std::max(b.textWidth(zwei[0]), b.textWidth(zwei[1]));
                if (beste.isEmpty() || w < besteBreite) {
                    beste = zwei;
                    besteBreite = w;
                }
            }
            // Two lines only where the cell has room for them.
            gesetzt = verkleinern(beste);
            if (gesetzt) zeilen = beste;
        }
        if (!gesetzt) {
            // One line at 6 pt; where it is still too wide without the blanks around it
            // (the printed form of a number has them), cut with "…".
            b.fontSize = kKleinsteGroesse;
            const QString kern = t.trimmed();
            if (b.textWidth(t) > breite) zeilen = QStringList{b.textWidth(kern) <= breite ? kern : gekuerzt(b, kern, breite)};
        }
    }
    // The ink of the lines, from the first one's top to the last one's bottom, stands in the
    // middle of the cell's height, so the real font's letters stay inside the cell (a line
    // box holds more room above the letters than below them).
    const double zeile = b.textHeight();
    const double anfang = tintenSpanne(b, zeilen.front(), fett).first;
    const double ende = static_cast<double>(zeilen.size() - 1) * zeile + tintenSpanne(b, zeilen.back(), fett).second;
    const double mitte = y + hoehe / 2 - (anfang + ende) / 2;
    const double oben = anfangInnen ? std::max(mitte, y) : mitte;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        farbtext_an(b, x, oben + static_cast<double>(i) * zeile, zeilen[i], farbe, fett);
    }
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = warFett;
}

double listen_zeilenabstand(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil,
                            Zellenlage lage) {
    if (n < 1) return wunsch;
    return std::min(std::max(wunsch, zeilen_mindestabstand(b, anteil, lage)), (unten - oben) / n);
}

double zeilen_mindestabstand(PictureBox& b, double anteil, Zellenlage lage) {
    const double groesse = b.fontSize;
    b.fontSize = kKleinsteGroesse;
    double zeile = b.textHeight();
    if (lage == Zellenlage::AnfangInnen) {
        // The lowest ink a line can have: its baseline (below the room kept for marks over
        // capitals) and the font's descent.
        const QFont f = zeichenSchrift(b.fontName, b.fontSize, b.fontBold, b.fontItalic, b.fontUnderline);
        const QFontMetricsF m = schriftMetrik(f);
        zeile = std::max(zeile, (m.ascent() + oberlaengenUeberstand(f) + m.descent()) * b.abbildung().proPixelY);
    }
    b.fontSize = groesse;
    return zeile / anteil;
}

double bild_unten(const PictureBox& b) { return b.scaleTop() + b.scaleHeight(); }

}  // namespace pwk
