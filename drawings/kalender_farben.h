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
inline const QColor kKalenderOrange = RGB(255, 128, 0);  // a message without a tag
// The day number of a Saturday or Sunday on the printed calendars' grey cells: a dark red,
// which stays readable on both greys of the cells (a pure red does not on the darker one).
inline const QColor kKalenderWochenende = RGB(150, 0, 0);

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
// The row of a calendar day's marks under its date strip: the stars side by side in places of
// one width from the row's left end, so that no label lies under a star nor a star over a
// label. Place 0 holds the league game's star and place 1 its result box, place 2 training,
// cup and friendly games, place 3 birthdays and place 4 special dates and messages.
struct Markenreihe {
    QRectF reihe;
    int plaetze = 5;
    // The place of the marker point (fx, fy) of a day's cell: (0.2, 0.5) the league game,
    // (0.7, 0.5) training, cup and friendly games, (0.2, 0.8) birthdays, (0.7, 0.8) special
    // dates and messages.
    static int platz(double fx, double fy) { return fy < 0.65 ? (fx < 0.45 ? 0 : 2) : (fx < 0.45 ? 3 : 4); }
    // The stars' half-width `a` (a star is 2a wide and 4a / 3 high), in the row's units.
    int sternmass() const;
    // The base point of the star of a place, its ink centred in the row.
    QPointF punkt(int platz) const;
    // The league game's result box in place 1.
    QRectF ergebnisfeld() const;
    // The star of a place, at its size.
    void stern_zeichnen(PictureBox& b, int platz, const QColor& farbe) const;
};

// The same star as two filled triangles: two drawing calls instead of 2a lines, for pages
// with hundreds of stars.
void tagstern_flaechig_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b);

// One entry of a calendar legend band: its mark of its colour, from x (the mark's left end),
// and its label after the mark up to bis. The mark is a day star, or where kasten is set a
// box 0.02 of the legend's width across, from kasten's first to its second share of the
// band's height (a holiday strip is a thin box at the band's top).
struct LegendenEintrag {
    double x;
    double bis;
    QColor farbe;
    QString text;
    std::optional<std::pair<double, double>> kasten = std::nullopt;
};

// The calendars' legend, one grey band (fill `grau`) and its entries: every mark inside the
// band, a star as high as two thirds of the band and centred on its height; every label in
// the band beside its mark, in the middle of the band's height, by the cell rule. The same
// legend for the month calendar on screen and the printed calendars.
struct Legendenband {
    QRectF band;
    std::vector<LegendenEintrag> eintraege;
};
// The bands of one legend, their labels all in one size: the one the tightest label of any
// band needs, so that no band's labels stand larger than those of the band above.
void legendenbaender_zeichnen(PictureBox& b, const std::vector<Legendenband>& baender, const QColor& grau,
                              double breite);

// The two star bands of the calendars' legend (the band oben: "Ligaspiel",
// "Trainingseinheit", "Sondertermin", "Geburtstag"; the band unten: "Pokalspiel",
// "Freundschaftss.", "Nachricht"), at 0.15, 0.35, 0.55 and 0.75 of the width from the
// bands' left.
std::vector<Legendenband> kalender_sternbaender(const QRectF& oben, const QRectF& unten, double breite);
void kalender_sternlegende_zeichnen(PictureBox& b, const QRectF& oben, const QRectF& unten, const QColor& grau,
                                    double breite);

// A label of a calendar day: its box's fill, its text and the text's colour.
struct KalenderEtikett {
    QColor fuellung;
    QString text;
    QColor schrift = QColor(0, 0, 0);
    bool fett = false;
    // The shorter form shown where the day's labels must stand side by side (a birthday
    // child's given name); empty: the text also there.
    QString kurz = {};
};

// A birthday's label: the name on a light grey of the given shade, the given name (the
// name's first word) where the day's labels stand side by side.
KalenderEtikett geburtstag_etikett(const QColor& fuellung, const QString& name);

// The labels of one day into `frei`, the part of the day's cell below its headings: each in
// its own filled box, the boxes side by side in as many rows as the area holds lines of the
// smallest readable size, so no label covers another, the headings, the next day or the page's
// edge; each at most two such lines high, from the area's top; each text by the cell rule
// (smaller, two lines, then cut with "…"), side by side in its short form where it has one.
// Where side by side a label would keep fewer than four characters of its text even at 5 pt,
// the day shows fewer labels, the last place "+N" for the N left out (in the colours of the
// first of them). Nothing is drawn where the area has no room.
void kalender_etiketten_zeichnen(PictureBox& b, const QRectF& frei, const std::vector<KalenderEtikett>& etiketten);

// The labels of every day of a calendar, each day's into its own area as above, all in one
// size: the largest, from the picture's current one down, at which every label fits its box
// on one line (6 pt where one fits at no size; that one then takes the cell rule's further
// steps), so that no column or row of days jumps between sizes.
struct KalenderTag {
    QRectF frei;
    std::vector<KalenderEtikett> etiketten;
};
void kalender_etiketten_zeichnen(PictureBox& b, const std::vector<KalenderTag>& tage);
// That one size, and the labels drawn in a size given (a page that draws its days in parts
// measures them all first).
double kalender_etiketten_groesse(PictureBox& b, const std::vector<KalenderTag>& tage);
void kalender_etiketten_zeichnen(PictureBox& b, const std::vector<KalenderTag>& tage, double groesse);

}  // namespace pwk
