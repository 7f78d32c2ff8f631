#include "exercises/uebung_zeichnen.h"

#include "core/dateien/numbers.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

namespace pwk {

namespace {

// --- Target keys --------------------------------------------------------------------------

struct Einzelziel {
    const char16_t* schluessel;
    const char16_t* fenster;
    const char16_t* bild;
};

const Einzelziel kEinzelziele[] = {
    {u"Uebungenerstellen", u"UebungErstellenFenster", u"zeichenfeld"},
    {u"Uebungen verwalten", u"UebungenVerwaltenFenster", u"uebungsBild"},
    {u"Uebungen anzeigen", u"UebungenAnzeigenFenster", u"uebungsBild"},
    {u"Uebungen speichern", u"UebungenBildSpeichernFenster", u"uebungsBild"},
    {u"Uebungen_Titel", u"HauptFenster", u"uebungsvorschau"},
    {u"TE_erstellen_picture2", u"EinheitZusammenstellenFenster", u"vorschauBild"},
    {u"Trainingsplan-System", u"TrainingsplanSystemFenster", u"uebungsBild"},
};

// A numbered family: prefix, blank, n from erste to letzte; the picture is bild with the
// item n - versatz, except the overview grid, whose column chooses the picture.
struct Familie {
    const char16_t* praefix;
    int erste;
    int letzte;
    const char16_t* fenster;
    const char16_t* bild;  // nullptr: the overview grid of TrainingsplanSystemFenster
    int versatz;
};

const Familie kFamilien[] = {
    {u"TE_erstellen", 0, 4, u"EinheitZusammenstellenFenster", u"platzBilder", 0},
    {u"TeDruckenForm", 1, 5, u"EinheitenVerwaltungFenster", u"platzBilder", 1},
    {u"Drucken Plain", 1, 5, u"TrainingseinheitSchlichtDruckSeite", u"uebungsBilder", 1},
    {u"EBOOK", 0, 4, u"EbookDruckFenster", u"zeichnungsBilder", 0},
    {u"Trainingsplanung_neu", 1, 5, u"WochenplanEditorFenster", u"uebungsBilder", 1},
    {u"Trainingsplanung_eintragen", 1, 5, u"TrainingEintragenDialog", u"rasterUndUebungsBilder", 0},
    {u"Trainingsplan-System-Trainingseinheit", 1, 5, u"TrainingsplanSystemFenster", u"einheitBilder", 1},
    {u"Trainingsplan-System-Uebersicht", 1, 50, u"TrainingsplanSystemFenster", nullptr, 1},
    {u"Drucken Plain_Plan", 1, 60, u"WochenplanDruckSeite", u"uebungsBilder", 1},
    {u"Drucken Plain_PlanNeu", 1, 60, u"TrainingsplanDruckSeite", u"uebungsBilder", 1},
};

QString element(const QString& bild, int index) { return bild + u'(' + QString::number(index) + u')'; }

UebungsZiel familienZiel(const Familie& f, int n) {
    const QString fenster = QString::fromUtf16(f.fenster);
    if (!f.bild) {
        const int k = n - 1;
        return {fenster, element(QStringLiteral("platzBilder[%1]").arg(k % 5), k / 5)};
    }
    return {fenster, element(QString::fromUtf16(f.bild), n - f.versatz)};
}

// --- Colours ------------------------------------------------------------------------------

const QColor kGrau = RGB(80, 80, 80);
const QColor kWeggrau = RGB(120, 120, 120);
const QColor kLabelgrau = RGB(160, 160, 160);
const QColor kTorgrau = RGB(180, 180, 180);
const QColor kBallgrau = RGB(210, 210, 210);
const QColor kOrange = RGB(255, 128, 0);

struct Farbsatz {
    QColor kasten;  // player and coach box, marker disc
    QColor buchstabe;  // letter on the box
    QColor ring;  // marker ring and centre
};

Farbsatz farbsatz(const QString& farbe) {
    if (farbe == u"Rot") return {RGB(255, 0, 0), kWeiss, RGB(255, 100, 100)};
    if (farbe == u"Grün") return {RGB(100, 255, 100), kSchwarz, RGB(200, 255, 200)};
    if (farbe == u"Blau") return {RGB(0, 0, 255), kWeiss, RGB(100, 100, 255)};
    if (farbe == u"Gelb") return {RGB(255, 255, 0), kSchwarz, RGB(255, 255, 100)};
    if (farbe == u"Orange") return {RGB(255, 128, 0), kSchwarz, RGB(255, 128, 100)};
    return {kSchwarz, kGrau, kSchwarz};
}

// --- The pitch ------------------------------------------------------------------------------

enum class Gestalt { Flaeche, Rahmen, Kreis };
struct Schritt {
    Gestalt form;
    double x1, y1, x2, y2;  // corners; a circle: centre (x1, y1), radius x2 of W
    bool linie;  // drawn in the line colour, else the surface colour
};

const Schritt kViertel[] = {
    {Gestalt::Flaeche, 0.01, 0.01, 0.99, 0.99, false}, {Gestalt::Rahmen, 0.01, 0.05, 0.30, 0.20, true},
    {Gestalt::Rahmen, 0.01, 0.05, 0.62, 0.50, true},   {Gestalt::Rahmen, 0.01, 0.05, 0.95, 0.90, true},
    {Gestalt::Flaeche, 0.01, 0.01, 0.02, 0.99, false}, {Gestalt::Rahmen, 0.01, 0.90, 0.95, 1.00, true},
    {Gestalt::Kreis, 0.10, 0.90, 0.10, 0, true},
};
const Schritt kHalb[] = {
    {Gestalt::Flaeche, 0.01, 0.01, 0.99, 0.99, false}, {Gestalt::Rahmen, 0.05, 0.05, 0.95, 0.90, true},
    {Gestalt::Rahmen, 0.05, 0.90, 0.95, 1.00, true},   {Gestalt::Rahmen, 0.45, 0.05, 0.55, 0.15, true},
    {Gestalt::Rahmen, 0.30, 0.05, 0.70, 0.30, true},   {Gestalt::Kreis, 0.50, 0.90, 0.10, 0, true},
};
const Schritt kGanz[] = {
    {Gestalt::Flaeche, 0.01, 0.01, 0.99, 0.99, false}, {Gestalt::Rahmen, 0.07, 0.05, 0.93, 0.95, true},
    {Gestalt::Rahmen, 0.07, 0.45, 0.10, 0.55, true},   {Gestalt::Rahmen, 0.07, 0.33, 0.18, 0.68, true},
    {Gestalt::Rahmen, 0.93, 0.45, 0.90, 0.55, true},   {Gestalt::Rahmen, 0.93, 0.33, 0.82, 0.68, true},
    {Gestalt::Rahmen, 0.50, 0.05, 0.50, 0.95, true},   {Gestalt::Kreis, 0.50, 0.50, 0.10, 0, true},
};

// The steps in a box of width W and height H from (x0, y0).
template <class Schritte>
void feldZeichnen(PictureBox& b, const Schritte& schritte, const QColor& flaeche, const QColor& linie, double x0 = 0,
                  double y0 = 0, double W = -1, double H = -1) {
    if (W < 0) W = b.breite();
    if (H < 0) H = b.hoehe();
    for (const Schritt& s : schritte) {
        const QColor& farbe = s.linie ? linie : flaeche;
        switch (s.form) {
        case Gestalt::Flaeche: b.filledBox(x0 + s.x1 * W, y0 + s.y1 * H, x0 + s.x2 * W, y0 + s.y2 * H, farbe); break;
        case Gestalt::Rahmen: b.box(x0 + s.x1 * W, y0 + s.y1 * H, x0 + s.x2 * W, y0 + s.y2 * H, farbe); break;
        case Gestalt::Kreis: b.circle(x0 + s.x1 * W, y0 + s.y1 * H, s.x2 * W, farbe); break;
        }
    }
}

// --- Elements -------------------------------------------------------------------------------

// A disc: solid line, the circle filled and outlined in the disc colour, then outlined
// again in the ring colour with the fill off; the fill colour is left at nachFuellung.
void scheibe(PictureBox& b, double x, double y, double r, const QColor& farbe, const QColor& nachFuellung,
             const QColor& ring) {
    b.drawStyle = LinienStil::Durchgezogen;
    b.fillStyle = FuellStil::Ausgefuellt;
    b.fillColor = farbe;
    b.circle(x, y, r, farbe);
    b.fillColor = nachFuellung;
    b.fillStyle = FuellStil::Transparent;
    b.circle(x, y, r, ring);
}

// A text that converts to a number: digits with an optional sign and decimal separator,
// blanks around them allowed.
bool istZahl(const QString& t) {
    static const QRegularExpression zahl(QStringLiteral(R"(^\s*[+-]?\s*(\d+([.,]\d*)?|[.,]\d+)\s*$)"));
    return zahl.match(t).hasMatch();
}

// A tile's label (a player's letter, a pass number) is a short code: it is never cut. Where
// its ink fits the tile at the picture's font and the given position, it stands there; else
// it is written at the largest size down to 6 pt at which its ink fits, without the sign
// blanks around a number where those do not fit, with its ink in the middle of the tile; and
// where even that is wider or higher than the tile, the tile grows about its middle to hold it.
struct Kachelschrift {
    QString text;
    double groesse;
    double x, y;  // the top left of the label's line
};

// The ink of t relative to the top left of its line, in the picture's scale units.
QRectF kachelTinte(const PictureBox& b, const QString& t, double groesse, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, groesse, fett, b.fontItalic, b.fontUnderline);
    const QFontMetricsF m = schriftMetrik(f);
    const QRectF eng = m.tightBoundingRect(t).translated(0, m.ascent() + oberlaengenUeberstand(f));
    const Abbildung a = b.abbildung();
    return {eng.left() * a.proPixelX, eng.top() * a.proPixelY, eng.width() * a.proPixelX, eng.height() * a.proPixelY};
}

Kachelschrift kachelschrift(const PictureBox& b, double& l, double& o, double& r, double& u, double x, double y,
                            const QString& t, bool fett) {
    const QRectF dort = kachelTinte(b, t, b.fontSize, fett).translated(x, y);
    if (dort.left() >= l && dort.right() <= r && dort.top() >= o && dort.bottom() <= u) {
        return {t, b.fontSize, x, y};
    }
    constexpr double kKleinste = 6.0;
    const QString kern = t.trimmed();
    auto passt = [&](const QRectF& tinte) { return tinte.width() <= r - l && tinte.height() <= u - o; };
    QString text = t;
    double groesse = std::max(b.fontSize, kKleinste);
    QRectF tinte = kachelTinte(b, text, groesse, fett);
    while (!passt(tinte) && groesse > kKleinste) {
        groesse = std::max(kKleinste, groesse - 0.25);
        tinte = kachelTinte(b, text, groesse, fett);
    }
    if (!passt(tinte) && kern != t) {
        text = kern;
        tinte = kachelTinte(b, text, groesse, fett);
    }
    const double mx = (l + r) / 2;
    const double my = (o + u) / 2;
    const double halbB = std::max(r - l, tinte.width()) / 2;
    const double halbH = std::max(u - o, tinte.height()) / 2;
    l = mx - halbB;
    r = mx + halbB;
    o = my - halbH;
    u = my + halbH;
    return {text, groesse, mx - tinte.center().x(), my - tinte.center().y()};
}

// Writes the label as kachelschrift placed it; the picture's font size stays as it was.
void kachelschrift_an(PictureBox& b, const Kachelschrift& k) {
    const double groesse = b.fontSize;
    b.fontSize = k.groesse;
    b.currentX = k.x;
    b.currentY = k.y;
    b.print(k.text);
    b.fontSize = groesse;
}

// The tile of a player or coach standing at (x, y) and, when it is labelled, its letter as
// kachelschrift places it at the picture's font, the tile grown where the letter needs it.
Kachelschrift spielerkachel(const PictureBox& b, double W, double H, double s, double x, double y,
                            const QString& buchstabe, bool beschriftet, double& l, double& o, double& r, double& u) {
    l = x - s * 0.015 * W;
    r = x + s * 0.0125 * W;
    o = y - s * 0.0225 * H;
    u = y + s * 0.0175 * H;
    if (!beschriftet) return {};
    return kachelschrift(b, l, o, r, u, l + 0.008 * W, o, buchstabe, true);
}

// Where the segment from (ax, ay) to (bx, by) first enters the box from l to r and o to u, as
// a share of the way (1 when it never enters).
double eintritt(double ax, double ay, double bx, double by, double l, double o, double r, double u) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {ax - l, r - ax, ay - o, u - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return 1;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return 1;
    }
    return t0;
}

