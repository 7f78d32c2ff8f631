// The one rule for text in a cell: shrink to 6 pt, then two lines where the cell has room,
// then cut with "…"; the lines in the middle of the cell's height, or, in rows that touch,
// never starting above the cell. A list row keeps one line.
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace pwk {
namespace {

// A picture of 6000 x 3000 twips drawing in Tahoma of the given size.
std::unique_ptr<PictureBox> tahomaBild(double groesse) {
    auto b = std::make_unique<PictureBox>();
    b->setzeLage(0, 0, 6000, 3000);
    b->fontName = QStringLiteral("Tahoma");
    b->fontSize = groesse;
    return b;
}

struct ZellenFall {
    const char* name;
    const char* text;
    double breite, hoehe;  // of the cell, twips
    int zeilen;  // lines drawn
    bool gekuerzt;  // the one line ends in "…"
    bool listenzeile = false;  // drawn as a row of a list
};

void PrintTo(const ZellenFall& f, std::ostream* os) { *os << f.name; }

class ZellentextTest : public ::testing::TestWithParam<ZellenFall> {
protected:
    void SetUp() override { test::zeichenUmgebung(); }
};

TEST_P(ZellentextTest, TextBleibtInSeinerZelle) {
    const ZellenFall& f = GetParam();
    auto b = tahomaBild(8);
    const double x = 300, y = 600;
    if (f.listenzeile)
        zeilentext_an(*b, x, y, x + f.breite, y + f.hoehe, QString::fromUtf8(f.text), Qt::black, false);
    else
        zellentext_an(*b, x, y, x + f.breite, y + f.hoehe, QString::fromUtf8(f.text), Qt::black, false);

    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(&z);
    ASSERT_EQ(static_cast<int>(t.size()), f.zeilen);
    EXPECT_EQ(t.front()->text.endsWith(QStringLiteral("…")), f.gekuerzt) << t.front()->text.toStdString();
    for (const ZeichenBefehl* z : t) {
        EXPECT_GE(z->schriftGroesse, 6.0);
        EXPECT_LE(z->p2.x(), x + f.breite + 0.5) << z->text.toStdString();
    }
    // The ink of the lines, from the first one's top to the last one's bottom, stands in the
    // middle of the cell.
    auto tinte = [](const ZeichenBefehl* z) {
        const QFont schrift = zeichenSchrift(z->schrift, z->schriftGroesse, z->fett);
        const QFontMetricsF m = schriftMetrik(schrift);
        const QRectF r = m.tightBoundingRect(z->text);
        const double grundlinie = z->p1.y() + (m.ascent() + oberlaengenUeberstand(schrift)) * kTwipsProPixel;
        return std::pair{grundlinie + r.top() * kTwipsProPixel, grundlinie + r.bottom() * kTwipsProPixel};
    };
    EXPECT_NEAR((tinte(t.front()).first + tinte(t.back()).second) / 2, y + f.hoehe / 2, 1.0);
    // The picture's font stays as it was.
    EXPECT_EQ(b->fontSize, 8);
    EXPECT_EQ(b->fontName, QStringLiteral("Tahoma"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZellentextTest,
    ::testing::Values(ZellenFall{"passt", "Jonas Schmidt", 3000, 400, 1, false},
                      ZellenFall{"kleiner", "Jonas Schmidt", 900, 400, 1, false},
                      ZellenFall{"zweiZeilen", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 600, 2, false},
                      ZellenFall{"gekuerzt", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 200, 1, true},
                      ZellenFall{"ohneBlankGekuerzt", "Bietigheim-Bissingen-Untermberg", 600, 600, 1, true},
                      ZellenFall{"nachDemBindestrich", "Schneider-Wöhrmann", 600, 300, 2, false},
                      ZellenFall{"zahlOhneBlanks", " 12 ", 160, 300, 1, false},
                      ZellenFall{"listenzeilePasst", "Jonas Schmidt", 3000, 600, 1, false, true},
                      ZellenFall{"listenzeileOhneZweiteZeile", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 600, 1,
                                 true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Cells too narrow at 6 pt for a short text: a code of up to three characters stays whole (at
// no less than 5 pt, and inside the cell where 5 pt fits), and a longer text keeps at least
// four characters before its "…" where 5 pt makes room for them.
struct KurzFall {
    const char* name;
    const char* text;
    double breite;  // of the cell, twips
    const char* gezeigt;  // the text drawn; nullptr: cut, at least four characters and "…"
};

void PrintTo(const KurzFall& f, std::ostream* os) { *os << f.name; }

class KurzerTextTest : public ::testing::TestWithParam<KurzFall> {
protected:
    void SetUp() override { test::zeichenUmgebung(); }
};

TEST_P(KurzerTextTest, WirdNieUnterVierZeichenGekuerzt) {
    const KurzFall& f = GetParam();
    auto b = tahomaBild(8);
    const double x = 300, y = 600;
    zellentext_an(*b, x, y, x + f.breite, y + 300, QString::fromUtf8(f.text), Qt::black, false);
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(&z);
    ASSERT_EQ(t.size(), 1u);
    const QString gezeigt = t.front()->text;
    if (f.gezeigt) {
        EXPECT_EQ(gezeigt, QString::fromUtf8(f.gezeigt));
    } else {
        ASSERT_TRUE(gezeigt.endsWith(QStringLiteral("…"))) << gezeigt.toStdString();
        EXPECT_GE(gezeigt.size() - 1, 4) << gezeigt.toStdString();
        EXPECT_TRUE(QString::fromUtf8(f.text).startsWith(gezeigt.chopped(1))) << gezeigt.toStdString();
    }
    EXPECT_GE(t.front()->schriftGroesse, 5.0);
    const QFont schrift = zeichenSchrift(t.front()->schrift, t.front()->schriftGroesse, false);
    const double breite5 = schriftMetrik(zeichenSchrift(QStringLiteral("Tahoma"), 5.0, false))
                               .horizontalAdvance(gezeigt) * kTwipsProPixel;
    // Inside the cell wherever 5 pt would fit it.
    if (breite5 <= f.breite) {
        EXPECT_LE(schriftMetrik(schrift).horizontalAdvance(gezeigt) * kTwipsProPixel, f.breite + 0.5) << gezeigt.toStdString();
    }
    EXPECT_EQ(b->fontSize, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzerTextTest,
    ::testing::Values(KurzFall{"torwart", "TW", 110, "TW"}, KurzFall{"torwartSehrEng", "TW", 40, "TW"},
                      KurzFall{"zone", "S", 30, "S"}, KurzFall{"wochentag", "Mo", 100, "Mo"},
                      KurzFall{"name", "Schneiderwöhrmann", 600, nullptr},
                      KurzFall{"nameEng", "Schneider-Wöhrmann", 340, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

// In a strip whose boxes adjoin from above, the line begins inside its own cell where its ink
// still fits below the cell's top; elsewhere it stands as the plain rule sets it.
TEST(ZeilenanfangObenTest, ZeileBeginntInIhrerZelleWoIhreTinteDarinBleibt) {
    test::zeichenUmgebung();
    int amOberrand = 0;
    for (const double hoehe : {150.0, 165.0, 180.0, 190.0, 200.0, 400.0}) {
        SCOPED_TRACE(hoehe);
        auto b = tahomaBild(6);
        const double y = 600;
        const QString name = QStringLiteral("Jörg Weiß");
        zellentext_an(*b, 300, y, 3000, y + hoehe, name, Qt::black, false, Zellenlage::ZeilenanfangOben);
        zellentext_an(*b, 300, y, 3000, y + hoehe, name, Qt::black, false);
        const ZeichenBefehl& zeile = b->anzeigeliste().front();
        const ZeichenBefehl& zelle = b->anzeigeliste().back();
        const QFont schrift = zeichenSchrift(zeile.schrift, zeile.schriftGroesse, false);
        const QFontMetricsF m = schriftMetrik(schrift);
        const double ende =
            (m.ascent() + oberlaengenUeberstand(schrift) + m.tightBoundingRect(name).bottom()) * kTwipsProPixel;
        if (zelle.p1.y() < y && ende <= hoehe) {
            ++amOberrand;
            EXPECT_NEAR(zeile.p1.y(), y, 0.5);
        } else {
            EXPECT_NEAR(zeile.p1.y(), zelle.p1.y(), 0.5);
        }
    }
    EXPECT_GT(amOberrand, 0);
}

// The texts of a picture's display list, in drawing order.
std::vector<const ZeichenBefehl*> texte(const PictureBox& b) {
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(&z);
    return t;
}

// Where a drawn text's ink ends below, twips.
double tintenUnten(const ZeichenBefehl& z) {
    const QFont schrift = zeichenSchrift(z.schrift, z.schriftGroesse, z.fett);
    const QFontMetricsF m = schriftMetrik(schrift);
    return z.p1.y() + (m.ascent() + oberlaengenUeberstand(schrift) + m.tightBoundingRect(z.text).bottom()) * kTwipsProPixel;
}

// Rows that touch: each text starts inside its own cell, also where the cell is so low that
// centring its ink would put the line's top into the row above.
struct AnfangFall {
    const char* name;
    const char* text;
    double breite, hoehe;  // of the cell, twips
    int zeilen;  // lines drawn
    bool tinteInnen;  // the ink fits the cell at 6 pt or more
};

void PrintTo(const AnfangFall& f, std::ostream* os) { *os << f.name; }

class ZellenanfangTest : public ::testing::TestWithParam<AnfangFall> {
protected:
    void SetUp() override { test::zeichenUmgebung(); }
};

TEST_P(ZellenanfangTest, TextBeginntInSeinerZelle) {
    const AnfangFall& f = GetParam();
    auto b = tahomaBild(8);
    const double x = 300, y = 600;
    zellentext_an(*b, x, y, x + f.breite, y + f.hoehe, QString::fromUtf8(f.text), Qt::black, false,
                  Zellenlage::AnfangInnen);
    const auto t = texte(*b);
    ASSERT_EQ(static_cast<int>(t.size()), f.zeilen);
    for (const ZeichenBefehl* z : t) {
        EXPECT_GE(z->schriftGroesse, 6.0);
        EXPECT_GE(z->p1.y(), y - 0.5) << z->text.toStdString();
        EXPECT_LE(z->p2.x(), x + f.breite + 0.5) << z->text.toStdString();
    }
    if (f.tinteInnen) {
        EXPECT_LE(tintenUnten(*t.back()), y + f.hoehe + 0.5) << t.back()->schriftGroesse;
    }
    EXPECT_EQ(b->fontSize, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZellenanfangTest,
    ::testing::Values(AnfangFall{"engeZeile", "Jonas Schmidt", 3000, 180, 1, true},
                      AnfangFall{"mitUnterlaengen", "Jörg Krüger", 3000, 180, 1, true},
                      AnfangFall{"hoheZeile", "Jörg Krüger", 3000, 600, 1, true},
                      AnfangFall{"zweiZeilen", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 600, 2, true},
                      AnfangFall{"zuNiedrig", "Jörg Krüger", 3000, 100, 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

// A text on two lines: the letters of the first line that reach below it stay clear of the
// marks over the second line's capitals, whichever placement.
TEST(Zellentext, ZweiteZeileBleibtUnterDerTinteDerErsten) {
    test::zeichenUmgebung();
    for (const Zellenlage lage : {Zellenlage::Mitte, Zellenlage::AnfangInnen}) {
        for (const char* t : {"Sportfreunde Schwäbisch Gmünd (H)", "Jugendspielgemeinschaft Öhringen-Ückeritz"}) {
            SCOPED_TRACE(t);
            auto b = tahomaBild(8);
            zellentext_an(*b, 300, 600, 1700, 1200, QString::fromUtf8(t), Qt::black, false, lage);
            const auto z = texte(*b);
            ASSERT_EQ(z.size(), 2U);
            EXPECT_LE(test::textTinte(*z[0]).bottom(), test::textTinte(*z[1]).top() + 1);
        }
    }
}

// The step between two lines makes room only where a letter reaching below the upper line
// stands over a tall letter or a mark of the lower one: less than the lines' whole ink needs
// where those letters stand apart ("p" and "J" beside the "Ö"), as much where they stand
// under one another; at the step found no letters meet.
TEST(Zellentext, ZeilenschrittNurWoBuchstabenUntereinanderStehen) {
    test::zeichenUmgebung();
    const struct {
        const char* oben;
        const char* unten;
        bool wenigerAlsGanzeTinte;
    } faelle[] = {
        {"Johann-Baptist", "Großhauser-Öttl", true},
        {"gggggg", "ÖÖÖÖÖÖ", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.oben);
        auto b = tahomaBild(6);
        const QStringList zeilen{QString::fromUtf8(f.oben), QString::fromUtf8(f.unten)};
        const double schritt = enger_zeilen_schritt(*b, zeilen, false);
        EXPECT_GE(schritt, b->textHeight());
        farbtext_an(*b, 300, 600, zeilen[0], Qt::black, false);
        farbtext_an(*b, 300, 600 + schritt, zeilen[1], Qt::black, false);
        farbtext_an(*b, 300, 600, zeilen[1], Qt::black, false);
        const auto z = texte(*b);
        ASSERT_EQ(z.size(), 3U);
        EXPECT_FALSE(test::buchstabenBeruehren(*z[0], *z[1]));
        // The whole lines' ink, the lower one set on the upper one's top.
        const double ganz = (test::textTinte(*z[0]).bottom() - test::textTinte(*z[2]).top()) * kTwipsProPixel;
        EXPECT_EQ(schritt < ganz - kTwipsProPixel, f.wenigerAlsGanzeTinte) << schritt << " vs " << ganz;
    }
}

// A text too wide for its cell takes the largest of the steps of 0.25 pt down from the
// picture's size at which it fits on one line: at the step above it, it is too wide. The
// cells run from one that holds it at the picture's size to one that holds it only at 6 pt.
TEST(Zellentext, NimmtDieGroessteStufeDiePasst) {
    test::zeichenUmgebung();
    const QString t = QStringLiteral("Sportfreunde Oberkirchbach-Unterweiler 1921");
    const auto breiteBei = [&](double punkte) { return tahomaBild(punkte)->textWidth(t); };
    const double oben = 8.25;
    ASSERT_GT(breiteBei(oben), breiteBei(6.0));
    int verkleinert = 0;
    for (double breite = breiteBei(6.0) + 1; breite <= breiteBei(oben) + 40; breite += 45) {
        SCOPED_TRACE(breite);
        auto b = tahomaBild(oben);
        zellentext_an(*b, 0, 0, breite, 1000, t, Qt::black, false);
        const auto z = texte(*b);
        ASSERT_EQ(z.size(), 1U);
        const double s = z.front()->schriftGroesse;
        EXPECT_LE(breiteBei(s), breite);
        if (s < oben) {
            ++verkleinert;
            EXPECT_GT(breiteBei(s + 0.25), breite);
        }
        EXPECT_EQ(b->fontSize, oben);
    }
    EXPECT_GT(verkleinert, 5);
}

TEST(Zellenanfang, TexteEinerZeileTeilenGroesseUndGrundlinie) {
    test::zeichenUmgebung();
    auto b = tahomaBild(8);
    // With and without letters below the line, with and without marks over capitals.
    for (const char* t : {"Matthias Meier", "Julian Richter", "Jörg Krüger", " 10 "})
        zellentext_an(*b, 300, 600, 3000, 780, QString::fromUtf8(t), Qt::black, false, Zellenlage::AnfangInnen);
    const auto z = texte(*b);
    ASSERT_EQ(z.size(), 4U);
    for (const ZeichenBefehl* e : z) {
        EXPECT_EQ(e->schriftGroesse, z.front()->schriftGroesse) << e->text.toStdString();
        EXPECT_EQ(e->p1.y(), z.front()->p1.y()) << e->text.toStdString();
    }
}

TEST(Zellenanfang, MindestabstandHaeltEineZeileMitUnterlaengen) {
    test::zeichenUmgebung();
    auto b = tahomaBild(8);
    const double mitte = zeilen_mindestabstand(*b, 1);
    const double innen = zeilen_mindestabstand(*b, 1, Zellenlage::AnfangInnen);
    EXPECT_GE(innen, mitte);
    // A row of that pitch holds a 6 pt line with letters below it, starting in the row.
    zellentext_an(*b, 300, 600, 3000, 600 + innen, QStringLiteral("Jörg Krüger"), Qt::black, false,
                  Zellenlage::AnfangInnen);
    const auto z = texte(*b);
    ASSERT_EQ(z.size(), 1U);
    EXPECT_GE(z.front()->p1.y(), 600 - 0.5);
    EXPECT_LE(tintenUnten(*z.front()), 600 + innen + 0.5);
    // The list pitch rises to it where the rows have room, and keeps every row otherwise.
    EXPECT_DOUBLE_EQ(listen_zeilenabstand(*b, 10, 10, 0, 3000, 1, Zellenlage::AnfangInnen), innen);
    EXPECT_DOUBLE_EQ(listen_zeilenabstand(*b, 10, 45, 0, 3000, 1, Zellenlage::AnfangInnen), std::min(innen, 3000.0 / 45));
    EXPECT_EQ(b->fontSize, 8);
}

// A text on a coloured box: white where it stands out by 3:1 (a loss's red, the blue of the
// day boxes, a dark grey), black on the light fills, where white would fade.
TEST(SchriftAuf, WeissAufDunklemUndKraeftigemSchwarzAufHellem) {
    const struct {
        QColor grund;
        QColor schrift;
    } faelle[] = {
        {RGB(255, 0, 0), kWeiss},   {RGB(0, 0, 255), kWeiss},     {RGB(80, 80, 80), kWeiss},
        {RGB(0, 255, 0), kSchwarz}, {RGB(255, 255, 0), kSchwarz}, {RGB(160, 160, 160), kSchwarz},
        {kWeiss, kSchwarz},
    };
    for (const auto& f : faelle) EXPECT_EQ(schrift_auf(f.grund), f.schrift) << f.grund.name().toStdString();
}

}  // namespace
}  // namespace pwk
