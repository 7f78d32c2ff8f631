// The layout check: every view the main window draws, every window with a picture and every
// print page, drawn from the realistic season (and its variants) at the screen size the test
// runs on, read back from the pictures' display lists:
//   (a) every text's ink (the font's real glyph outline at its drawn size) lies inside the
//       picture and inside the innermost box drawn before it that holds its starting point;
//   (b) no two texts' ink overlaps, unless they are the same text at the same place;
//   (c) on print pages, nothing is drawn outside the page;
//   (d) no line or box edge, drawn before (and not hidden by a filled box since) or after a
//       text, runs through the text's ink, and no filled box drawn after a text covers it
//       (struck-through texts, row lines through names, texts under bands);
//   (e) the texts of one column (one left edge) or one row (one middle) of at least three
//       texts have one size;
//   (f) no text is cut to fewer than four characters before its "…" (a code of up to three
//       characters is never cut);
//   (g) on print pages, what is drawn spans at least 90 % of the printable width, as printed;
//   (h) a text's colour and the colour of the box it stands on (or the picture's background)
//       have a contrast ratio of at least 3:1.
// All within one pixel. Findings of a view are written to <build>/layout-befunde/<size>.txt.
// Views not mended yet stand in kOffeneBefunde with their count per rule: they must still
// draw, and their count must not grow, so the list can only shrink.
#include "app/app_registrierung.h"
#include "app/tests/ansichten_gang.h"
#include "app/tests/kontrast.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pwk {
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

// Open findings: views and pages not mended yet, each with the most findings of a rule any
// screen size and variant shows (the report names them one by one). These are being mended:
// text placed for the real font, the one cell rule, lists that continue. A count may only go
// down; a view and rule off this list must show none.
struct Offen {
    const char* ansicht;
    char regel;
    int anzahl;
};
constexpr Offen kOffeneBefunde[] = {
#include "app/tests/layout_offene_befunde.inc"
};

int offeneBefunde(const QString& ansicht, char regel) {
    for (const Offen& o : kOffeneBefunde)
        if (o.regel == regel && ansicht == QString::fromUtf8(o.ansicht)) return o.anzahl;
    return 0;
}

