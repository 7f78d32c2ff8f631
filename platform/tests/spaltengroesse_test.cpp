// One size per column: the size a column's longest entry needs, taken by every entry, so
// that names in one column do not jump between sizes.
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pwk {
namespace {

// A picture in Tahoma 8 pt.
class Spaltengroesse : public ::testing::Test {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        b.setzeLage(0, 0, 6000, 3000);
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 8;
    }
    // Set at size g in cells of the height given, one under the other, in the placement
    // given, every entry keeps g.
    void setztAlleInGroesse(const QStringList& namen, double hoehe, double g, Zellenlage lage) {
        b.clear();
        b.fontSize = g;
        for (int i = 0; i < namen.size(); ++i)
            zellentext_an(b, 100, 100 + hoehe * i, 3100, 100 + hoehe * (i + 1), namen[i], QColor(0, 0, 0), true, lage);
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text) {
                EXPECT_EQ(z.schriftGroesse, g) << z.text.toStdString();
            }
        }
        b.fontSize = 8;
    }
    PictureBox b;
};

TEST_F(Spaltengroesse, JedeZeileNimmtDieGroesseDesLaengstenEintrags) {
    // A column of counts too narrow for two digits at 6 pt, wide enough at 5.5 pt.
    b.fontSize = 5.5;
    const double zweiStellen = b.textWidth(QStringLiteral("14"));
    b.fontSize = 8;
    const struct {
        const char* name;
        QStringList texte;
        double breite;
        bool kleiner;  // below the picture's 8 pt
        double mindestens;  // the least size the column may take
    } faelle[] = {
        {"alle passen", {"SV Nord", "FC Süd", "TSV West"}, 1500, false, 6},
        {"ein langer Name", {"SV Nord", "SV Germania Bietigheim-Bissingen II", "FC Süd"}, 1500, true, 6},
        {"zu lang für 6 pt", {"SV Nord", "SV Germania Bietigheim-Bissingen II Zweite Mannschaft"}, 1200, true, 6},
        {"zweistellige Zahlen", {" 4 ", " 14 ", " 9 ", " 13 "}, zweiStellen, true, 5.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const double g = spaltengroesse(b, f.texte, f.breite, 250, false);
        EXPECT_EQ(b.fontSize, 8);
        EXPECT_EQ(g < 8, f.kleiner);
        EXPECT_GE(g, f.mindestens);
        // Drawn by the cell rule at that size, the entries share it.
        b.clear();
        b.fontSize = g;
        for (int i = 0; i < f.texte.size(); ++i)
            zellentext_an(b, 100, 100 + 250 * i, 100 + f.breite, 350 + 250 * i, f.texte[i], QColor(0, 0, 0), false);
        std::set<double> groessen;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text) groessen.insert(z.schriftGroesse);
        EXPECT_EQ(groessen.size(), 1u) << g << " " << *groessen.begin() << " " << *groessen.rbegin();
        b.fontSize = 8;
    }
}

// Rows that touch (Zellenlage::AnfangInnen) need the depth of the font's lowest ink below
// the line's top: a column measured that way keeps the size it gives when its entries are
// set that way, in every row height, and never takes more than a column measured by the
// line's height alone.
TEST_F(Spaltengroesse, ZeilenDieAneinanderstossenBehaltenIhreGroesse) {
    const QStringList namen{"SV Nord", "Sportfreunde Schwäbisch Gmünd", "TSG Öhringen-Cappel"};
    int geprueft = 0;
    for (double hoehe = 120; hoehe <= 300; hoehe += 5) {
        SCOPED_TRACE(hoehe);
        const double g = spaltengroesse(b, namen, 3000, hoehe, true, Zellenlage::AnfangInnen);
        EXPECT_LE(g, spaltengroesse(b, namen, 3000, hoehe, true));
        if (g <= 6) continue;
        ++geprueft;
        setztAlleInGroesse(namen, hoehe, g, Zellenlage::AnfangInnen);
    }
    EXPECT_GT(geprueft, 5);
}

