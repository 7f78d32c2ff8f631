// The team statistics figures: the game tallies of the categories, the order of equal
// values, the attendance percentages of the old attendance file, the ages and their
// order, unknown categories and missing files.
#include "core/saison/mannschaftsstatistik.h"

#include "core/dateien/store.h"
#include "core/spiel/spieldatei.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"
#include "core/training/beteiligung.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::T;

// Used both for the data folder and for the name of the game list, so the list written by spiele()
// belongs to the league that is set up.
const QString kLiga = QStringLiteral("Kreisliga");


// Each test writes squad, games and attendance as files and then asks for a category, so reading
// and counting are checked together. The helpers replace what an earlier call wrote, which lets
// one test run through several cases.
class MannschaftsstatistikTest : public test::ArbeitsordnerTest {
protected:
    // The reset comes before the folders are made, so that no data held from an earlier test is
    // used. If the folders cannot be made, the ASSERT ends the set-up and the test body does not
    // run. The empty game list lets tests without games still find one.
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        datenbestand_zuruecksetzen();
        ASSERT_TRUE(test::datenordnerAnlegen(kLiga, QStringLiteral("Wir")));
        spiele({});
    }
    // Undoes the set-up in reverse: the held data goes first, then the base class clears up.
    void TearDown() override {
        datenbestand_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    // The squad "erste": names with their birthdays (a text, or a date item).
    static void kader(const std::vector<std::pair<QString, Item>>& spieler) {
        // The file starts with the number of players, followed by one line of eight items each;
        // the birthday is the seventh.
        RecordWriter w;
        w.number(static_cast<double>(spieler.size()));
        for (const auto& [name, geb] : spieler)
            w.line({T(name), T(""), T(""), T(""), T(""), T(""), geb, Item()});
        test::schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    }
    // For tests in which the age plays no part. An empty squad has to be passed as QStringList{},
    // since bare braces would fit both overloads.
    static void kader(const QStringList& namen) {
        std::vector<std::pair<QString, Item>> s;
        for (const QString& n : namen) s.emplace_back(n, Item::date(Date::fromYmd(2000, 1, 1)));
        kader(s);
    }
    // Games get the keys G0, G1 and so on, and the list is written last with just these keys. A
    // game file left by an earlier, longer call therefore no longer counts. Line-up places that
    // are not given keep what a new game holds there.
    static void spiele(const std::vector<std::pair<QStringList, std::vector<Spielereignis>>>& games) {
        QStringList keys;
        for (std::size_t i = 0; i < games.size(); ++i) {
            Spieldatei s = Spieldatei::neu(QStringLiteral("Gegner"));
            for (qsizetype k = 0; k < games[i].first.size(); ++k) s.aufstellung[static_cast<std::size_t>(k)] = games[i].first[k];
            s.ereignisse = games[i].second;
            const QString key = QStringLiteral("G%1").arg(i);
            spieldatei_schreiben(QStringLiteral("SP106_") + key, s);
            keys << key;
        }
        test::schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, test::namensliste(keys));
    }
    // The old attendance file TDPWK_td: per session the (name, word) slots.
    static void sitzungen(const std::vector<std::vector<std::pair<QString, QString>>>& s) {
        Beteiligungsdatei d;
        d.layout = BeteiligungsLayout::Alt;
        for (std::size_t i = 0; i < s.size(); ++i) {
            Beteiligungssitzung b = als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 1, 1).addDays(static_cast<int>(i)), {}));
            for (std::size_t k = 0; k < s[i].size(); ++k) {
                b.zeilen[k].spieler = Item::text(s[i][k].first);
                b.zeilen[k].anwesenheit = Item::text(s[i][k].second);
            }
            d.sitzungen.push_back(b);
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
    }
    static std::vector<double> werte(const Mannschaftsstatistik& m) {
        std::vector<double> w;
        for (const Kategoriewert& z : m.zeilen) w.push_back(z.wert);
        return w;
    }
    static QStringList namen(const Mannschaftsstatistik& m) {
        QStringList n;
        for (const Kategoriewert& z : m.zeilen) n << z.name;
        return n;
    }
    // The value of one player.
    static double wert(const QString& kategorie, const QString& name) {
        const Mannschaftsstatistik m = mannschaftsstatistik_berechnen(kategorie);
        for (const Kategoriewert& z : m.zeilen)
            if (z.name == name) return z.wert;
        return -1;
    }
};