// Where the segment from a to b enters the first of the boxes it meets, as a share of the
// way (1 when it meets none).
double ersterEintritt(QPointF a, QPointF b, const std::vector<QRectF>& kaesten) {
    double t = 1;
    for (const QRectF& k : kaesten) t = std::min(t, eintritt(a.x(), a.y(), b.x(), b.y(), k.left(), k.top(), k.right(), k.bottom()));
    return t;
}

// How far a numbered pass's number box moves from the pass's end back along its line so that
// it lies on none of the tiles, with a small gap that keeps the two apart to the eye: the first
// place, in steps of a quarter of the box's smaller side, where it is free; none where it is
// free at the end or nowhere on the line.
QPointF nummerVersatz(const QRectF& kasten, QPointF von, QPointF bis, const std::vector<QRectF>& kacheln) {
    const double abstand = 0.15 * std::min(kasten.width(), kasten.height());
    const auto frei = [&](const QRectF& k) {
        const QRectF mitAbstand = k.adjusted(-abstand, -abstand, abstand, abstand);
        return std::none_of(kacheln.begin(), kacheln.end(), [&](const QRectF& t) { return t.intersects(mitAbstand); });
    };
    if (frei(kasten)) return {};
    const QPointF zurueck = von - bis;
    const double laenge = std::hypot(zurueck.x(), zurueck.y());
    const double schritt = 0.25 * std::min(kasten.width(), kasten.height());
    if (laenge <= 0 || schritt <= 0) return {};
    const int schritte = std::min(400, static_cast<int>(std::ceil(laenge / schritt)));
    for (int i = 1; i <= schritte; ++i) {
        const QPointF versatz = zurueck * (static_cast<double>(i) / schritte);
        if (frei(kasten.translated(versatz))) return versatz;
    }
    return {};
}

