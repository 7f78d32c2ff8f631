// The quick-info figures: a team's season day by day, its games around today, the
// promotion marks, and the monitor box's figures, on small leagues in the real layouts.
#include "core/saison/kurzinfo.h"

#include "core/dateien/store.h"
#include "core/spiel/noten.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Small leagues are written to disk as real files, and the figures computed from them are compared
// with values worked out by hand. The fixture pins the clock to 1 March 2025, so past, today and
// future are measured from one day that never moves. Tests of plain calculations use TEST and need
// no folder; they take their date, if they need one, as an argument. MonitorFigurTest builds on
// the fixture with three played games, and the event, grade and trend tests share them.
const QString kLiga = QStringLiteral("Kreisliga");
const Date kHeute = Date::fromYmd(2025, 3, 1);

// A fixture row with its own date; a day is filled up to ten rows without teams.
using Zeile = test::DatierteBegegnung;

// The filler rows are dated 1 August 2024, before kHeute, so a day filled up this way never gains
// a future fixture by accident.
void tagSchreiben(int tag, std::vector<Zeile> zeilen) { test::spieltagZeilenSchreiben(kLiga, tag, std::move(zeilen)); }

class KurzinfoTest : public test::ArbeitsordnerTest {
protected:
    // The base SetUp has to come first: the folders below are relative paths and land in whatever
    // directory is current at that moment.
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        test::ligaOrdnerAnlegen();
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
        QDir().mkpath(QStringLiteral("Liga/Spielerkader"));
        datenbestand_zuruecksetzen();
        // The clock is handed over as a pointer to a member, so it is valid only as long as this
        // fixture object lives.
        Clock::install(&uhr_);
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or the installed pointer would refer to a
        // dead uhr_ when the next test starts.
        Clock::install(nullptr);
        test::ArbeitsordnerTest::TearDown();
    }

    // Four teams; day 1: A-D, B-D, C-D, each 2:1, the other rows dated today or earlier;
    // days 2 to 6 unplayed and past, but one day-2 fixture today and one day-3 tomorrow.
    static void saisonSchreiben() { test::vierTeamsUmHeuteSchreiben(kLiga, kHeute); }

    FixedClock uhr_{kHeute};
};

// --- Season day by day ------------------------------------------------------------------

TEST_F(KurzinfoTest, PlaetzeNachJedemSpieltagNaechsterSpieltagUndFormdateien) {
    // A, B and C each beat D 2:1 on day 1 and nothing else is played, so they stay level to the
    // end. A's places 3, 2, 1, 3, 2, 1 therefore show only how the order among equals shifts from
    // one day to the next. Slot 0 of the course is a filler, so the index is the match day.
    saisonSchreiben();
    test::schreiben(QStringLiteral("\\liga\\tendenz\\D"), test::namensliste({"x"}));  // old content goes

    const MannschaftSaison s = mannschaft_saison_berechnen(kLiga, QStringLiteral("A"));

    EXPECT_EQ(s.mannschaften, 4);
    EXPECT_EQ(s.spieltage, 6);
    EXPECT_THAT(s.platz_verlauf, ElementsAre(0, 3, 2, 1, 3, 2, 1));
    EXPECT_EQ(s.tabellen_namen, QStringList({"A", "B", "C", "D"}));
    // The calculation also writes form files: D's three defeats give three codes 6, and the line
    // "x" written beforehand is gone.
    EXPECT_EQ(test::formdateiBytes("D"), test::formBytes({6, 6, 6}));
    // Day 2 has a fixture today and day 3 one tomorrow. The answer 3 shows that a game today does
    // not make its day the next one.
    EXPECT_EQ(s.naechster_spieltag, 3);
}

TEST_F(KurzinfoTest, OhneKuenftigesSpielIstDerLetzteTagDerNaechsteUndUnbekannteMannschaftOhnePlatz) {
    // Day 6 falls on 7 September 2024, well before the pinned today, so no future fixture exists
    // and the last day is the answer.
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6);  // all dated 2024
    const MannschaftSaison s = mannschaft_saison_berechnen(kLiga, QStringLiteral("X"));
    EXPECT_EQ(s.naechster_spieltag, 6);
    for (int tag = 1; tag <= 6; ++tag) EXPECT_EQ(s.platz(tag), 0);
}

