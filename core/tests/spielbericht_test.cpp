// The match report's texts, line breaking, season figures and cards.
#include "core/saison/spielbericht.h"

#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace pwk {
namespace {

// Sets the minute and at most five texts. Places beyond the end of the list keep what
// Spielereignis::neu put there, so {"Tom", "", "Ali"} sets the third text while a two-text list
// leaves it as it was.
Spielereignis ereignis(const QString& art, int minute, const QStringList& texte) {
    Spielereignis e = Spielereignis::neu(art);
    e.minute = minute;
    for (qsizetype k = 0; k < texte.size() && k < 5; ++k) e.angabe[static_cast<std::size_t>(k)] = texte[k];
    return e;
}

// Overwrites every line-up place, using an empty string beyond the end of the list. The expected
// texts therefore don't depend on what Spieldatei::neu puts into the line-up.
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
    // Cem is taken off twice, and the later change is shown: Udo at 10' gives way to Eva at 80'.
    // The empty third place leaves no extra separator.
    EXPECT_EQ(aufstellung_text(s), "Ali (67. Dan), Ben, Cem(80. Eva)");
    // An empty first place still leaves its separator at the start. Text inside brackets in a name
    // is dropped while the brackets stay, and the empty places after the third add nothing.
    EXPECT_EQ(aufstellung_text(spiel({"", "Ben", "Mo(x)"}, {})), ", Ben, Mo()");
}

TEST(Spielbericht, TorverlaufUndErgebnis) {
    const Spieldatei s = spiel({}, {ereignis("Tor", 12, {"Max", "Kopfball", "[Spielername]"}),
                                    ereignis("Gegentor", 45, {"[Spielername]", "[Art]"}),
                                    ereignis("Tor", 46, {"Tom", "", "Ali"}),
                                    ereignis("Karten", 50, {"Gelb", "Tom"})});
    const Torverlauf heim = torverlauf(s, true);
    // The texts are scorer, finish and assist. The placeholder "[Spielername]" as assist is left
    // out, while "Ali" appears in brackets even though the finish before it is empty. The booking
    // at 50' adds no entry.
    EXPECT_EQ(heim.text, " 1:0 Max (12. Min, Kopfball),  1:1 (45. Min) ,  2:1 Tom (46. Min, (Ali))");
    // The bracket holds the half-time score. The goal against at 45' still belongs to the first
    // half and the goal at 46' doesn't, so 1:1 stands beside 2:1.
    EXPECT_EQ(ergebnis_text(heim), " 2:1 (1:1)");
    const Torverlauf gast = torverlauf(s, false);
    // With false as second argument the own goals stand on the right, so the first one reads 0:1
    // and the final score turns from 2:1 into 1:2.
    EXPECT_EQ(gast.text.left(9), " 0:1 Max ");
    EXPECT_EQ(ergebnis_text(gast), " 1:2 (1:1)");
    // Empty texts are not treated like placeholders: they leave two spaces after the minute, where
    // "[Spielername]" and "[Art]" leave one.
    EXPECT_EQ(torverlauf(spiel({}, {ereignis("Gegentor", 3, {"", ""})}), true).text, " 0:1 (3. Min)  ");
    EXPECT_TRUE(torverlauf(spiel({}, {}), true).text.isEmpty());
}

// Goals entered out of order: the running score of "Tore:" goes by the minute, the goal
// against at 30' before the goal at 52'; the report's title names pairing, date and score.
TEST(Spielbericht, TorverlaufInMinutenfolgeUndTitel) {
    const Spieldatei s = spiel({}, {ereignis("Tor", 10, {"Max", "", ""}), ereignis("Tor", 20, {"Tom", "", ""}),
                                    ereignis("Tor", 52, {"Ali", "", ""}), ereignis("Gegentor", 30, {"[Spielername]", "[Art]"})});
    const Torverlauf t = torverlauf(s, true);
    EXPECT_EQ(t.text, " 1:0 Max (10. Min, ),  2:0 Tom (20. Min, ),  2:1 (30. Min) ,  3:1 Ali (52. Min, )");
    // The goal against at 30' was entered last but still counts for half-time, which makes it 2:1.
    // The goal at 52' falls outside.
    EXPECT_EQ(ergebnis_text(t), " 3:1 (2:1)");
    // The title takes the final score without the half-time bracket and without the leading space
    // of ergebnis_text.
    EXPECT_EQ(spiel_titel(QStringLiteral("SV Nord"), QStringLiteral("TSV Süd"), Date::fromYmd(2023, 10, 7), t),
              QStringLiteral("SV Nord - TSV Süd, 07.10.2023, 3:1"));
    // Without a date its part disappears together with its comma. A game without goals has an
    // empty goal text but still gets 0:0 in the title.
    EXPECT_EQ(spiel_titel(QStringLiteral("A"), QStringLiteral("B"), std::nullopt, torverlauf(spiel({}, {}), true)),
              QStringLiteral("A - B, 0:0"));
}