// kacheln: the tiles of the exercise's players and coaches, which a pass's number must leave
// readable (and stay readable on).
void wegZeichnen(PictureBox& b, double W, double H, double s, const QString& art, double x1, double y1, double x2,
                 double y2, int pass_nummer, int beschriften, const std::vector<QRectF>& kacheln) {
    const bool pass = art == u"Passweg";
    const double X2 = W * x2;
    const double Y2 = H * y2;

    double l = X2 - s * 0.01 * W;
    double o = Y2 - s * 0.01 * H;
    double r = X2 + s * (pass ? 0.015 : 0.01) * W;
    double u = Y2 + s * (pass ? 0.02 : 0.01) * H;

    double nummerX = pass_nummer >= 10 ? l - 0.005 * W : l;
    double nummerY = o;
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize -= 2;
    const bool nummer = beschriften == 1 && pass;
    Kachelschrift k;
    if (nummer) {
        // The number's box holds its ink and the top of its line, so the white number stands
        // wholly on black.
        k = kachelschrift(b, l, o, r, u, nummerX, nummerY, druckForm(pass_nummer), true);
        o = std::min(o, k.y);
        // The receiver usually stands at the pass's end: where the number's box would lie on
        // a tile there (hiding its letter, or under it), it stands on the line just before.
        const QPointF v = nummerVersatz(QRectF(QPointF(l, o), QPointF(r, u)), {W * x1, H * y1}, {X2, Y2}, kacheln);
        l += v.x();
        r += v.x();
        o += v.y();
        u += v.y();
        k.x += v.x();
        k.y += v.y();
        nummerX += v.x();
        nummerY += v.y();
    }

    QColor farbe = kSchwarz;
    if (pass) {
        b.drawStyle = LinienStil::Durchgezogen;
        b.drawWidth = 2;  // 1.5 pixels become 2 on a surface of whole pixels
    } else if (art == u"Laufweg") {
        b.drawStyle = LinienStil::Strich;
        b.drawWidth = 1;
        farbe = kWeggrau;
    } else if (art == u"Sprint") {
        b.drawStyle = LinienStil::Punkt;
        b.drawWidth = 1;
        farbe = kWeggrau;
    } else if (art == u"Dribbling") {
        // Dash-dot, as in the editor's legend and its preview of a dribbling path.
        b.drawStyle = LinienStil::StrichPunkt;
    }
    // A numbered pass's line ends where it meets the number's box, which covers the rest of it
    // anyway: so it never runs under the number.
    const double t = nummer ? eintritt(W * x1, H * y1, X2, Y2, l, o, r, u) : 1.0;
    b.line(W * x1, H * y1, W * x1 + t * (X2 - W * x1), H * y1 + t * (Y2 - H * y1), farbe);
    // A number moved back along the line: the line goes on from its box to the receiver's
    // tile, where it ends.
    if (nummer && !QRectF(QPointF(l, o), QPointF(r, u)).contains(QPointF(X2, Y2))) {
        const QPointF ende(X2, Y2);
        const QPointF start(W * x1, H * y1);
        const double raus = eintritt(X2, Y2, start.x(), start.y(), l, o, r, u);
        const QPointF hinter = ende + raus * (start - ende);
        if (raus < 1) {
            const QPointF stopp = hinter + ersterEintritt(hinter, ende, kacheln) * (ende - hinter);
            b.line(hinter.x(), hinter.y(), stopp.x(), stopp.y(), farbe);
        }
    }
    b.drawWidth = 1;
    b.drawStyle = LinienStil::Durchgezogen;

    if (pass) {
        b.filledBox(l, o, r, u, kSchwarz);
        b.box(l, o, r, u, kGrau);
    } else {
        b.filledBox(l, o, r, u, kWeiss);
        b.box(l, o, r, u, kGrau);
        auto streifen = [&](double sl, double so, double sr, double su) {
            b.filledBox(sl, so, sr, su, kSchwarz);
            b.box(sl, so, sr, su, kGrau);
        };
        if (x1 - x2 > 0.02) streifen(l, o, l + 0.0075 * W, u);
        if (x2 - x1 > 0.02) streifen(r - 0.0075 * W, o, r, u);
        if (y1 - y2 > 0.02) streifen(l, o, r, o + 0.005 * H);
        if (y2 - y1 > 0.02) streifen(l, u - 0.005 * H, r, u);
    }

    b.currentX = nummerX;
    b.currentY = nummerY;
    if (nummer) {
        b.foreColor = kWeiss;
        b.fontBold = true;
        kachelschrift_an(b, k);
        b.foreColor = kSchwarz;
        b.fontBold = false;
    }
    b.fontSize += 2;
}

