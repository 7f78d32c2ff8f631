// The drawing pieces shared by the league table view and the printed table page, read
// back from the picture's display list.
#include "league/league_drawing.h"

#include "core/liga/tabelle.h"
#include "platform/picture_box.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace pwk {
namespace {

using Art = ZeichenBefehl::Art;

// The picture's width and height in its own units. The tests write expected positions as fractions
// of these two, so a column at 0.08 of the width is expected at x = 800.
constexpr double kW = 10000;
constexpr double kH = 8000;

// Drawing calls add commands to the display list of the picture, and the tests read that list back
// instead of pixels. GoogleTest builds a new fixture for each test, so commands carry over only
// within one test, and a test that draws several cases has to clear the picture between them.
class LigaZeichnungTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        bild_.setzeLage(0, 0, kW, kH);
    }

    // Returns copies of the commands of one kind in drawing order. Because they are copies, a
    // result stays usable after the picture is cleared or drawn on again.
    std::vector<ZeichenBefehl> befehle(Art art) const {
        std::vector<ZeichenBefehl> r;
        for (const ZeichenBefehl& b : bild_.anzeigeliste()) {
            if (b.art == art) r.push_back(b);
        }
        return r;
    }

    PictureBox bild_{nullptr, QStringLiteral("bild")};
};

TEST_F(LigaZeichnungTest, KastenIstGefuelltUndUmrandet) {
    struct Fall {
        const char* name;
        QColor rand;
        QColor erwarteterRand;
    };
    const Fall faelle[] = {
        {"ohne Randfarbe schwarz", QColor(), QColor(0, 0, 0)},
        {"mit Randfarbe", QColor(100, 100, 100), QColor(100, 100, 100)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild_.clear();
        // An invalid colour in the table stands for a call without the last argument, so the first
        // case checks the default border, black, and the second a border that is passed in.
        if (f.rand.isValid())
            kasten_zeichnen(bild_, 10, 20, 300, 400, QColor(0, 0, 255), f.rand);
        else
            kasten_zeichnen(bild_, 10, 20, 300, 400, QColor(0, 0, 255));
        const std::vector<ZeichenBefehl> k = befehle(Art::Rechteck);
        // The box is two commands over the same corners, the fill first and the outline second, so
        // that the fill does not cover the outline. The assertion ends the test before k[0] and
        // k[1] are read from a shorter list.
        ASSERT_EQ(k.size(), 2u);
        EXPECT_TRUE(k[0].gefuellt);
        EXPECT_EQ(k[0].fuellFarbe, QColor(0, 0, 255));
        EXPECT_FALSE(k[1].gefuellt);
        EXPECT_EQ(k[1].farbe, f.erwarteterRand);
        for (const ZeichenBefehl& b : k) {
            // The four numbers of the call are two opposite corners, not a corner and a size: 10,
            // 20, 300, 400 ends at (300, 400), not at (310, 420).
            EXPECT_EQ(b.p1, QPointF(10, 20));
            EXPECT_EQ(b.p2, QPointF(300, 400));
        }
    }
}

TEST_F(LigaZeichnungTest, TextAnStehtAmPunktUndGehtZurNaechstenZeile) {
    text_an(bild_, 120, 340, QStringLiteral("TAB"));
    const std::vector<ZeichenBefehl> t = befehle(Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].p1, QPointF(120, 340));
    // The text ends its line: the next print position is back at the left edge and below 340.
    EXPECT_EQ(bild_.currentX, 0);
    EXPECT_GT(bild_.currentY, 340);
}

TEST_F(LigaZeichnungTest, FarbtextBleibtAufDerZeileUndSetztSchwarzUndNormalZurueck) {
    struct Fall {
        const char* name;
        QColor farbe;
        bool fett;
    };
    const Fall faelle[] = {
        {"weiss und fett", QColor(255, 255, 255), true},
        {"rot und normal", QColor(255, 0, 0), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild_.clear();
        // The picture starts with another colour and the opposite weight, so the text can pass
        // only if the call sets both itself. The second case starts bold and must end not bold,
        // which shows that the call resets to black and normal rather than restoring what was set
        // before.
        bild_.foreColor = QColor(0, 0, 255);
        bild_.fontBold = !f.fett;
        farbtext_an(bild_, 50, 60, QStringLiteral("SV Nord"), f.farbe, f.fett);
        const std::vector<ZeichenBefehl> t = befehle(Art::Text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].farbe, f.farbe);
        EXPECT_EQ(t[0].fett, f.fett);
        EXPECT_EQ(t[0].p1, QPointF(50, 60));
        EXPECT_EQ(bild_.currentY, 60);  // stays on the line
        EXPECT_EQ(bild_.foreColor, QColor(0, 0, 0));
        EXPECT_FALSE(bild_.fontBold);
    }
}