TEST_F(KurzinfoTest, LigaOhneMannschaftenLiestKeinenSpieltag) {
    // Only the league file is written. With no teams the count is 2 * (0 - 1) = -2, which leaves
    // no day to go through.
    test::ligadateiSchreiben(kLiga, {});
    const MannschaftSaison s = mannschaft_saison_berechnen(kLiga, QStringLiteral("A"));
    EXPECT_EQ(s.spieltage, -2);
    EXPECT_EQ(s.naechster_spieltag, 0);
    EXPECT_TRUE(s.platz_verlauf.empty());
}

TEST(KurzinfoSpieltage, NachMannschaftszahl) {
    // An even n gives 2 * (n - 1) days, an odd n gives 2 * n because one team rests each round: 4
    // gives 6, 5 gives 10. Zero is not clamped here, whereas spieltage_anzahl(0) is 0.
    const std::pair<int, int> faelle[] = {{0, -2}, {4, 6}, {5, 10}, {6, 10}, {18, 34}, {19, 38}, {20, 38}};
    for (const auto& [n, s] : faelle) EXPECT_EQ(kurzinfo_spieltage(n), s) << n;
}

// --- A team's games -------------------------------------------------------------------------

TEST_F(KurzinfoTest, SpieleSammelnHeimVorAuswaertsUndNachDatumOrdnen) {
    test::ligadateiSchreiben(kLiga, {"A", "B", "C", "D"});
    tagSchreiben(1, {{kHeute.addDays(5), "B", "A", "", ""}, {kHeute.addDays(-1), "A", "C", "1", "1"}});
    // A team entered against itself counts twice, first as the home game and then as the away
    // game; these are entries 2 and 3 before sorting.
    tagSchreiben(2, {{kHeute, "A", "A", "", ""}});
    for (int t = 3; t <= 6; ++t) tagSchreiben(t, {});
    std::vector<MannschaftsSpiel> s = mannschaftsspiele_sammeln(kLiga, 6, QStringLiteral("A"));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_FALSE(s[0].heimspiel);
    EXPECT_EQ(s[0].gegner(), "B");
    EXPECT_TRUE(s[2].heimspiel);
    EXPECT_FALSE(s[3].heimspiel);
    // Until this call the games stand in file order, by day and then by row, so B in five days
    // comes before C yesterday.
    mannschaftsspiele_nach_datum(s);
    EXPECT_EQ(s[0].gegner(), "C");
    EXPECT_EQ(s[3].gegner(), "B");
    EXPECT_EQ(endmarke(s, kHeute), 4);  // fewer than five future games: the last
}

// The mark is a position counted from 1. Today's game has index 6 and the fifth one after it index
// 11, which gives 12; the two later games do not move it. An empty list gives 0.
TEST(Endmarke, FuenftesKuenftigesSpiel) {
    const Date h = Date::fromYmd(2025, 3, 1);
    std::vector<MannschaftsSpiel> s;
    for (int k = -6; k <= 7; ++k) s.push_back({"A", "B", "", "", Item::date(h.addDays(k)), 1, true});
    EXPECT_EQ(endmarke(s, h), 12);  // 6 past, today, then the fifth future one
    EXPECT_EQ(endmarke({}, h), 0);
}

TEST(Spielausgang, AusSichtDerMannschaft) {
    struct Fall {
        QString heim, gast, th, tg, team;
        Spielausgang erwartet;
    };
    const Fall faelle[] = {
        {"A", "B", "", "", "A", Spielausgang::Offen},
        {"A", "B", "1", "1", "A", Spielausgang::Remis},
        {"A", "B", "2", "1", "A", Spielausgang::Sieg},
        {"A", "B", "2", "1", "B", Spielausgang::Niederlage},
        {"A", "B", "0", "3", "A", Spielausgang::Niederlage},
        {"A", "B", "9", "10", "B", Spielausgang::Sieg},  // compared as numbers
        {"A", "B", "2", "", "A", Spielausgang::Sieg},  // only the home goals stored
    };
    for (const Fall& f : faelle) {
        // The last field tells whether the team plays at home, and has to agree with the team
        // passed to spielausgang.
        const MannschaftsSpiel s{f.heim, f.gast, f.th, f.tg, Item(), 1, f.heim == f.team};
        EXPECT_EQ(spielausgang(s, f.team), f.erwartet) << f.th.toStdString() << ":" << f.tg.toStdString();
    }
}

