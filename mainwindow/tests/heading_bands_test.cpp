/*
 * Draws title bands on pictures and then reads the pictures' lists of drawing commands, so
 * colours, places, fonts and drawing order are checked as numbers and no image is compared. The
 * fixture's helpers filter that list by kind, height and colour, and the tests work out the
 * expected places from the band's top T and its height B, both taken as fractions of the picture's
 * height. Two parameterized suites cover the targets and the strip texts. The picture's text
 * settings are shared state: a band reads the font size and resets it afterwards, so a test sets
 * them before each call that depends on them. The last tests reach the picture through its
 * registered window.
 */
#include "mainwindow/heading_bands.h"

#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using pwk::BalkenOrt;
using pwk::BalkenStil;
using pwk::PictureBox;
using pwk::ZeichenBefehl;

// The centre picture of a full-screen main window at 800 x 600 pixels.
constexpr double W = 12000;
// With these sizes a band at 0.4 with height 0.08 runs from 3600 to 4320, and one of the 80 strip
// segments is 1.2 * 12000 / 80 = 180 wide.
constexpr double H = 9000;
constexpr double kToleranz = 1e-6;

// The tolerance grows with the expected value b, about 0.004 at 4000. The lower bound of 1.0 keeps
// it at 1e-6 for b = 0, which the targets with their top at 0.0 need.
bool nahe(double a, double b) { return std::abs(a - b) < kToleranz * std::max(1.0, std::abs(b)); }

// gtest builds a new fixture object for each test, so the picture starts with an empty display
// list and a test may change its font or size freely.
class TitelbalkenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pwk::test::zeichenUmgebung();
        bild.setzeLage(0, 0, W, H);
    }

    // Returns copies in drawing order. Tests that index into the result, such as the one for the
    // segment colours, rely on that order.
    std::vector<ZeichenBefehl> alle(ZeichenBefehl::Art art) const {
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : bild.anzeigeliste())
            if (b.art == art) r.push_back(b);
        return r;
    }

    // Filled boxes spanning exactly y1..y2.
    std::vector<ZeichenBefehl> boxenZwischen(double y1, double y2) const {
        // Only the vertical edges are compared, not x or colour. That is why one call returns the
        // whole row of 80 segments, and why callers check colour and width themselves.
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : alle(ZeichenBefehl::Art::Rechteck))
            if (b.gefuellt && nahe(b.p1.y(), y1) && nahe(b.p2.y(), y2)) r.push_back(b);
        return r;
    }

    // The letters in the strip (light grey texts), by segment number.
    std::vector<std::pair<int, ZeichenBefehl>> buchstaben() const {
        std::vector<std::pair<int, ZeichenBefehl>> r;
        // The segment number comes from the letter's left edge: x = 1260 gives 1260 / 180 = 7,
        // plus 1 is segment 8. Rounding allows an offset of less than half a segment. The width is
        // taken from W, so this helper fits only a picture of the fixture's own size.
        const double segment = 1.2 * W / 80;
        for (const ZeichenBefehl& b : alle(ZeichenBefehl::Art::Text))
            if (b.farbe == QColor(210, 210, 210))
                r.emplace_back(static_cast<int>(std::lround(b.p1.x() / segment)) + 1, b);
        return r;
    }

    // The title: the one black text.
    std::vector<ZeichenBefehl> titel() const {
        // The strip letters are grey, so the colour alone separates the title from them. An empty
        // title gives an empty list, hence the size check before callers use t[0].
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : alle(ZeichenBefehl::Art::Text))
            if (b.farbe == QColor(0, 0, 0)) r.push_back(b);
        return r;
    }

    PictureBox bild;
};

// --- Colours -------------------------------------------------------------------------------