void textZeichnen(PictureBox& b, double W, double H, double s, bool druckziel, double x, double y,
                  const QString& t) {
    enum class Art { Kreis, Start, Kurz, Schlicht };
    const bool zahl = istZahl(t);
    Art art = Art::Schlicht;
    if (zahl && t.size() <= 3) {
        art = Art::Kreis;
    } else if (!zahl && t == u"START") {
        art = Art::Start;
    } else if (!zahl && t.size() <= 3) {
        art = Art::Kurz;
    }

    // START's and a short label's box hold the label's ink: where the label is higher or wider
    // than the box, the box grows about its middle and the label stands in it (as on a tile).
    Kachelschrift etikett;
    if (art == Art::Start || art == Art::Kurz) {
        b.fontName = QStringLiteral("Small Fonts");
        b.fontSize = 6;
        double l = x - s * 0.005 * W, o = y;
        double r = x + s * (art == Art::Start ? 0.075 : t.size() <= 2 ? 0.04 : 0.05) * W;
        double u = y + s * 0.033 * H;
        etikett = kachelschrift(b, l, o, r, u, x, y, t, true);
        reliefkasten_zeichnen(b, l, o, r, u, art == Art::Start ? kRot : kLabelgrau);
    } else if (art == Art::Kreis) {
        scheibe(b, x, y, 0.013 * W, kWeiss, kWeiss, kGrau);
    }

    b.foreColor = kGrau;
    b.fontBold = true;
    switch (art) {
    case Art::Kreis:
        b.currentX = x - 0.008 * W;
        b.currentY = y - 0.014 * H;
        b.fontName = QStringLiteral("Small Fonts");
        b.fontSize = 6;
        b.foreColor = kSchwarz;
        break;
    case Art::Start:
    case Art::Kurz:
        b.fontName = QStringLiteral("Small Fonts");
        b.fontSize = 6;
        // White on START's red; a short label's grey box is too light for white, so black.
        b.foreColor = art == Art::Start ? kWeiss : kSchwarz;
        break;
    case Art::Schlicht:
        b.currentX = x;
        b.currentY = y;
        break;
    }
    if (druckziel) b.foreColor = kSchwarz;
    if (art == Art::Start || art == Art::Kurz) kachelschrift_an(b, etikett);
    else b.print(t);
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.fontSize = 8;
}

