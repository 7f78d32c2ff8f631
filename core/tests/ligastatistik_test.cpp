/*
 * Checks the figures a league page draws from match days and recorded games: result counts, the
 * current day, the cross table, scorers, kinds of goal and the season grid. The file-based tests
 * write small leagues or games into a working folder, read them back through the production
 * readers and compare the result with numbers worked out by hand. Others build a game or a list of
 * days in memory and pass it straight to the counting code. The folders made in the fixture's
 * set-up must exist before a test writes league, squad or game files.
 */
#include "core/dateien/paths.h"
#include "core/liga/ligastatistik.h"
#include "core/saison/ligaspiele.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::Begegnung;

class LigastatistikTest : public test::ArbeitsordnerTest {
protected:
    // The base set-up comes first because the two mkpath calls use relative paths and depend on
    // the folder it leaves current.
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        test::ligaOrdnerAnlegen();
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
        QDir().mkpath(QStringLiteral("Liga/Spielerkader"));
    }
};

// Ten rows count as games: two on each of days 1 to 4, then 5:0 and 10:9. The 2 without a guest
// goal on day 5 adds neither a game nor its two goals, so the home goals are 1 + 5 + 10 = 16 and
// the guest goals 4 + 9 = 13.
TEST_F(LigastatistikTest, ErgebnisverteilungZaehltGespielteUndPositionen) {
    // 4 teams, 6 days; a 5:0 has no position but is a game; a half-entered row is open.
    test::ligaSchreiben(QStringLiteral("L"), {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "B", "1", "0"}, {"C", "D", "0", "0"}}},
                         {2, {{"A", "C", "0", "0"}, {"B", "D", "0", "0"}}},
                         {3, {{"A", "D", "0", "1"}, {"B", "C", "0", "1"}}},
                         {4, {{"B", "A", "0", "1"}, {"D", "C", "0", "1"}}},
                         {5, {{"C", "A", "5", "0"}, {"D", "B", "2", ""}}},
                         {6, {{"A", "C", "10", "9"}}}});
    const auto tage = ligatage_lesen(QStringLiteral("L"), 4);
    ASSERT_EQ(tage.size(), 6u);
    const Ergebnisverteilung v = ergebnisverteilung_zaehlen(tage);
    EXPECT_EQ(v.anzahl[7], 1);   // 1:0
    EXPECT_EQ(v.anzahl[16], 3);  // 0:0
    EXPECT_EQ(v.anzahl[8], 4);   // 0:1
    // The highest count belongs to a single result, here the four 0:1 games; it is not a sum over
    // a group such as all away wins.
    EXPECT_EQ(v.hoechste(), 4);
    EXPECT_EQ(v.spiele, 10);
    EXPECT_EQ(v.heimsiege, 3);  // 1:0, 5:0, 10:9
    EXPECT_EQ(v.unentschieden, 3);
    EXPECT_EQ(v.auswaertssiege, 4);
    EXPECT_EQ(v.tore_heim, 16);
    EXPECT_EQ(v.tore_gast, 13);
}

// The positions follow a fixed layout and not the goals: 4:2 comes first, 4:4 is number 20, and
// 4:0 has none although 4 and 0 both occur elsewhere, so a caller must check for nullopt before
// indexing. An odd number of teams plays as many days as the next even one: 7 teams need 2 * (8 -
// 1) = 14.
TEST_F(LigastatistikTest, ErgebnispositionenUndLesbareTage) {
    EXPECT_EQ(ergebnis_position(4, 2), 0);
    EXPECT_EQ(ergebnis_position(4, 4), 20);
    EXPECT_EQ(ergebnis_position(4, 0), std::nullopt);
    EXPECT_EQ(ergebnis_positionen()[13].text(), QStringLiteral("2:3"));
    EXPECT_EQ(lesbare_spieltage(0), 0);
    EXPECT_EQ(lesbare_spieltage(7), 14);
    EXPECT_EQ(lesbare_spieltage(20), 38);
    EXPECT_EQ(lesbare_spieltage(23), 38);  // no number word past day 38
}

