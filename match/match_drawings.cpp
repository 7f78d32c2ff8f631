/*
 * Paints the match pictures onto a PictureBox whose coordinates are mostly fractions of its width
 * W and height H. Later shapes cover earlier ones, so the order of the calls decides what stays
 * visible: ground first, then boxes, then the text on them. The picker pictures clear, draw their
 * empty background and then put markers on it, while the line-up overview comes in two calls, the
 * field first because it clears the picture, then the cards. Line width and line style are state
 * of the picture, and the functions that change them put back width 1 or the solid style for
 * whatever is drawn next.
 */
#include "match/match_drawings.h"

#include "core/dateien/numbers.h"
#include "core/spiel/spielereignisse.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <cmath>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
const QColor kDunkelgrau = RGB(160, 160, 160);
const QColor kKante = RGB(80, 80, 80);
const QColor kKanteHell = RGB(200, 200, 255);

// The edges of a marker as a bevel: top and right light, bottom and left dark.
void fase(PictureBox& b, double x1, double y1, double x2, double y2) {
    b.line(x1, y1, x2, y1, kKanteHell);
    b.line(x2, y1, x2, y2, kKanteHell);
    b.line(x1, y2, x2, y2, kKante);
    b.line(x1, y1, x1, y2, kKante);
}

// The kind and score cells switch between two greys in the order they are drawn.
class Wechselton {
public:
    // Returns the present grey and flips for the next call, light first. A goal row takes two
    // tones and other rows take one: for the kinds Karten, Tor, Karten the cells come out light,
    // then dark and light, then dark.
    QColor naechster() {
        const QColor c = hell_ ? kHellgrau : kDunkelgrau;
        hell_ = !hell_;
        return c;
    }

private:
    bool hell_ = true;
};

// Cuts at the first blank only, so "A B C" gives "B C". A name without a blank comes back whole,
// and one whose only blank is at its end gives an empty text.
QString nachErstemLeerzeichen(const QString& name) {
    const qsizetype i = name.indexOf(u' ');
    return i < 0 ? name : name.mid(i + 1);
}

}  // namespace

// The comparison is exact, including upper and lower case, so an empty or differently written type
// falls through to black.
QColor spieltyp_farbe(const QString& spieltyp) {
    if (spieltyp == QLatin1String("Liga")) return RGB(0, 255, 0);
    if (spieltyp == QLatin1String("Pokal")) return RGB(255, 255, 0);
    if (spieltyp == QLatin1String("Freundschaft")) return RGB(255, 0, 0);
    return RGB(0, 0, 0);
}

