// The layout rules over a picture's display list, shared by the layout check of the views
// and pages and by the check of what the printouts draw onto paper (see layout_regeln.h).
#include "app/tests/layout_regeln.h"

#include "app/tests/kontrast.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/picture_drawing.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/tests/text_tinte.h"

#include <QFile>
#include <QLineF>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace pwk::test {

// Open findings: views and pages not mended yet, each with the most findings of a rule any
// screen size and variant shows (the report names them one by one). These are being mended:
// text placed for the real font, the one cell rule, lists that continue. A count may only go
// down; a view and rule off this list must show none.
namespace {
struct Offen {
    const char* ansicht;
    char regel;
    int anzahl;
};
// A vector, so that the list may be empty once every finding is mended.
const std::vector<Offen> kOffeneBefunde = {
#include "app/tests/layout_offene_befunde.inc"
};
}  // namespace

int offeneBefunde(const QString& ansicht, char regel) {
    for (const Offen& o : kOffeneBefunde)
        if (o.regel == regel && ansicht == QString::fromUtf8(o.ansicht)) return o.anzahl;
    return 0;
}

namespace {

// Overlaps drawn on purpose: (view, text), and why. A text listed here is left out of (b).
struct Gewollt {
    const char* ansicht;  // prefix of the view's name
    const char* text;
    const char* grund;
};
constexpr Gewollt kGewollt[] = {
    {"Seite Mannschaftsstatistik", "Statistik: ", "the title badges are drawn over the page's title line"},
    {"Seite spiele", "Ligaspiel:", "the title badges are drawn over the heading, which they repeat"},
    {"Seite wiefielen", "Wie fielen die Tore?", "the title over its grey shadow"},
    {"Seite wasvorlagen", "Vorlagenstatistik", "the title over its grey shadow"},
};

// Texts that rules (d) to (h) pass over by design: (view, text, rule), and why.
struct GewolltRegel {
    const char* ansicht;  // prefix of the view's name
    const char* text;  // empty: every text of the view
    char regel;
    const char* grund;
};
const std::vector<GewolltRegel> kGewolltRegeln = {
    {"Seite spiele", "Ligaspiel", 'e', "the small first title badge and the large second one, whose long title is made smaller, are two badges of their own sizes, not a row of a table"},
};

double px(double v) { return std::round(v * 10) / 10; }
QString rechteck(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(px(r.left())).arg(px(r.top())).arg(px(r.width())).arg(px(r.height()));
}

// Whether r lies within m; unlike QRectF::contains also for a line or box of no width or
// height.
bool innerhalb(const QRectF& r, const QRectF& m) {
    return r.left() >= m.left() && r.right() <= m.right() && r.top() >= m.top() && r.bottom() <= m.bottom();
}

// An exercise drawing, a picture the exercise renderer draws into or a sketch drawn into a
// page: its player tiles, pass numbers and labels stand where the coach put them, across the
// pitch's markings and the paths, and the markings and paths run on under them by design. So
// for a text within a drawing a line or an outline within the same drawing is no finding of
// (d), and a text's box for (a) is only a filled box that holds its ink within a pixel (a tile
// or label box), not a marking's outline or a pole's sliver. Nor do its texts form columns or
// rows (e): a tile's letter and a label at one height stand there by the coach's hand, not as
// a table's row. Texts over texts, a box drawn over a text, and lines from outside the
// drawing still count.
class Zeichnungen {
public:
    explicit Zeichnungen(const PictureBox& bild) : bereiche_(uebungsbereiche(bild)) {}
    // The drawing whose area holds r (pixels, within one), if any.
    std::optional<QRectF> um(const QRectF& r) const {
        if (bereiche_.ganzesBild) return QRectF(QPointF(-1e9, -1e9), QPointF(1e9, 1e9));
        for (const QRectF& k : bereiche_.skizzen)
            if (innerhalb(r, k.adjusted(-1, -1, 1, 1))) return k;
        return std::nullopt;
    }

private:
    Uebungsbereiche bereiche_;
};

bool gewollt(const QString& ansicht, const QString& text) {
    for (const Gewollt& g : kGewollt)
        if (*g.text && ansicht.startsWith(QString::fromUtf8(g.ansicht)) && text == QString::fromUtf8(g.text)) return true;
    return false;
}

bool gewollt(const QString& ansicht, const QString& text, char regel) {
    for (const GewolltRegel& g : kGewolltRegeln)
        if (g.regel == regel && ansicht.startsWith(QString::fromUtf8(g.ansicht)) &&
            (!*g.text || text == QString::fromUtf8(g.text)))
            return true;
    return false;
}

// The least size of a view's or page's title: the badges' large titles are set at 13 pt, the
// heading bands' at 14, while the lists and tables are set at most at 11.
constexpr double kTitelGroesse = 13;

// How far a text's shadow may lie from it, in pixels: 3, or on a wide picture what the title
// badges draw, 0.004 of the page's width unit across (a page drawn over a whole preview
// picture has a large one), with room to spare.
double schattenAbstand(const PictureBox& bild) { return std::max(3.0, 0.005 * bild.innenPixel().width()); }

// The part of the segment from a to b that lies in r, if any (Liang-Barsky). Strictly: only a
// part of some length inside r's edges, not one that only touches them.
std::optional<std::pair<QPointF, QPointF>> abschnittIn(QPointF a, QPointF b, const QRectF& r, bool streng = false) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0 || (streng && q[i] == 0)) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1 || (streng && t0 == t1)) return std::nullopt;
    }
    return std::pair{a + t0 * (b - a), a + t1 * (b - a)};
}