// The current day is the first whose seventh row is dated after today. With offsets -14, -7, 7, 14
// that is day 3. If no day lies ahead, or there are no days, the answer falls back to 1, so 1 does
// not prove that the season is at its start.
TEST_F(LigastatistikTest, AktuellerSpieltagNachDerSiebtenZeile) {
    const Date heute = Date::fromYmd(2024, 9, 1);
    auto tageMit = [&](std::vector<int> abstand) {
        std::vector<Spieltag> tage(abstand.size());
        for (std::size_t d = 0; d < abstand.size(); ++d) {
            // The loop fills every row, the seventh included, so the line that sets row 6 has to
            // come after it.
            for (Paarung& p : tage[d]) p.datum = Item::date(heute.addDays(-100));  // other rows decide nothing
            tage[d][6].datum = Item::date(heute.addDays(abstand[d]));
        }
        return tage;
    };
    EXPECT_EQ(aktueller_spieltag_nach_datum(tageMit({-14, -7, 7, 14}), heute), 3);
    EXPECT_EQ(aktueller_spieltag_nach_datum(tageMit({-4, -3, -2, -1, 0, 1}), heute), 6);  // today does not count
    EXPECT_EQ(aktueller_spieltag_nach_datum(tageMit({-2, -1, 0}), heute), 1);
    EXPECT_EQ(aktueller_spieltag_nach_datum({}, heute), 1);
}

TEST_F(LigastatistikTest, AlleSpieleHat450ZeilenMitDenZeilenWieGelesen) {
    // Day 1 as the results entry writes it (goals as texts, "" for open), day 2 in the
    // wizard's form (empty goal items).
    test::ligadateiSchreiben(QStringLiteral("L"), {"A", "B", "C", "D"});
    {
        RecordWriter w;
        w.line({Item::date(Date::fromYmd(2024, 8, 10)), test::T("A"), test::T("B"), test::T("2"), test::T("1")});
        w.line({Item::date(Date::fromYmd(2024, 8, 10)), test::T("C"), test::T("D"), test::T(""), test::T("")});
        for (int r = 2; r < 10; ++r)
            w.line({Item::date(Date::fromYmd(2024, 8, 10)), test::T("[Mannschaft eingeben]"),
                    test::T("[Mannschaft eingeben]"), test::T(""), test::T("")});
        test::schreiben(test::spieltagDatei(QStringLiteral("L"), 1), w);
    }
    // Four teams have six days, so the remaining five are written too, with placeholder names and
    // no results.
    for (int d = 2; d <= 6; ++d) test::spieltagSchreiben(QStringLiteral("L"), d, {}, Date(), "[Mannschaft eingeben]");
    alle_spiele_schreiben(kreuztabelle_spielliste(ligatage_lesen(QStringLiteral("L"), 4)));
    const QList<QByteArray> zeilen = test::lesen(QStringLiteral("\\liga\\spiele\\alle_spiele")).split('\n');
    // The split yields one more piece than there are lines, because the last CR LF leaves an empty
    // piece behind it.
    ASSERT_EQ(zeilen.size(), 451);  // 450 lines, each ended by CR LF
    EXPECT_EQ(zeilen[0], QByteArray("#2024-08-10#,\"A\",\"B\",\"2\",\"1\"\r"));
    EXPECT_EQ(zeilen[1], QByteArray("#2024-08-10#,\"C\",\"D\",\"\",\"\"\r"));
    // A goal stored as an empty text comes out as a pair of quotes, an empty item as nothing
    // between the commas. Both forms must survive the reading and writing unchanged.
    EXPECT_EQ(zeilen[10], QByteArray("#2024-08-10#,\"[Mannschaft eingeben]\",\"[Mannschaft eingeben]\",,\r")
                              .replace("2024-08-10", test::spieltagDatum(2).isoString().toUtf8()));
    EXPECT_EQ(zeilen[60], QByteArray("#1899-12-30#,,,,\r"));
    EXPECT_EQ(zeilen[449], QByteArray("#1899-12-30#,,,,\r"));
}

// "A" stands at index 0 and 2, and the later one wins, giving column 2. The home team picks the
// row and the guest the column; a name outside the team list gives no cell.
TEST_F(LigastatistikTest, KreuzzellenNachDemLetztenGleichenNamen) {
    const QStringList teams = {"A", "B", "A", "C"};
    Paarung p;
    p.heim = "C";
    p.gast = "A";
    ASSERT_TRUE(kreuz_zelle(teams, p));
    EXPECT_EQ(kreuz_zelle(teams, p)->zeile, 3);
    EXPECT_EQ(kreuz_zelle(teams, p)->spalte, 2);
    p.gast = "[Mannschaft eingeben]";
    EXPECT_FALSE(kreuz_zelle(teams, p));
}