// Labels that must share one size where a narrow one keeps four letters of its name only
// below 6 pt: the size that needs, and every label cut to its cell at that size and set there
// by the cell rule at that one size, the cut ones with four letters and "…" at least.
TEST_F(Spaltengroesse, KuerzesteFormBestimmtDieGroesseSchmalerEtiketten) {
    b.fontSize = 5.5;
    const double breite = b.textWidth(QStringLiteral("Maxi…"));
    b.fontSize = 8;
    EXPECT_FALSE(kuerzestform_groesse(b, QStringLiteral("Tim"), breite, false).has_value());
    EXPECT_FALSE(kuerzestform_groesse(b, QStringLiteral("Maximilian"), 3000, false).has_value());
    const QStringList etiketten{"Tim", "Maximilian", "Fabian", " 14 "};
    double g = 6;
    for (const QString& t : etiketten)
        if (const auto k = kuerzestform_groesse(b, t, breite, false)) g = std::min(g, *k);
    EXPECT_EQ(g, 5.5);
    EXPECT_EQ(b.fontSize, 8);
    b.fontSize = g;
    for (int i = 0; i < etiketten.size(); ++i)
        zellentext_an(b, 100, 100 + 250 * i, 100 + breite, 350 + 250 * i,
                      auf_breite_gekuerzt(b, etiketten[i], breite, false), QColor(0, 0, 0), false);
    int gekuerzt = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        EXPECT_EQ(z.schriftGroesse, g) << z.text.toStdString();
        if (!z.text.endsWith(u'…')) continue;
        ++gekuerzt;
        EXPECT_GE(z.text.chopped(1).trimmed().size(), 4) << z.text.toStdString();
    }
    EXPECT_EQ(gekuerzt, 2);  // Maximilian and Fabian
}

// Strips of boxes set to begin at their top (Zellenlage::ZeilenanfangOben) shrink a text
// whose ink would leave a low box, and that depends on its letters ("g", "p" reach lower
// than "Leon"): a column measured that way keeps the size it gives for every entry, in
// every box height, as the cell rule sets them.
TEST_F(Spaltengroesse, KaestenMitZeilenanfangObenBehaltenIhreGroesse) {
    const QStringList namen{"Leon Fischer", "Jörg Weiß", "Philipp Schmitz", " 3,47  ( 212 )", "Spieler"};
    int kleiner = 0;
    for (double hoehe = 90; hoehe <= 240; hoehe += 5) {
        SCOPED_TRACE(hoehe);
        const double g = spaltengroesse(b, namen, 3000, hoehe, false, Zellenlage::ZeilenanfangOben);
        EXPECT_LE(g, spaltengroesse(b, namen, 3000, hoehe, false));
        if (g < spaltengroesse(b, namen, 3000, hoehe, false)) ++kleiner;
        b.clear();
        b.fontSize = g;
        for (int i = 0; i < namen.size(); ++i)
            zellentext_an(b, 100, 100 + 2 * hoehe * i, 3100, 100 + hoehe * (2 * i + 1), namen[i], QColor(0, 0, 0),
                          false, Zellenlage::ZeilenanfangOben);
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text) {
                EXPECT_EQ(z.schriftGroesse, g) << z.text.toStdString();
            }
        }
        b.fontSize = 8;
    }
    // Some heights are low enough for the ink to matter.
    EXPECT_GT(kleiner, 0);
}

// Boxes of a strip whose texts begin at the top where the cell is low
// (Zellenlage::ZeilenanfangOben): the cell rule makes a text smaller until its ink ends inside
// the cell; a column measured that way keeps its size when its entries are set that way.
TEST_F(Spaltengroesse, KastenleisteVomZeilenanfangBehaeltIhreGroesse) {
    const QStringList namen{"Trainingsinhalt", "Grundlagenausdauer", "Schnelligkeit"};
    int kleiner = 0;
    for (double hoehe = 150; hoehe <= 300; hoehe += 5) {
        SCOPED_TRACE(hoehe);
        const double g = spaltengroesse(b, namen, 3000, hoehe, true, Zellenlage::ZeilenanfangOben);
        EXPECT_LE(g, spaltengroesse(b, namen, 3000, hoehe, true));
        if (g < 8) ++kleiner;
        setztAlleInGroesse(namen, hoehe, g, Zellenlage::ZeilenanfangOben);
    }
    EXPECT_GT(kleiner, 0);
}

}  // namespace
}  // namespace pwk
