// The match plan's attendance ratios and the opponent's recent games.
#include "core/dateien/numbers.h"
#include "core/saison/matchplan_daten.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

// The day comes first and the month second, the reverse of the order fromYmd takes. The year is
// fixed at 2024, a leap year, so d(29, 2) is a real date.
Date d(int tag, int monat) { return Date::fromYmd(2024, monat, tag); }

// Makes one session from pairs of name and attendance. The session is built from the names first
// and its rows are then filled by index, so row k must belong to name k; if neue_sitzung sorted
// its names, players would get each other's values. In the tests below 1 counts as present, while
// 2 is listed but not present.
Beteiligungssitzung sitzung(const Date& tag, const std::vector<std::pair<QString, int>>& zeilen) {
    QStringList namen;
    for (const auto& z : zeilen) namen.append(z.first);
    Beteiligungssitzung s = neue_sitzung(tag, namen);
    for (std::size_t k = 0; k < zeilen.size(); ++k) s.zeilen[k].anwesenheit = Item::number(zeilen[k].second);
    return s;
}

QString prozent(double q) { return formatZahl(q, QStringLiteral("0.0%"), Rundung::HalbWeg); }

// Planned days 31.03., 17.03., 16.03., 29.02., 30.01., 01.04.; 20.03. was trained but is no
// planned day. Today is 31.03.2024: the 14-day window holds 31.03. and 17.03., the 30-day
// window also 16.03., the 60-day window also 29.02.; 30.01. is 61 days back, 01.04. ahead.
TEST(Beteiligungsquoten, FensterUndGelisteteSitzungen) {
    const QString anna = QStringLiteral("Anna"), ben = QStringLiteral("Ben"), cem = QStringLiteral("Cem");
    Beteiligungsdatei datei;
    for (const Date& t : {d(31, 3), d(16, 3), d(29, 2), d(30, 1), d(1, 4), d(20, 3)}) {
        std::vector<std::pair<QString, int>> z{{anna, 1}};
        if (t == d(31, 3)) z.push_back({ben, 1});
        datei.sitzungen.push_back(sitzung(t, z));
    }
    datei.sitzungen.push_back(sitzung(d(17, 3), {{anna, 2}}));
    const std::vector<Date> geplant{d(31, 3), d(17, 3), d(16, 3), d(29, 2), d(30, 1), d(1, 4)};

    MatchplanDaten& m = matchplan_daten();
    // Places count from 1, so slot 0 is a filler. Places 3 and 4 earn nothing from the data below
    // and would still show 90,0% if old entries outlived the new calculation.
    m.quoten.zwei_wochen = {0, 0.9, 0.9, 0.9, 0.9};  // stale figures of another file
    m.quoten = beteiligungsquoten_berechnen(datei, {anna, ben, cem}, geplant, d(31, 3));
    const Beteiligungsquoten& q = m.quoten;
    struct Fall {
        int platz;
        const char* alle;
        const char* w2;
        const char* w4;
        const char* w8;
    };
    // The overall ratio divides by the planned sessions that list the player, the windows by all
    // planned sessions inside them. Anna attends 5 of her 6 (83,3%), then 1 of 2, 2 of 3 and 3 of
    // 4. Ben is listed once and attends, so he has 100,0% overall but 1/2, 1/3 and 1/4. Cem is in
    // no session and place 4 lies past the three names, so both read 0.
    for (const Fall& f : {Fall{1, "83,3%", "50,0%", "66,7%", "75,0%"}, Fall{2, "100,0%", "50,0%", "33,3%", "25,0%"},
                          Fall{3, "0,0%", "0,0%", "0,0%", "0,0%"}, Fall{4, "0,0%", "0,0%", "0,0%", "0,0%"}}) {
        SCOPED_TRACE(f.platz);
        EXPECT_EQ(prozent(quote_an(q.alle, f.platz)), QString::fromUtf8(f.alle));
        EXPECT_EQ(prozent(quote_an(q.zwei_wochen, f.platz)), QString::fromUtf8(f.w2));
        EXPECT_EQ(prozent(quote_an(q.vier_wochen, f.platz)), QString::fromUtf8(f.w4));
        EXPECT_EQ(prozent(quote_an(q.acht_wochen, f.platz)), QString::fromUtf8(f.w8));
    }
    // 5/6 is kept rounded to four places, so the ratio itself is 0.8333 before any formatting.
    EXPECT_DOUBLE_EQ(quote_an(q.alle, 1), 0.8333);

    // No session in any window: every window ratio is 0, not the figure before.
    const Beteiligungsquoten spaeter = beteiligungsquoten_berechnen(datei, {anna}, geplant, d(1, 12));
    EXPECT_EQ(quote_an(spaeter.zwei_wochen, 1), 0.0);
    EXPECT_DOUBLE_EQ(quote_an(spaeter.alle, 1), 0.8333);
}

