#include "platform/picture_drawing.h"

#include "platform/fonts.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>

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

// How far below the top of its line the middle of a text's ink lies, in the picture's
// scale units, for the picture's font in the weight asked.
double tintenMitte(const PictureBox& b, const QString& t, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
    const QFontMetricsF m = schriftMetrik(f);
    const QRectF tinte = m.tightBoundingRect(t);
    if (tinte.isEmpty()) return b.textHeight() / 2;
    const double pixel = m.ascent() + oberlaengenUeberstand(f) + tinte.center().y();
    return pixel * b.abbildung().proPixelY;
}

}  // namespace

void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett) {
    const QString name = b.fontName;
    const double groesse = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const double breite = rechts - x;
    const double hoehe = unten - y;
    auto passt = [&](const QStringList& zeilen) {
        double w = 0;
        for (const QString& z : zeilen) w = std::max(w, b.textWidth(z));
        return w <= breite && b.textHeight() * static_cast<double>(zeilen.size()) <= hoehe;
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
            // One line at 6 pt, cut with "…" where it is still too wide.
            b.fontSize = kKleinsteGroesse;
            if (b.textWidth(t) > breite) zeilen = QStringList{gekuerzt(b, t, breite)};
        }
    }
    // The lines stand in the middle of the cell's height: one line with its own ink in the
    // middle (the line box holds more room above the letters than below), two lines with
    // their line boxes in the middle; so the ink of the real font stays inside the cell.
    const double zeile = b.textHeight();
    const double oben = zeilen.size() == 1 ? y + hoehe / 2 - tintenMitte(b, zeilen.front(), fett)
                                           : y + (hoehe - zeile * static_cast<double>(zeilen.size())) / 2;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        farbtext_an(b, x, oben + static_cast<double>(i) * zeile, zeilen[i], farbe, fett);
    }
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = warFett;
}

}  // namespace pwk