// The form squares: the oldest of the form leftmost, each in its result's colour with its
// match day in the row's size; no more than five, none for an empty form.
TEST_F(LigaZeichnungTest, FormquadrateAeltesteLinksMitSpieltag) {
    const QColor g(0, 255, 0), y(255, 255, 0), r(255, 0, 0);
    // The last number is the result code that picks the square's colour: the table expects green
    // for 1, yellow for 2 and red for 3.
    const auto eintrag = [](int tag, int ergebnis) { return Ergebniseintrag{QStringLiteral("H_A"), tag, {}, ergebnis}; };
    const struct {
        std::vector<Ergebniseintrag> form;  // oldest first
        std::vector<QColor> farben;  // left to right
        std::vector<QString> tage;
    } faelle[] = {
        {{eintrag(3, 1), eintrag(7, 2), eintrag(12, 3)}, {g, y, r}, {"3", "7", "12"}},
        {{eintrag(1, 3), eintrag(2, 3), eintrag(3, 1), eintrag(4, 2), eintrag(38, 1)}, {r, r, g, y, g}, {"1", "2", "3", "4", "38"}},
        {{}, {}, {}},
    };
    for (const auto& f : faelle) {
        bild_.clear();
        bild_.fontSize = 8;
        formmarken_zeichnen(bild_, kW, 100, 400, f.form, true);
        std::vector<QColor> farben;
        for (const ZeichenBefehl& z : befehle(Art::Rechteck)) {
            // Every rectangle here has to be a fill; an outline command would fail and would also
            // shift the count used for the positions below.
            ASSERT_TRUE(z.gefuellt);
            farben.push_back(z.fuellFarbe);
            // The colour has already been added, so size() - 1 is the index of this square. The
            // third one is expected at 0.38 + 0.03 * 2 = 0.44 of the width, x = 4400.
            EXPECT_NEAR(z.p1.x(), (0.38 + 0.03 * static_cast<double>(farben.size() - 1)) * kW, 1);
        }
        EXPECT_EQ(farben, f.farben);
        std::vector<QString> tage;
        std::vector<QColor> schrift;
        for (const ZeichenBefehl& z : befehle(Art::Text)) {
            tage.push_back(z.text.trimmed());
            schrift.push_back(z.farbe);
            EXPECT_EQ(z.schriftGroesse, 8);  // the row's size, not a smaller one of their own
        }
        EXPECT_EQ(tage, f.tage);
        // Each day readable on its square: white on a loss's red, black on green and yellow.
        std::vector<QColor> lesbar;
        for (const QColor& c : f.farben) lesbar.push_back(c == r ? kWeiss : kSchwarz);
        EXPECT_EQ(schrift, lesbar);
        EXPECT_EQ(bild_.fontSize, 8);
        bild_.clear();
        // With false as the last argument the squares carry no match days. The picture is cleared
        // first, or the texts of the call above would still be counted.
        formmarken_zeichnen(bild_, kW, 100, 400, f.form, false);
        EXPECT_TRUE(befehle(Art::Text).empty());
    }
}