// A missing file, a text that is no number, a fraction or a single value all give no result.
// Digits stored as text are accepted, and the pair keeps its stored order: 2 and 1 stay (2, 1).
TEST_F(KurzinfoTest, AufsteigerNurAusGanzenZahlen) {
    EXPECT_FALSE(auf_und_abstiegsplaetze());
    struct Fall {
        RecordWriter w;
        std::optional<std::pair<int, int>> erwartet;
    };
    const auto w = [](Item a, Item b) { return RecordWriter().line({a, b}); };
    std::vector<Fall> faelle;
    faelle.push_back({w(test::N(2), test::N(3)), std::make_pair(2, 3)});
    faelle.push_back({w(test::T("2"), test::T("1")), std::make_pair(2, 1)});
    faelle.push_back({w(test::T("x"), test::T("1")), std::nullopt});
    faelle.push_back({w(test::N(2.5), test::N(1)), std::nullopt});
    faelle.push_back({RecordWriter().number(2), std::nullopt});
    for (const Fall& f : faelle) {
        test::schreiben(QStringLiteral("\\liga\\aufsteiger"), f.w);
        EXPECT_EQ(auf_und_abstiegsplaetze(), f.erwartet);
    }
}

TEST(Tabellenplatz, LetzterGleicherNameZaehlt) {
    EXPECT_EQ(tabellenplatz({"A", "B", "A"}, "A"), 3);
    EXPECT_EQ(tabellenplatz({"A", "B"}, "X"), 0);
}

// --- Monitor figures --------------------------------------------------------------------------

TEST(Durchschnitt, ZweiStellenHalbZurGeraden) {
    // 19 / 8 = 2.375 becomes 2,38 and 17 / 8 = 2.125 becomes 2,12; rounding halves up would give
    // 2,13. Trailing zeros are dropped, and the leading blank is part of the text.
    const std::tuple<int, int, const char*> faelle[] = {
        {5, 2, " 2,5 - (2)"}, {19, 8, " 2,38 - (8)"}, {17, 8, " 2,12 - (8)"}, {8, 4, " 2 - (4)"}, {5, 3, " 1,67 - (3)"}};
    for (const auto& [summe, anzahl, text] : faelle) EXPECT_EQ(durchschnitt_text(summe, anzahl), text);
}

// Only day and month decide the order, not the year of birth. A birthday today counts as already
// past and so closes the dated entries. Players with an empty or unreadable date stay in the list,
// which is why six lines are expected.
TEST(Geburtstage, KommendeZuerstDannVergangeneAbJanuarDannOhneDatum) {
    MonitorDaten d;
    d.spieler = {"Feb", "Heute", "Mar2", "Dez", "Leer", "Kaputt"};
    d.geburtstage = {Item::date(Date::fromYmd(1990, 2, 28)), test::T("01.03.1991"), Item::date(Date::fromYmd(1992, 3, 2)),
                     test::T("15.12.1993"), test::T(""), test::T("kein Datum")};
    const auto z = naechste_geburtstage(d, Date::fromYmd(2025, 3, 1));
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], (MonitorZeile{"Mar2", "02.03.1992"}));
    EXPECT_EQ(z[1].name, "Dez");
    EXPECT_EQ(z[2].name, "Feb");
    EXPECT_EQ(z[3], (MonitorZeile{"Heute", "01.03.1991"}));
    EXPECT_EQ(z[4].name, "Leer");
}

class MonitorFigurTest : public KurzinfoTest {
protected:
    void SetUp() override {
        KurzinfoTest::SetUp();
        test::ligadateiSchreiben(kLiga, {"Wir", "B", "C", "D"}, "2024/2025");
        // Wir wins 1:0 at home, draws 0:0 away and wins 2:1 away, one week apart. Game file names
        // join opponent, year and venue, so "C2024_(Ausw)" belongs to day 2 and its events carry
        // 10 August.
        tagSchreiben(1, {{Date::fromYmd(2024, 8, 3), "Wir", "B", "1", "0"}});
        tagSchreiben(2, {{Date::fromYmd(2024, 8, 10), "C", "Wir", "0", "0"}});
        tagSchreiben(3, {{Date::fromYmd(2024, 8, 17), "D", "Wir", "1", "2"}});
        for (int t = 4; t <= 6; ++t) tagSchreiben(t, {});
        d_.liga = kLiga;
        d_.mannschaft = QStringLiteral("Wir");
        d_.saison = QStringLiteral("2024/2025");
        d_.mannschaften = 4;
    }
    MonitorDaten d_;
};