struct Befund {
    QString ansicht;
    QString text;
    QString was;
    char regel = 'a';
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

using test::kontrast;
using test::leuchtdichte;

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

struct TextEintrag {
    QRectF ink;
    QPointF start;
    const ZeichenBefehl* b;
    std::size_t nr;  // place in the display list
};

// Rules (d) to (h) over one picture's texts. A line or box edge drawn before a text counts
// for (d) only where it still shows: a filled box drawn between them hides it.
void regelnPruefen(const QString& ansicht, const PictureBox& bild, bool seite, const std::vector<TextEintrag>& texte,
                   std::vector<Befund>& befunde) {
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
    // (d) and (h): lines and boxes against each text.
    for (const TextEintrag& t : texte) {
        const QRectF& ink = t.ink;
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
                if (durchInneres(a, c, ink) && !(i < t.nr && verdecktVorDemText(i, a, c, t))) {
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
            for (int k = 0; k < 4 && !gekreuzt; ++k) {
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
        // (f)
        const QString kern = t.b->text.trimmed();
        if (kern.endsWith(u'…') && kern.size() - 1 < 4)
            melden(t, 'f', QStringLiteral("auf weniger als vier Zeichen gekürzt"));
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
    std::map<long, std::vector<const TextEintrag*>> spalten, zeilen;
    for (const TextEintrag& t : texte) {
        if (streifenbuchstabe(t) || titel(t)) continue;
        spalten[std::lround(t.start.x())].push_back(&t);
        const QPointF o = pixel(*t.b, t.b->p1), u = pixel(*t.b, t.b->p2);
        zeilen[std::lround((o.y() + u.y()) / 2)].push_back(&t);
    }
    const auto gruppe = [&](const std::map<long, std::vector<const TextEintrag*>>& g, const char* art) {
        for (const auto& [lage, glieder] : g) {
            if (glieder.size() < 3) continue;
            std::map<double, int> groessen;
            for (const TextEintrag* t : glieder) ++groessen[t->b->schriftGroesse];
            if (groessen.size() < 2) continue;
            QStringList g2;
            for (const auto& [pt, n] : groessen) g2 << QStringLiteral("%1 pt x%2").arg(pt).arg(n);
            melden(*glieder.front(), 'e', QStringLiteral("%1 %2 in mehreren Größen: %3").arg(QString::fromLatin1(art)).arg(lage).arg(g2.join(u", ")));
        }
    };
    gruppe(spalten, "Spalte");
    gruppe(zeilen, "Zeile");
    // (g)
    // Measured on paper: the page as the printer fits it onto the printable width.
    if (seite && !liste.empty()) {
        double links = 1e9, rechts = -1e9, unten = 0;
        for (const ZeichenBefehl& b : liste) {
            if (b.art == ZeichenBefehl::Art::Text && b.text.trimmed().isEmpty()) continue;
            const QRectF r = b.art == ZeichenBefehl::Art::Text ? test::textTinte(b)
                                                                : QRectF(pixel(b, b.p1), pixel(b, b.p2)).normalized();
            links = std::min(links, r.left());
            rechts = std::max(rechts, r.right());
            unten = std::max(unten, r.bottom());
        }
        const DruckAuftrag papier;
        const QSizeF bereich(papier.seitenBreite(), papier.seitenHoehe());
        const double quer = seitenmassstab(rechts * kTwipsProPixel, unten * kTwipsProPixel, bereich).quer;
        const double breite = bereich.width() / kTwipsProPixel;
        const double gedruckt = (rechts - links) * quer;
        if (rechts > links && gedruckt < 0.9 * breite)
            befunde.push_back({ansicht, QStringLiteral("<Seite>"),
                               QStringLiteral("Inhalt von %1 bis %2 px, gedruckt %3 % der bedruckbaren Breite %4 px")
                                   .arg(px(links)).arg(px(rechts)).arg(std::round(100 * gedruckt / breite)).arg(px(breite)),
                               'g'});
    }
}

// The checks over one picture's display list.
void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde) {
    const QSize innen = bild.innenPixel();
    const QRectF flaeche(0, 0, innen.width(), innen.height());
    const QRectF mitRand = flaeche.adjusted(-1, -1, 1, 1);
    struct Kasten {
        QRectF r;
        std::size_t nr;
    };
    std::vector<Kasten> kaesten;
    using Text = TextEintrag;
    std::vector<Text> texte;
    const auto& liste = bild.anzeigeliste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& b = liste[i];
        const QRectF r = QRectF(b.skala.nachPixel(b.p1.x(), b.p1.y()), b.skala.nachPixel(b.p2.x(), b.p2.y())).normalized();
        if (b.art == ZeichenBefehl::Art::Rechteck) kaesten.push_back({r, i});
        if (seite && (b.art == ZeichenBefehl::Art::Rechteck || b.art == ZeichenBefehl::Art::Linie) &&
            !innerhalb(r, mitRand)) {
            befunde.push_back({ansicht, QStringLiteral("<%1>").arg(b.art == ZeichenBefehl::Art::Linie ? "Linie" : "Kasten"),
                               QStringLiteral("außerhalb der Seite %1: %2").arg(rechteck(flaeche), rechteck(r)), 'c'});
        }
        if (b.art != ZeichenBefehl::Art::Text || b.text.trimmed().isEmpty()) continue;
        const QRectF ink = test::textTinte(b);
        if (ink.isEmpty()) continue;
        const QPointF start = b.skala.nachPixel(b.p1.x(), b.p1.y());
        texte.push_back({ink, start, &b, i});
        if (!innerhalb(ink, mitRand)) {
            befunde.push_back({ansicht, b.text, QStringLiteral("ragt aus dem Bild %1: %2").arg(rechteck(flaeche), rechteck(ink))});
            continue;
        }
        // The innermost box drawn before it that holds its start; a box lower than the
        // text (a stripe, a rule drawn as a box) holds no text.
        const Kasten* innerst = nullptr;
        for (const Kasten& k : kaesten) {
            if (k.r.height() < ink.height() || !k.r.contains(start + QPointF(0.5, 0.5))) continue;
            if (!innerst || k.r.width() * k.r.height() <= innerst->r.width() * innerst->r.height()) innerst = &k;
        }
        if (innerst && !innerhalb(ink, innerst->r.adjusted(-1, -1, 1, 1))) {
            befunde.push_back({ansicht, b.text,
                               QStringLiteral("ragt aus seinem Kasten %1: %2").arg(rechteck(innerst->r), rechteck(ink))});
        }
    }
    regelnPruefen(ansicht, bild, seite, texte, befunde);
    // (b): pairs, by left edge.
    std::sort(texte.begin(), texte.end(), [](const Text& a, const Text& c) { return a.ink.left() < c.ink.left(); });
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size() && texte[j].ink.left() < texte[i].ink.right() - 1; ++j) {
            const Text& a = texte[i];
            const Text& c = texte[j];
            const QRectF schnitt = a.ink.intersected(c.ink);
            if (schnitt.width() <= 1 || schnitt.height() <= 1) continue;
            // The same text again at its place, or a shadow's offset off: drawn again, or
            // lettering with its shadow.
            if (a.b->text == c.b->text && QLineF(a.start, c.start).length() <= schattenAbstand(bild)) continue;
            if (gewollt(ansicht, a.b->text) || gewollt(ansicht, c.b->text)) continue;
            befunde.push_back({ansicht, a.b->text,
                               QStringLiteral("überdeckt „%1“ um %2").arg(c.b->text, rechteck(schnitt)), 'b'});
        }
    }
}