// The cross table's heads: the head names where all fit their columns and differ; else the
// league's numbers, with each row's name after its number.
TEST_F(LigaZeichnungTest, KreuztabellenkoepfeUnterscheidenDieMannschaften) {
    bild_.fontSize = 8;
    const QStringList kurz{"TSV Nord", "FC Süd", "SV West"};
    const Kreuzkoepfe k = kreuz_koepfe(bild_, kurz, 0.1 * kW);
    EXPECT_FALSE(k.nummern);
    // A head is the team name without its first word here, while the rows keep the full names.
    EXPECT_EQ(k.spalten, (QStringList{"Nord", "Süd", "West"}));
    EXPECT_EQ(k.zeilen, kurz);
    EXPECT_EQ(bild_.fontSize, 8);

    // One reason is enough to switch the whole table to numbers. In the second case "TSV Nord" and
    // "FC Nord" would both be headed "Nord", so "SV West" becomes "3" as well although its own
    // head is unique.
    const struct {
        QStringList teams;
        double breite;
    } mitNummern[] = {
        {{"TSV Großaltdorf-Vellberg", "TSV Großerlach-Grab", "FC Süd"}, 0.04 * kW},  // too narrow for both
        {{"TSV Nord", "FC Nord", "SV West"}, 0.1 * kW},  // two heads alike
    };
    for (const auto& f : mitNummern) {
        const Kreuzkoepfe n = kreuz_koepfe(bild_, f.teams, f.breite);
        EXPECT_TRUE(n.nummern) << f.teams.join(',').toStdString();
        EXPECT_EQ(n.spalten, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(n.zeilen.front(), "1. " + f.teams.front());
    }
}

TEST_F(LigaZeichnungTest, SpaltentitelInDerReihenfolgeDerSpalten) {
    tabellen_spaltentitel(bild_, kW, 1360);
    // The four counts share one text and so do goals and difference, which makes six texts for the
    // row.
    EXPECT_EQ(bild_.texte(), (std::vector<QString>{"TAB", "Mannschaft", "Tendenz", "Sp   Ge   Un   Ve",
                                                   "Tore      Diff.", "Punkte"}));
    const std::vector<ZeichenBefehl> t = befehle(Art::Text);
    ASSERT_EQ(t.size(), 6u);
    const double links[] = {0.08, 0.135, 0.37, 0.55, 0.765, 0.91};
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_DOUBLE_EQ(t[k].p1.x(), links[k] * kW) << k;
        EXPECT_DOUBLE_EQ(t[k].p1.y(), 1360) << k;
    }
}

TEST_F(LigaZeichnungTest, ZahlenfelderWeissGrauWeissMitRand) {
    tabellen_zahlenfelder(bild_, kW, kH, 2000, 3000);
    const std::vector<ZeichenBefehl> k = befehle(Art::Rechteck);
    ASSERT_EQ(k.size(), 6u);
    const struct {
        double links, rechts;
        QColor farbe;
    } erwartet[] = {{0.54, 0.74, QColor(255, 255, 255)},
                    {0.75, 0.90, QColor(240, 240, 240)},
                    {0.91, 0.98, QColor(255, 255, 255)}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Fill and outline alternate in the list, so field i has its fill at 2i and its outline at
        // 2i + 1; the grey field is k[2] and k[3].
        const ZeichenBefehl& fuellung = k[2 * i];
        const ZeichenBefehl& rand = k[2 * i + 1];
        EXPECT_EQ(fuellung.fuellFarbe, erwartet[i].farbe) << i;
        EXPECT_EQ(rand.farbe, QColor(0, 0, 0)) << i;
        EXPECT_DOUBLE_EQ(fuellung.p1.x(), erwartet[i].links * kW) << i;
        EXPECT_DOUBLE_EQ(fuellung.p2.x(), erwartet[i].rechts * kW) << i;
        // The fields are inset by 0.005 of the height at top and bottom, here 40 units: a row from
        // 2000 to 3000 gets fields from 2040 to 2960.
        EXPECT_DOUBLE_EQ(fuellung.p1.y(), 2000 + 0.005 * kH) << i;
        EXPECT_DOUBLE_EQ(fuellung.p2.y(), 3000 - 0.005 * kH) << i;
    }
}