// Draws the head, the strip with one cell per event, the line with the current kind and then up to
// ten rows. The game type's colour marks the current event both in the strip and in its row.
void ereignisliste_zeichnen(PictureBox& b, const QString& titel, const QString& spieltyp,
                            const std::vector<Spielereignis>& ereignisse, int aktuell) {
    const QColor typfarbe = spieltyp_farbe(spieltyp);
    const double W = b.breite();
    const double H = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    b.clear();
    // The title and type boxes end at 0.06 H and begin at 0.01 H, or higher, up to the
    // picture's top, where that leaves them lower than a line's letters at the picture's size
    // (the marks over capitals and the tails below the line) with the box's outline above and
    // below: on a small screen the letters' tops would lie on the outline.
    const double tinte = [&] {
        const double px = b.abbildung().proPixelY;
        return std::max(b.textHeight(), tiefste_tinte(b, false)) + 3 * px;
    }();
    // The smaller value moves the top up when the letters need more room, and 0 is the limit. With
    // H = 1000 the boxes end at 60: letters of 40 leave the top at 10, letters of 55 move it to 5,
    // letters of 80 would need -20 and get 0.
    const double kopfOben = std::max(0.0, std::min(0.01 * H, 0.06 * H - tinte));
    kasten_zeichnen(b, 0.05 * W, kopfOben, 0.65 * W, 0.06 * H, kHellgrau);
    zellentext_an(b, 0.06 * W, kopfOben, 0.645 * W, 0.06 * H, titel, kSchwarz, false);
    kasten_zeichnen(b, 0.75 * W, kopfOben, 0.95 * W, 0.06 * H, typfarbe);
    zellentext_an(b, 0.76 * W, kopfOben, 0.95 * W, 0.06 * H, spieltyp, b.foreColor, false);

    const int n = static_cast<int>(ereignisse.size());
    // Everything below needs at least one event: the cell width divides by n, and the clamp to
    // 1..n has no valid range when n is 0.
    if (n < 1) return;
    // Events are counted from 1 here as on the screen. There is no range check, so a caller has to
    // keep i within 1..n.
    const auto ereignis = [&](int i) -> const Spielereignis& { return ereignisse[static_cast<std::size_t>(i - 1)]; };

    const double c = 0.9 * W / n;
    for (int i = 1; i <= n; ++i) {
        // The strip brightens from left to right, as the grey is 90 + 100 i / n. With four events
        // the first cell gets 115 and the last 190, so the value stays within a colour channel for
        // any n.
        const int g = static_cast<int>(rundeVerhaeltnis(90LL * n + 100LL * i, n));
        const double links = 0.05 * W + (i - 1) * c;
        kasten_zeichnen(b, links, 0.06 * H, 0.05 * W + i * c, 0.14 * H, i == aktuell ? typfarbe : RGB(g, g, g));
        text_an(b, links + 0.01 * W, 0.07 * H, druckForm(i));
    }
    // A current number outside the list shows the kind of the first or the last event instead of
    // reading past the vector.
    const Spielereignis& jetzt = ereignis(std::clamp(aktuell, 1, n));
    kasten_zeichnen(b, 0.05 * W, 0.14 * H, 0.95 * W, 0.2 * H, kHellgrau);
    text_an(b, 0.06 * W, 0.15 * H, jetzt.art);

    // The rows start at event 1 until the current event passes the tenth, and from then on it
    // stands in the last row: 10 starts at 1, 11 starts at 2, 25 starts at 16.
    const int s = aktuell <= 10 ? 1 : aktuell - 9;
    // Ten rows of this height with a gap of 0.01 H before each end at about 0.956 H, which keeps
    // the last one inside the picture.
    const double h = 0.7 * H / 11;
    Wechselton ton;
    // The running score in minute order: a goal shows the score after it as the game went,
    // whatever place the goal was entered at.
    const std::vector<Spielstand> stand = laufender_spielstand(ereignisse);
    for (int r = 1; r <= 10; ++r) {
        const int i = s + r - 1;
        if (i > n) break;
        const Spielereignis& e = ereignis(i);
        const double oben = 0.22 * H + (r - 1) * h + r * 0.01 * H;
        const double unten = 0.22 * H + r * h + r * 0.01 * H;
        // The cells keep a twentieth of the row height free above and below, so the row's own
        // colour shows as a border around them.
        const double z1 = oben + 0.05 * h;
        const double z2 = unten - 0.05 * h;
        const double ty = z1 + 0.01 * H;
        const QColor zeile = i == aktuell ? typfarbe : kWeiss;
        kasten_zeichnen(b, 0.05 * W, oben, 0.95 * W, unten, zeile);
        kasten_zeichnen(b, 0.06 * W, z1, 0.12 * W, z2, kBlau);
        farbtext_an(b, 0.07 * W, ty, druckForm(i), kWeiss, false);
        kasten_zeichnen(b, 0.13 * W, z1, 0.30 * W, z2, zeile);
        text_an(b, 0.14 * W, ty, strForm(e.minute) + QStringLiteral(".Min"));
        kasten_zeichnen(b, 0.31 * W, z1, 0.42 * W, z2, ton.naechster());
        // The first three letters stand for the kind: "Karten" becomes "[Kar]", "Gegentor" becomes
        // "[Geg]".
        text_an(b, 0.32 * W, ty, u'[' + e.art.left(3) + u']');
        // The placeholder means that no player was entered, and the name cell then stays empty.
        // For cards the second entry follows in brackets, without its part up to the first blank.
        if (e.angabe[0] != kSpielerPlatzhalter) {
            const QString spieler = e.art == QLatin1String("Karten")
                                        ? e.angabe[0] + QStringLiteral(" (") + nachErstemLeerzeichen(e.angabe[1]) + u')'
                                        : e.angabe[0];
            // Up to the score cell, a long name ending in "…" rather than running under it.
            zeilentext_an(b, 0.44 * W, z1, 0.87 * W, z2, spieler, kSchwarz, false);
        }
        if (e.art == QLatin1String("Tor") || e.art == QLatin1String("Gegentor")) {
            // Read by the event's place in the list, not by its minute, so the scores must come
            // back in list order with one entry for each event.
            const Spielstand& st = stand[static_cast<std::size_t>(i - 1)];
            kasten_zeichnen(b, 0.88 * W, z1, 0.95 * W, z2, ton.naechster());
            text_an(b, 0.89 * W, ty, QStringLiteral("%1:%2").arg(st.tore).arg(st.gegentore));
        }
    }
}