struct Tor {
    double balken, balkenOben, balkenUnten;  // crossbar half width; its top and bottom
    double pfostenInnen;  // inner edge of each post, from the centre
    double unten;  // bottom of the posts
    double linksVon, linksBis, rechtsVon, rechtsBis;  // side lines: x at the top and at the bottom
};

// Crossbar, posts, two side lines, all in goal grey.
void torZeichnen(PictureBox& b, double W, double H, double x, double y, const Tor& t) {
    b.filledBox(x - t.balken * W, y - t.balkenOben * H, x + t.balken * W, y - t.balkenUnten * H, kTorgrau);
    b.filledBox(x - t.balken * W, y - t.balkenOben * H, x - t.pfostenInnen * W, y + t.unten * H, kTorgrau);
    b.filledBox(x + t.pfostenInnen * W, y - t.balkenOben * H, x + t.balken * W, y + t.unten * H, kTorgrau);
    b.line(x + t.linksVon * W, y - t.balkenOben * H, x + t.linksBis * W, y + t.unten * H, kTorgrau);
    b.line(x + t.rechtsVon * W, y - t.balkenOben * H, x + t.rechtsBis * W, y + t.unten * H, kTorgrau);
}

const Tor kTorKlein{0.04, 0.03, 0.025, 0.035, 0.02, -0.035, -0.015, 0.04, 0.06};
const Tor kTorGross{0.06, 0.035, 0.03, 0.055, 0.02, -0.055, -0.035, 0.06, 0.08};
const Tor kTorGross2{0.12, 0.07, 0.06, 0.11, 0.06, -0.11, -0.07, 0.12, 0.08};

}  // namespace

void reliefkasten_zeichnen(PictureBox& b, double l, double o, double r, double u, const QColor& fuellung) {
    b.filledBox(l, o, r, u, fuellung);
    b.line(l, o, r, o, kWeiss);
    b.line(l, o, l, u, kWeiss);
    b.line(l, u, r, u, kGrau);
    b.line(r, o, r, u, kGrau);
}

std::optional<UebungsZiel> uebung_ziel(const QString& ziel) {
    for (const Einzelziel& e : kEinzelziele) {
        if (ziel == QStringView(e.schluessel)) return UebungsZiel{QString::fromUtf16(e.fenster), QString::fromUtf16(e.bild)};
    }
    const qsizetype blank = ziel.lastIndexOf(u' ');
    if (blank < 0) return std::nullopt;
    const QStringView praefix = QStringView(ziel).left(blank);
    const QStringView zahl = QStringView(ziel).mid(blank + 1);
    bool ok = false;
    const int n = zahl.toInt(&ok);
    if (!ok || zahl != QString::number(n)) return std::nullopt;
    for (const Familie& f : kFamilien) {
        if (praefix == QStringView(f.praefix) && n >= f.erste && n <= f.letzte) return familienZiel(f, n);
    }
    return std::nullopt;
}

std::vector<QString> uebung_ziel_schluessel() {
    std::vector<QString> alle;
    for (const Einzelziel& e : kEinzelziele) alle.push_back(QString::fromUtf16(e.schluessel));
    for (const Familie& f : kFamilien) {
        for (int n = f.erste; n <= f.letzte; ++n) alle.push_back(QString::fromUtf16(f.praefix) + u' ' + QString::number(n));
    }
    return alle;
}

PictureBox* uebung_zielbild(const QString& ziel) {
    const auto z = uebung_ziel(ziel);
    if (!z || !Forms::isRegistered(z->fenster)) return nullptr;
    Form* f = Forms::get(z->fenster);
    return f ? f->findChild<PictureBox*>(z->bild) : nullptr;
}

void spielfeld_zeichnen(PictureBox& bild, const QString& spielfeld, bool druckfarben) {
    const QColor flaeche = druckfarben ? kWeiss : RGB(0, 255, 0);
    const QColor linie = druckfarben ? kSchwarz : kWeiss;
    if (spielfeld == u"viertel") feldZeichnen(bild, kViertel, flaeche, linie);
    if (spielfeld == u"halb") feldZeichnen(bild, kHalb, flaeche, linie);
    if (spielfeld == u"ganz") feldZeichnen(bild, kGanz, flaeche, linie);
}

void spielfeld_im_kasten(PictureBox& b, const QString& spielfeld, double x0, double y0, double breite,
                         double hoehe) {
    const QColor flaeche = RGB(160, 255, 160);
    // The fill and the bottom box reach below the picture's edge, to 1.05 of the height;
    // the quarter pitch's fill starts at 0.03.
    auto gestreckt = [](const auto& schritte, bool viertel) {
        std::vector<Schritt> v(std::begin(schritte), std::end(schritte));
        for (Schritt& s : v) {
            if (s.form == Gestalt::Flaeche && s.x2 > 0.5) {
                if (viertel) s.y1 = 0.03;
                s.y2 = 1.05;
            } else if (s.form == Gestalt::Flaeche || (s.form == Gestalt::Rahmen && s.y1 == 0.90)) {
                s.y2 = 1.05;
            }
        }
        return v;
    };
    if (spielfeld == u"viertel") feldZeichnen(b, gestreckt(kViertel, true), flaeche, kWeiss, x0, y0, breite, hoehe);
    if (spielfeld == u"halb") feldZeichnen(b, gestreckt(kHalb, false), flaeche, kWeiss, x0, y0, breite, hoehe);
    if (spielfeld == u"ganz") feldZeichnen(b, kGanz, flaeche, kWeiss, x0, y0, breite, hoehe);
}