// In a substitution the first text goes off and the second comes on. Coming on counts as a game
// once, even when entered twice; coming on after going off without having started gives no game,
// though both events are tallied. Scorer and assist may be the same player, conceded goals give
// neither, and names must match in case.
TEST_F(MannschaftsstatistikTest, SpielzaehlungJeFall) {
    struct Fall {
        const char* was;
        QStringList aufstellung;
        std::vector<Spielereignis> ereignisse;
        int spiele, starter, ein, aus, tore, vorlagen;
    };
    const QString X = QStringLiteral("Xaver");
    const std::vector<Fall> faelle = {
        {"ein, dann aus", {}, {test::ereignisMitTexten("Auswechslungen", "Y", X), test::ereignisMitTexten("Auswechslungen", X, "Y")}, 1, 0, 1, 1, 0, 0},
        {"aus, dann ein", {}, {test::ereignisMitTexten("Auswechslungen", X, "Y"), test::ereignisMitTexten("Auswechslungen", "Y", X)}, 0, 0, 1, 1, 0, 0},
        {"Startelf aus und ein", {X}, {test::ereignisMitTexten("Auswechslungen", X, "Y"), test::ereignisMitTexten("Auswechslungen", "Y", X)}, 1, 1, 1, 1, 0, 0},
        {"zweimal ein", {}, {test::ereignisMitTexten("Auswechslungen", "Y", X), test::ereignisMitTexten("Auswechslungen", "Z", X)}, 1, 0, 2, 0, 0, 0},
        {"Torschuetze = Vorlage", {X}, {test::ereignisMitTexten("Tor", X, "", X), test::ereignisMitTexten("Gegentor", X, "", X)}, 1, 1, 0, 0, 1, 1},
        {"anders geschrieben", {"xaver"}, {test::ereignisMitTexten("Tor", "xaver"), test::ereignisMitTexten("Auswechslungen", "Y", "xaver")}, 0, 0, 0, 0, 0, 0},
    };
    kader({X});
    for (const Fall& f : faelle) {
        // Overwrites the single game G0, so the figures of one case do not add to those of the
        // next.
        spiele({{f.aufstellung, f.ereignisse}});
        EXPECT_EQ(wert("Spiele", X), f.spiele) << f.was;
        EXPECT_EQ(wert("Starter", X), f.starter) << f.was;
        EXPECT_EQ(wert("Einwechslungen", X), f.ein) << f.was;
        EXPECT_EQ(wert("Auswechslungen", X), f.aus) << f.was;
        EXPECT_EQ(wert("Tore", X), f.tore) << f.was;
        EXPECT_EQ(wert("Vorlagen", X), f.vorlagen) << f.was;
    }
}

// D stands in the line-up twice and gets 2. Bringing D to the front moves A to D's old place,
// hence D, B, C, A and not D, A, B, C. Category names are case-sensitive: "spiele" is unknown and
// gives one nameless row per player with a maximum of 0.
TEST_F(MannschaftsstatistikTest, GleicheWerteUndUnbekannteKategorie) {
    kader({"A", "B", "C", "D"});
    spiele({{{"A", "B", "C", "D", "D"}, {}}});
    const Mannschaftsstatistik m = mannschaftsstatistik_berechnen("Spiele");
    EXPECT_EQ(namen(m), (QStringList{"D", "B", "C", "A"}));
    EXPECT_EQ(werte(m), (std::vector<double>{2, 1, 1, 1}));
    EXPECT_EQ(m.groesster, 2);
    for (const QString& k : {QString(), QStringLiteral("spiele")}) {
        const Mannschaftsstatistik u = mannschaftsstatistik_berechnen(k);
        EXPECT_EQ(namen(u), (QStringList{"", "", "", ""}));
        EXPECT_EQ(u.groesster, 0);
    }
}