TEST_F(TitelbalkenTest, SegmentFarbenRundenHalbZurGeradenZahl) {
    ASSERT_TRUE(pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Info", "Titel", 0.4));
    // T is 3600 and B is 720, so the segments lie between 3672 and 3888, with one thin line per
    // segment above them at 3643.2 and one below at 3916.8.
    const double T = 0.4 * H;
    const double B = 0.08 * H;
    const auto segmente = boxenZwischen(T + 0.1 * B, T + 0.4 * B);
    ASSERT_EQ(segmente.size(), 80u);
    const auto obereLinien = [&] {
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : alle(ZeichenBefehl::Art::Linie))
            if (nahe(b.p1.y(), T + 0.06 * B)) r.push_back(b);
        return r;
    }();
    const auto untereLinien = [&] {
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : alle(ZeichenBefehl::Art::Linie))
            if (nahe(b.p1.y(), T + 0.44 * B)) r.push_back(b);
        return r;
    }();
    ASSERT_EQ(obereLinien.size(), 80u);
    ASSERT_EQ(untereLinien.size(), 80u);

    // The values fit n / 4 for red and green and 155 + 1.25 n for blue. Segment 2 decides the
    // rounding: 0.5 becomes 0 and 157.5 becomes 158, both the even neighbour, while rounding
    // halves up would give a red of 1. Segment 80 ends at 20 and 255.
    const struct {
        int segment;
        QRgb farbe;
    } faelle[] = {{1, 0x00009C}, {2, 0x00009E}, {3, 0x01019F}, {40, 0x0A0ACD}, {79, 0x1414FE}, {80, 0x1414FF}};
    const double r = 1.2 * W / 80;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.segment);
        // Segment n is entry n - 1 only because the segments are drawn from left to right; the x
        // checks below fail if that order changes.
        const auto i = static_cast<std::size_t>(f.segment - 1);
        EXPECT_EQ(segmente[i].fuellFarbe.rgb() & 0xFFFFFF, f.farbe);
        EXPECT_TRUE(nahe(segmente[i].p1.x(), (f.segment - 1) * r));
        EXPECT_TRUE(nahe(segmente[i].p2.x(), f.segment * r));
        EXPECT_EQ(obereLinien[i].farbe.rgb() & 0xFFFFFF, f.farbe);
        EXPECT_EQ(untereLinien[i].farbe.rgb() & 0xFFFFFF, f.farbe);
        EXPECT_EQ(pwk::titelbalken_segmentfarbe(f.segment).rgb() & 0xFFFFFF, f.farbe);
    }
}

// --- Geometry of the targets ---------------------------------------------------------------

struct ZielFall {
    const char* name;
    BalkenStil stil;
    BalkenOrt ort;
    double oberkante;
    double bandHoehe;  // fraction of H
    // The title hangs from the rule at 0.9 of the band: 0.9 * 0.08 - 0.035 = 0.037 and 0.9 * 0.12
    // - 0.035 = 0.073. The match day panel uses a distance of 0.075 instead, so 0.9 * 0.2 - 0.075
    // = 0.105.
    double titelUeberBand;  // title top below the band's top, fraction of H
    double titelGroesse;
};

class TitelbalkenZiele : public TitelbalkenTest, public ::testing::WithParamInterface<ZielFall> {};

// Each row runs the same checks with its own top, band height and title size, so a new target
// needs only a new row below.
TEST_P(TitelbalkenZiele, BandRegelUndTitelStehenAmRechtenOrt) {
    const ZielFall& f = GetParam();
    ASSERT_TRUE(pwk::titelbalken_auf_bild(bild, f.stil, f.ort, "Info", "Tabelle", f.oberkante));
    const double T = f.oberkante * H;
    const double B = f.bandHoehe * H;

    // The white band first, from the left edge to 1.5 W; the hairlines on its edges.
    const auto& liste = bild.anzeigeliste();
    // Stops here on an empty list, because front() on an empty container is undefined. The white
    // band has to be the first command, or it would cover the parts drawn before it.
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(liste.front().art, ZeichenBefehl::Art::Rechteck);
    EXPECT_EQ(liste.front().fuellFarbe, QColor(255, 255, 255));
    EXPECT_TRUE(nahe(liste.front().p1.y(), T));
    EXPECT_TRUE(nahe(liste.front().p2.y(), T + B));
    EXPECT_TRUE(nahe(liste.front().p2.x(), 1.5 * W));
    EXPECT_EQ(boxenZwischen(T, T + 0.01 * B).size(), 1u);
    EXPECT_EQ(boxenZwischen(T + 0.99 * B, T + B).size(), 1u);

    // Bracket and rule in blue.
    const auto klammer = boxenZwischen(T + 0.5 * B, T + 0.9 * B);
    ASSERT_EQ(klammer.size(), 1u);
    EXPECT_EQ(klammer[0].fuellFarbe, QColor(0, 0, 255));
    EXPECT_TRUE(nahe(klammer[0].p1.x(), 0.1 * W));
    EXPECT_TRUE(nahe(klammer[0].p2.x(), 0.103 * W));
    // The rule is only 0.0001 * 9000 = 0.9 units high. The tolerance at this height stays below
    // 0.01, so its two edges are still told apart.
    const auto regel = boxenZwischen(T + 0.9 * B, T + 0.9 * B + 0.0001 * H);
    ASSERT_EQ(regel.size(), 1u);
    EXPECT_EQ(regel[0].fuellFarbe, QColor(0, 0, 255));
    EXPECT_TRUE(nahe(regel[0].p2.x(), 0.95 * W));

    // The title: bold "courier new" in its row's size, its top at the row's distance.
    const auto t = titel();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Tabelle");
    EXPECT_TRUE(nahe(t[0].p1.x(), 0.11 * W));
    EXPECT_TRUE(nahe(t[0].p1.y(), T + f.titelUeberBand * H)) << t[0].p1.y() / H;
    EXPECT_EQ(t[0].schrift.toLower(), "courier new");
    EXPECT_TRUE(t[0].fett);
    // An exact comparison is possible because "Tabelle" is short enough to keep its row's size; a
    // title too long for the rule is made smaller.
    EXPECT_EQ(t[0].schriftGroesse, f.titelGroesse);
}