namespace {

const QColor kGrauTor = RGB(180, 180, 180);

QColor kachelfarbe(const QString& farbe) {
    if (farbe == u"Rot") return RGB(255, 0, 0);
    if (farbe == u"Grün") return RGB(0, 160, 0);
    if (farbe == u"Blau") return RGB(0, 0, 255);
    if (farbe == u"Gelb") return RGB(255, 255, 0);
    if (farbe == u"Orange") return kOrange;
    return kSchwarz;  // an unknown colour: black
}

}  // namespace

void element_kachel_zeichnen(PictureBox& b, const UebungsElement& e, double x0, double y0, double W, double H,
                             bool buchstaben) {
    const QString art = e.art();
    const double X = x0 + e.x1() * W;
    const double Y = y0 + e.y1() * H;
    auto px = [&](double d) { return X + d * W; };
    auto py = [&](double d) { return Y + d * H; };
    auto weg = [&](LinienStil stil) {
        b.drawStyle = stil;
        b.line(X, Y, x0 + e.x2() * W, y0 + e.y2() * H, kSchwarz);
    };
    if (art == u"Passweg") {
        weg(LinienStil::Durchgezogen);
    } else if (art == u"Laufweg") {
        weg(LinienStil::Strich);
    } else if (art == u"Sprint") {
        weg(LinienStil::Punkt);
    } else if (art == u"Dribbling") {
        weg(LinienStil::StrichPunkt);
    } else if (art == u"Fahne") {
        b.filledBox(px(-0.00025), py(0.02), px(0.00025), py(-0.02), RGB(150, 150, 0));
        b.filledBox(px(-0.003), py(-0.03), px(0.0075), py(-0.02), RGB(255, 220, 0));
        b.filledBox(X, py(-0.025), px(0.0085), py(-0.02), RGB(255, 255, 0));
        b.filledBox(px(-0.003), py(0.015), px(-0.003), py(-0.02), kWeiss);
    } else if (art == u"Spieler" || art == u"Trainer") {
        reliefkasten_zeichnen(b, px(-0.015), py(-0.0225), px(0.0125), py(0.0225), kachelfarbe(e.farbe()));
        if (buchstaben) {
            b.foreColor = kWeiss;
            b.fontBold = true;
            b.currentX = px(-0.011);
            b.currentY = py(-0.0225);
            b.print(art == u"Spieler" ? QStringLiteral("S") : QStringLiteral("T"));
            b.foreColor = kSchwarz;
            b.fontBold = false;
        }
    } else if (art == u"Hütchen") {
        b.filledBox(px(-0.01), py(0.02), px(0.01), py(0.01), kOrange);
        b.filledBox(px(-0.0075), py(0.01), px(0.0075), Y, kWeiss);
        b.filledBox(px(-0.0025), py(-0.01), px(0.0025), Y, kOrange);
        b.filledBox(px(-0.0001), py(-0.02), px(0.0001), py(-0.01), kWeiss);
    } else if (art == u"Tor - klein" || art == u"Tor - gross") {
        const bool gross = art == u"Tor - gross";
        const double a = gross ? 0.06 : 0.04;  // half the width
        const double o = gross ? -0.035 : -0.03;  // the bar's top
        const double i = gross ? 0.055 : 0.035;  // the inner edge of the posts
        const double n = gross ? 0.08 : 0.06;  // where the right net line ends
        b.filledBox(px(-a), py(gross ? -0.035 : -0.025), px(a), py(-0.03), kGrauTor);
        b.filledBox(px(-a), py(o), px(-i), py(0.02), kGrauTor);
        b.filledBox(px(a), py(o), px(i), py(0.02), kGrauTor);
        b.line(px(-i), py(o), px(gross ? -0.035 : -0.015), py(0.02), kGrauTor);
        b.line(px(a), py(o), px(n), py(0.02), kGrauTor);
    } else if (art == u"Text") {
        b.foreColor = kSchwarz;
        b.fontBold = false;
        b.currentX = X;
        b.currentY = Y;
        b.print(e.text());
    } else if (art == u"Stange") {
        b.filledBox(px(-0.01), py(0.02), px(-0.01), py(-0.02), kRot);
        b.filledBox(px(0.01), py(0.01), px(0.01), py(-0.03), kRot);
        b.line(px(-0.01), py(0.01), px(0.01), Y, kRot);
    } else if (art == u"Ball") {
        b.drawStyle = LinienStil::Durchgezogen;
        b.circle(X, Y, 0.01 * W, kSchwarz);
    }
}