// Each period ends on a multiple of 15, so the cases fit (minute - 1) / 15: 45 gives 2 and 46
// gives 3. Values outside the game are held at the ends, 0 and -3 in the first period, 91 and 130
// in the last.
TEST_F(LigastatistikTest, TorzeitPerioden) {
    const std::pair<int, int> faelle[] = {{15, 0}, {16, 1}, {30, 1}, {31, 2}, {45, 2}, {46, 3}, {60, 3},
                                          {61, 4}, {75, 4}, {76, 5}, {0, 0},  {-3, 0}, {91, 5}, {130, 5}};
    for (const auto& [minute, periode] : faelle) EXPECT_EQ(torzeit_periode(minute), periode) << minute;
}

// Goals count only for names in the list given to the constructor: the placeholder scorer adds
// nothing, and D's entry is a goal conceded. D still has a row, hence four rows but three scorers.
// B, C and A tie at one goal, and the expected order B, C, A pins how the sorting leaves equal
// values.
TEST_F(LigastatistikTest, TorjaegerRangfolgeUndSpalten) {
    Torjaeger t({"A", "B", "C", "D"});
    Spieldatei s;
    s.ereignisse = {{"Tor", 45, {"A", "direkter Freistoss"}}, {"Tor", 46, {"B", "Kopfball"}},
                    {"Tor", 10, {"C", "Schuss mit rechts"}}, {"Tor", 10, {"[Spielername]", "Elfmeter"}},
                    {"Gegentor", 10, {"D", "Elfmeter"}}};
    // The game itself does not say where it was played; the "(Ausw)" in the key puts its goals in
    // the away column.
    t.spiel(QStringLiteral("X2024_(Ausw)"), s);
    t.ordnen();
    ASSERT_EQ(t.zeilen().size(), 4u);
    EXPECT_EQ(t.zeilen()[0].name, "B");
    EXPECT_EQ(t.zeilen()[1].name, "C");
    EXPECT_EQ(t.zeilen()[2].name, "A");
    EXPECT_EQ(t.schuetzen(), 3);
    const auto& a = t.zeilen()[2].werte;  // A: minute 45, free kick, away
    EXPECT_EQ(a, (std::array<int, 9>{1, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.zeilen()[0].werte[4], 1);  // B: minute 46 in the second half
    // The first five columns are total, home, away, first half and second half. The last four add
    // up to 2 and not 3, because A's direct free kick has no column among them.
    EXPECT_EQ(t.summen(), (std::array<int, 9>{3, 0, 3, 2, 1, 1, 0, 1, 0}));
}

// Texts are compared exactly: "flanke" in lower case and "Torschuss (rechts)" land in no column. A
// conceded goal counts without a player name, and the substitution is skipped although its texts
// would match.
TEST_F(LigastatistikTest, AbschlussUndVorlagenNurBeiGleichemText) {
    Spieldatei s;
    s.ereignisse = {{"Tor", 1, {"A", "Schuss mit rechts", "", "Flanke", "5 Meter"}},
                    {"Tor", 1, {"A", "Torschuss (rechts)", "", "flanke", "[keine Angabe]"}},
                    {"Gegentor", 1, {"", "Kopfball", "", "Eckball", "40 Meter"}},
                    {"Auswechslungen", 1, {"A", "Kopfball", "", "Eckball", "1 Meter"}}};
    Abschluss a;
    a.spiel(s);
    EXPECT_EQ(a.art_tore, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.art_gegentore, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(a.entfernung_tore, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(a.entfernung_gegentore, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
    Vorlagen v;
    v.spiel(s);
    EXPECT_EQ(v.tore, (std::array<int, 7>{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(v.gegentore, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(LigastatistikTest, SaisonspiegelSuchtDenGenauenSchluessel) {
    // Own team "Uns"; day 1 at home against "SV Nord", day 2 away at "Borna", day 3 at home
    // against "SV Nordheim". Only the last two games are recorded.
    test::ligaSchreiben(QStringLiteral("L"), {"Uns", "SV Nord", "Borna", "SV Nordheim"}, 6,
                        {{1, {{"Uns", "SV Nord", "", ""}}},
                         {2, {{"Borna", "Uns", "", ""}}},
                         {3, {{"Uns", "SV Nordheim", "", ""}}}});
    test::spieldateiSchreiben("SV Nordheim2024_(Heim)", {test::tor("P1"), test::tor("P1")}, {"P1"});
    // Traced for day 2: P1 starts and goes off, P2 comes on for him and goes off again, P3 comes
    // on for P2 although the line-up names him too.
    test::spieldateiSchreiben("Borna2024_(Ausw)",
                              {test::wechsel("P1", "P2"), test::wechsel("P2", "P3"), test::tor("P4")}, {"P1", "P3"});
    LigaspielBasis b;
    b.liga = "L";
    b.mannschaft = "Uns";
    b.spieler = {"P1", "P2", "P3", "P4"};
    b.schluessel = {"SV Nordheim2024_(Heim)", "Borna2024_(Ausw)", "Fehlt2024_(Heim)"};
    const Saisonspiegel sp = saisonspiegel_berechnen(b, liga_lesen("L"));
    ASSERT_EQ(sp.spieltage, 6);
    using Z = SpiegelZustand;
    EXPECT_EQ(sp.tage[0][0].zustand, Z::Keiner);  // "SV Nord" does not take "SV Nordheim"'s game
    EXPECT_EQ(sp.tage[1][0].zustand, Z::Ausgewechselt);
    EXPECT_EQ(sp.tage[1][1].zustand, Z::Ausgewechselt);  // on, then off
    EXPECT_EQ(sp.tage[1][2].zustand, Z::Eingewechselt);  // the later event wins over the line-up
    EXPECT_EQ(sp.tage[1][3].zustand, Z::Keiner);
    EXPECT_EQ(sp.tage[1][3].tore, 1);  // a goal without a line-up place
    EXPECT_EQ(sp.tage[2][0].zustand, Z::Durchgespielt);
    EXPECT_EQ(sp.tage[2][0].tore, 2);
    // "Fehlt2024_(Heim)" has no file, yet no error is noted, since no match day has that opponent
    // and the key is never looked up.
    EXPECT_TRUE(b.dateifehler.isEmpty());
}

TEST_F(LigastatistikTest, SpieldateiUndSpiellisteFehlend) {
    EXPECT_TRUE(ligaspiel_schluessel("L").isEmpty());  // no list: no recorded game
    test::spiellisteSchreiben("L", {"A2024_(Heim)", "B2024_(Heim)"});
    test::spieldateiSchreiben("A2024_(Heim)", {test::tor("X", 12)}, {}, "A");
    QStringList fehler;
    int gelesen = 0;
    // The callback runs only for games that could be read. B's missing file goes into the error
    // list and does not stop the walk. The ASSERT inside leaves just the lambda, so the checks
    // after the call still run.
    ligaspiele_durchgehen(ligaspiel_schluessel("L"), fehler, [&](const QString& k, const Spieldatei& s) {
        ++gelesen;
        EXPECT_EQ(k, "A2024_(Heim)");
        ASSERT_EQ(s.ereignisse.size(), 1u);
        EXPECT_EQ(s.ereignisse[0].minute, 12);
        EXPECT_EQ(s.gegner, "A");
    });
    EXPECT_EQ(gelesen, 1);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("SP106_B2024_(Heim)"));
}

// The column headings of a cross table start with what tells the teams apart: the club kind
// in front goes, a name that is nothing else stays whole.
TEST(KreuzKopfname, OhneDieVereinsartVorn) {
    // "1. FC" goes as a whole, and the double space after "SV" goes with it, while endings such as
    // "1921" or "II" stay. "Sportfreunde" is not taken off, and "TSV" alone stays because the
    // heading would otherwise be empty.
    const struct {
        const char* team;
        const char* kopf;
    } faelle[] = {
        {"SpVgg Unterrot-Oberrot 1921", "Unterrot-Oberrot 1921"},
        {"TSV Schwäbisch Hall-Hessental", "Schwäbisch Hall-Hessental"},
        {"1. FC Ilshofen-Eckartshausen II", "Ilshofen-Eckartshausen II"},
        {"Sportfreunde Schwäbisch Gmünd", "Sportfreunde Schwäbisch Gmünd"},
        {"Liga1 Team 3", "Team 3"},
        {"Heim", "Heim"},
        {"TSV", "TSV"},
        {"SV  Rot am See", "Rot am See"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kreuz_kopfname(QString::fromUtf8(f.team)), QString::fromUtf8(f.kopf)) << f.team;
}

}  // namespace
}  // namespace pwk
