// The figures over all leagues, the opponent rankings, the availability figures and the
// pass and shirt number files.
#include "core/kader/nummern.h"
#include "core/liga/ewige_statistik.h"
#include "core/liga/gegneranalyse.h"
#include "core/saison/verfuegbarkeit.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"
#include "core/training/beteiligung.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::Begegnung;

// Gives each test a working folder with data folder L1 for team A. The tests write their own
// league files into it, so they share nothing but this setup.
class MatchplanKernTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("L1"), QStringLiteral("A")));
    }
    // A fixed today: which match day is current depends on the dates in the files, and the real
    // clock would change the expected values over time.
    const Date heute_ = Date::fromYmd(2025, 3, 1);
};

// --- All-time table ----------------------------------------------------------------------

// League 1: A and B win on day 1 and are equal in everything; the passes after each of the
// unplayed days exchange them again and again.
TEST_F(MatchplanKernTest, EwigeBilanzPlaetzeNachJedemSpieltag) {
    test::ligaSchreiben(QStringLiteral("L1"), {"A", "B", "C", "D"}, 6,
                        {{1, {Begegnung{"A", "C", "1", "0"}, Begegnung{"B", "D", "1", "0"}}}});
    const EwigeBilanz b = ewige_bilanz_berechnen(QStringLiteral("A"), {QStringLiteral("L1")}, heute_);
    ASSERT_EQ(b.eintraege.size(), 1u);
    const EwigeLiga& e = b.eintraege[0];
    // One place per match day, the first one after day 1. Days 2 to 6 add no goals, so a fresh
    // sort from the same start would give the same place each time; the alternation appears only
    // if each pass starts from the order the pass before it left. The final place is the last
    // entry, here 1.
    EXPECT_EQ(e.plaetze, (std::vector<int>{2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(e.endplatz, 1);
    EXPECT_EQ(e.endstand.punkte, 3);
    EXPECT_EQ(e.endstand.tore, 1);
    EXPECT_EQ(e.aktueller_spieltag, 6);  // every day is past
}

// Listed in leagues 1, 2 and 4, unlisted in 3, listed without games in 4; league 5 is
// missing and adds nothing. Day 4 of league 1 dated tomorrow without goals is its current
// match day.
TEST_F(MatchplanKernTest, EwigeBilanzUeberAlleLigen) {
    test::ligaSchreiben(QStringLiteral("L1"), {"A", "B", "C", "D"}, 6,
                        {{1, {Begegnung{"A", "C", "1", "0"}}}, {2, {Begegnung{"B", "A", "2", "2"}}}});
    test::spieltagSchreiben(QStringLiteral("L1"), 4, {Begegnung{"A", "D", "", ""}}, heute_.addDays(1));
    test::ligaSchreiben(QStringLiteral("L2"), {"X", "A", "Y", "Z"}, 6, {{3, {Begegnung{"X", "A", "0", "3"}}}});
    test::ligaSchreiben(QStringLiteral("L3"), {"X", "Y", "Z", "W"}, 6, {{1, {Begegnung{"X", "Y", "1", "0"}}}});
    test::ligaSchreiben(QStringLiteral("L4"), {"A", "B", "C", "D"}, 6);
    const EwigeBilanz b = ewige_bilanz_berechnen(
        QStringLiteral("A"), {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"),
                              QStringLiteral("L5")},
        heute_);
    // All league names passed in count here, also L3, which does not list A, and the missing L5.
    // Only the three leagues that list A get an entry.
    EXPECT_EQ(b.ligen, 5);
    ASSERT_EQ(b.eintraege.size(), 3u);
    EXPECT_EQ(b.eintraege[0].aktueller_spieltag, 4);
    // A win on day 1 and a draw on day 2 give 3 + 1 points; the fixture on day 4 has no goals and
    // adds none.
    EXPECT_EQ(b.eintraege[0].endstand.punkte, 4);
    EXPECT_EQ(b.eintraege[1].liga, QStringLiteral("L2"));
    EXPECT_EQ(b.eintraege[1].zeile, 2);
    EXPECT_EQ(b.eintraege[1].listenplatz, 2);
    // A stands second in the team list of L2 but has its only win, 3:0 away, and so ends first.
    EXPECT_EQ(b.eintraege[1].endplatz, 1);
    // The two numbers part here: zeile runs on over the entries without gaps, while listenplatz is
    // the league's position in the list passed in. L3 gave no entry, so L4 is row 3 but list place
    // 4.
    EXPECT_EQ(b.eintraege[2].zeile, 3);
    EXPECT_EQ(b.eintraege[2].listenplatz, 4);
    EXPECT_FALSE(b.eintraege[2].gespielt());
}

// --- Records -----------------------------------------------------------------------------

QString paarungen(const std::vector<Rekordspiel>& s) {
    QStringList t;
    // The key goes into the text with the pairing, so one comparison checks both the order and the
    // computed values.
    for (const Rekordspiel& r : s) t.append(r.heim + u'-' + r.gast + u'=' + QString::number(r.schluessel));
    return t.join(u' ');
}

// Three teams play one fixture a day (the second row is not taken); a fixture with one goal
// item empty has no result and keys 0 in every list.
TEST_F(MatchplanKernTest, EwigeRekordeOhneErgebnisSchluesselNull) {
    test::ligadateiSchreiben(QStringLiteral("R"), {"A", "B", "C"});
    const std::vector<Begegnung> tage[6] = {{{"A", "B", "3", "0"}, {"X", "Y", "9", "0"}}, {{"B", "C", "0", "2"}},
                                            {{"C", "A", "1", "1"}}, {{"B", "A", "", ""}},
                                            {{"C", "B", "4", ""}}, {{"A", "C", "2", "5"}}};
    for (int d = 1; d <= 6; ++d) test::spieltagSchreiben(QStringLiteral("R"), d, tage[d - 1]);
    // The league without files adds no fixtures and raises no error, so the six days of R are all
    // there is.
    std::vector<Rekordspiel> s = ewige_rekordspiele({QStringLiteral("R"), QStringLiteral("fehlt")});
    ASSERT_EQ(s.size(), 6u);
    rekordspiele_ordnen(s, Rekordart::Heimsiege, true);
    // The key is home goals minus away goals, so a home defeat is negative: B-C 0:2 gives -2. C-B
    // has 4 home goals and an empty away item; read as 4:0 it would lead the list, but it keys 0.
    EXPECT_EQ(paarungen(s), QStringLiteral("A-B=3 C-A=0 B-A=0 C-B=0 B-C=-2 A-C=-3"));
    rekordspiele_ordnen(s, Rekordart::Auswaertssiege, true);
    // The sign is turned round, A-C 2:5 now giving 3. The list is sorted in place, so this call
    // starts from the order the first one left. The three ties come out in another sequence than
    // before, so a different sort algorithm can fail here even with correct keys.
    EXPECT_EQ(paarungen(s), QStringLiteral("A-C=3 B-C=2 C-B=0 C-A=0 B-A=0 A-B=-3"));
    rekordspiele_ordnen(s, Rekordart::Tore, true);
    // The key is the sum of both sides' goals. The 1:1 and the 0:2 tie at 2, and the two fixtures
    // without a result stay at 0.
    EXPECT_EQ(paarungen(s), QStringLiteral("A-C=7 A-B=3 C-A=2 B-C=2 B-A=0 C-B=0"));
}

// --- Opponent rankings --------------------------------------------------------------------

TEST(Gegnerstaerke, DreizehnUndFuenfTeams) {
    std::vector<int> dreizehn, fuenf;
    for (int r = 1; r <= 13; ++r) dreizehn.push_back(staerke_aus_rang(13, r));
    for (int r = 1; r <= 5; ++r) fuenf.push_back(staerke_aus_rang(5, r));
    // The values fit 6 * (teams - rank) / (teams - 1) with halves rounded to even. Of 13 teams,
    // rank 2 gives 5.5 and so 6, rank 4 gives 4.5 and so 4, and rank 12 gives 0.5 and so 0.
    // Rounding halves up would change ranks 4, 8 and 12.
    EXPECT_EQ(dreizehn, (std::vector<int>{6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0, 0}));
    EXPECT_EQ(fuenf, (std::vector<int>{6, 4, 3, 2, 0}));
    // A league of two gives 0 even to the first, where the formula would give 6.
    EXPECT_EQ(staerke_aus_rang(2, 1), 0);
    EXPECT_EQ(staerke_aus_rang(4, 0), 0);  // not in the league
}

// Adds the analysis league to the base setup. The base must run first, as it makes the data folder
// for L1. Expected dates come from the same helper namespace as the league data, counted from
// heute_, so tests name a match day and not a date.
class GegneranalyseTest : public MatchplanKernTest {
protected:
    void SetUp() override {
        MatchplanKernTest::SetUp();
        test::analyseLigaSchreiben(QStringLiteral("L1"), heute_);
    }
    Date tag(int d) const { return test::analyseTag(heute_, d); }
};

TEST_F(GegneranalyseTest, ListeRaengeSterneUndDatum) {
    const GegnerAnalyse a = gegner_analysieren(QStringLiteral("L1"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("Heim"), heute_);
    EXPECT_EQ(a.naechster_spieltag, 6);
    QStringList liste;
    for (const Paarung& p : a.ergebnisliste) liste.append(p.heim + u'-' + p.gast);
    EXPECT_EQ(liste.join(u' '), QStringLiteral("C-D B-C A-C D-C C-A"));
    EXPECT_EQ(a.rang, (std::array<int, 4>{3, 1, 3, 1}));
    // Each strength follows from the rank at the same index in a league of four: rank 3 gives 6 *
    // 1 / 3 = 2, rank 1 gives 6.
    EXPECT_EQ(a.staerke, (std::array<int, 4>{2, 6, 2, 6}));
    EXPECT_EQ(a.spieldatum, tag(3));
    const GegnerAnalyse aus = gegner_analysieren(QStringLiteral("L1"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("Ausw"), heute_);
    // The venue is seen from the own team A. The two teams meet twice, and the venue picks the
    // fixture: Heim gives the date of day 3, Ausw that of day 5, though the next match day is 6.
    EXPECT_EQ(aus.spieldatum, tag(5));
    // An opponent outside the league: no rank, no stars; the own team's next fixture date.
    const GegnerAnalyse fremd = gegner_analysieren(QStringLiteral("L1"), QStringLiteral("A"), QStringLiteral("Q"), QStringLiteral("Heim"), heute_);
    EXPECT_EQ(fremd.rang, (std::array<int, 4>{}));
    EXPECT_EQ(fremd.staerke, (std::array<int, 4>{}));
    EXPECT_EQ(fremd.spieldatum, tag(6));
}

// Offence ties are settled by the away ranking's order: A and C scored 5 each.
TEST_F(GegneranalyseTest, RanglistenBauenAufeinanderAuf) {
    const GegnerRanglisten r = gegner_ranglisten(QStringLiteral("L1"));
    auto namen = [](const std::vector<Tabellenzeile>& z) {
        QString s;
        for (const Tabellenzeile& t : z) s += t.mannschaft;
        return s;
    };
    EXPECT_EQ(namen(r.zeilen[0]), QStringLiteral("DACB"));
    // Only the first two places are compared. A must stand before C here, which agrees with C's
    // rank 3 at the same index in the test above.
    EXPECT_EQ(namen(r.zeilen[2]).left(2), QStringLiteral("DA"));
    EXPECT_EQ(r.zeilen[2][1].tore, 6);
}

// --- Availability ------------------------------------------------------------------------

TEST_F(MatchplanKernTest, VerfuegbarkeitsdateiLesenUndSchreiben) {
    EXPECT_EQ(verfuegbarkeit_lesen(), Verfuegbarkeit{});  // missing
    // The text in the third record reads as 0 but keeps its place, so the 2 after it still lands
    // at index 3. Records missing at the end of the short file read as 0 up to index 24.
    test::schreiben(QStringLiteral("\\temp\\verfug"), QByteArray("0\r\n1\r\n\"x\"\r\n2\r\n"));
    const Verfuegbarkeit kurz = verfuegbarkeit_lesen();
    EXPECT_EQ(kurz[1], 1);
    EXPECT_EQ(kurz[2], 0);
    EXPECT_EQ(kurz[3], 2);
    EXPECT_EQ(kurz[24], 0);
    verfuegbarkeit_zuruecksetzen();
    QByteArray null;
    // A reset writes all 25 records out, each with its line end, and does not just empty or delete
    // the file.
    for (int k = 0; k < 25; ++k) null += "0\r\n";
    EXPECT_EQ(test::lesen(QStringLiteral("\\temp\\verfug")), null);
}

TEST_F(MatchplanKernTest, VerfuegbarkeitswerteSpieleUndTraining) {
    const QStringList namen = {"Anna", "Ben", "Cem", "Dora", ""};
    // Before any recorded game and without an attendance file: every figure blank.
    test::spiellisteSchreiben(QStringLiteral("L1"), {});
    for (const Verfuegbarkeitswerte& w : verfuegbarkeit_werte(namen, QStringLiteral("L1"), QStringLiteral("td"))) {
        EXPECT_FALSE(w.spiele || w.tore || w.training || w.training_letzte_vier);
    }

    test::spiellisteSchreiben(QStringLiteral("L1"), {"g1", "g2"});
    QStringList eins = {"Anna", "Ben", "Cem"};
    QStringList zwei = {"Anna", "Dora"};
    // In wechsel the first player goes off and the second comes on. Ben starts, leaves for Dora
    // and later returns for her.
    test::spieldateiSchreiben(QStringLiteral("g1"),
                              {test::wechsel("Ben", "Dora"), test::wechsel("Dora", "Ben"), test::tor("Anna")}, eins);
    test::spieldateiSchreiben(QStringLiteral("g2"), {test::wechsel("Anna", "Cem")}, zwei);

    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    for (int s = 1; s <= 5; ++s) {
        QStringList da;
        if (s == 1 || s == 2 || s == 5) da.append(QStringLiteral("Anna"));
        Beteiligungssitzung k = neue_sitzung(heute_.addDays(s), da);
        // The session is converted first and the text entries are set afterwards. Rows 1 and 2
        // must exist in the old layout even though only Anna is listed in session 5.
        Beteiligungssitzung a = als_alte_sitzung(k);
        if (s == 5) {
            a.zeilen[1].spieler = Item::text(QStringLiteral("Ben"));
            a.zeilen[1].anwesenheit = Item::text(QStringLiteral("zu spät"));
            a.zeilen[2].spieler = Item::text(QStringLiteral("Cem"));
            a.zeilen[2].anwesenheit = Item::text(QStringLiteral("krank"));
        }
        alt.sitzungen.push_back(a);
    }
    beteiligung_schreiben(alt, QStringLiteral("td"));

    const std::vector<Verfuegbarkeitswerte> w = verfuegbarkeit_werte(namen, QStringLiteral("L1"), QStringLiteral("td"));
    // Columns are games, times on, times off and goals. A start and each coming on add one game,
    // so Ben gets 2 from g1 alone: his start and his return.
    const int erwartet[4][4] = {{2, 0, 1, 1}, {2, 1, 1, 0}, {2, 1, 0, 0}, {2, 1, 1, 0}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(namen[p].toStdString());
        EXPECT_EQ(w[p].spiele, erwartet[p][0]);
        EXPECT_EQ(w[p].eingewechselt, erwartet[p][1]);
        EXPECT_EQ(w[p].ausgewechselt, erwartet[p][2]);
        EXPECT_EQ(w[p].tore, erwartet[p][3]);
    }
    EXPECT_EQ(w[0].training, 3);
    // The last four sessions are 2 to 5, of which Anna attended 2 and 5; session 1 counts only in
    // the total. Ben's text entry for being late counts as attendance.
    EXPECT_EQ(w[0].training_letzte_vier, 2);
    EXPECT_EQ(w[1].training, 1);
    EXPECT_EQ(w[1].training_letzte_vier, 1);
    EXPECT_FALSE(w[2].training);  // "krank" does not attend

    // A game file gone: the game figures blank, attendance still counted.
    QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_g2")));
    const std::vector<Verfuegbarkeitswerte> ohne = verfuegbarkeit_werte(namen, QStringLiteral("L1"), QStringLiteral("td"));
    // g1 is still there and would give Anna one game, but one missing listed file blanks the game
    // figures instead of leaving a partial sum.
    EXPECT_FALSE(ohne[0].spiele);
    EXPECT_EQ(ohne[0].training, 3);
}

// --- Pass and shirt numbers ----------------------------------------------------------------

TEST_F(MatchplanKernTest, NummerndateienLesenUndAnlegen) {
    EXPECT_EQ(nummern_lesen(Nummernart::Pass, QStringLiteral("erste")), Nummern{});
    EXPECT_TRUE(rueckennummern_anlegen(QStringLiteral("erste")));
    // The second call finds the file of the first and reports that it created nothing.
    EXPECT_FALSE(rueckennummern_anlegen(QStringLiteral("erste")));
    const Nummern r = nummern_lesen(Nummernart::Ruecken, QStringLiteral("erste"));
    EXPECT_EQ(r[0], QStringLiteral("1"));
    EXPECT_EQ(r[24], QStringLiteral("25"));
    // Quoted text and a bare number both arrive as text, and places after the end of the file stay
    // empty.
    test::schreiben(QStringLiteral("\\passnummern_erste"), QByteArray("\"P-7\"\r\n12\r\n"));
    const Nummern p = nummern_lesen(Nummernart::Pass, QStringLiteral("erste"));
    EXPECT_EQ(p[0], QStringLiteral("P-7"));
    EXPECT_EQ(p[1], QStringLiteral("12"));
    EXPECT_EQ(p[2], QString());
    // The quote is never closed. The strict reader throws on this, while nummern_wenn_lesbar turns
    // the same error into an empty set of numbers.
    test::schreiben(QStringLiteral("\\passnummern_erste"), QByteArray("\"offen\r\n"));
    EXPECT_THROW(nummern_lesen(Nummernart::Pass, QStringLiteral("erste")), FileError);
    EXPECT_EQ(nummern_wenn_lesbar(Nummernart::Pass, QStringLiteral("erste")), Nummern{});
}

}  // namespace
}  // namespace pwk