TEST(Spielbericht, UmbruchAmLetztenKomma) {
    // A 120-character rest breaks at its last comma; one of 119 is the last line.
    const QString teil = QString(50, u'a') + QStringLiteral(", ") + QString(68, u'b');  // 120
    EXPECT_EQ(teil.size(), 120);
    // The comma stays at the end of the first line and the space after it is dropped, so the
    // second line starts with its first letter.
    EXPECT_EQ(zeilen_umbrechen(teil, 120), QStringList({QString(50, u'a') + ",", QString(68, u'b')}));
    EXPECT_EQ(zeilen_umbrechen(teil.left(119), 120), QStringList({teil.left(119)}));
    // No comma: the line keeps its width and the breaking ends.
    EXPECT_EQ(zeilen_umbrechen(QString(200, u'c'), 90), QStringList({QString(90, u'c')}));
    EXPECT_TRUE(zeilen_umbrechen(QString(), 90).isEmpty());
    // More than 60 lines fail.
    QString lang;
    // Each piece is 82 characters long, so a width of 90 has room for one comma and every line
    // takes one piece. Seventy pieces thus exceed the limit of 60 lines.
    for (int k = 0; k < 70; ++k) lang += QString(80, u'd') + QStringLiteral(", ");
    EXPECT_THROW(zeilen_umbrechen(lang, 90), FileError);
}

class SaisonwerteTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        // spieldateiSchreiben puts its files below this folder, so it has to exist before a test
        // writes its first game.
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
    }
};

// Games, in, out, goals, assists, goals and assists in the shown game.
std::array<int, 7> berichtswerte(const SpielerSaisonwerte& w) {
    // The order fixes the meaning of every seven-number array below: {2, 0, 1, 1, 0, 1, 0} is two
    // games, taken off once, one goal in the season, and that goal scored in the shown game.
    return {w.liga.spiele, w.liga.eingewechselt, w.liga.ausgewechselt, w.liga.tore, w.liga.vorlagen,
            w.tore_im_spiel, w.vorlagen_im_spiel};
}