namespace {

// The sketches drawn into each picture since it was last cleared: the clear count they were
// drawn after, and their boxes in pixels of the inner area. A picture leaves the table when it
// is destroyed.
struct Skizzen {
    unsigned long loeschungen = 0;
    std::vector<QRectF> kaesten;
};
std::map<const PictureBox*, Skizzen>& skizzen() {
    static std::map<const PictureBox*, Skizzen> s;
    return s;
}

void skizze_merken(PictureBox& b, const QRectF& kasten) {
    auto [platz, neu] = skizzen().try_emplace(&b);
    if (neu) QObject::connect(&b, &QObject::destroyed, [bild = &b] { skizzen().erase(bild); });
    if (neu || platz->second.loeschungen != b.loeschungen()) platz->second = {b.loeschungen(), {}};
    platz->second.kaesten.push_back(kasten);
}

}  // namespace

void uebung_im_kasten_zeichnen(PictureBox& b, const Uebung& u, double x0, double y0, double breite, double hoehe) {
    b.drawStyle = LinienStil::Durchgezogen;
    kasten_zeichnen(b, x0, y0 + 0.02 * hoehe, x0 + breite, y0 + 1.05 * hoehe, RGB(160, 255, 160));
    spielfeld_im_kasten(b, u.feldart.isText() ? u.feldart.toText() : QString(), x0, y0, breite, hoehe);
    b.fillStyle = FuellStil::Transparent;
    b.box(x0, y0 + 0.02 * hoehe, x0 + breite, y0 + 1.05 * hoehe, kSchwarz);
    for (const UebungsElement& e : u.elemente) element_kachel_zeichnen(b, e, x0, y0, breite, hoehe, false);
    b.drawStyle = LinienStil::Durchgezogen;
    skizze_merken(b, QRectF(b.nachPixel(x0, y0), b.nachPixel(x0 + breite, y0 + 1.05 * hoehe)).normalized());
}

Uebungsbereiche uebungsbereiche(const PictureBox& bild) {
    static const std::vector<UebungsZiel> ziele = [] {
        std::vector<UebungsZiel> z;
        for (const QString& s : uebung_ziel_schluessel())
            if (const auto ziel = uebung_ziel(s)) z.push_back(*ziel);
        return z;
    }();
    Uebungsbereiche b;
    const Form* fenster = nullptr;
    for (const QObject* o = bild.parent(); o && !fenster; o = o->parent()) fenster = qobject_cast<const Form*>(o);
    if (fenster) {
        const UebungsZiel hier{fenster->formName(), bild.objectName()};
        b.ganzesBild = std::find(ziele.begin(), ziele.end(), hier) != ziele.end();
    }
    const auto gemerkt = skizzen().find(&bild);
    if (gemerkt != skizzen().end() && gemerkt->second.loeschungen == bild.loeschungen()) b.skizzen = gemerkt->second.kaesten;
    return b;
}

namespace {

void elementZeichnen(PictureBox& b, bool druckziel, const QString& art, double x1, double y1, double x2, double y2,
                     const QString& text, const QString& farbe, int pass_nummer, int beschriften,
                     const std::vector<QRectF>& kacheln) {
    const double W = b.breite();
    const double H = b.hoehe();
    const double s = druckziel ? 1.5 : 1.0;
    const double x = W * x1;
    const double y = H * y1;

    if (art.contains(u"weg") || art == u"Sprint" || art == u"Dribbling") {
        wegZeichnen(b, W, H, s, art, x1, y1, x2, y2, pass_nummer, beschriften, kacheln);
    } else if (art == u"Fahne") {
        b.filledBox(x - 0.00025 * W, y - 0.02 * H, x + 0.00025 * W, y + 0.02 * H, RGB(150, 150, 0));
        b.filledBox(x - 0.003 * W, y - 0.03 * H, x + 0.0075 * W, y - 0.02 * H, RGB(255, 220, 0));
        b.filledBox(x, y - 0.025 * H, x + 0.0085 * W, y - 0.02 * H, RGB(255, 255, 0));
        b.filledBox(x - 0.003 * W, y - 0.02 * H, x - 0.003 * W, y + 0.015 * H, kWeiss);
    } else if (art == u"Stange") {
        b.filledBox(x - 0.01 * W, y - 0.02 * H, x - 0.01 * W, y + 0.02 * H, kRot);
        b.filledBox(x + 0.01 * W, y - 0.03 * H, x + 0.01 * W, y + 0.01 * H, kRot);
        b.line(x - 0.01 * W, y + 0.01 * H, x + 0.01 * W, y, kRot);
    } else if (art == u"Spieler" || art == u"Trainer") {
        const Farbsatz f = farbsatz(farbe);
        double l, o, r, u;
        b.fontBold = true;
        const QString buchstabe = art == u"Spieler" ? QStringLiteral("S") : QStringLiteral("T");
        const Kachelschrift k = spielerkachel(b, W, H, s, x, y, buchstabe, beschriften == 1, l, o, r, u);
        reliefkasten_zeichnen(b, l, o, r, u, f.kasten);
        b.foreColor = f.buchstabe;
        b.currentX = l + 0.008 * W;
        b.currentY = o;
        if (beschriften == 1) kachelschrift_an(b, k);
        b.foreColor = kSchwarz;
        b.fontBold = false;
    } else if (art == u"Hütchen") {
        for (int i = 1; i <= 5; ++i) {
            const QColor farbeStufe = i % 2 == 1 ? kOrange : (druckziel ? kRot : kWeiss);
            b.filledBox(x - 0.01 * W + (i - 1) * 0.002 * W, y + 0.015 * H - i * 0.008 * H,
                        x + 0.01 * W - (i - 1) * 0.002 * W, y + 0.015 * H - (i - 1) * 0.008 * H, farbeStufe);
        }
    } else if (art == u"Text") {
        if (beschriften == 1) textZeichnen(b, W, H, s, druckziel, x, y, text);
    } else if (art == u"Ball") {
        scheibe(b, x, y, 0.01 * W, kWeiss, kWeiss, kGrau);
        b.filledBox(x - 0.005 * W, y - 0.005 * H, x + 0.005 * W, y + 0.005 * H, kBallgrau);
    } else if (art == u"Markierung") {
        const Farbsatz f = farbsatz(farbe);
        scheibe(b, x, y, 0.0075 * W, f.kasten, f.ring, f.ring);
        b.filledBox(x - 0.005 * W, y - 0.005 * H, x + 0.005 * W, y + 0.005 * H, f.ring);
    } else if (art == u"Tor - klein") {
        torZeichnen(b, W, H, x, y, kTorKlein);
    } else if (art == u"Tor - gross") {
        torZeichnen(b, W, H, x, y, kTorGross);
    } else if (art == u"Tor - gross2") {
        torZeichnen(b, W, H, x, y, kTorGross2);
    }
}

// The tiles the exercise's players and coaches take in the picture, as element_zeichnen
// draws them.
std::vector<QRectF> spielerkacheln(PictureBox& b, bool druckziel, const std::vector<UebungsElement>& elemente,
                                   int beschriften) {
    const double W = b.breite();
    const double H = b.hoehe();
    const bool fett = b.fontBold;
    b.fontBold = true;
    std::vector<QRectF> kacheln;
    for (const UebungsElement& e : elemente) {
        const QString art = e.art();
        if (art != u"Spieler" && art != u"Trainer") continue;
        double l, o, r, u;
        spielerkachel(b, W, H, druckziel ? 1.5 : 1.0, W * e.x1(), H * e.y1(), art == u"Spieler" ? QStringLiteral("S") : QStringLiteral("T"),
                      beschriften == 1, l, o, r, u);
        kacheln.emplace_back(QPointF(l, o), QPointF(r, u));
    }
    b.fontBold = fett;
    return kacheln;
}

}  // namespace