// Whether the segment from a to b runs through the inside of r (one pixel in from its edges).
bool durchInneres(QPointF a, QPointF b, const QRectF& r) {
    const QRectF innen = r.adjusted(1, 1, -1, -1);
    if (innen.width() <= 0 || innen.height() <= 0) return false;
    return abschnittIn(a, b, innen, true).has_value();
}

// A text's ink as its letters lie, the blanks a printed number carries before and after it
// left out: the ink box of the whole text begins at its starting point where it begins with a
// blank, which would put a number set right at its box's edge against it.
QRectF tinteOhneRandblanks(const ZeichenBefehl& b) {
    const qsizetype vorn = b.text.size() - QStringView(b.text).trimmed().size() == 0
                               ? 0
                               : b.text.indexOf(QStringView(b.text).trimmed());
    if (vorn <= 0 && !b.text.endsWith(u' ')) return test::textTinte(b);
    const QFont f = zeichenSchrift(b.schrift, b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen);
    const QFontMetricsF m = schriftMetrik(f);
    const QString kern = b.text.trimmed();
    if (kern.isEmpty()) return {};
    const QPointF pos = b.skala.nachPixel(b.p1.x(), b.p1.y());
    const double blanks = vorn > 0 ? m.horizontalAdvance(b.text.left(vorn)) : 0.0;
    return m.tightBoundingRect(kern).translated(pos.x() + blanks, pos.y() + m.ascent() + oberlaengenUeberstand(f));
}

struct TextEintrag {
    QRectF ink;
    QPointF start;
    const ZeichenBefehl* b;
    std::size_t nr;  // place in the display list
    std::optional<QRectF> zeichnung;  // the exercise drawing it stands in
};

// The middle step between the tops of a column's texts, given top to bottom; none without a
// step (texts drawn at one height, a shadow or a text drawn twice, set no pitch).
std::optional<double> mittlerer_schritt(const std::vector<const TextEintrag*>& vonOben) {
    std::vector<double> schritte;
    for (std::size_t i = 1; i < vonOben.size(); ++i) {
        const double d = vonOben[i]->ink.top() - vonOben[i - 1]->ink.top();
        if (d > 0.5) schritte.push_back(d);
    }
    if (schritte.empty()) return std::nullopt;
    const auto mitte = schritte.begin() + static_cast<std::ptrdiff_t>(schritte.size() / 2);
    std::nth_element(schritte.begin(), mitte, schritte.end());
    return *mitte;
}

void vonObenOrdnen(std::vector<const TextEintrag*>& texte) {
    std::sort(texte.begin(), texte.end(),
              [](const TextEintrag* a, const TextEintrag* c) { return a->ink.top() < c->ink.top(); });
}

// The texts of a one-column list in the blocks they stand in: a list runs down its rows at
// about one pitch, so a gap of more than three times the middle step ends one block and
// starts another (headings far above a list at its margin). Empty rows leave gaps of one or
// two pitches, which stay inside the block.
std::vector<std::vector<const TextEintrag*>> bloecke(std::vector<const TextEintrag*> liste) {
    vonObenOrdnen(liste);
    const std::optional<double> schritt = mittlerer_schritt(liste);
    std::vector<std::vector<const TextEintrag*>> ergebnis(1);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0 && schritt && liste[i]->ink.top() - liste[i - 1]->ink.top() > 3 * *schritt) ergebnis.emplace_back();
        ergebnis.back().push_back(liste[i]);
    }
    return ergebnis;
}

