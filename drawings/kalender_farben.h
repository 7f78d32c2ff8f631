// The colours the calendars and the printed calendars share, the marker colour of a tagged
// message, and the day star they mark days with.
#pragma once

#include "core/kalender/kalendertage.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace pwk {

inline const QColor kKalenderGruen = RGB(0, 255, 0);
inline const QColor kKalenderGelb = RGB(255, 255, 0);
inline const QColor kKalenderMagenta = RGB(255, 0, 255);
inline const QColor kKalenderHellcyan = RGB(155, 255, 255);

// The colour of a message tag ("[Pokalspiel]" magenta, "[Freundschaftsspiel]" light cyan,
// "[Ligaspiel]" red, "[Sondertermin]" yellow, "[Geburtstag]" green, "[Trainingseinheit]"
// blue); none for any other text.
inline std::optional<QColor> nachrichtenfarbe(const QString& marke) {
    if (marke == QStringLiteral("[Pokalspiel]")) return kKalenderMagenta;
    if (marke == QStringLiteral("[Freundschaftsspiel]")) return kKalenderHellcyan;
    if (marke == QStringLiteral("[Ligaspiel]")) return kRot;
    if (marke == QStringLiteral("[Sondertermin]")) return kKalenderGelb;
    if (marke == QStringLiteral("[Geburtstag]")) return kKalenderGruen;
    if (marke == QStringLiteral("[Trainingseinheit]")) return kBlau;
    return std::nullopt;
}

// The result square of a league game in the calendars: green won, yellow drawn, red lost for
// the own team, the goals compared as numbers; white while a goal holds no number.
QColor ligaspiel_ergebnisfarbe(const KalenderLigaspiel& s);

// The day star: two triangles of `a` lines each around (x0, y0), 2a units wide: one with its
// base on y0 and its apex a above, one with its base `b` above y0 and its apex below (the
// calendars: a 150, b 100, from y0 - 150 to y0 + 50).
void tagstern_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a = 150, int b = 100);
// The same star as two filled triangles: two drawing calls instead of 2a lines, for pages
// with hundreds of stars.
void tagstern_flaechig_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b);

// A label of a calendar day: its box's fill, its text and the text's colour.
struct KalenderEtikett {
    QColor fuellung;
    QString text;
    QColor schrift = QColor(0, 0, 0);
    bool fett = false;
};

// The labels of one day into `frei`, the part of the day's cell below its headings: each in
// its own filled box, the boxes side by side in as many rows as the area holds lines of the
// smallest readable size, so no label covers another, the headings, the next day or the page's
// edge; each at most two such lines high, from the area's top; each text by the cell rule
// (smaller, two lines, then cut with "…"). Nothing is drawn where the area has no room.
void kalender_etiketten_zeichnen(PictureBox& b, const QRectF& frei, const std::vector<KalenderEtikett>& etiketten);

}  // namespace pwk