QString varianteName(const test::SaisonVariante& v);

class LayoutPruefung : public test::SaisonProgrammTest, public ::testing::WithParamInterface<test::SaisonVariante> {
protected:
    LayoutPruefung() : SaisonProgrammTest(GetParam()) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs once per screen size (ctest)";
        SaisonProgrammTest::SetUp();
    }
    void TearDown() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) return;
        SaisonProgrammTest::TearDown();
    }

    // Every picture of every window of the program that holds a drawing.
    void allePruefen(const QString& ansicht, std::vector<Befund>& befunde) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Form*>(w);
            if (!f) continue;
            const bool seite = qobject_cast<DruckSeitenFenster*>(f) != nullptr;
            for (PictureBox* b : f->findChildren<PictureBox*>()) {
                if (b->anzeigeliste().empty()) continue;
                if (!b->isVisible() && !(seite && b->objectName() == QLatin1String("seitenBild")) &&
                    b->objectName() != QLatin1String("Seite"))
                    continue;
                const bool istSeite = seite || b->objectName() == QLatin1String("Seite");
                bildPruefen(ansicht + QStringLiteral(" [%1.%2]").arg(f->formName(), b->objectName()), *b, istSeite, befunde);
            }
        }
    }

    // Hides every window but the main window, unloading print windows so each prints anew.
    static void aufraeumen() { test::fenster_aufraeumen(); }
};

QString varianteName(const test::SaisonVariante& v) {
    return v.nurErsterStart ? QStringLiteral("ErsterStart")
                            : QStringLiteral("Saison_%1Teams_%2Spieler").arg(v.teams).arg(v.spieler);
}