void element_zeichnen(PictureBox& b, bool druckziel, const QString& art, double x1, double y1, double x2, double y2,
                      const QString& text, const QString& farbe, int pass_nummer, int beschriften) {
    elementZeichnen(b, druckziel, art, x1, y1, x2, y2, text, farbe, pass_nummer, beschriften, {});
}

void uebung_zeichnen(const QString& ziel, const QString& element_art, const QString& spielfeld, double x1,
                     double y1, double x2, double y2, const QString& text, const QString& farbe, int pass_nummer,
                     int beschriften) {
    PictureBox* bild = uebung_zielbild(ziel);
    if (!bild) return;
    if (spielfeld.isEmpty()) {
        element_zeichnen(*bild, ziel.contains(u"Plain"), element_art, x1, y1, x2, y2, text, farbe, pass_nummer,
                         beschriften);
        return;
    }
    spielfeld_zeichnen(*bild, spielfeld, ziel.contains(u"Plain") || ziel.contains(u"EBOOK"));
}

void uebung_darstellen(const QString& ziel, const QString& feldart, const std::vector<UebungsElement>& elemente,
                       int beschriften, bool vorbereiten) {
    PictureBox* bild = uebung_zielbild(ziel);
    if (!bild) return;
    if (vorbereiten) {
        bild->drawStyle = LinienStil::Durchgezogen;
        bild->clear();
    }
    uebung_zeichnen(ziel, {}, feldart, 0, 0, 0, 0, {}, {}, 0, beschriften);
    // The whole exercise is known here, so a pass's number can keep clear of the players'
    // and coaches' tiles, whichever order they come in.
    const bool druckziel = ziel.contains(u"Plain");
    const std::vector<QRectF> kacheln = spielerkacheln(*bild, druckziel, elemente, beschriften);
    // Drawn in three layers, each in the stored order: the runs, sprints and dribblings, then
    // the players, coaches, equipment and labels, then the passes with their numbers. So no
    // run runs over a tile's letter or a label, and no end mark, pole or flag lies over a
    // pass's number (which keeps clear of the tiles itself), whatever order the coach placed
    // them in. The passes keep their numbers from the stored order.
    enum class Lage { Weg, Pass, Oben };
    const auto lage = [](const QString& art) {
        if (art == u"Passweg") return Lage::Pass;
        if (art.contains(u"weg") || art == u"Sprint" || art == u"Dribbling") return Lage::Weg;
        return Lage::Oben;
    };
    for (const Lage schicht : {Lage::Weg, Lage::Oben, Lage::Pass}) {
        int pass = 0;
        for (const UebungsElement& e : elemente) {
            const QString art = e.art();
            if (art == u"Passweg") ++pass;
            if (lage(art) != schicht) continue;
            elementZeichnen(*bild, druckziel, art, e.x1(), e.y1(), e.x2(), e.y2(), e.text(), e.farbe(), pass,
                            beschriften, kacheln);
        }
    }
}

}  // namespace pwk