// The lambda turns the name field into the test's suffix. gtest requires these to be unique and
// made of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ziele, TitelbalkenZiele,
    ::testing::Values(
        // The notice at 0.4: band 0.4 to 0.48 H, rule at 0.472 H, title's top at 0.437 H.
        ZielFall{"Hauptbild_Hinweis", BalkenStil::Zweiter, BalkenOrt::Hauptbild, 0.4, 0.08, 0.037, 14},
        ZielFall{"Hauptbild_Kopf", BalkenStil::Erster, BalkenOrt::Hauptbild, 0.075, 0.08, 0.037, 14},
        ZielFall{"Spieltagsfeld", BalkenStil::Zweiter, BalkenOrt::Spieltagstafel, 0.4, 0.2, 0.105, 10},
        ZielFall{"Spieltagsfenster_erster", BalkenStil::Erster, BalkenOrt::AktuellerSpieltag, 0.0, 0.08, 0.037, 10},
        ZielFall{"Spieltagsfenster_zweiter", BalkenStil::Zweiter, BalkenOrt::AktuellerSpieltag, 0.0, 0.12, 0.073, 10},
        ZielFall{"Rueckennummern", BalkenStil::Erster, BalkenOrt::Passnummern, 0.01, 0.08, 0.037, 14},
        ZielFall{"Ergebnisse", BalkenStil::Zweiter, BalkenOrt::ErgebnisseEingeben, 0.4, 0.08, 0.037, 14}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Repeats the notice with its real text and with fixed fractions instead of computed ones, so an
// error shared by the table and its formulas would still show: 3600, 4320, 4248 for the rule and
// 3933 for the title.
TEST_F(TitelbalkenTest, HinweisBeiVierZehntelnLiegtWieBeschrieben) {
    pwk::titelbalken_auf_bild(bild, BalkenStil::Zweiter, BalkenOrt::Hauptbild, "Info", "[KEINE DATEN VORHANDEN]", 0.4);
    const auto& band = bild.anzeigeliste().front();
    EXPECT_TRUE(nahe(band.p1.y(), 0.4 * H));
    EXPECT_TRUE(nahe(band.p2.y(), 0.48 * H));
    EXPECT_EQ(boxenZwischen(0.472 * H, 0.472 * H + 0.0001 * H).size(), 1u);
    const auto t = titel();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(nahe(t[0].p1.y(), 0.437 * H));
}

// Not every style exists for every target. An unsupported pair must return false before anything
// is drawn, so that not even the white band is left behind.
TEST_F(TitelbalkenTest, PaareAusserhalbDerTabelleZeichnenNichts) {
    EXPECT_FALSE(pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Spieltagstafel, "Info", "x", 0.4));
    EXPECT_FALSE(pwk::titelbalken_auf_bild(bild, BalkenStil::Zweiter, BalkenOrt::KaderBearbeiten, "Info", "x", 0.4));
    EXPECT_FALSE(pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::ErgebnisseEingeben, "Info", "x", 0.4));
    EXPECT_TRUE(bild.anzeigeliste().empty());
    // Through the lookup of the target's window, with no window registered: nothing happens.
    EXPECT_EQ(pwk::titelbalken_bild(BalkenOrt::Kreuztabelle), nullptr);
    // These two calls have no result to compare; the test passes if they return without touching a
    // missing picture.
    pwk::titelbalken_zeichnen(BalkenOrt::Kreuztabelle, "Info", "x", 0.4);
    pwk::titelbalken2_zeichnen(BalkenOrt::AktuellerSpieltag, "Info", "x", 0.4);
}