// The position is the marker's centre in picture units, not a fraction as in feldbild_zeichnen.
// Clearing first removes the marker of the previous call.
void torbild_zeichnen(PictureBox& b, bool mitMarke, double px, double py) {
    b.clear();
    torrahmen_zeichnen(b);
    if (mitMarke) marke_zeichnen(b, px, py, 0.02 * b.breite(), 0.02 * b.hoehe(), kBlau);
}

// An x of 0 stands for a point that is not set. The connections are drawn before the markers, so
// the markers cover the line ends.
void feldbild_zeichnen(PictureBox& b, const std::array<double, 8>& punkte) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.clear();
    spielfeld_zeichnen(b);

    // Points 1 to 4: T, V1, V2, V3.
    const auto px = [&](int i) { return punkte[static_cast<std::size_t>(2 * (i - 1))]; };
    // The array holds x and y in turn: point 3, which is V2, has its x at index 4 and its y at
    // index 5.
    const auto py = [&](int i) { return punkte[static_cast<std::size_t>(2 * (i - 1) + 1)]; };
    b.drawStyle = LinienStil::Punkt;
    // Joins V3 to V2, V2 to V1 and V1 to T. A connection needs both of its points and none bridges
    // a gap: without V2 only V1 to T is left of the three.
    for (int i = 4; i >= 2; --i)
        if (px(i) > 0 && px(i - 1) > 0) b.line(px(i) * W, py(i) * H, px(i - 1) * W, py(i - 1) * H, kSchwarz);
    // The last stretch runs from T to the middle of the goal line, which spielfeld_zeichnen draws
    // at 0.1 H.
    if (px(1) > 0) b.line(px(1) * W, py(1) * H, 0.5 * W, 0.1 * H, kSchwarz);
    b.drawStyle = LinienStil::Durchgezogen;

    static const char* const kMarken[] = {"T", "V1", "V2", "V3"};
    for (int i = 1; i <= 4; ++i) {
        if (!(px(i) > 0 && py(i) > 0)) continue;
        const double x = px(i) * W, y = py(i) * H;
        // The label is placed at the marker's upper left corner, so its offsets in the next
        // statement must match the half-sizes given here.
        marke_zeichnen(b, x, y, 0.03 * W, 0.05 * H, i == 1 ? kRot : kBlau);
        farbtext_an(b, x - 0.03 * W, y - 0.05 * H, QString::fromLatin1(kMarken[i - 1]), kWeiss, false);
    }
}

void torrahmen_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.drawWidth = 3;
    b.box(0.1 * W, 0.2 * H, 0.9 * W, 0.8 * H, kSchwarz);
    // Drawn after the box and at the height of its lower edge, the white ground line covers the
    // black there and leaves only posts and crossbar.
    b.line(0.05 * W, 0.8 * H, 0.95 * W, 0.8 * H, kWeiss);
    b.drawWidth = 1;
}