// Two sessions on one planned day both count; window ends are inclusive.
TEST(Beteiligungsquoten, FenstergrenzenUndDoppelteTage) {
    const QString a = QStringLiteral("A");
    const Date heute = d(31, 3);
    struct Fall {
        int zurueck;
        bool w14, w30, w60;
    };
    // A session dated tomorrow (-1) lies outside the three windows yet still counts in the overall
    // ratio.
    for (const Fall& f : {Fall{0, true, true, true}, Fall{14, true, true, true}, Fall{15, false, true, true},
                          Fall{31, false, false, true}, Fall{61, false, false, false}, Fall{-1, false, false, false}}) {
        SCOPED_TRACE(f.zurueck);
        Beteiligungsdatei datei;
        // One attended and one missed session on the same day make 1 of 2. Were the day counted
        // once, the ratio would be 1 or 0.
        datei.sitzungen = {sitzung(heute.addDays(-f.zurueck), {{a, 1}}), sitzung(heute.addDays(-f.zurueck), {{a, 2}})};
        const Beteiligungsquoten q = beteiligungsquoten_berechnen(datei, {a}, {heute.addDays(-f.zurueck)}, heute);
        EXPECT_DOUBLE_EQ(quote_an(q.alle, 1), 0.5);
        EXPECT_DOUBLE_EQ(quote_an(q.zwei_wochen, 1), f.w14 ? 0.5 : 0.0);
        EXPECT_DOUBLE_EQ(quote_an(q.vier_wochen, 1), f.w30 ? 0.5 : 0.0);
        EXPECT_DOUBLE_EQ(quote_an(q.acht_wochen, 1), f.w60 ? 0.5 : 0.0);
    }
}

class GegnerSpieleTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        // A fatal assertion in SetUp keeps the test body from running, so no test starts without
        // its data folder.
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("L1"), QStringLiteral("A")));
    }
};

// Opponent C of A to D; day d dated 10.08.2024 + 7 (d - 1), day 3 dated 10.09.2024.
TEST_F(GegnerSpieleTest, LetzteSpieleNachDatumUndPlaetze) {
    using test::Begegnung;
    const QString liga = QStringLiteral("L1");
    test::ligadateiSchreiben(liga, {"A", "B", "C", "D"});
    const std::map<int, std::vector<Begegnung>> tage{
        {1, {Begegnung{"A", "B", "2", "1"}, Begegnung{"C", "D", "0", "0"}}},
        {2, {Begegnung{"B", "C", "1", "3"}, Begegnung{"D", "A", "2", "2"}}},
        {3, {Begegnung{"A", "C", "0", "1"}, Begegnung{"B", "D", "4", "0"}}},
        {4, {Begegnung{"B", "A", "1", "1"}, Begegnung{"D", "C", "1", "2"}}},
        {5, {Begegnung{"C", "A", "2", "2"}, Begegnung{"D", "B", "0", "1"}}},
        {6, {Begegnung{"C", "B", "", ""}, Begegnung{"A", "D", "", ""}}}};
    for (const auto& [tag, spiele] : tage) {
        // Day 3 falls after day 5 (07.09.) and before day 6 (14.09.), so order by date and order
        // by match day differ.
        const Date datum = tag == 3 ? d(10, 9) : d(10, 8).addDays(7 * (tag - 1));
        test::spieltagSchreiben(liga, tag, spiele, datum);
    }
    const GegnerSpiele g = gegner_spiele_lesen(liga, QStringLiteral("C"));
    EXPECT_EQ(g.teams, 4);
    EXPECT_EQ(g.spieltage, 6);
    QStringList zeilen;
    for (const Paarung& p : g.spiele) {
        zeilen.append(p.heim + u'-' + p.gast + u' ' + QString::number(ergebnis_fuer(p, QStringLiteral("C"))));
    }
    // The result is seen from C's side: 1 for a win, 0 for a draw. A-C from day 3 comes last
    // because of its date.
    EXPECT_EQ(zeilen.join(u','), QStringLiteral("C-D 0,B-C 1,D-C 1,C-A 0,A-C 1"));
    ASSERT_TRUE(g.letztes_datum.has_value());
    // Day 6 has no goals and is missing from the list above, but its date is still the last one.
    EXPECT_EQ(datum_anzeige(*g.letztes_datum), QStringLiteral("14.09.2024"));
    // C is third on home points (B 4, A 3, C 2, D 1) and first away with 9. It shares the most
    // goals, 8, with B and still ranks first, and it conceded the fewest, 4.
    EXPECT_EQ(g.rang, (std::array<int, kRanglisten>{3, 1, 1, 1}));

    // A 10 : 9 is a win: goals compare as numbers.
    Paarung p;
    p.heim = QStringLiteral("C");
    p.gast = QStringLiteral("X");
    // The goals are text items here; compared as text, "10" sorts before "9" and the win would
    // become a defeat.
    p.tore_heim = Item::text(QStringLiteral("10"));
    p.tore_gast = Item::text(QStringLiteral("9"));
    EXPECT_EQ(ergebnis_fuer(p, QStringLiteral("C")), 1);

    // An unknown opponent: no games, places 0.
    const GegnerSpiele x = gegner_spiele_lesen(liga, QStringLiteral("Z"));
    EXPECT_TRUE(x.spiele.empty());
    EXPECT_EQ(x.rang, (std::array<int, kRanglisten>{}));
}

}  // namespace
}  // namespace pwk