// --- Strip text ----------------------------------------------------------------------------

// A text whose characters can be told apart by position.
QString probetext(int laenge) {
    // The alphabet has 62 characters, so character 63 is "A" again. A text shifted by fewer than
    // 62 places still differs at every position.
    QString s;
    const QString zeichen = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int k = 0; k < laenge; ++k) s += zeichen[k % zeichen.size()];
    return s;
}

struct StreifenFall {
    const char* name;
    QString text;
    // Segments 1 to 7 stay without letters, which leaves 80 - 7 = 73 places. The number of letters
    // expected is last minus first segment plus 1.
    int ersterSegment;  // 0: no letter at all
    int letzterSegment;
    int ersteZeichenPosition;  // 1-based position in the text of the first letter shown
};

class TitelbalkenStreifen : public TitelbalkenTest, public ::testing::WithParamInterface<StreifenFall> {};

TEST_P(TitelbalkenStreifen, ZeichenStehenInDenRichtigenSegmenten) {
    const StreifenFall& f = GetParam();
    // The letters take the picture's font size, so it is set here and not left to the picture's
    // default.
    bild.fontSize = 8;
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, f.text, "Titel", 0.1);
    const auto b = buchstaben();
    if (f.ersterSegment == 0) {
        EXPECT_TRUE(b.empty());
        return;
    }
    ASSERT_EQ(static_cast<int>(b.size()), f.letzterSegment - f.ersterSegment + 1);
    const double T = 0.1 * H;
    const double B = 0.08 * H;
    for (std::size_t k = 0; k < b.size(); ++k) {
        // Segment and text position advance together. For the text of 100 characters, k = 0 is
        // segment 8 with character 21 and k = 72 is segment 80 with character 93.
        const int segment = f.ersterSegment + static_cast<int>(k);
        const int position = f.ersteZeichenPosition + static_cast<int>(k);
        SCOPED_TRACE(segment);
        EXPECT_EQ(b[k].first, segment);
        EXPECT_EQ(b[k].second.text, f.text.mid(position - 1, 1));
        // The letter's line begins inside its segment, so its ink stays there.
        EXPECT_GE(b[k].second.p1.y(), T + 0.1 * B - 1e-6);
        EXPECT_LT(b[k].second.p1.y(), T + 0.4 * B);
        EXPECT_TRUE(b[k].second.fett);
        EXPECT_EQ(b[k].second.schrift.toLower(), "courier new");
    }
}