TEST_F(SaisonwerteTest, EinsaetzeTorePlusGezeigtesSpielUndKarten) {
    // The "S1" given to tor() becomes the fourth text, while an assist is counted from the third.
    // S1 is therefore expected with no assist. S45 scores here without being in the line-up or
    // coming on.
    test::spieldateiSchreiben("A2024_(Heim)", {test::tor("S45", 10, "Kopfball", "S1"), test::wechsel("S1", "S2")},
                              {"S1", "S3"});
    test::spieldateiSchreiben("B2024_(Ausw)", {test::tor("S45")}, {"S45", "S1"});
    const QStringList kader = {"S1", "S2", "S45"};
    SaisonwerteOptionen o = spielbericht_saisonoptionen({"A2024_(Heim)", "B2024_(Ausw)"});
    // The shown game affects just the last two figures. Its goals are also part of the season's
    // sum.
    o.gezeigtes_spiel = QStringLiteral("A2024_(Heim)");
    const auto w = spieler_saisonwerte(kader, o).spieler;
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(berichtswerte(w[0]), (std::array{2, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(berichtswerte(w[1]), (std::array{1, 1, 0, 0, 0, 0, 0}));
    // S45 has goals from both games but one appearance, as only B has him in the line-up.
    EXPECT_EQ(berichtswerte(w[2]), (std::array{1, 0, 0, 2, 0, 1, 0}));  // the 45th player counts
    EXPECT_THROW(spieler_saisonwerte(kader, spielbericht_saisonoptionen({"fehlt"})), FileError);

    const Spieldatei s = spiel({}, {ereignis("Karten", 1, {"Gelb", "S2"}), ereignis("Karten", 2, {"Gelb/Rot", "S2"}),
                                    ereignis("Karten", 3, {"Rot", "Fremd"})});
    // The result runs parallel to the squad. The card of "Fremd", who isn't in it, appears
    // nowhere.
    EXPECT_EQ(karten_im_spiel(kader, s), (std::vector<int>{0, 3, 0}));
}

// The report's counting rules over given keys, one fixture: A has "Ali" placed twice and
// taken off, "Ben" coming on twice and assisting a goal (text 3) of "Ali"; B a goal of "Ben".
TEST_F(SaisonwerteTest, BerichtszaehlungUeberGegebeneSpiele) {
    // The goal is spelled out instead of built with tor(), because the assist must be the third
    // text to count for Ben.
    test::spieldateiSchreiben("A2024_(Heim)",
                              {{QStringLiteral("Tor"), 5, {"Ali", "Kopfball", "Ben"}}, test::wechsel("Ali", "Ben"),
                               test::wechsel("Cem", "Ben")},
                              {"Ali", "Cem", "Ali"});
    test::spieldateiSchreiben("B2024_(Ausw)", {test::tor("Ben")}, {"Ben"});
    const QStringList kader = {"Ali", "Ben", "ali"};
    struct Fall {
        const char* name;
        QStringList schluessel;
        std::optional<QString> gezeigt;
        std::array<int, 7> ali, ben;
    };
    // A alone gives Ali two games, one for each place in the line-up, and Ben two for coming on
    // twice. B adds a game and a goal for Ben, hence 3 and 1. A key given twice is counted twice,
    // in the shown game's figures too, and a shown game outside the keys adds nothing.
    const Fall faelle[] = {
        {"zwei Plätze, zwei Einwechslungen", {"A2024_(Heim)"}, std::nullopt, {2, 0, 1, 1, 0, 0, 0}, {2, 2, 0, 0, 1, 0, 0}},
        {"gezeigtes Spiel A", {"A2024_(Heim)", "B2024_(Ausw)"}, "A2024_(Heim)", {2, 0, 1, 1, 0, 1, 0}, {3, 2, 0, 1, 1, 0, 1}},
        {"gezeigtes Spiel B", {"A2024_(Heim)", "B2024_(Ausw)"}, "B2024_(Ausw)", {2, 0, 1, 1, 0, 0, 0}, {3, 2, 0, 1, 1, 1, 0}},
        {"gezeigtes Spiel nicht gegeben", {"B2024_(Ausw)"}, "A2024_(Heim)", {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 0}},
        {"ein Schlüssel zweimal", {"B2024_(Ausw)", "B2024_(Ausw)"}, "B2024_(Ausw)", {0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 2, 0, 2, 0}},
        {"keine Spiele", {}, std::nullopt, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SaisonwerteOptionen o = spielbericht_saisonoptionen(f.schluessel);
        o.gezeigtes_spiel = f.gezeigt;
        const Saisonergebnis e = spieler_saisonwerte(kader, o);
        ASSERT_EQ(e.spieler.size(), 3u);
        EXPECT_EQ(berichtswerte(e.spieler[0]), f.ali);
        EXPECT_EQ(berichtswerte(e.spieler[1]), f.ben);
        EXPECT_EQ(berichtswerte(e.spieler[2]), (std::array<int, 7>{}));  // names compare exactly
        EXPECT_TRUE(e.dateifehler.isEmpty());
    }
}

// An unreadable game among given keys: the report's rule ends the count with the game's
// error; the collecting rule names it and counts the rest.
TEST_F(SaisonwerteTest, UnlesbaresSpielBrichtAbOderWirdGesammelt) {
    test::spieldateiSchreiben("B2024_(Ausw)", {test::tor("Ben")}, {"Ben"});
    // The unreadable key comes first, so the collecting run can reach Ben's figures only by
    // carrying on after the error.
    const QStringList keys = {"fehlt", "B2024_(Ausw)"};
    EXPECT_THROW(spieler_saisonwerte(QStringList{"Ben"}, spielbericht_saisonoptionen(keys)), FileError);

    SaisonwerteOptionen o = spielbericht_saisonoptionen(keys);
    o.lesefehler = Lesefehler::Sammeln;
    const Saisonergebnis e = spieler_saisonwerte(QStringList{"Ben"}, o);
    EXPECT_EQ(e.dateifehler.size(), 1);
    EXPECT_EQ(berichtswerte(e.spieler[0]), (std::array{1, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace pwk