void spielfeld_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.drawStyle = LinienStil::Durchgezogen;
    b.drawWidth = 1;
    b.line(0.05 * W, 0.1 * H, 0.95 * W, 0.1 * H, kWeiss);
    b.box(0.25 * W, 0.1 * H, 0.75 * W, 0.4 * H, kWeiss);
    b.box(0.4 * W, 0.1 * H, 0.6 * W, 0.2 * H, kWeiss);
    b.line(0.05 * W, 0.8 * H, 0.95 * W, 0.8 * H, kWeiss);
    // The box reaches down to 1.1 H, so its lower edge falls outside the picture and the touch
    // lines run off the bottom without an end.
    b.box(0.05 * W, 0.1 * H, 0.95 * W, 1.1 * H, kWeiss);
}

void marke_zeichnen(PictureBox& b, double x, double y, double a, double hb, const QColor& farbe) {
    // Style and width are set here because a caller may have drawn dotted or thick lines before,
    // which would otherwise show in the marker's edges.
    b.drawStyle = LinienStil::Durchgezogen;
    b.drawWidth = 1;
    b.filledBox(x - a, y - hb, x + a, y + hb, farbe);
    fase(b, x - a, y - hb, x + a, y + hb);
}

// The part up to the first blank goes before the length is cut, so it uses up none of the 10
// characters: "A Bcdefghijklm" becomes "Bcdefghijk".
QString kartenname(const QString& name) { return nachErstemLeerzeichen(name).left(10); }

void spielfeld_linien(PictureBox& b, double W, double H, const QColor& farbe, int breite) {
    b.drawWidth = breite;
    b.box(0.05 * W, 0.05 * H, 0.95 * W, 0.95 * H, farbe);
    b.box(0.3 * W, 0.05 * H, 0.7 * W, 0.2 * H, farbe);
    b.box(0.3 * W, 0.8 * H, 0.7 * W, 0.95 * H, farbe);
    b.line(0.05 * W, 0.5 * H, 0.95 * W, 0.5 * H, farbe);
    b.drawWidth = 1;
}

namespace {

// The pieces of the segment from a to b (one coordinate fixed) outside every area.
std::vector<std::pair<QPointF, QPointF>> ausserhalb(QPointF a, QPointF b, const std::vector<QRectF>& frei) {
    // Handles horizontal and vertical segments only. A segment whose ends differ in y is taken as
    // vertical at the x of a.
    const bool waagrecht = a.y() == b.y();
    const double fest = waagrecht ? a.y() : a.x();
    // Starts with the whole segment as one piece, its lower end first, so the order in which the
    // ends were given does not matter.
    std::vector<std::pair<double, double>> stuecke{{waagrecht ? std::min(a.x(), b.x()) : std::min(a.y(), b.y()),
                                                     waagrecht ? std::max(a.x(), b.x()) : std::max(a.y(), b.y())}};
    for (const QRectF& r0 : frei) {
        const QRectF r = r0.normalized();
        const double q1 = waagrecht ? r.top() : r.left(), q2 = waagrecht ? r.bottom() : r.right();
        // An area counts only if the line runs strictly inside it. A line exactly on an area's
        // edge is kept.
        if (fest <= q1 || fest >= q2) continue;
        const double von = waagrecht ? r.left() : r.top(), bis = waagrecht ? r.right() : r.bottom();
        std::vector<std::pair<double, double>> neu;
        for (const auto& [s1, s2] : stuecke) {
            // Each area cuts what the earlier ones left over. From 0 to 100, an area from 30 to 50
            // leaves 0 to 30 and 50 to 100, and a second one from 40 to 70 then leaves 0 to 30 and
            // 70 to 100. A fully covered piece adds nothing.
            if (bis <= s1 || von >= s2) {
                neu.emplace_back(s1, s2);
                continue;
            }
            if (von > s1) neu.emplace_back(s1, von);
            if (bis < s2) neu.emplace_back(bis, s2);
        }
        stuecke = std::move(neu);
    }
    std::vector<std::pair<QPointF, QPointF>> linien;
    for (const auto& [s1, s2] : stuecke)
        linien.emplace_back(waagrecht ? QPointF(s1, fest) : QPointF(fest, s1), waagrecht ? QPointF(s2, fest) : QPointF(fest, s2));
    return linien;
}

}  // namespace

