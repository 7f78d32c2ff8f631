// The match report's texts, line breaking, season figures and cards.
#include "core/spielbericht.h"

#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pwk {
namespace {

Spielereignis ereignis(const QString& art, int minute, const QStringList& texte) {
    Spielereignis e = Spielereignis::neu(art);
    e.minute = minute;
    for (qsizetype k = 0; k < texte.size() && k < 5; ++k) e.angabe[static_cast<std::size_t>(k)] = texte[k];
    return e;
}

Spieldatei spiel(const QStringList& aufstellung, std::vector<Spielereignis> ereignisse) {
    Spieldatei s = Spieldatei::neu(QStringLiteral("X"));
    for (std::size_t k = 0; k < s.aufstellung.size(); ++k)
        s.aufstellung[k] = static_cast<qsizetype>(k) < aufstellung.size() ? aufstellung[static_cast<qsizetype>(k)] : QString();
    s.ereignisse = std::move(ereignisse);
    return s;
}

TEST(Spielbericht, AufstellungMitWechseln) {
    const Spieldatei s = spiel({"Ali", "Ben", "", "Cem"}, {ereignis("Auswechslungen", 10, {"Cem", "Udo"}),
                                                          ereignis("Auswechslungen", 67, {"Ali", "Dan"}),
                                                          ereignis("Auswechslungen", 80, {"Cem", "Eva"})});
    EXPECT_EQ(aufstellung_text(s), "Ali (67. Dan), Ben, Cem(80. Eva)");
    EXPECT_EQ(aufstellung_text(spiel({"", "Ben", "Mo(x)"}, {})), ", Ben, Mo()");
}

TEST(Spielbericht, TorverlaufUndErgebnis) {
    const Spieldatei s = spiel({}, {ereignis("Tor", 12, {"Max", "Kopfball", "[Spielername]"}),
                                    ereignis("Gegentor", 45, {"[Spielername]", "[Art]"}),
                                    ereignis("Tor", 46, {"Tom", "", "Ali"}),
                                    ereignis("Karten", 50, {"Gelb", "Tom"})});
    const Torverlauf heim = torverlauf(s, true);
    EXPECT_EQ(heim.text, " 1:0 Max (12. Min, Kopfball),  1:1 (45. Min) ,  2:1 Tom (46. Min, (Ali))");
    EXPECT_EQ(ergebnis_text(heim), " 2:1 (1:1)");
    const Torverlauf gast = torverlauf(s, false);
    EXPECT_EQ(gast.text.left(9), " 0:1 Max ");
    EXPECT_EQ(ergebnis_text(gast), " 1:2 (1:1)");
    EXPECT_EQ(torverlauf(spiel({}, {ereignis("Gegentor", 3, {"", ""})}), true).text, " 0:1 (3. Min)  ");
    EXPECT_TRUE(torverlauf(spiel({}, {}), true).text.isEmpty());
}

TEST(Spielbericht, UmbruchAmLetztenKomma) {
    // A 120-character rest breaks at its last comma; one of 119 is the last line.
    const QString teil = QString(50, u'a') + QStringLiteral(", ") + QString(68, u'b');  // 120
    EXPECT_EQ(teil.size(), 120);
    EXPECT_EQ(zeilen_umbrechen(teil, 120), QStringList({QString(50, u'a') + ",", QString(68, u'b')}));
    EXPECT_EQ(zeilen_umbrechen(teil.left(119), 120), QStringList({teil.left(119)}));
    // No comma: the line keeps its width and the breaking ends.
    EXPECT_EQ(zeilen_umbrechen(QString(200, u'c'), 90), QStringList({QString(90, u'c')}));
    EXPECT_TRUE(zeilen_umbrechen(QString(), 90).isEmpty());
    // More than 60 lines fail.
    QString lang;
    for (int k = 0; k < 70; ++k) lang += QString(80, u'd') + QStringLiteral(", ");
    EXPECT_THROW(zeilen_umbrechen(lang, 90), FileError);
}

class SaisonwerteTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
    }
};

TEST_F(SaisonwerteTest, EinsaetzeTorePlusGezeigtesSpielUndKarten) {
    test::spieldateiSchreiben("A2024_(Heim)", {test::tor("S45", 10, "Kopfball", "S1"), test::wechsel("S1", "S2")},
                              {"S1", "S3"});
    test::spieldateiSchreiben("B2024_(Ausw)", {test::tor("S45")}, {"S45", "S1"});
    const QStringList kader = {"S1", "S2", "S45"};
    const auto w = spieler_saisonwerte(kader, {"A2024_(Heim)", "B2024_(Ausw)"}, "A2024_(Heim)");
    EXPECT_EQ(w[0], (Saisonwerte{"S1", 2, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(w[1], (Saisonwerte{"S2", 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w[2], (Saisonwerte{"S45", 1, 0, 0, 2, 0, 1, 0}));  // the 45th player counts
    EXPECT_THROW(spieler_saisonwerte(kader, {"fehlt"}, ""), FileError);

    const Spieldatei s = spiel({}, {ereignis("Karten", 1, {"Gelb", "S2"}), ereignis("Karten", 2, {"Gelb/Rot", "S2"}),
                                    ereignis("Karten", 3, {"Rot", "Fremd"})});
    EXPECT_EQ(karten_im_spiel(kader, s), (std::vector<int>{0, 3, 0}));
}

}  // namespace
}  // namespace pwk