// Exchanging each position with every later, newer entry gives both expected orders. Older, A, B,
// newer turns into newer, older, B, A after the first pass and ends as newer, B, A, older. A
// stable sort would leave A before B and fail the second check.
TEST_F(MonitorFigurTest, KartenNachSpieldatumNeuesteZuerstDerTauschEntscheidetGleicheTage) {
    test::spiellisteSchreiben(kLiga, {"B2024_(Heim)", "C2024_(Ausw)"});
    const auto gelb = [](const QString& n) { return test::TestEreignis{"Karten", 5, {"Gelb", n, "Foul"}}; };
    test::spieldateiSchreiben("B2024_(Heim)", {gelb("Alt")});
    test::spieldateiSchreiben("C2024_(Ausw)", {gelb("A"), gelb("B"), {"Karten", 7, {"Gelb/Rot", "R", ""}}});
    // Found older, A, B: A, B, older.
    EXPECT_THAT(letzte_ereignisse(d_, 1), ElementsAre(Pair("A", Date::fromYmd(2024, 8, 10)),
                                                      Pair("B", Date::fromYmd(2024, 8, 10)),
                                                      Pair("Alt", Date::fromYmd(2024, 8, 3))));
    // Found older, A, B, newer: newer, B, A (the exchange scheme decides between A and B).
    test::spiellisteSchreiben(kLiga, {"B2024_(Heim)", "C2024_(Ausw)", "D2024_(Ausw)"});
    test::spieldateiSchreiben("D2024_(Ausw)", {gelb("Neu")});
    EXPECT_THAT(letzte_ereignisse(d_, 1),
                ElementsAre(Pair("Neu", Date::fromYmd(2024, 8, 17)), Pair("B", Date::fromYmd(2024, 8, 10)),
                            Pair("A", Date::fromYmd(2024, 8, 10)), Pair("Alt", Date::fromYmd(2024, 8, 3))));
    // The second argument picks the kind of event: 1 gives the yellow cards, 7 the yellow-red one,
    // and 4 finds nothing here.
    EXPECT_THAT(letzte_ereignisse(d_, 7), ElementsAre(Pair("R", Date::fromYmd(2024, 8, 10))));
    EXPECT_TRUE(letzte_ereignisse(d_, 4).empty());
}

TEST_F(MonitorFigurTest, NotenAusBeidenFormenAlleSpielerGelisteteFehlendeDateiZaehltNicht) {
    // Squad of 27: the 26th and 27th take part too.
    for (int p = 1; p <= 27; ++p) {
        d_.spieler << QStringLiteral("S%1").arg(p);
        d_.geburtstage.push_back(Item());
    }
    // Stored numbers lie one above the grade: 3 counts as 2, 2 as 1, and 1 means no grade, so S2
    // does not appear. With "Befriedigend" as 3 from the older file, S1 averages (2 + 3) / 2 =
    // 2,5.
    notendatei_schreiben("B2024_(Heim)", {{"S1", test::N(3), ""}, {"S26", test::N(2), ""}, {"S2", test::N(1), ""}});
    RecordWriter alt;  // the older layout: 25 records of words
    alt.line({test::T("S1"), test::T("Befriedigend"), test::T("")});
    alt.line({test::T("S27"), test::T("Gut"), test::T("")});
    for (int r = 2; r < 25; ++r) alt.line({test::T(""), test::T(""), test::T("")});
    test::schreiben(QStringLiteral("\\liga\\spiele\\Noten_C2024_(Ausw)"), alt);
    d_.notendateien = {"Noten_B2024_(Heim)", "Noten_C2024_(Ausw)", "Noten_D2024_(Ausw)"};  // D is missing

    EXPECT_THAT(beste_noten(d_), ElementsAre(MonitorZeile{"S26", " 1 - (1)"}, MonitorZeile{"S27", " 2 - (1)"},
                                             MonitorZeile{"S1", " 2,5 - (2)"}));
    d_.notendateien = {"Noten_C2024_(Ausw)"};  // an unlisted file is not read
    EXPECT_THAT(beste_noten(d_), ElementsAre(MonitorZeile{"S27", " 2 - (1)"}, MonitorZeile{"S1", " 3 - (1)"}));
}

TEST_F(MonitorFigurTest, TendenzDieLetztenSpieleNeuestesZuerst) {
    // An entry holds true for an away game, then 1 for a win or 2 for a draw, then the match day
    // as text. Days 4 to 6 have no fixture of the team and add nothing.
    EXPECT_THAT(tendenzliste(kLiga, "Wir"),
                ElementsAre(TendenzEintrag{true, 1, "3"}, TendenzEintrag{true, 2, "2"}, TendenzEintrag{false, 1, "1"}));
    EXPECT_TRUE(tendenzliste(QStringLiteral("fehlt"), "Wir").empty());
}

}  // namespace
}  // namespace pwk