void spielfeld_linien(PictureBox& b, double W, double H, const QColor& farbe, int breite, const std::vector<QRectF>& frei) {
    if (frei.empty()) {
        spielfeld_linien(b, W, H, farbe, breite);
        return;
    }
    b.drawWidth = breite;
    std::vector<std::pair<QPointF, QPointF>> seiten;
    // Boxes are broken up into their four sides because each side has to be cut on its own. The
    // positions must stay equal to those in the overload without areas.
    const auto kasten = [&](double x1, double y1, double x2, double y2) {
        seiten.emplace_back(QPointF(x1, y1), QPointF(x2, y1));
        seiten.emplace_back(QPointF(x2, y1), QPointF(x2, y2));
        seiten.emplace_back(QPointF(x1, y2), QPointF(x2, y2));
        seiten.emplace_back(QPointF(x1, y1), QPointF(x1, y2));
    };
    kasten(0.05 * W, 0.05 * H, 0.95 * W, 0.95 * H);
    kasten(0.3 * W, 0.05 * H, 0.7 * W, 0.2 * H);
    kasten(0.3 * W, 0.8 * H, 0.7 * W, 0.95 * H);
    seiten.emplace_back(QPointF(0.05 * W, 0.5 * H), QPointF(0.95 * W, 0.5 * H));
    for (const auto& [a, c] : seiten)
        for (const auto& [p, q] : ausserhalb(a, c, frei)) b.line(p.x(), p.y(), q.x(), q.y(), farbe);
    b.drawWidth = 1;
}

void uebersicht_feld_zeichnen(PictureBox& b) {
    b.fontName = QStringLiteral("Tahoma");
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    kasten_zeichnen(b, 0.05 * W, 0.05 * H, 0.95 * W, 0.95 * H, RGB(130, 255, 130));
}

void uebersicht_karten_zeichnen(PictureBox& b, const std::array<QString, kAufstellungGroesse>& aufstellung,
                                const std::vector<Taktikposition>& positionen, const std::vector<Spielernote>& noten) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.fontSize = 8;
    // Card k belongs to position k and name k. Positions beyond the line-up still get a card, with
    // an empty name.
    for (std::size_t k = 1; k <= positionen.size(); ++k) {
        const Taktikposition& p = positionen[k - 1];
        // Turns the tactic's fractions into the card's upper left corner: x = 0.5 and y = 0.5 give
        // 0.425 W and 0.5 H. An empty position counts as 0, 0, which puts its card partly beyond
        // the left edge.
        const double x0 = 0.95 * W * (p.leer ? 0 : p.x) - 0.05 * W;
        const double y0 = 0.9 * H * (p.leer ? 0 : p.y) + 0.05 * H;
        const QString name = k <= aufstellung.size() ? aufstellung[k - 1] : QString();
        kasten_zeichnen(b, x0, y0, x0 + 0.2 * W, y0 + 0.1 * H, kWeiss);
        text_an(b, x0 + 0.054 * W, y0, kartenname(name));
        kasten_zeichnen(b, x0, y0, x0 + 0.04 * W, y0 + 0.05 * H, kBlau);
        farbtext_an(b, x0, y0, druckForm(static_cast<double>(k)), kWeiss, false);
        kasten_zeichnen(b, x0, y0 + 0.05 * H, x0 + 0.2 * W, y0 + 0.1 * H, kHellgrau);
        // 0 means no grade and skips the grade boxes. If a player is listed more than once, the
        // last entry counts.
        int note = 0;
        if (!name.isEmpty())
            for (const Spielernote& s : noten)
                if (s.spieler == name) note = s.note;
        if (note == 0) continue;
        kasten_zeichnen(b, x0 + 0.02 * W, y0 + 0.05 * H, x0 + 0.12 * W, y0 + 0.1 * H, RGB(180, 180, 180));
        text_an(b, x0 + 0.03 * W, y0 + 0.05 * H, QStringLiteral("Note:"));
        kasten_zeichnen(b, x0 + 0.14 * W, y0 + 0.05 * H, x0 + 0.198 * W, y0 + 0.1 * H, RGB(255, 255, 0));
        text_an(b, x0 + 0.15 * W, y0 + 0.05 * H, QString::number(note));
    }
}