// Rule (e)'s columns, table by table. A column of a table runs through the rows of that one
// table, whose lines line up in its other columns too. Two texts at one left edge that both
// share their lines with texts of other columns, but at no edge both lines hold, stand in rows
// of two tables that meet at that edge by chance (a match day's results over a league table's
// heading row, a chart's axis labels under the table's figures): they are not one column. A
// text alone on its line (an entry of a one-column list, a row whose other cells are empty, a
// caption) counts with the texts of its edge in every table it stands in or next to; those
// apart from every table form blocks of their own. The texts of each column stay in the order
// they were drawn.
using Spalten = std::vector<std::pair<long, std::vector<const TextEintrag*>>>;
Spalten spalten_je_tabelle(const std::map<long, std::vector<const TextEintrag*>>& spalten,
                           const std::vector<TextEintrag>& texte) {
    const auto kante = [](const TextEintrag* t) { return std::lround(t->start.x()); };
    // The other left edges on each text's line: of the texts whose ink shares some of its height.
    std::map<const TextEintrag*, std::set<long>> zeilenkanten;
    std::vector<const TextEintrag*> vonOben;
    for (const TextEintrag& t : texte) vonOben.push_back(&t);
    std::sort(vonOben.begin(), vonOben.end(),
              [](const TextEintrag* a, const TextEintrag* c) { return a->ink.top() < c->ink.top(); });
    for (std::size_t i = 0; i < vonOben.size(); ++i) {
        for (std::size_t j = i + 1; j < vonOben.size() && vonOben[j]->ink.top() < vonOben[i]->ink.bottom(); ++j) {
            if (kante(vonOben[i]) == kante(vonOben[j])) continue;
            zeilenkanten[vonOben[i]].insert(kante(vonOben[j]));
            zeilenkanten[vonOben[j]].insert(kante(vonOben[i]));
        }
    }
    const auto fluchten = [&](const TextEintrag* a, const TextEintrag* c) {
        const auto ka = zeilenkanten.find(a), kc = zeilenkanten.find(c);
        return std::any_of(ka->second.begin(), ka->second.end(), [&](long k) { return kc->second.count(k) > 0; });
    };
    Spalten ergebnis;
    for (const auto& [lage, glieder] : spalten) {
        std::vector<const TextEintrag*> allein;
        std::vector<std::vector<const TextEintrag*>> tabellen;
        for (const TextEintrag* t : glieder) {
            if (!zeilenkanten.count(t)) {
                allein.push_back(t);
                continue;
            }
            // The tables with a row that lines up with this one at another edge become one.
            std::vector<const TextEintrag*> vereint{t};
            std::vector<std::vector<const TextEintrag*>> rest;
            for (auto& tabelle : tabellen) {
                if (std::any_of(tabelle.begin(), tabelle.end(), [&](const TextEintrag* o) { return fluchten(t, o); }))
                    vereint.insert(vereint.end(), tabelle.begin(), tabelle.end());
                else
                    rest.push_back(std::move(tabelle));
            }
            rest.push_back(std::move(vereint));
            tabellen = std::move(rest);
        }
        // The edge as a variable of its own: a lambda may not take a structured binding with
        // every compiler.
        const long randLage = lage;
        const auto aufnehmen = [&ergebnis, randLage](std::vector<const TextEintrag*> spalte) {
            std::sort(spalte.begin(), spalte.end(),
                      [](const TextEintrag* a, const TextEintrag* c) { return a->nr < c->nr; });
            ergebnis.emplace_back(randLage, std::move(spalte));
        };
        // A text alone on its line belongs to each table it stands in or right next to: within
        // half as much again as the table's pitch from its rows, the texts it takes in counted
        // as rows too (a row whose other cells are empty, a caption right over the table).
        std::vector<bool> genommen(allein.size(), false);
        for (auto& tabelle : tabellen) {
            vonObenOrdnen(tabelle);
            const double reichweite =
                1.5 * mittlerer_schritt(tabelle).value_or(1.5 * tabelle.front()->ink.height());
            double oben = tabelle.front()->ink.top(), unten = tabelle.back()->ink.top();
            std::vector<bool> hier(allein.size(), false);
            for (bool weiter = true; weiter;) {
                weiter = false;
                for (std::size_t i = 0; i < allein.size(); ++i) {
                    const double y = allein[i]->ink.top();
                    if (hier[i] || y < oben - reichweite || y > unten + reichweite) continue;
                    hier[i] = genommen[i] = weiter = true;
                    tabelle.push_back(allein[i]);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
            aufnehmen(std::move(tabelle));
        }
        // The rest: a one-column list, or what stands apart from every table at this edge.
        std::vector<const TextEintrag*> uebrig;
        for (std::size_t i = 0; i < allein.size(); ++i)
            if (!genommen[i]) uebrig.push_back(allein[i]);
        if (!uebrig.empty())
            for (auto& block : bloecke(std::move(uebrig))) aufnehmen(std::move(block));
    }
    return ergebnis;
}

// Rules (d) to (h) over one picture's texts. A line or box edge drawn before a text counts
// for (d) only where it still shows: a filled box drawn between them hides it.
void regelnPruefen(const QString& ansicht, const PictureBox& bild, bool seite, bool papier,
                   const std::vector<TextEintrag>& texte, std::vector<Befund>& befunde) {
    const auto& liste = bild.anzeigeliste();
    const auto pixel = [](const ZeichenBefehl& b, QPointF p) { return b.skala.nachPixel(p.x(), p.y()); };
    const auto melden = [&](const TextEintrag& t, char regel, const QString& was) {
        if (!gewollt(ansicht, t.b->text, regel)) befunde.push_back({ansicht, t.b->text, was, regel});
    };
    // Whether the stretch of the line from a to b (drawn as command i) that crosses the ink
    // is hidden before the text comes: a filled box drawn after the line and before the text
    // lies over all of it, so none of it shows through the letters.
    const auto verdecktVorDemText = [&](std::size_t i, QPointF a, QPointF b, const TextEintrag& t) {
        const auto stueck = abschnittIn(a, b, t.ink);
        if (!stueck) return false;
        for (std::size_t j = i + 1; j < t.nr && j < liste.size(); ++j) {
            const ZeichenBefehl& k = liste[j];
            if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt) continue;
            const QRectF f = QRectF(pixel(k, k.p1), pixel(k, k.p2)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
            if (f.contains(stueck->first) && f.contains(stueck->second)) return true;
        }
        return false;
    };
    // (j): the nearest line or box edge that runs alongside a text's ink (not through it, which
    // is (d)) closer than a quarter of the ink's height: letters touching a rule, a bar's top
    // edge over cap tops and umlaut dots, a name against a column rule. Only straight edges
    // across or down count, and only where they still show when the text is drawn.
    const auto naheKante = [&](const TextEintrag& t) -> std::optional<QString> {
        const QRectF ink = tinteOhneRandblanks(*t.b);
        if (ink.isEmpty()) return std::nullopt;
        const double viertel = 0.25 * ink.height();
        const QRectF zone = ink.adjusted(-viertel, -viertel, viertel, viertel);
        const auto pruefen = [&](std::size_t i, QPointF a, QPointF c) -> std::optional<QString> {
            const bool quer = std::abs(a.y() - c.y()) < 0.5, hoch = std::abs(a.x() - c.x()) < 0.5;
            if (!quer && !hoch) return std::nullopt;
            if (!abschnittIn(a, c, zone, true)) return std::nullopt;
            double abstand = 0;
            if (quer) {
                const double y = a.y();
                const double ueber = std::min(std::max(a.x(), c.x()), ink.right()) - std::max(std::min(a.x(), c.x()), ink.left());
                if (ueber <= 1) return std::nullopt;
                if (y < ink.top() + 1) abstand = ink.top() - y;
                else if (y > ink.bottom() - 1) abstand = y - ink.bottom();
                else return std::nullopt;  // through the ink: (d)
            } else {
                const double x = a.x();
                const double ueber = std::min(std::max(a.y(), c.y()), ink.bottom()) - std::max(std::min(a.y(), c.y()), ink.top());
                if (ueber <= 1) return std::nullopt;
                if (x < ink.left() + 1) abstand = ink.left() - x;
                else if (x > ink.right() - 1) abstand = x - ink.right();
                else return std::nullopt;
            }
            if (abstand >= viertel) return std::nullopt;
            // Hidden by a filled box drawn after it and before the text.
            if (i < t.nr) {
                const auto stueck = abschnittIn(a, c, zone);
                for (std::size_t j = i + 1; stueck && j < t.nr && j < liste.size(); ++j) {
                    const ZeichenBefehl& k = liste[j];
                    if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt) continue;
                    const QRectF f = QRectF(pixel(k, k.p1), pixel(k, k.p2)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
                    if (f.contains(stueck->first) && f.contains(stueck->second)) return std::nullopt;
                }
            }
            return QStringLiteral("%1 px an der Kante %2 (ein Viertel der Höhe: %3 px): %4")
                .arg(px(abstand))
                .arg(rechteck(QRectF(a, c).normalized()))
                .arg(px(viertel))
                .arg(rechteck(ink));
        };
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const ZeichenBefehl& b = liste[i];
            if (b.art != ZeichenBefehl::Art::Linie && b.art != ZeichenBefehl::Art::Rechteck) continue;
            if (b.linienStil == LinienStil::Unsichtbar && !b.gefuellt) continue;
            const QPointF a = pixel(b, b.p1), c = pixel(b, b.p2);
            const QRectF r = QRectF(a, c).normalized();
            if (!r.adjusted(-viertel - 1, -viertel - 1, viertel + 1, viertel + 1).intersects(ink)) continue;
            if (b.art == ZeichenBefehl::Art::Linie) {
                if (auto n = pruefen(i, a, c)) return n;
                continue;
            }
            // A box the text's ink does not reach is drawn around or beside it; a filled box
            // drawn over the text is (d).
            if (b.gefuellt && i > t.nr && r.intersects(ink)) continue;
            const QPointF ecken[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            for (int k = 0; k < 4; ++k)
                if (auto n = pruefen(i, ecken[k], ecken[(k + 1) % 4])) return n;
        }
        return std::nullopt;
    };
    // (d) and (h): lines and boxes against each text.
    for (const TextEintrag& t : texte) {
        const QRectF& ink = t.ink;
        // A line or box of the exercise drawing the text stands in.
        const auto inDerZeichnung = [&](const QRectF& r) {
            return t.zeichnung && innerhalb(r, t.zeichnung->adjusted(-1, -1, 1, 1));
        };
        bool gekreuzt = false;
        QColor grund = bild.picture().isNull() ? bild.backColor() : QColor();
        for (std::size_t i = 0; i < liste.size() && !gekreuzt; ++i) {
            const ZeichenBefehl& b = liste[i];
            if (b.art == ZeichenBefehl::Art::Bild && i < t.nr) {
                const QRectF r = QRectF(pixel(b, b.p1), pixel(b, b.p2)).normalized();
                if (r.contains(ink.center())) grund = QColor();  // on a picture: unknown
                continue;
            }
            if (b.art != ZeichenBefehl::Art::Linie && b.art != ZeichenBefehl::Art::Rechteck) continue;
            if (b.linienStil == LinienStil::Unsichtbar && !b.gefuellt) continue;
            const QPointF a = pixel(b, b.p1), c = pixel(b, b.p2);
            const QRectF r = QRectF(a, c).normalized();
            if (!r.adjusted(-1, -1, 1, 1).intersects(ink)) continue;
            if (b.art == ZeichenBefehl::Art::Linie) {
                if (!inDerZeichnung(r) && durchInneres(a, c, ink) && !(i < t.nr && verdecktVorDemText(i, a, c, t))) {
                    melden(t, 'd', QStringLiteral("Linie %1 durch die Schrift %2").arg(rechteck(r), rechteck(ink)));
                    gekreuzt = true;
                }
                continue;
            }
            if (b.gefuellt && i > t.nr && r.intersects(ink.adjusted(1, 1, -1, -1))) {
                melden(t, 'd', QStringLiteral("verdeckt vom Kasten %1: %2").arg(rechteck(r), rechteck(ink)));
                gekreuzt = true;
                continue;
            }
            const QPointF ecken[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            for (int k = 0; k < 4 && !gekreuzt && !inDerZeichnung(r); ++k) {
                if (durchInneres(ecken[k], ecken[(k + 1) % 4], ink) &&
                    !(i < t.nr && verdecktVorDemText(i, ecken[k], ecken[(k + 1) % 4], t))) {
                    melden(t, 'd', QStringLiteral("Kastenrand %1 durch die Schrift %2").arg(rechteck(r), rechteck(ink)));
                    gekreuzt = true;
                }
            }
            if (b.gefuellt && i < t.nr && r.contains(ink.center())) grund = b.fuellFarbe;
        }
        // Lettering with its shadow: the same text a shadow's offset off, the paler one meant
        // to be pale.
        const bool schatten = std::any_of(texte.begin(), texte.end(), [&](const TextEintrag& o) {
            return &o != &t && o.b->text == t.b->text && QLineF(o.start, t.start).length() <= schattenAbstand(bild) &&
                   leuchtdichte(o.b->farbe) < leuchtdichte(t.b->farbe);
        });
        if (!schatten && grund.isValid() && t.b->farbe.isValid() && kontrast(t.b->farbe, grund) < 3.0) {
            melden(t, 'h', QStringLiteral("Kontrast %1:1 (%2 auf %3)")
                               .arg(std::round(kontrast(t.b->farbe, grund) * 10) / 10)
                               .arg(t.b->farbe.name(), grund.name()));
        }
        // (f): counted in letters and digits, so that "Q. …" or "1. F…" are found too.
        const QString kern = t.b->text.trimmed();
        if (kern.endsWith(u'…') &&
            std::count_if(kern.begin(), kern.end() - 1, [](QChar c) { return c.isLetterOrNumber(); }) < 4)
            melden(t, 'f', QStringLiteral("auf weniger als vier Buchstaben gekürzt"));
        // (j): a line or box edge alongside the ink, closer than a quarter of its height.
        if (papier && !t.zeichnung) {
            if (auto n = naheKante(t)) melden(t, 'j', *n);
        }
    }
    // (k): a name cut with "…" where the same picture prints it whole.
    for (const TextEintrag& t : texte) {
        const QString kern = t.b->text.trimmed();
        if (!kern.endsWith(u'…')) continue;
        const QString stamm = kern.chopped(1).trimmed();
        if (stamm.size() < 4) continue;
        for (const TextEintrag& o : texte) {
            const QString ganz = o.b->text.trimmed();
            if (&o == &t || ganz.endsWith(u'…')) continue;
            const qsizetype lage = ganz.indexOf(stamm);
            if (lage < 0 || lage + stamm.size() >= ganz.size()) continue;
            melden(t, 'k', QStringLiteral("gekürzt, ganz gedruckt in „%1“").arg(ganz));
            break;
        }
    }
    // (e): columns by their left edge, rows by their middle. By design the heading band
    // spells its strip word one letter a segment, in bold Courier New: those letters belong
    // to the band, not to a column or row of what the view shows under it.
    const auto streifenbuchstabe = [](const TextEintrag& t) {
        return t.b->text.size() == 1 && t.b->fett && t.b->schrift.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0;
    };
    // By design, too, a view's or page's title (the heading band's title, a title badge's
    // large title, a title strip's heading: bold, at 13 pt or more, a size no list or table
    // of the program is set at) stands at the left edge of the list it heads: it is a title
    // over the column, not an entry of it, so the column below it is measured without it.
    // Only a title counts that stands above every entry of its column, with nothing over it
    // but its heading's bold labels (the strip's "Kurzinfo - Mannschaften" over the team's
    // name); a large text among or under the entries is still an entry.
    std::map<long, std::vector<const TextEintrag*>> linkeKanten;
    for (const TextEintrag& t : texte) linkeKanten[std::lround(t.start.x())].push_back(&t);
    const auto titel = [&](const TextEintrag& t) {
        if (!t.b->fett || t.b->schriftGroesse < kTitelGroesse) return false;
        const auto& spalte = linkeKanten[std::lround(t.start.x())];
        return std::all_of(spalte.begin(), spalte.end(), [&](const TextEintrag* o) {
            return o == &t || t.ink.bottom() <= o->ink.top() + 1 || (o->b->fett && o->ink.bottom() <= t.ink.top() + 1);
        });
    };
    // Nor is a column's head in a heading tab or band of its own one of its entries: a bold
    // text in a filled box that holds no other text of its column, above all of them and set
    // off from the first by more than half as much again as they stand from one another, may
    // be set larger than the entries under it (the bench's heading tab over the pitch's tiles).
    // A larger entry in a cell of its own at the top (the own team's) follows at the rows'
    // pitch and is still an entry; the head still counts in its row.
    const auto kopf = [&](const TextEintrag& t) {
        if (!t.b->fett) return false;
        std::vector<const TextEintrag*> darunter;
        for (const TextEintrag* o : linkeKanten[std::lround(t.start.x())]) {
            if (o == &t) continue;
            if (t.ink.bottom() > o->ink.top() + 1 || o->b->schriftGroesse >= t.b->schriftGroesse) return false;
            darunter.push_back(o);
        }
        if (darunter.size() < 2) return false;
        std::sort(darunter.begin(), darunter.end(),
                  [](const TextEintrag* a, const TextEintrag* c) { return a->start.y() < c->start.y(); });
        double schritt = 0;
        for (std::size_t i = 1; i < darunter.size(); ++i)
            schritt = std::max(schritt, darunter[i]->start.y() - darunter[i - 1]->start.y());
        if (darunter.front()->start.y() - t.start.y() <= 1.5 * schritt) return false;
        // The innermost filled box drawn before it that holds its ink's middle.
        std::optional<QRectF> kasten;
        for (std::size_t i = 0; i < t.nr && i < liste.size(); ++i) {
            const ZeichenBefehl& k = liste[i];
            if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt) continue;
            const QRectF r = QRectF(pixel(k, k.p1), pixel(k, k.p2)).normalized();
            if (r.contains(t.ink.center()) && (!kasten || r.width() * r.height() <= kasten->width() * kasten->height()))
                kasten = r;
        }
        return kasten && std::none_of(darunter.begin(), darunter.end(),
                                      [&](const TextEintrag* o) { return kasten->contains(o->ink.center()); });
    };
    std::map<long, std::vector<const TextEintrag*>> spalten, zeilen;
    for (const TextEintrag& t : texte) {
        if (t.zeichnung || streifenbuchstabe(t) || titel(t)) continue;
        if (!kopf(t)) spalten[std::lround(t.start.x())].push_back(&t);
        const QPointF o = pixel(*t.b, t.b->p1), u = pixel(*t.b, t.b->p2);
        zeilen[std::lround((o.y() + u.y()) / 2)].push_back(&t);
    }
    const auto tabellenspalten = spalten_je_tabelle(spalten, texte);
    // One finding at most per edge: a text alone on its line stands in each of the edge's
    // tables and is counted once.
    const auto gruppe = [&](const auto& g, const char* art) {
        std::optional<long> gemeldet;
        for (const auto& [lage, glieder] : g) {
            if (glieder.size() < 3 || gemeldet == lage) continue;
            std::map<double, int> groessen;
            for (const TextEintrag* t : glieder) ++groessen[t->b->schriftGroesse];
            if (groessen.size() < 2) continue;
            QStringList g2;
            for (const auto& [pt, n] : groessen) g2 << QStringLiteral("%1 pt x%2").arg(pt).arg(n);
            gemeldet = lage;
            melden(*glieder.front(), 'e', QStringLiteral("%1 %2 in mehreren Größen: %3").arg(QString::fromLatin1(art)).arg(lage).arg(g2.join(u", ")));
        }
    };
    gruppe(tabellenspalten, "Spalte");
    gruppe(zeilen, "Zeile");
    // (g)
    if (seite) {
        if (const auto spanne = inhaltsSpanne(bild)) {
            if (auto b = seitenbreitePruefen(ansicht, spanne->left() * kTwipsProPixel, spanne->right() * kTwipsProPixel,
                                             spanne->bottom() * kTwipsProPixel))
                befunde.push_back(std::move(*b));
        }
    }
}

// (i): a box's outline whose edge runs under a filled box or a picture drawn after it, so that
// a stretch of it is lost (a pairing's box whose bottom edge a band covers). A cover in the
// outline's own colour hides nothing; an edge drawn again after the cover shows. In an
// exercise drawing the tiles stand over the markings by design.
void kantenPruefen(const QString& ansicht, const PictureBox& bild, std::vector<Befund>& befunde) {
    const auto& liste = bild.anzeigeliste();
    const auto rahmen = [](const ZeichenBefehl& b) {
        return QRectF(b.skala.nachPixel(b.p1.x(), b.p1.y()), b.skala.nachPixel(b.p2.x(), b.p2.y())).normalized();
    };
    const Zeichnungen zeichnungen(bild);
    std::vector<std::size_t> decken;
    for (std::size_t j = 0; j < liste.size(); ++j) {
        const ZeichenBefehl& k = liste[j];
        if ((k.art == ZeichenBefehl::Art::Rechteck && k.gefuellt) || k.art == ZeichenBefehl::Art::Bild) decken.push_back(j);
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& b = liste[i];
        if (b.art != ZeichenBefehl::Art::Rechteck || b.linienStil == LinienStil::Unsichtbar) continue;
        if (b.gefuellt && b.fuellFarbe == b.farbe) continue;  // a fill alone has no outline
        const QRectF r = rahmen(b);
        if (r.width() < 2 || r.height() < 2 || zeichnungen.um(r)) continue;
        const QPointF ecken[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        bool gemeldet = false;
        for (std::size_t j : decken) {
            if (j <= i || gemeldet) continue;
            const ZeichenBefehl& k = liste[j];
            if (k.art == ZeichenBefehl::Art::Rechteck && k.fuellFarbe == b.farbe) continue;
            const QRectF f = rahmen(k);
            const QRectF innen = f.adjusted(1, 1, -1, -1);
            if (innen.width() <= 0 || innen.height() <= 0) continue;
            for (int e = 0; e < 4 && !gemeldet; ++e) {
                const auto stueck = abschnittIn(ecken[e], ecken[(e + 1) % 4], innen, true);
                if (!stueck || QLineF(stueck->first, stueck->second).length() <= 1) continue;
                // Drawn again after the cover: the same box, or a line along the stretch.
                const bool wieder = std::any_of(liste.begin() + static_cast<std::ptrdiff_t>(j) + 1, liste.end(),
                                                [&](const ZeichenBefehl& n) {
                    if (n.art != ZeichenBefehl::Art::Rechteck && n.art != ZeichenBefehl::Art::Linie) return false;
                    if (n.linienStil == LinienStil::Unsichtbar || (n.gefuellt && n.fuellFarbe == n.farbe)) return false;
                    const QRectF m = rahmen(n).adjusted(-0.5, -0.5, 0.5, 0.5);
                    if (n.art == ZeichenBefehl::Art::Rechteck)
                        return QRectF(r).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rahmen(n)) &&
                               rahmen(n).adjusted(-1, -1, 1, 1).contains(r);
                    return m.contains(stueck->first) && m.contains(stueck->second);
                });
                if (wieder) continue;
                befunde.push_back({ansicht, QStringLiteral("<Kasten>"),
                                   QStringLiteral("Rand von %1 verdeckt von %2 %3")
                                       .arg(rechteck(r),
                                            k.art == ZeichenBefehl::Art::Bild ? QStringLiteral("dem Bild") : QStringLiteral("dem Kasten"),
                                            rechteck(f)),
                                   'i'});
                gemeldet = true;
            }
        }
    }
}

}  // namespace


std::optional<QRectF> inhaltsSpanne(const PictureBox& bild) {
    const auto& liste = bild.anzeigeliste();
    double links = 1e9, rechts = -1e9, oben = 1e9, unten = -1e9;
    for (const ZeichenBefehl& b : liste) {
        if (b.art == ZeichenBefehl::Art::Text && b.text.trimmed().isEmpty()) continue;
        const QRectF r = b.art == ZeichenBefehl::Art::Text
                             ? test::textTinte(b)
                             : QRectF(b.skala.nachPixel(b.p1.x(), b.p1.y()), b.skala.nachPixel(b.p2.x(), b.p2.y())).normalized();
        links = std::min(links, r.left());
        rechts = std::max(rechts, r.right());
        oben = std::min(oben, r.top());
        unten = std::max(unten, r.bottom());
    }
    if (rechts < links) return std::nullopt;
    return QRectF(QPointF(links, oben), QPointF(rechts, std::max(oben, unten)));
}

std::optional<Befund> seitenbreitePruefen(const QString& ansicht, double links, double rechts, double unten) {
    // Measured on paper: the page as the printer fits it onto the printable width.
    const DruckAuftrag papier;
    const QSizeF bereich(papier.seitenBreite(), papier.seitenHoehe());
    const double quer = seitenmassstab(rechts, unten, bereich).quer;
    const double gedruckt = (rechts - links) * quer;
    if (!(rechts > links) || gedruckt >= 0.9 * bereich.width()) return std::nullopt;
    return Befund{ansicht, QStringLiteral("<Seite>"),
                  QStringLiteral("Inhalt von %1 bis %2 px, gedruckt %3 % der bedruckbaren Breite %4 px")
                      .arg(px(links / kTwipsProPixel))
                      .arg(px(rechts / kTwipsProPixel))
                      .arg(std::round(100 * gedruckt / bereich.width()))
                      .arg(px(bereich.width() / kTwipsProPixel)),
                  'g'};
}

// The checks over one picture's display list.
void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde) {
    bildPruefen(ansicht, bild, seite, befunde, seite);
}