TEST_F(MannschaftsstatistikTest, Trainingsbeteiligung) {
    const QString alle = QStringLiteral("Trainingsbeteiligung - alle");
    const QString vier = QStringLiteral("Trainingsbeteiligung - letzten 4 Einheiten");
    kader({"A"});
    // No attendance file: no sessions, no data, named once.
    QFile::remove(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, QStringLiteral("td")));
    Mannschaftsstatistik m = mannschaftsstatistik_berechnen(alle);
    EXPECT_EQ(m.stand, StatistikStand::KeineDaten);
    EXPECT_EQ(m.dateifehler.size(), 1);
    // The missing attendance file affects only the attendance categories; the game figures still
    // have their rows.
    EXPECT_EQ(mannschaftsstatistik_berechnen("Spiele").stand, StatistikStand::Zeilen);

    // Being late counts as attending, being ill does not, and a session without an entry still
    // counts in the total: 2 of 5 is 40, and 1 of the last 4 is 25.
    sitzungen({{{"A", "teilgenommen"}}, {{"A", "zu spät"}}, {{"A", "krank"}}, {}, {}});
    EXPECT_EQ(wert(alle, "A"), 40);
    EXPECT_EQ(wert(vier, "A"), 25);
    // Three sessions are too few for the last four, so the result is no data and not a share of
    // three.
    sitzungen({{{"A", "teilgenommen"}}, {}, {}});
    EXPECT_EQ(mannschaftsstatistik_berechnen(vier).stand, StatistikStand::KeineDaten);
    sitzungen({{}, {{"A", "teilgenommen"}}, {{"A", "teilgenommen"}}, {{"A", "zu spät"}}});
    EXPECT_EQ(wert(vier, "A"), 75);

    struct Anteil {
        int da, S;
        double prozent;
    };
    // Two decimals are kept, and the halves are the delicate cases: 1/32 is 3.125 and 23/160 is
    // 14.375, and both are expected to go down, while 2/3 goes up to 66.67. Neither cutting off
    // nor always rounding halves up would give this whole row.
    for (const Anteil& a : {Anteil{1, 3, 33.33}, {2, 3, 66.67}, {1, 8, 12.5}, {1, 32, 3.12}, {23, 160, 14.37}}) {
        std::vector<std::vector<std::pair<QString, QString>>> s(static_cast<std::size_t>(a.S));
        for (int i = 0; i < a.da; ++i) s[static_cast<std::size_t>(i)] = {{"A", "teilgenommen"}};
        sitzungen(s);
        EXPECT_DOUBLE_EQ(wert(alle, "A"), a.prozent) << a.da << "/" << a.S;
    }
}

// Unlike the game figures, ages run from low to high, and equal ages put the later birthday first:
// C (1 July) before B (16 June). On 15 June 2024 A turns 24 that very day, while B is 23 until the
// next. The zero date, 30 December 1899, gives 124; the unreadable text gives no value and comes
// last.
TEST_F(MannschaftsstatistikTest, AlterUndSeineReihenfolge) {
    kader({{"A", Item::date(Date::fromYmd(2000, 6, 15))},
           {"B", T("16.06.2000")},
           {"C", Item::date(Date::fromYmd(2000, 7, 1))},
           {"X", T("xx")},
           {"D", Item::date(Date::fromYmd(2000, 6, 14))},
           {"N", Item::date(Date(0))}});
    MannschaftsstatistikOptionen o;
    o.heute = Date::fromYmd(2024, 6, 15);
    const Mannschaftsstatistik seite = mannschaftsstatistik_berechnen("Alter", o);
    EXPECT_EQ(namen(seite), (QStringList{"C", "B", "A", "D", "N", "X"}));
    EXPECT_EQ(werte(seite), (std::vector<double>{23, 23, 24, 24, 124, 0}));
    EXPECT_FALSE(seite.zeilen.back().hat_wert);
    // With this option the zero date shows 0 but keeps its place as the fifth row.
    o.nulldatum_alter_null = true;
    EXPECT_EQ(mannschaftsstatistik_berechnen("Alter", o).zeilen[4].wert, 0);
    // The leap day.
    kader({{"L", Item::date(Date::fromYmd(2000, 2, 29))}});
    // One day before the birthday in a leap year: 29 February has not been reached, so the age is
    // still 23.
    o.heute = Date::fromYmd(2024, 2, 28);
    EXPECT_EQ(mannschaftsstatistik_berechnen("Alter", o).zeilen[0].wert, 23);
}

TEST_F(MannschaftsstatistikTest, FehlendeDateien) {
    kader({"A"});
    // Replaces the list from the set-up with one that names a game without a file. The player
    // keeps a row with 0 and the error names the file.
    test::schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, test::namensliste({"fehlt"}));
    const Mannschaftsstatistik m = mannschaftsstatistik_berechnen("Spiele");
    EXPECT_EQ(m.stand, StatistikStand::Zeilen);
    EXPECT_EQ(werte(m), (std::vector<double>{0}));
    EXPECT_TRUE(m.dateifehler.join(' ').contains("SP106_fehlt"));
    // A missing squad file is not tolerated like a missing game: without it there are no players
    // to make rows for, so the call throws.
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste")));
    EXPECT_THROW(mannschaftsstatistik_berechnen("Spiele"), FileError);
    // No squad players: no rows.
    kader(QStringList{});
    EXPECT_TRUE(mannschaftsstatistik_berechnen("Tore").zeilen.empty());
}

}  // namespace
}  // namespace pwk