namespace {

// A bundle of one-unit lines between two points, moved by 1 to t W units in a direction,
// drawn as the one area it covers.
void markierung(PictureBox& b, double W, double H, QPointF von, QPointF nach, QPointF richtung, double t) {
    const QPointF a(von.x() * W, von.y() * H);
    const QPointF e(nach.x() * W, nach.y() * H);
    // The far edge is rounded down to whole units: t = 0.005 with W = 10100 gives 50, so the area
    // lies between 1 and 50 units beside the line from a to e.
    const double n = std::floor(t * W);
    b.filledPolygon({a + richtung, e + richtung, e + richtung * n, a + richtung * n}, kWeiss);
}

}  // namespace

void spielfeld_zeichnen(PictureBox& b, double W, double H, double band_oben, bool mit_band) {
    if (mit_band) kasten_zeichnen(b, 0, band_oben * H, 1.1 * W, 0.71 * H, RGB(130, 255, 130));
    b.filledPolygon({{0.3 * W + 1, 0.2 * H}, {0.9 * W, 0.2 * H}, {0.7 * W, 0.7 * H}, {0.1 * W + 1, 0.7 * H}},
                    RGB(80, 240, 80));
    // Stripes: one row a unit, its colour from a counter; rows of one rounded colour are
    // drawn as one area.
    const double s = 0.24 * W / (0.6 * H);
    double c = 0, a = 0, bb = 0;
    const int zeilen = static_cast<int>(std::floor(0.49 * H));
    int lauf_start = 1;
    QColor lauf_farbe;
    // Draws rows von to bis as one area, rows 3 to 5 reaching from 3 to 6 units below the top
    // edge. It reads lauf_farbe when called, so it has to run before that is replaced.
    const auto lauf_zeichnen = [&](int von, int bis) {
        const double y1 = 0.2 * H + von;
        const double y2 = 0.2 * H + bis + 1;
        b.filledPolygon({{0.32 * W - von * s, y1}, {0.88 * W - von * s, y1}, {0.88 * W - (bis + 1) * s, y2},
                         {0.32 * W - (bis + 1) * s, y2}},
                        lauf_farbe);
    };
    for (int r = 1; r <= zeilen; ++r) {
        // The counter grows by a half per row, so rows 1 to 100 are plain green. From row 101 red
        // and blue rise by 0.2 a row up to 140 at row 800, and from row 801 all three channels
        // fall, reaching 70, 243, 20 at row 1000.
        c += 0.5;
        double rot = 0, gruen = 255, blau = 0;
        if (c > 50) {
            a += 0.2;
            rot = a;
            gruen = 255 - bb;
            blau = a;
        }
        if (c > 400) {
            bb += 0.3;
            rot = 130 - bb;
            gruen = 255 - bb / 5;
            blau = 80 - bb;
        }
        // The exact comparison works because steps of 0.5 have no rounding error in a double. Row
        // 1000 keeps its colour, worked out above, and row 1001 starts again with plain green.
        if (c == 500) c = a = bb = 0;
        const QColor farbe = RGB(static_cast<int>(rundeGerade(rot)), static_cast<int>(rundeGerade(gruen)),
                                 static_cast<int>(rundeGerade(blau)));
        if (r == 1) {
            lauf_farbe = farbe;
        } else if (farbe != lauf_farbe) {
            lauf_zeichnen(lauf_start, r - 1);
            lauf_start = r;
            lauf_farbe = farbe;
        }
    }
    // The last run has no colour change after it that would draw it. In a picture too low for a
    // single row no colour was ever set, so nothing is drawn.
    if (zeilen >= 1) lauf_zeichnen(lauf_start, zeilen);

    // Directions in which the markings gain their thickness. The four outer lines grow towards the
    // inside of the pitch, which keeps them off its edge.
    const QPointF px(1, 0), mx(-1, 0), py(0, 1), my(0, -1), pxmy(1, -1);
    markierung(b, W, H, {0.31, 0.21}, {0.12, 0.69}, px, 0.005);
    markierung(b, W, H, {0.88, 0.21}, {0.68, 0.69}, mx, 0.005);
    markierung(b, W, H, {0.31, 0.21}, {0.88, 0.21}, py, 0.005);
    markierung(b, W, H, {0.125, 0.69}, {0.68, 0.69}, my, 0.005);
    markierung(b, W, H, {0.22, 0.44}, {0.78, 0.44}, my, 0.005);
    markierung(b, W, H, {0.25, 0.69}, {0.29, 0.59}, pxmy, 0.005);
    markierung(b, W, H, {0.55, 0.69}, {0.59, 0.59}, pxmy, 0.005);
    markierung(b, W, H, {0.295, 0.59}, {0.595, 0.59}, my, 0.0025);
    markierung(b, W, H, {0.43, 0.21}, {0.39, 0.30}, px, 0.0025);
    markierung(b, W, H, {0.75, 0.21}, {0.71, 0.30}, px, 0.0025);
    markierung(b, W, H, {0.39, 0.30}, {0.71, 0.30}, my, 0.0025);
}