TEST_P(LayoutPruefung, JedeAnsichtUndSeiteHaeltIhreTexteInIhrenKaesten) {
    HauptFenster& f = hauptfenster();
    f.Show();
    hauptfenster_starten();
    std::vector<Befund> befunde;
    std::map<QString, std::map<char, int>> gezaehlt;
    // A finding in the main window counts for the view that first shows it: its side panels
    // and views stay drawn while other windows open, and what they showed before is not
    // the new window's. Other windows are unloaded after each view.
    std::set<QString> schonGezeigt;
    // What a coach sees, to look at: for the realistic season, the centre picture of each view
    // (of a print page, the page itself) as a picture file and the printed PDFs, beside the
    // report.
    const bool ablegen = GetParam() == test::kSaison;
    const QString groesse = qEnvironmentVariable("PWK_BILDSCHIRM");
    const QString ablage = QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2").arg(varianteName(GetParam()), groesse);
    QDir(ablage).removeRecursively();
    if (ablegen) QDir().mkpath(ablage);
    int nummer = 0;
    auto pruefen = [&](const QString& ansicht, const PictureBox& ablagebild) {
        if (ablegen) {
            static const QRegularExpression zeichen(QStringLiteral("[^A-Za-z0-9]+"));
            const QString datei = QString(ansicht).replace(zeichen, QStringLiteral("_"));
            ablagebild.saveImage(QStringLiteral("%1/%2_%3.png").arg(ablage).arg(++nummer, 3, 10, QChar(u'0')).arg(datei));
        }
        std::vector<Befund> neu;
        allePruefen(ansicht, neu);
        auto& n = gezaehlt[ansicht];
        for (Befund& b : neu) {
            const QString bild = b.ansicht.mid(ansicht.size());
            if (bild.startsWith(QStringLiteral(" [HauptFenster.")) &&
                !schonGezeigt.insert(bild + u'\t' + b.text + u'\t' + b.was).second)
                continue;
            ++n[b.regel];
            befunde.push_back(std::move(b));
        }
        aufraeumen();
    };
    pruefen(QStringLiteral("Start"), *f.hauptbild);
    for (Hauptereignis e : alle_ereignisse()) {
        const std::optional<QString> name = test::ereignis_vorbereiten(f, e);
        if (!name) continue;
        SCOPED_TRACE(name->toStdString());
        f.ereignisAusloesen(e);
        pruefen(*name, *f.hauptbild);
    }
    // Every print page by its keyword, drawn at its printed size.
    for (const DruckSchluessel& s : druck_schluessel_tabelle()) {
        const QString schluessel = QString::fromLatin1(s.schluessel);
        if (!druckseite_registriert(schluessel)) continue;
        dateien::druck_schluessel_schreiben(schluessel);
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        vorschau.seiteAnzeigen();
        pruefen(QStringLiteral("Seite ") + schluessel, *vorschau.Seite);
    }

    if (ablegen) {
        for (const QFileInfo& pdf : QDir(DruckAuftrag::ausgabeOrdner()).entryInfoList({QStringLiteral("*.pdf")}))
            QFile::copy(pdf.filePath(), ablage + u'/' + pdf.fileName());
    }
    QFile bericht(QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2.txt").arg(varianteName(GetParam()), groesse));
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream aus(&bericht);
    // Per view and rule: the count, the rule and the view.
    for (const auto& [ansicht, je] : gezaehlt)
        for (const auto& [regel, n] : je) aus << n << '\t' << regel << '\t' << ansicht << '\n';
    aus << '\n';
    for (const Befund& b : befunde) aus << b.regel << '\t' << b.ansicht << '\t' << b.text << '\t' << b.was << '\n';
    aus.flush();

    for (const auto& [ansicht, je] : gezaehlt) {
        for (const auto& [regel, n] : je) {
            EXPECT_LE(n, offeneBefunde(ansicht, regel))
                << ansicht.toStdString() << ": " << n << " findings of rule (" << regel << ") (see "
                << bericht.fileName().toStdString() << ")";
        }
    }
}

// Rule (e) with a title over a list: the title heads its column and is passed over; a list
// whose own entries differ in size is still found, under a title or with a large entry.
TEST(LayoutRegeln, TitelUeberDerListeZaehltNichtZuIhrerSpalte) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        double titel;  // the title's size, 0: none
        bool titelFett;
        std::vector<double> eintraege;  // the sizes of the entries, one row each
        int befunde;
    } faelle[] = {
        {"Titel über einer Liste in einer Größe", 14, true, {8, 8, 8, 8}, 0},
        {"großes Kapselschild über einer Liste", 13, true, {8, 8, 8}, 0},
        {"Liste mit einem kleineren Eintrag", 14, true, {8, 7, 8, 8}, 1},
        {"ohne Titel gemischt", 0, true, {8, 7, 8}, 1},
        {"großer fetter Eintrag mitten in der Liste", 14, true, {8, 14, 8, 8}, 1},
        {"großer magerer Text über der Liste", 14, false, {8, 8, 8}, 1},
        {"Zwischenüberschrift unter 13 pt", 10, true, {8, 8, 8}, 1},
        {"Kopf aus fettem Streifentext und Titel", 16, true, {8, 8, 8}, 0},
        {"großer fetter Text unter den Einträgen", 0, true, {8, 8, 8, 14}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 9000, 9000);
        b.fontName = QStringLiteral("Tahoma");
        const auto schreiben = [&](double y, double groesse, bool fett, const QString& t) {
            b.fontSize = groesse;
            b.fontBold = fett;
            b.currentX = 600;
            b.currentY = y;
            b.print(t);
        };
        if (f.titel == 16) schreiben(0, 8, true, QStringLiteral("Kurzinfo - Mannschaften"));
        if (f.titel > 0) schreiben(300, f.titel, f.titelFett, QStringLiteral("Serien"));
        double y = 1200;
        for (double g : f.eintraege) {
            schreiben(y, g, g >= 13, QStringLiteral("TSV Schwäbisch Hall-Hessental"));
            y += 400;
        }
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'e'; }),
                  f.befunde);
    }
}

// Rule (h) and a title's pale shadow: a shadow as far off as the title badges draw it on a
// page over the whole preview picture is passed over; the same pale text further off is a
// text of its own that does not read.
TEST(LayoutRegeln, SchattenDesTitelsBisZuSeinemVersatz) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        double versatz;  // of the title from its shadow, in width units of the picture
        int befunde;
    } faelle[] = {
        {"Schatten wie auf einer Seite im ganzen Vorschaubild", 0.004, 0},
        {"blasser Text weit daneben", 0.03, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 12240, 9000);  // as wide as a page
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 13;
        b.fontBold = true;
        const double W = b.breite();
        b.foreColor = QColor(210, 210, 210);
        text_an(b, 0.1 * W, 300, QStringLiteral("Wie fielen die Tore?"));
        b.foreColor = QColor(0, 0, 0);
        text_an(b, (0.1 + f.versatz) * W, 300, QStringLiteral("Wie fielen die Tore?"));
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'h'; }),
                  f.befunde);
    }
}

INSTANTIATE_TEST_SUITE_P(Saison, LayoutPruefung,
                         ::testing::Values(test::kSaison, test::kSaisonGrosseLiga, test::kErsterStart),
                         [](const auto& p) { return varianteName(p.param).toStdString(); });

}  // namespace
}  // namespace pwk