TEST_F(LigaZeichnungTest, ZahlenMitLeeremSpielfeldNurWennGewuenscht) {
    struct Fall {
        const char* name;
        Tabellenzeile zeile;
        bool leerOhneSpiel;
        std::vector<QString> texte;
    };
    // After the name come games, wins, draws, losses, goals for, goals against and points. The
    // difference is not stored but worked out when drawn: 7 - 2 gives the " 5 " expected below.
    const Tabellenzeile gespielt{QStringLiteral("A"), 3, 2, 1, 0, 7, 2, 7};
    const Tabellenzeile ohneSpiel{QStringLiteral("B"), 0, 0, 0, 0, 0, 0, 0};
    const Fall faelle[] = {
        {"gespielt, Ansicht", gespielt, false, {" 3 ", " 2 ", " 1 ", " 0 ", " 7 : 2 ", " 5 ", " 7 "}},
        {"gespielt, Seite", gespielt, true, {" 3 ", " 2 ", " 1 ", " 0 ", " 7 : 2 ", " 5 ", " 7 "}},
        {"ohne Spiel, Ansicht", ohneSpiel, false, {" 0 ", " 0 ", " 0 ", " 0 ", " 0 : 0 ", " 0 ", " 0 "}},
        {"ohne Spiel, Seite", ohneSpiel, true, {" 0 ", " 0 ", " 0 ", " 0 : 0 ", " 0 ", " 0 "}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild_.clear();
        // The flag matters only for a team without a game: its games figure is then left out,
        // giving six texts instead of seven, while its other zeros are still drawn.
        tabellen_zahlen(bild_, kW, 2100, f.zeile, f.leerOhneSpiel);
        EXPECT_EQ(bild_.texte(), f.texte);
        const std::vector<ZeichenBefehl> t = befehle(Art::Text);
        ASSERT_FALSE(t.empty());
        // The last text, the points, is left out of this loop because it alone is bold.
        for (std::size_t k = 0; k + 1 < t.size(); ++k) EXPECT_FALSE(t[k].fett) << k;
        EXPECT_TRUE(t.back().fett);  // the points
        EXPECT_DOUBLE_EQ(t.back().p1.x(), 0.93 * kW);
        EXPECT_FALSE(bild_.fontBold);
    }
}

// On a picture as narrow as the main window's at the smallest screen, the titles and the
// figures of a row each stay in their cell: from its left edge up to the next column's, and,
// for a row, starting in the row.
TEST_F(LigaZeichnungTest, TitelUndZahlenBleibenInIhrenZellen) {
    constexpr double kSchmal = 6450;  // 430 pixels
    bild_.setzeLage(0, 0, kSchmal, kH);
    struct Zelle {
        double links, rechts;
    };
    // Compares the k-th text with the k-th cell, so the cells must be listed in drawing order. The
    // failing size check leaves only this lambda, not the test. The half unit of tolerance is far
    // below a pixel, which is 15 units here.
    const auto pruefen = [&](const std::vector<Zelle>& zellen, double oben, double unten) {
        const std::vector<ZeichenBefehl> t = befehle(Art::Text);
        ASSERT_EQ(t.size(), zellen.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            SCOPED_TRACE(t[k].text.toStdString());
            EXPECT_GE(t[k].p1.x(), zellen[k].links * kSchmal - 0.5);
            EXPECT_LE(t[k].p2.x(), zellen[k].rechts * kSchmal + 0.5);
            EXPECT_GE(t[k].p1.y(), oben - 0.5);
            // The lower bound applies to where a text starts; its bottom edge is not checked.
            EXPECT_LT(t[k].p1.y(), unten);
            EXPECT_GE(t[k].schriftGroesse, 6);
        }
    };
    bild_.fontBold = true;
    // This variant takes the top and bottom of the heading row instead of one y. It draws ten
    // heads, one for each count, where the wide heading joins them. The check below lets a head
    // start up to 200 units above the row's top.
    tabellen_spaltentitel_in(bild_, kSchmal, 1280, 1520);
    EXPECT_EQ(bild_.texte(), (std::vector<QString>{"TAB", "Mannschaft", "Tendenz", "Sp", "Ge", "Un", "Ve", "Tore",
                                                   "Diff.", "Punkte"}));
    // Each count's head over its figures' cell.
    pruefen({{0.08, 0.135}, {0.135, 0.37}, {0.37, 0.55}, {0.55, 0.60}, {0.60, 0.64}, {0.64, 0.68}, {0.68, 0.74},
             {0.77, 0.85}, {0.85, 0.90}, {0.91, 1.0}},
            1280 - 200, 1520);
    // The weight set before the call must still be there after it.
    EXPECT_TRUE(bild_.fontBold);
    // One size and one baseline for the whole heading row.
    {
        const std::vector<ZeichenBefehl> koepfe = befehle(Art::Text);
        for (const ZeichenBefehl& k : koepfe) {
            EXPECT_EQ(k.schriftGroesse, koepfe.front().schriftGroesse) << k.text.toStdString();
            EXPECT_DOUBLE_EQ(k.p1.y(), koepfe.front().p1.y()) << k.text.toStdString();
        }
    }

    // Without this the ten heads would still be in the list and both the count of seven and the
    // pairing with the cells would fail.
    bild_.clear();
    bild_.fontBold = false;
    // A full season with long figures, to strain the narrow cells: 24 + 10 + 4 = 38 games, 24 * 3
    // + 10 = 82 points, and 104 goals to 37, a difference of 67.
    const Tabellenzeile z{QStringLiteral("A"), 38, 24, 10, 4, 104, 37, 82};
    tabellen_zahlen_in(bild_, kSchmal, 2000, 2250, z, false);
    EXPECT_EQ(bild_.texte().size(), 7u);
    pruefen({{0.55, 0.60}, {0.60, 0.64}, {0.64, 0.68}, {0.68, 0.74}, {0.77, 0.85}, {0.85, 0.90}, {0.93, 0.98}}, 2000,
            2250);
    EXPECT_TRUE(befehle(Art::Text).back().fett);  // the points
}

}  // namespace
}  // namespace pwk