void kartensymbol_zeichnen(PictureBox& b, int art, const QRectF& vorn) {
    if (art == 3) {
        // The red card is drawn first so that the yellow one covers part of it.
        const QRectF hinten = vorn.translated(0.25 * vorn.width(), -0.25 * vorn.height());
        kasten_zeichnen(b, hinten.left(), hinten.top(), hinten.right(), hinten.bottom(), RGB(255, 0, 0));
    }
    if (art == 1 || art == 3) kasten_zeichnen(b, vorn.left(), vorn.top(), vorn.right(), vorn.bottom(), RGB(255, 255, 0));
    if (art == 2) kasten_zeichnen(b, vorn.left(), vorn.top(), vorn.right(), vorn.bottom(), RGB(255, 0, 0));
}

void kartenmarke_zeichnen(PictureBox& b, int art, double x1, double y1, double x2, double y2) {
    if (art < 1 || art > 3) return;
    // Yellow-red takes a quarter of a card more each way.
    const double teile = art == 3 ? 1.25 : 1.0;
    // The height is limited by the area's height and by its width at three to four, and an area
    // with swapped corners gives 0 instead of a negative size. For yellow-red in 100 by 100 the
    // card is 80 high and 60 wide.
    const double hoehe = std::max(0.0, std::min((y2 - y1) / teile, (x2 - x1) / teile / 0.75));
    const double breite = 0.75 * hoehe;
    const double links = (x1 + x2 - teile * breite) / 2;
    // Centres the pair and then moves the front card down by the part that sticks out above it. In
    // the 100 by 100 example it starts at 12.5, 20 and the red one at 27.5, 0, so together they
    // fill the full height.
    const double oben = (y1 + y2 - teile * hoehe) / 2 + (teile - 1) * hoehe;
    kartensymbol_zeichnen(b, art, QRectF(links, oben, breite, hoehe));
}

}  // namespace pwk