void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde, bool papier) {
    const QSize innen = bild.innenPixel();
    const QRectF flaeche(0, 0, innen.width(), innen.height());
    const QRectF mitRand = flaeche.adjusted(-1, -1, 1, 1);
    struct Kasten {
        QRectF r;
        std::size_t nr;
        bool gefuellt;
    };
    const Zeichnungen zeichnungen(bild);
    std::vector<Kasten> kaesten;
    using Text = TextEintrag;
    std::vector<Text> texte;
    const auto& liste = bild.anzeigeliste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& b = liste[i];
        const QRectF r = QRectF(b.skala.nachPixel(b.p1.x(), b.p1.y()), b.skala.nachPixel(b.p2.x(), b.p2.y())).normalized();
        if (b.art == ZeichenBefehl::Art::Rechteck) kaesten.push_back({r, i, b.gefuellt});
        if (seite && (b.art == ZeichenBefehl::Art::Rechteck || b.art == ZeichenBefehl::Art::Linie) &&
            !innerhalb(r, mitRand)) {
            befunde.push_back({ansicht, QStringLiteral("<%1>").arg(b.art == ZeichenBefehl::Art::Linie ? "Linie" : "Kasten"),
                               QStringLiteral("außerhalb der Seite %1: %2").arg(rechteck(flaeche), rechteck(r)), 'c'});
        }
        if (b.art != ZeichenBefehl::Art::Text || b.text.trimmed().isEmpty()) continue;
        const QRectF ink = test::textTinte(b);
        if (ink.isEmpty()) continue;
        const QPointF start = b.skala.nachPixel(b.p1.x(), b.p1.y());
        const std::optional<QRectF> zeichnung = zeichnungen.um(ink);
        const bool inZeichnung = zeichnung.has_value();
        texte.push_back({ink, start, &b, i, zeichnung});
        if (!innerhalb(ink, mitRand)) {
            befunde.push_back({ansicht, b.text, QStringLiteral("ragt aus dem Bild %1: %2").arg(rechteck(flaeche), rechteck(ink))});
            continue;
        }
        // The innermost box drawn before it that holds its start; a box lower than the
        // text (a stripe, a rule drawn as a box) holds no text.
        // In an exercise drawing, the tile that holds its middle: a letter set in the middle
        // of its tile may begin its line above it.
        const Kasten* innerst = nullptr;
        const QPointF anker = inZeichnung ? ink.center() : start + QPointF(0.5, 0.5);
        for (const Kasten& k : kaesten) {
            if (inZeichnung && (!k.gefuellt || k.r.width() + 1 < ink.width() || k.r.height() + 1 < ink.height())) continue;
            if ((!inZeichnung && k.r.height() < ink.height()) || !k.r.contains(anker)) continue;
            if (!innerst || k.r.width() * k.r.height() <= innerst->r.width() * innerst->r.height()) innerst = &k;
        }
        if (innerst && !innerhalb(ink, innerst->r.adjusted(-1, -1, 1, 1))) {
            befunde.push_back({ansicht, b.text,
                               QStringLiteral("ragt aus seinem Kasten %1: %2").arg(rechteck(innerst->r), rechteck(ink))});
        }
    }
    regelnPruefen(ansicht, bild, seite, papier, texte, befunde);
    kantenPruefen(ansicht, bild, befunde);
    // (b): pairs, by left edge.
    std::sort(texte.begin(), texte.end(), [](const Text& a, const Text& c) { return a.ink.left() < c.ink.left(); });
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size() && texte[j].ink.left() < texte[i].ink.right() - 1; ++j) {
            const Text& a = texte[i];
            const Text& c = texte[j];
            const QRectF schnitt = a.ink.intersected(c.ink);
            if (schnitt.width() <= 1 || schnitt.height() <= 1) continue;
            // Two lines set as close as their letters allow (a name broken onto a second
            // line) meet only in their whole lines' ink: a "p" reaching down beside an "Ö"
            // reaching up. The texts overlap where a letter of one meets a letter of the other.
            if (!test::buchstabenBeruehren(*a.b, *c.b)) continue;
            // The same text again at its place, or a shadow's offset off: drawn again, or
            // lettering with its shadow.
            if (a.b->text == c.b->text && QLineF(a.start, c.start).length() <= schattenAbstand(bild)) continue;
            if (gewollt(ansicht, a.b->text) || gewollt(ansicht, c.b->text)) continue;
            befunde.push_back({ansicht, a.b->text,
                               QStringLiteral("überdeckt „%1“ um %2").arg(c.b->text, rechteck(schnitt)), 'b'});
        }
    }
}

void befundeMelden(const QString& datei, const BefundZahlen& gezaehlt, const std::vector<Befund>& befunde) {
    QFile bericht(datei);
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly | QIODevice::Truncate)) << datei.toStdString();
    QTextStream aus(&bericht);
    for (const auto& [ansicht, je] : gezaehlt)
        for (const auto& [regel, n] : je) aus << n << '\t' << regel << '\t' << ansicht << '\n';
    aus << '\n';
    for (const Befund& b : befunde) aus << b.regel << '\t' << b.ansicht << '\t' << b.text << '\t' << b.was << '\n';
    aus.flush();
    for (const auto& [ansicht, je] : gezaehlt)
        for (const auto& [regel, n] : je)
            EXPECT_LE(n, offeneBefunde(ansicht, regel)) << ansicht.toStdString() << ": " << n << " findings of rule ("
                                                        << regel << ") (see " << datei.toStdString() << ")";
}

}  // namespace pwk::test
