#include "platform/picture_drawing.h"

#include "platform/fonts.h"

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

void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett) {
    constexpr double kKleinste = 6.0;
    constexpr double kSchritt = 0.25;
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
    QStringList zeilen{t};
    if (!passt(zeilen)) {
        if (!istSkalierbareSchrift(b.fontName)) b.fontName = QStringLiteral("Tahoma");
        b.fontSize = std::max(kKleinste, groesse);
        while (b.fontSize > kKleinste && !passt(zeilen)) b.fontSize = std::max(kKleinste, b.fontSize - kSchritt);
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        if (!passt(zeilen) && blank > 0) {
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
            b.fontSize = std::max(kKleinste, groesse);
            while (b.fontSize > kKleinste && !passt(beste)) b.fontSize = std::max(kKleinste, b.fontSize - kSchritt);
            // Two lines only where the cell has room for them; else one line at 6 pt.
            if (passt(beste))
                zeilen = beste;
            else
                b.fontSize = kKleinste;
        }
    }
    const double zeile = b.textHeight();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        farbtext_an(b, x, y + static_cast<double>(i) * zeile, zeilen[i], farbe, fett);
    }
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = warFett;
}

}  // namespace pwk