// The lengths sit on the limits: 73 just fills the strip, 80 still starts with character 1 and
// loses its last seven, and 81 is the first length to drop a character at the front (81 - 79 = 2).
INSTANTIATE_TEST_SUITE_P(
    Streifen, TitelbalkenStreifen,
    ::testing::Values(StreifenFall{"Info", "Info", 8, 11, 1},
                      StreifenFall{"Leer", "", 0, 0, 0},
                      StreifenFall{"Ein_Zeichen", "X", 8, 8, 1},
                      StreifenFall{"Dreiundsiebzig", probetext(73), 8, 80, 1},
                      StreifenFall{"Achtzig", probetext(80), 8, 80, 1},
                      // Longer than the strip: characters L - 79 to L - 7.
                      StreifenFall{"Hundert", probetext(100), 8, 80, 21},
                      StreifenFall{"Einundachtzig", probetext(81), 8, 80, 2}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(TitelbalkenTest, InfoStehtInDenSegmentenAchtBisElf) {
    pwk::titelbalken_auf_bild(bild, BalkenStil::Zweiter, BalkenOrt::Hauptbild, "Info", "[KEINE DATEN VORHANDEN]", 0.4);
    QString gelesen;
    std::vector<int> segmente;
    for (const auto& [segment, b] : buchstaben()) {
        gelesen += b.text;
        segmente.push_back(segment);
    }
    EXPECT_EQ(gelesen, "Info");
    EXPECT_EQ(segmente, (std::vector<int>{8, 9, 10, 11}));
}

// --- Text state ------------------------------------------------------------------------------

TEST_F(TitelbalkenTest, TextEinstellungenStehenDanachAufTahomaAchtSchwarz) {
    // Every setting starts with a value other than the expected one, so a setting that is not
    // reset, or one that is changed by mistake, is noticed.
    bild.fontName = "Arial";
    bild.fontSize = 12;
    bild.fontBold = true;
    bild.foreColor = QColor(255, 0, 0);
    bild.drawWidth = 3;
    bild.fillStyle = pwk::FuellStil::Ausgefuellt;
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Mannschaft", "Adressen (alle)", 0.075);

    EXPECT_EQ(bild.fontName, "Tahoma");
    EXPECT_EQ(bild.fontSize, 8);
    EXPECT_FALSE(bild.fontBold);
    EXPECT_EQ(bild.foreColor, QColor(0, 0, 0));
    // Line width and fill settings are the picture's own and stay.
    EXPECT_EQ(bild.drawWidth, 3);
    EXPECT_EQ(bild.fillStyle, pwk::FuellStil::Ausgefuellt);
    // The position: left edge, one title line below the title's top.
    const auto t = titel();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(bild.currentX, bild.scaleLeft());
    EXPECT_TRUE(nahe(bild.currentY, t[0].p2.y()));
    // Without this check a title command with no height would pass the comparison above.
    EXPECT_GT(bild.currentY, t[0].p1.y());
}

TEST_F(TitelbalkenTest, LeererTitelRuecktDieTextpositionTrotzdemEineZeileWeiter) {
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Info", "", 0.2);
    EXPECT_TRUE(titel().empty());
    // Band top plus rule minus title distance: 1800 + 648 - 315 = 2133.
    const double titelOben = 0.2 * H + 0.9 * 0.08 * H - 0.035 * H;
    // A second picture of the same size measures the line height, because the first one is already
    // back at Tahoma 8 and would give the wrong height.
    PictureBox mass;
    mass.setzeLage(0, 0, W, H);
    mass.fontName = "courier new";
    mass.fontSize = 14;
    mass.fontBold = true;
    EXPECT_TRUE(nahe(bild.currentY, titelOben + mass.textHeight()));
    EXPECT_EQ(bild.currentX, 0);
}

TEST_F(TitelbalkenTest, BuchstabenFolgenDerSchriftgroesseDesBildes) {
    // The strip is 0.3 * 720 = 216 units high, or 14.4 pixels at 15 units a pixel, less than a 12
    // point line needs.
    bild.fontSize = 12;
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Info", "Erster", 0.1);
    const auto erste = buchstaben();
    ASSERT_EQ(erste.size(), 4u);
    // 12 point is higher than the strip: the letters take the largest size it holds.
    for (const auto& [segment, b] : erste) {
        EXPECT_LE(b.schriftGroesse, 12) << segment;
        EXPECT_GT(b.schriftGroesse, 8) << segment;
    }

    // No size change in between: the second band's letters are 8 point.
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Team", "Zweiter", 0.5);
    // The second band adds to the list, so entries 0 to 3 are still the letters of the first one
    // and 4 to 7 are the new ones. Their 8 points come from the reset at the end of the first
    // call.
    const auto alleBuchstaben = buchstaben();
    ASSERT_EQ(alleBuchstaben.size(), 8u);
    for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(alleBuchstaben[k].second.schriftGroesse, 8);
}

// A band must add to the picture and not clear it first. The text printed at 0.9 H lies outside
// the band and has to remain the first command.
TEST_F(TitelbalkenTest, VorhandenerInhaltBleibtStehen) {
    bild.currentX = 100;
    bild.currentY = 0.9 * H;
    bild.print("unten");
    pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Info", "Titel", 0.1);
    ASSERT_FALSE(bild.anzeigeliste().empty());
    EXPECT_EQ(bild.anzeigeliste().front().text, "unten");
    EXPECT_EQ(bild.texte().front(), "unten");
}

// --- Target by its window and picture --------------------------------------------------------

// Stands in for the target's window: its picture of the target's name and another one.
class TestFenster : public pwk::Form {
public:
    // Window and picture names come from the target table itself, so the double carries the names
    // the lookup searches for. The second picture shows whether a band lands in the wrong one.
    explicit TestFenster(BalkenOrt ort) : pwk::Form(pwk::titelbalken_ort(ort).fenster) {
        bild1 = new PictureBox(this, pwk::titelbalken_ort(ort).bild);
        bild1->setzeLage(0, 0, 6000, 3000);
        bild2 = new PictureBox(this, "anderesBild");
        bild2->setzeLage(0, 3000, 6000, 3000);
    }
    PictureBox* bild1;
    PictureBox* bild2;
};

TEST_F(TitelbalkenTest, ZielWirdNachFensterUndBildGefunden) {
    // Only factories are registered here. The first drawing call has to create the window, and the
    // later get must return that same window, or its picture would be empty.
    pwk::Forms::registerForm("PassnummernFenster", [] { return new TestFenster(BalkenOrt::Passnummern); });
    pwk::Forms::registerForm("ErgebnisseEingebenFenster",
                             [] { return new TestFenster(BalkenOrt::ErgebnisseEingeben); });

    pwk::titelbalken_zeichnen(BalkenOrt::Passnummern, "Team", "Rückennummern/Passnummern", 0.01);
    auto& f51 = *static_cast<TestFenster*>(pwk::Forms::get("PassnummernFenster"));
    const auto texte51 = f51.bild1->texte();
    ASSERT_FALSE(texte51.empty());
    EXPECT_EQ(texte51.back(), "Rückennummern/Passnummern");
    EXPECT_TRUE(f51.bild2->anzeigeliste().empty());

    // The results entry is a target of the second style only.
    pwk::titelbalken_zeichnen(BalkenOrt::ErgebnisseEingeben, "Info", "[KEINE DATEN VORHANDEN]", 0.4);
    auto& f8 = *static_cast<TestFenster*>(pwk::Forms::get("ErgebnisseEingebenFenster"));
    EXPECT_TRUE(f8.bild1->anzeigeliste().empty());
    pwk::titelbalken2_zeichnen(BalkenOrt::ErgebnisseEingeben, "Info", "[KEINE DATEN VORHANDEN]", 0.4);
    ASSERT_FALSE(f8.bild1->texte().empty());
    EXPECT_EQ(f8.bild1->texte().back(), "[KEINE DATEN VORHANDEN]");
    EXPECT_TRUE(f8.bild2->anzeigeliste().empty());

    // The band is measured on the target's own size.
    const ZeichenBefehl& band = f8.bild1->anzeigeliste().front();
    // On this 6000 by 3000 picture the band starts at 1200 and ends at 9000, not at the 3600 and
    // 18000 of the fixture's picture.
    EXPECT_TRUE(nahe(band.p1.y(), 0.4 * 3000));
    EXPECT_TRUE(nahe(band.p2.x(), 1.5 * 6000));

    // The windows are held by the process-wide Forms and not by the fixture, so the test unloads
    // what it caused to be created.
    pwk::Forms::unloadAll();
}

// A title made smaller to end on the rule keeps its descenders above the rule, in narrow
// and wide pictures alike; one that fits keeps its place.
TEST_F(TitelbalkenTest, VerkleinerterTitelBleibtUeberDerRegel) {
    struct Fall {
        double breite, hoehe;
        const char* titel;
    };
    const Fall faelle[] = {
        {7500, 9000, "SpVgg Unterrot-Oberrot 1921 - SG Sindringen-Ernsbach, 13.08.2023, 2:1"},
        {14000, 12000, "SpVgg Unterrot-Oberrot 1921 - TSV Obersontheim-Bühlertann, 13.08.2023, 0:1"},
        {W, H, "Tabelle"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // One picture serves all three cases, so it is resized and emptied each time; otherwise
        // the title helper would also return the titles of earlier cases.
        bild.setzeLage(0, 0, f.breite, f.hoehe);
        bild.clear();
        ASSERT_TRUE(pwk::titelbalken_auf_bild(bild, BalkenStil::Erster, BalkenOrt::Hauptbild, "Info", f.titel, 0.075));
        const auto t = titel();
        ASSERT_EQ(t.size(), 1u);
        const ZeichenBefehl* regel = nullptr;
        // The bracket is a blue filled box too, but it ends at 0.103 of the width. The right edge
        // at 0.95 identifies the rule, with a slack of one unit.
        for (const ZeichenBefehl& b : bild.anzeigeliste())
            if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt && b.fuellFarbe == QColor(0, 0, 255) &&
                std::abs(b.p2.x() - 0.95 * bild.breite()) < 1)
                regel = &b;
        ASSERT_NE(regel, nullptr);
        // The ink is measured in pixels, so the rule's top is converted with the scale stored in
        // its own command. Half a pixel is allowed for rounding.
        const double regel_y = regel->skala.nachPixel(regel->p1.x(), regel->p1.y()).y();
        EXPECT_LE(pwk::test::textTinte(t[0]).bottom(), regel_y + 0.5);
    }
}

}  // namespace
