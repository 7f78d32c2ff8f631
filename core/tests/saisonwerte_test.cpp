// The season figures of players: games, substitutions, goals, cards, positions and the two
// attendance rules; the age; the year view's day table and day marks.
#include "core/saison/saisonwerte.h"

#include "core/dateien/store.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/tests/testhilfe.h"
#include "core/training/beteiligung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

namespace pwk {
namespace {

using test::N;
using test::T;

// Checks the season figures by writing real league, match, tactic and attendance files into a
// working folder, running the calculation on them and comparing the result with numbers worked out
// by hand. The fixture's helpers write the files, so a test first lays out its folder, then sets
// the options, then calls the calculation. The in-memory data stock and the installed clock are
// shared by the whole process, which is why the fixture resets both around each test. The later
// tests also change files between two calls, to show that kept results follow the folder. Two
// tests need no folder and call their functions directly.
const QString kLiga = QStringLiteral("Kreisliga");


// Builds a match in memory; nothing is on disk until a caller writes it. Names fill the places
// from the first on, and names past kAufstellungGroesse are dropped. The default tactic "T" is the
// one SetUp writes, so a match built without a tactic argument gets a position for its starters,
// while an empty string takes that position away.
Spieldatei spiel(const QStringList& aufstellung, std::vector<Spielereignis> ereignisse,
                 const QString& taktik = QStringLiteral("T")) {
    Spieldatei s = Spieldatei::neu(QStringLiteral("Gegner"));
    // Both limits are needed: a short lineup leaves the remaining places as Spieldatei::neu made
    // them, and a long one must not write past the fixed array.
    for (int k = 0; k < aufstellung.size() && k < kAufstellungGroesse; ++k)
        s.aufstellung[static_cast<std::size_t>(k)] = aufstellung[k];
    s.ereignisse = std::move(ereignisse);
    s.taktik = taktik;
    return s;
}

// Gives each test a working folder with the league "Kreisliga", the own team "Wir", one tactic and
// three zones. The helpers are static because they keep nothing themselves: their results lie in
// files or in the global data stock, and a second call with the same names replaces what the first
// one wrote.
class SaisonwerteBerechnungTest : public test::ArbeitsordnerTest {
protected:
    // The base class comes first, since the writes below need its working folder. The data stock
    // is reset before the selection is set, otherwise the reset would wipe the training file name
    // again.
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        datenbestand_zuruecksetzen();
        ASSERT_TRUE(test::datenordnerAnlegen(kLiga, QStringLiteral("Wir")));
        // The name "td" ties the selection to the attendance file that sitzungen() writes. A test
        // that changes one of the two without the other would count no sessions.
        datenbestand().aktuelle_auswahl.aktuelle_trainingsdatei = Item::text(QStringLiteral("td"));
        // Every place of the tactic "T" stands at (0.3, 0.7): on the border of LV and IV.
        taktik_schreiben(QStringLiteral("T"), std::vector<Taktikposition>(11, Taktikposition::bei(0.3, 0.7)));
        // LV and IV share the edge x = 0.3, so the place (0.3, 0.7) tells the two position rules
        // apart. The order of the entries matters as well, because one rule takes the last
        // matching zone: listing IV before LV would turn the expected "IV" into "LV".
        zonen({{"LV", 0.0, 0.6, 0.3, 0.8}, {"IV", 0.3, 0.6, 0.7, 0.8}, {"ST", 0.3, 0.0, 0.7, 0.2}});
    }
    // Tests install clocks that are local variables, so the global pointer has to be cleared
    // before anything later asks for today's date. Doing it here also covers tests that stop early
    // at a failed ASSERT. The base class goes last, mirroring SetUp.
    void TearDown() override {
        Clock::install(nullptr);
        datenbestand_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    // Writes the zone file as a count followed by one record per zone: code, then x1, y1, x2, y2.
    // The count must agree with the records, so it is taken from the vector. Tests call this again
    // to replace the zones from SetUp.
    static void zonen(const std::vector<Positionszone>& z) {
        RecordWriter w;
        w.number(static_cast<double>(z.size()));
        for (const Positionszone& p : z) w.line({T(p.code), N(p.x1), N(p.y1), N(p.x2), N(p.y2)});
        test::schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), w);
    }
    // Stores the matches as G0, G1 and so on, and then the league's list of matches. The list
    // holds the bare key while the file name carries the prefix "SP106_"; a match missing from the
    // list would not be evaluated. The list order is the order of the vector, which the tests on
    // position order depend on.
    static void ligaspiele(const std::vector<Spieldatei>& spiele) {
        QStringList keys;
        for (std::size_t i = 0; i < spiele.size(); ++i) {
            const QString key = QStringLiteral("G%1").arg(i);
            spieldatei_schreiben(QStringLiteral("SP106_") + key, spiele[i]);
            keys << key;
        }
        test::schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, test::namensliste(keys));
    }
    // The own team's league with two fixtures on `tag` (match day 12, the first a recorded
    // win 10:9 where X played, was taken off and scored) and two coded sessions that day, X
    // attending the first; `tag` is planned.
    static void ligaUndSitzungenAm(const Date& tag) {
        // Fills the global data stock as well as the files, because the day marks find the team,
        // the planned days and the leagues there. The slots count from 1, and the separate count
        // has to be raised along with them.
        Datenbestand& ds = datenbestand();
        ds.aktuelle_auswahl.aktuelle_mannschaft = Item::text(QStringLiteral("Wir"));
        ds.trainingstage_liste.trainingstage_anzahl = 1;
        ds.trainingstage_liste.trainingstage_datum.slot(1) = Item::date(tag);
        ds.ligen_liste.ligen_anzahl = 1;
        ds.ligen_liste.ligen_name.slot(1) = Item::text(kLiga);
        const QStringList teams{"Wir", "Die", "Sie", "A", "B", "C", "D", "E"};
        test::ligaSchreiben(kLiga, teams, 14);
        test::ligadateiSchreiben(kLiga, teams, QStringLiteral("2023/2024"));
        // The second fixture has a score for one side only. That is enough to make it an open game
        // rather than a defeat or a win, which the day mark test checks.
        test::spieltagSchreiben(kLiga, 12, {{"Wir", "Die", "10", "9"}, {"Sie", "Wir", "", "3"}}, tag);
        // The key is built from the opponent, the year and the side: "Die", 2023, at home. It has
        // to agree with the first fixture above, where "Wir" is the home team, or the match would
        // not be tied to that day. The year is fixed in the key, so `tag` must lie in 2023.
        spieldatei_schreiben(QStringLiteral("SP106_Die2023_(Heim)"),
                             spiel({"X"}, {test::ereignisMitTexten("Auswechslungen", "X", "Y"), test::ereignisMitTexten("Tor", "X", "")}));
        test::schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, test::namensliste({QStringLiteral("Die2023_(Heim)")}));
        // The third session lies on the day after `tag`, which is not among the planned days. It
        // is there to show that a session on an unplanned day leaves no mark.
        sitzungen({{tag, {{"X", 1}}}, {tag, {{"X", 2}}}, {tag.addDays(1), {{"X", 1}}}});
    }
    // Writes the whole attendance file "td" anew, one session per entry and in the given order,
    // which need not be by date. A row is a name and a state code; in the tests 1 stands for
    // attended and 2 for not attended.
    static void sitzungen(const std::vector<std::pair<Date, std::vector<std::pair<QString, int>>>>& s,
                          BeteiligungsLayout layout = BeteiligungsLayout::Kodiert) {
        Beteiligungsdatei d;
        d.layout = layout;
        for (const auto& [tag, zeilen] : s) {
            Beteiligungssitzung b = neue_sitzung(tag, {});
            for (std::size_t k = 0; k < zeilen.size(); ++k) {
                b.zeilen[k].spieler = Item::text(zeilen[k].first);
                b.zeilen[k].anwesenheit = Item::number(zeilen[k].second);
            }
            // The rows are filled with codes first and converted afterwards, so callers use the
            // same numbers for both layouts. Converting before the rows are filled would put codes
            // into a session of the old form.
            if (layout == BeteiligungsLayout::Alt) b = als_alte_sitzung(b);
            d.sitzungen.push_back(b);
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
    }
};

TEST_F(SaisonwerteBerechnungTest, LigaspielePositionenUndKarten) {
    const QString A = QStringLiteral("Ali"), B = QStringLiteral("Ben"), C = QStringLiteral("Cem"),
                  D = QStringLiteral("Dan"), E = QStringLiteral("Eva");
    ligaspiele({
        // Ali in two places: 2 games, and the later place's position.
        spiel({A, A, B}, {test::ereignisMitTexten("Auswechslungen", B, C), test::ereignisMitTexten("Tor", D, "", D), test::ereignisMitTexten("Gegentor", A),
                          test::ereignisMitTexten("Karten", "Gelb", B), test::ereignisMitTexten("Karten", "gelb", B), test::ereignisMitTexten("Karten", "Rot", B)}),
        // Cem outside: on, off, on = 1 game, 2 on, 1 off. Dan: off, then on = no game.
        spiel({A}, {test::ereignisMitTexten("Auswechslungen", E, C), test::ereignisMitTexten("Auswechslungen", C, E), test::ereignisMitTexten("Auswechslungen", E, C),
                     test::ereignisMitTexten("Auswechslungen", D, E), test::ereignisMitTexten("Auswechslungen", E, D)}),
        // No tactic: no position, the goal counts.
        spiel({A}, {test::ereignisMitTexten("Tor", A), test::ereignisMitTexten("Karten", "Gelb/Rot", A)}, QString()),
    });
    // Cup games, friendlies and attendance take part unless they are switched off, as the tests
    // calling without options show. Turning them off keeps the expected error list down to what
    // the league files cause.
    SaisonwerteOptionen o;
    o.karten = true;
    o.pokal = o.freundschaft = false;
    o.beteiligung = Beteiligungsregel::Keine;
    const Saisonergebnis e = spieler_saisonwerte(QStringList{A, B, C, D}, o);
    ASSERT_EQ(e.spieler.size(), 4u);
    EXPECT_TRUE(e.dateifehler.isEmpty()) << e.dateifehler.join(u'|').toStdString();
    EXPECT_EQ(e.liga, kLiga);
    struct Fall {
        int p;
        Spielwerte w;
        int gelb, gelbrot, rot;
    };
    // The five figures are games, times brought on, times taken off, goals and assists. Ali's four
    // games are two places in the first match plus one in each of the others, and his "Gegentor"
    // adds no goal. Ben has one yellow card, not two, because "gelb" in lower case is not counted.
    // Cem has one game from each of the first two matches. Dan scores and assists without having a
    // game.
    const Fall faelle[] = {
        {0, {4, 0, 0, 1, 0}, 0, 1, 0},
        {1, {1, 0, 1, 0, 0}, 1, 0, 1},
        {2, {2, 3, 1, 0, 0}, 0, 0, 0},
        {3, {0, 1, 1, 1, 1}, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        const SpielerSaisonwerte& w = e.spieler[static_cast<std::size_t>(f.p)];
        EXPECT_EQ(w.liga, f.w) << w.name.toStdString();
        EXPECT_EQ(w.liga_gelb, f.gelb) << w.name.toStdString();
        EXPECT_EQ(w.liga_gelb_rot, f.gelbrot) << w.name.toStdString();
        EXPECT_EQ(w.liga_rot, f.rot) << w.name.toStdString();
    }
    // (0.3, 0.7): the last zone ("IV") for the one rule; both for the other.
    EXPECT_EQ(e.spieler[0].positionen, (std::vector<Positionseintrag>{{"IV", 2}}));
    // Ali's count is 2 although he has four games: the first match gives him one position despite
    // his two places, the second gives another, and the third has no tactic. Counting every zone
    // credits both LV and IV for each of those two starts, listed in the order of the zone file.
    o.positionsregel = Positionsregel::JedeZone;
    EXPECT_EQ(spieler_saisonwerte(A, o).positionen, (std::vector<Positionseintrag>{{"LV", 2}, {"IV", 2}}));

    // Every substitution in counts a game: Cem's second one in a game, Dan's after going off.
    o.jede_einwechslung_zaehlt = true;
    const Saisonergebnis jede = spieler_saisonwerte(QStringList{A, B, C, D}, o);
    // Cem gets 1 from the first match and 2 from the second, where he comes on twice; Dan gets his
    // first game. Ali and Ben were not brought on, so they stay at 4 and 1. The loop also checks
    // that the number of times brought on is the same under both rules, since the option changes
    // games only.
    const int spiele[] = {4, 1, 3, 1};
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(jede.spieler[p].liga.spiele, spiele[p]) << jede.spieler[p].name.toStdString();
        EXPECT_EQ(jede.spieler[p].liga.eingewechselt, e.spieler[p].liga.eingewechselt);
    }
}

// Under the default rule a start outside every zone is counted under an empty code, so it keeps
// its place in the order: "" and IV both have 3, and "" was met first. With JedeZone the start
// matches no zone and leaves no entry at all.
TEST_F(SaisonwerteBerechnungTest, PositionenNachStartsGeordnetUndOhneZoneLeer) {
    taktik_schreiben(QStringLiteral("A"), {Taktikposition::bei(0.1, 0.1)});  // in no zone
    taktik_schreiben(QStringLiteral("B"), {Taktikposition::bei(0.5, 0.1)});  // ST
    taktik_schreiben(QStringLiteral("C"), {Taktikposition::bei(0.5, 0.7)});  // IV
    std::vector<Spieldatei> s;
    for (int i = 0; i < 3; ++i) s.push_back(spiel({"X"}, {}, "A"));
    for (int i = 0; i < 5; ++i) s.push_back(spiel({"X"}, {}, "B"));
    for (int i = 0; i < 3; ++i) s.push_back(spiel({"X"}, {}, "C"));
    // X still gets the game, but the tactic has no position for place 2. ST therefore stays at 5
    // starts; a lookup without a bounds check would read past the tactic's single position.
    s.push_back(spiel({"Y", "X"}, {}, "B"));  // place 2 beyond the tactic's one position
    ligaspiele(s);
    SaisonwerteOptionen o;
    o.beteiligung = Beteiligungsregel::Keine;
    EXPECT_EQ(spieler_saisonwerte(QStringLiteral("X"), o).positionen,
              (std::vector<Positionseintrag>{{"ST", 5}, {"", 3}, {"IV", 3}}));
    o.positionsregel = Positionsregel::JedeZone;
    EXPECT_EQ(spieler_saisonwerte(QStringLiteral("X"), o).positionen,
              (std::vector<Positionseintrag>{{"ST", 5}, {"IV", 3}}));
}

// Pins the order of equal counts, which users see. A stable sort by starts would give F, A, B, E,
// C, D, but the expected list has E ahead of B although B was started in first. Replacing the
// sorting with a library sort would therefore change the output and fail here.
TEST_F(SaisonwerteBerechnungTest, GleicheStartzahlenBleibenWoDieTauschschritteSieLassen) {
    // Zones A to F side by side; tactic "Tk" puts place 1 into zone k.
    std::vector<Positionszone> z;
    const QString codes = QStringLiteral("ABCDEF");
    for (int k = 0; k < 6; ++k) {
        // Zone k runs from 0.1k to 0.1k + 0.05 over the full height and the place lies at 0.1k +
        // 0.02, so each tactic hits exactly one zone. For k = 3 that is 0.32 within 0.30 to 0.35.
        // The gaps between the zones keep rounding from pushing a place into its neighbour.
        z.push_back({codes.mid(k, 1), 0.1 * k, 0.0, 0.1 * k + 0.05, 1.0});
        taktik_schreiben(QStringLiteral("T") + codes[k], {Taktikposition::bei(0.1 * k + 0.02, 0.5)});
    }
    zonen(z);
    std::vector<Spieldatei> s;
    // One letter is one match. The first six letters fix the starting order A to F, and the rest
    // raise the counts to A 2, B 2, C 1, D 1, E 2 and F 3.
    for (QChar c : QStringLiteral("ABCDEFABEFF")) s.push_back(spiel({"X"}, {}, QStringLiteral("T") + c));
    ligaspiele(s);
    SaisonwerteOptionen o;
    o.beteiligung = Beteiligungsregel::Keine;
    o.positionsregel = Positionsregel::JedeZone;
    EXPECT_EQ(spieler_saisonwerte(QStringLiteral("X"), o).positionen,
              (std::vector<Positionseintrag>{{"F", 3}, {"A", 2}, {"E", 2}, {"B", 2}, {"C", 1}, {"D", 1}}));
}

TEST_F(SaisonwerteBerechnungTest, PokalUndFreundschaftUndDefekteDateien) {
    Spieldatei p = spiel({"X"}, {test::ereignisMitTexten("Tor", "X", "", "X")});
    spieldatei_schreiben(QStringLiteral("Pokalspiele_P1"), p);
    // "fehlt" is listed but has no match file. The evaluation has to report it and still count P1,
    // so one lost file does not cost the player the other cup games.
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga,
                         {{"P1", Item::date(Date::fromYmd(2024, 9, 1))}, {"fehlt", Item::date(Date::fromYmd(2024, 9, 2))}});
    // X is not in the lineup here and only comes on for Y, which still makes a game: 1 game and 1
    // time brought on.
    spieldatei_schreiben(QStringLiteral("Freundschaftsspiele_F1"), spiel({}, {test::ereignisMitTexten("Auswechslungen", "Y", "X")}));
    spielliste_schreiben(SpielArt::Freundschaftsspiele, kLiga, {{"F1", Item::date(Date::fromYmd(2024, 9, 3))}});
    const SpielerSaisonwerte w = spieler_saisonwerte(QStringLiteral("X"));
    EXPECT_EQ(w.pokal, (Spielwerte{1, 0, 0, 1, 1}));
    EXPECT_EQ(w.freundschaft, (Spielwerte{1, 1, 0, 0, 0}));
    // The ten values are the five cup figures followed by the five for friendlies; the league is
    // not among them. Code that reads them by index depends on this order.
    EXPECT_EQ(w.zehn_werte(), (std::array<int, 10>{1, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
    // The form that takes one name returns just that player's figures. The list form is needed to
    // get at the file errors, which belong to the whole run.
    const Saisonergebnis e = spieler_saisonwerte(QStringList{QStringLiteral("X")});
    ASSERT_EQ(e.dateifehler.size(), 1);
    EXPECT_TRUE(e.dateifehler[0].contains(QStringLiteral("Pokalspiele_fehlt"))) << e.dateifehler[0].toStdString();
}

// Covers the default attendance rule, which goes by the sessions in the file and not by planned
// days. Percentages here run from 0 to 100.
TEST_F(SaisonwerteBerechnungTest, BeteiligungLetzteVierSitzungen) {
    const Date d0 = Date::fromYmd(2024, 9, 1);
    struct Fall {
        const char* was;
        std::vector<std::pair<Date, std::vector<std::pair<QString, int>>>> s;
        int erfasst, teil, letzte4;
        double prozent, prozent4;
    };
    std::vector<std::pair<Date, std::vector<std::pair<QString, int>>>> zweiunddreissig;
    // X attends the first of 32 sessions, so the exact share is 3.125 percent and the expected
    // value 3.12 shows that the half is not rounded up. The one attended session is also outside
    // the last four, which makes that count 0.
    for (int i = 0; i < 32; ++i) zweiunddreissig.push_back({d0.addDays(i), {{"X", i == 0 ? 1 : 2}}});
    // Two limits show in the numbers. With a single session the percentage stays 0 although X
    // attended it, and the percentage of the last four stays 0 until there are more than four
    // sessions: four out of four still gives 0. With five sessions X attended 4 of 5, hence 80,
    // and 3 of the last 4, hence 75.
    const Fall faelle[] = {
        {"Codes 1, 2", {{d0, {{"X", 1}}}, {d0.addDays(1), {{"X", 2}, {"", 1}}}}, 2, 1, 1, 50, 0},
        {"eine Zeile", {{d0, {{"X", 1}}}}, 1, 1, 1, 0, 0},
        {"1 von 32", zweiunddreissig, 32, 1, 0, 3.12, 0},
        {"vier Sitzungen", {{d0, {{"X", 1}}}, {d0.addDays(1), {{"X", 1}}}, {d0.addDays(2), {{"X", 1}}}, {d0.addDays(3), {{"X", 1}}}},
         4, 4, 4, 100, 0},
        {"fünf, letzte drei",
         {{d0, {{"X", 1}}}, {d0.addDays(1), {{"X", 2}}}, {d0.addDays(2), {{"X", 1}}}, {d0.addDays(3), {{"X", 1}}}, {d0.addDays(4), {{"X", 1}}}},
         5, 4, 3, 80, 75},
    };
    for (const Fall& f : faelle) {
        // The same file is rewritten for each case, so the calculation has to notice the change
        // between two calls; figures kept from the case before would fail here.
        sitzungen(f.s);
        const SpielerSaisonwerte w = spieler_saisonwerte(QStringLiteral("X"));
        EXPECT_EQ(w.trainings_erfasst, f.erfasst) << f.was;
        EXPECT_EQ(w.trainings_teilgenommen, f.teil) << f.was;
        EXPECT_EQ(w.teilgenommen_letzte4, f.letzte4) << f.was;
        EXPECT_DOUBLE_EQ(w.beteiligung_prozent, f.prozent) << f.was;
        EXPECT_DOUBLE_EQ(w.beteiligung_prozent_letzte4, f.prozent4) << f.was;
    }
    // The empty name never counts in this rule.
    EXPECT_EQ(spieler_saisonwerte(QString()).trainings_erfasst, 0);
}

// Covers the rule that counts sessions on planned days. Unlike the default rule it gives shares
// between 0 and 1, and its "last four" fields hold the figures of the two-week window instead.
TEST_F(SaisonwerteBerechnungTest, BeteiligungAnGeplantenTagen) {
    const Date heute = Date::fromYmd(2026, 5, 10);
    // The window is measured from today, so the date has to be fixed. The clock is installed by
    // address and must stay alive for as long as the test calls the calculation.
    const FixedClock uhr(heute);
    Clock::install(&uhr);
    const Date morgen = heute.addDays(1), alt = Date::fromYmd(2026, 4, 25), frei = Date::fromYmd(2026, 5, 5);
    // Each date plays a part: `alt` is planned but 15 days back and so outside the two weeks,
    // `morgen` is planned and still ahead, and `frei` has a session but is not planned. Y has no
    // row for today, which makes Y's total differ from X's.
    sitzungen({{alt, {{"X", 1}, {"Y", 1}}}, {morgen, {{"X", 2}, {"Y", 1}}}, {frei, {{"X", 1}}}, {heute, {{"X", 1}}}});
    SaisonwerteOptionen o;
    o.beteiligung = Beteiligungsregel::GeplanteTage;
    o.trainingstage = std::vector<Date>{alt, morgen, morgen, heute};  // listed twice: counts once
    const Saisonergebnis e = spieler_saisonwerte(QStringList{"X", "Y"}, o);
    // The two units are today and tomorrow, so a planned day in the future counts as well. X has 3
    // recorded sessions, `alt`, tomorrow and today, and attended 2 of them: 2 / 3 rounded to four
    // places is 0.6667. Within the window it is 1 of 2. Y attended both sessions that have a row
    // for Y, which gives 1.0.
    EXPECT_EQ(e.einheiten_2wo, 2);
    EXPECT_EQ(e.spieler[0].trainings_erfasst, 3);
    EXPECT_EQ(e.spieler[0].trainings_teilgenommen, 2);
    EXPECT_EQ(e.spieler[0].teilgenommen_letzte4, 1);
    EXPECT_DOUBLE_EQ(e.spieler[0].beteiligung_prozent, 0.6667);
    EXPECT_DOUBLE_EQ(e.spieler[0].beteiligung_prozent_letzte4, 0.5);
    EXPECT_DOUBLE_EQ(e.spieler[1].beteiligung_prozent, 1.0);

    // Two sessions on one planned day both count, wherever the file holds them.
    sitzungen({{heute, {{"X", 1}}}, {alt, {{"X", 1}}}, {heute, {{"X", 2}}}});
    // Today stands first and last in the file with `alt` between them. Both sessions have to be
    // found, so a search that stops at the first match, or expects equal dates side by side, would
    // return 1 instead of 2.
    o.trainingstage = std::vector<Date>{heute};
    const Saisonergebnis zwei = spieler_saisonwerte(QStringList{"X"}, o);
    EXPECT_EQ(zwei.einheiten_2wo, 2);
    EXPECT_EQ(zwei.spieler[0].trainings_erfasst, 2);
    EXPECT_EQ(zwei.spieler[0].trainings_teilgenommen, 1);
    o.trainingstage = std::vector<Date>{alt, morgen, morgen, heute};

    // The old file as input, and a missing file.
    sitzungen({{heute, {{"X", 1}}}}, BeteiligungsLayout::Alt);
    // The option chooses which of the two files is read. The old file stays on disk after this
    // step, and the next one shows that it does not step in when the coded file is gone.
    o.beteiligungsdatei = BeteiligungsLayout::Alt;
    EXPECT_EQ(spieler_saisonwerte(QStringLiteral("X"), o).trainings_teilgenommen, 1);
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    o.beteiligungsdatei = BeteiligungsLayout::Kodiert;
    const Saisonergebnis ohne = spieler_saisonwerte(QStringList{"X"}, o);
    // A missing attendance file sets its own flag and is not listed as a file error, since a team
    // may simply not have one yet. The player's counts are then 0.
    EXPECT_TRUE(ohne.beteiligungsdatei_fehlt);
    EXPECT_TRUE(ohne.dateifehler.isEmpty());
    EXPECT_EQ(ohne.spieler[0].trainings_erfasst, 0);
}

TEST_F(SaisonwerteBerechnungTest, BeschaedigteBeteiligungsdateiLaesstDieSpieleZaehlen) {
    ligaspiele({spiel({"X"}, {})});
    test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), QByteArray("3\r\n\"x\"\r\n"));
    // The damaged attendance file is reported once, and the league game still counts. In contrast
    // to a file that is absent, one that cannot be read belongs in the error list.
    const Saisonergebnis e = spieler_saisonwerte(QStringList{"X"});
    EXPECT_EQ(e.spieler[0].liga.spiele, 1);
    EXPECT_EQ(e.dateifehler.size(), 1);
}

TEST(Alter, InJahren) {
    const Date heute = Date::fromYmd(2026, 5, 10);
    struct Fall {
        Item geburtstag;
        std::optional<int> alter;
    };
    // The age changes on the birthday itself: with today on 10 May 2026, someone born on 10 May
    // 2000 is 26 and someone born a day later is 25. Text dates are accepted with or without
    // leading zeros. Empty or unreadable values give no age at all rather than 0.
    const Fall faelle[] = {
        {Item::date(Date::fromYmd(2000, 5, 9)), 26},   {Item::date(Date::fromYmd(2000, 5, 10)), 26},
        {Item::date(Date::fromYmd(2000, 5, 11)), 25},  {Item::text(QStringLiteral("1.6.2000")), 25},
        {Item::text(QStringLiteral("30.04.2000")), 26}, {Item::text(QString()), std::nullopt},
        {Item(), std::nullopt},                        {Item::text(QStringLiteral("bald")), std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(alter_in_jahren(f.geburtstag, heute), f.alter) << f.geburtstag.toText().toStdString();
    // The season year is held between 2000 and the year after today's, which is 2027 here. Values
    // inside that range pass unchanged.
    EXPECT_EQ(saisonjahr_begrenzen(1999, heute), 2000);
    EXPECT_EQ(saisonjahr_begrenzen(2030, heute), 2027);
    EXPECT_EQ(saisonjahr_begrenzen(2023, heute), 2023);
}

// The year of the year view: a whole number an int holds; a missing, damaged or other file
// names none (the view then takes today's year).
TEST_F(SaisonwerteBerechnungTest, KalenderjahrNurAusGanzerZahl) {
    struct Fall {
        const char* name;
        // An absent file and an empty one are separate cases, so the bytes are optional instead of
        // using an empty array for both.
        std::optional<QByteArray> bytes;  // none: no file
        std::optional<int> jahr;
    };
    // A quoted number is accepted like a plain one, but a fraction is refused and not cut to 2024.
    // The last two cases are whole numbers beyond a 32-bit int; they have to be refused before the
    // conversion, which could otherwise yield some unrelated year.
    const Fall faelle[] = {
        {"Zahl", QByteArray("2024\r\n"), 2024},
        {"Zahltext", QByteArray("\"2023\"\r\n"), 2023},
        {"keine Datei", std::nullopt, std::nullopt},
        {"leer", QByteArray(""), std::nullopt},
        {"leerer Eintrag", QByteArray("\r\n"), std::nullopt},
        {"beschädigt", QByteArray("\"2024\r\n"), std::nullopt},
        {"kein Zahltext", QByteArray("\"bald\"\r\n"), std::nullopt},
        {"Bruch", QByteArray("2024.5\r\n"), std::nullopt},
        {"jenseits des Bereichs", QByteArray("3000000000\r\n"), std::nullopt},
        {"weit jenseits", QByteArray("-1000000000000\r\n"), std::nullopt},
    };
    const QString datei = QStringLiteral("/temp/kalenderjahr");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears the file of the case before; without this the "keine Datei" case would read the
        // year left by the quoted number.
        QFile::remove(pfad(datei));
        if (f.bytes) test::schreiben(datei, *f.bytes);
        EXPECT_EQ(kalenderjahr_lesen(), f.jahr);
    }
}

// The year calendars' default: the season (1 July to 30 June) that contains today, named
// by the year it begins in; an unreadable year file falls back to it.
TEST_F(SaisonwerteBerechnungTest, LaufendeSaisonEnthaeltHeute) {
    struct Fall {
        Date heute;
        int saison;
    };
    // The dates lie on both sides of the season change: 30 June 2024 still belongs to 2023, and 1
    // July 2024 opens 2024. The turn of the calendar year has no effect, as 1 January and 31
    // December show.
    const Fall faelle[] = {
        {Date::fromYmd(2024, 4, 18), 2023}, {Date::fromYmd(2024, 1, 1), 2023}, {Date::fromYmd(2024, 6, 30), 2023},
        {Date::fromYmd(2024, 7, 1), 2024},  {Date::fromYmd(2024, 12, 31), 2024},
    };
    const QString datei = QStringLiteral("/temp/kalenderjahr");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heute.serial());
        EXPECT_EQ(laufendes_saisonjahr(f.heute), f.saison);
        // The clock lives for one pass of the loop, so it is taken out at the end of the pass
        // before it is destroyed.
        FixedClock uhr(f.heute);
        Clock::install(&uhr);
        test::schreiben(datei, QByteArray("x\r\n"));
        EXPECT_EQ(kalenderjahr_oder_laufende_saison(), f.saison);
        // A readable year wins over the running season even when it lies far back; today's date
        // matters only as the fallback.
        test::schreiben(datei, QByteArray("2011\r\n"));
        EXPECT_EQ(kalenderjahr_oder_laufende_saison(), 2011);
        Clock::install(nullptr);
    }
}

TEST_F(SaisonwerteBerechnungTest, SaisontabelleAusAltenDateienUndPokalspielen) {
    const Date tag = Date::fromYmd(2023, 8, 5);
    sitzungen({{tag, {{"X", 1}}}, {tag.addDays(1), {{"X", 0}}}}, BeteiligungsLayout::Alt);
    // sitzungen() can only write number codes, so the file is read back to put a free word into
    // the second session's row, then written again.
    Beteiligungsdatei alt = beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td"));
    alt.sitzungen[1].zeilen[0].anwesenheit = Item::text(QStringLiteral("zu spät"));
    beteiligung_schreiben(alt, QStringLiteral("td"));
    // The season table goes through the training files named in this list and not just the
    // selected one. "fehlt" has no file and must appear once among the errors, however many days
    // the table has.
    test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), test::namensliste({"td", "fehlt"}));
    spieldatei_schreiben(QStringLiteral("Pokalspiele_P1"),
                         spiel({"X"}, {test::ereignisMitTexten("Auswechslungen", "X", "Y"), test::ereignisMitTexten("Tor", "X")}));
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga, {{"P1", Item::date(tag)}});
    spieldatei_schreiben(QStringLiteral("Freundschaftsspiele_F1"), spiel({}, {test::ereignisMitTexten("Auswechslungen", "Y", "X")}));
    spielliste_schreiben(SpielArt::Freundschaftsspiele, kLiga, {{"F1", Item::date(tag)}});

    const Saisontabelle t = saisontabelle_berechnen(QStringLiteral("X"), 2023, {kLiga});
    ASSERT_EQ(t.tage.size(), static_cast<std::size_t>(kSaisontage));
    EXPECT_EQ(t.tage.front().datum, Date::fromYmd(2023, 7, 1));
    const Saisontag* s = t.tag(tag);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->training);
    EXPECT_EQ(s->zustand, 1);
    EXPECT_TRUE(s->pokalspiel);
    // The part in a game is a small code: 0 for none, 1 for a start, 2 for a start with being
    // taken off, 3 for being brought on. X is in the lineup and goes off for Y, hence 2, and comes
    // on in the friendly below, hence 3.
    EXPECT_EQ(s->pokal_teil, 2);
    EXPECT_EQ(s->pokal_tore, 1);
    EXPECT_EQ(s->freundschaft_teil, 3);
    const Saisontag* spaet = t.tag(tag.addDays(1));
    // The session still marks the day as a training day although its word gives no state, so the
    // two fields have to be read separately.
    EXPECT_TRUE(spaet->training);
    EXPECT_EQ(spaet->zustand, 0);  // "zu spät": a session without a state
    ASSERT_EQ(t.dateifehler.size(), 1);  // TDPWK_fehlt, named once
    // A date outside the season gives a null pointer and not an empty day, so callers have to
    // check the result before using it.
    EXPECT_EQ(t.tag(Date::fromYmd(2023, 6, 30)), nullptr);

    // Nothing selected: the marks of the days, no part, state or goals.
    const Saisontabelle leer = saisontabelle_berechnen(QString(), 2023, {kLiga});
    EXPECT_TRUE(leer.tag(tag)->pokalspiel);
    EXPECT_EQ(leer.tag(tag)->pokal_teil, 0);
    EXPECT_EQ(leer.tag(tag)->zustand, 0);
}

// A folder of three seasons: leagues, cup lists and training files of 2019, 2021 and 2023.
// The table of one season marks the days of its own season's sources only, read again when a
// source of another season moves into it.
TEST_F(SaisonwerteBerechnungTest, SaisontabelleJeSaisonNurAusIhrenQuellen) {
    test::ligaOrdnerAnlegen();
    const QStringList teams = {QStringLiteral("Wir"), QStringLiteral("Die")};
    QStringList ligen, tdateien;
    // All dates of a season are offsets from 5 August: the league plays on day 0 and day 7, the
    // session is on day 1 and the cup game on day 3. No two marks share a day, so a mark in the
    // wrong column cannot hide behind another.
    const auto anfang = [](int jahr) { return Date::fromYmd(jahr, 8, 5); };
    // The step of two leaves an unused season between each pair, and every league, cup list and
    // training file gets its year in the name, so a mark from the wrong source can be told by its
    // date.
    for (int jahr = 2019; jahr <= 2023; jahr += 2) {
        const QString liga = QStringLiteral("Liga%1").arg(jahr);
        test::ligadateiSchreiben(liga, teams, QStringLiteral("%1/%2").arg(jahr).arg(jahr + 1));
        test::spieltagSchreiben(liga, 1, {{"Wir", "Die", "2", "1"}}, anfang(jahr));
        test::spieltagSchreiben(liga, 2, {{"Die", "Wir", "", ""}}, anfang(jahr).addDays(7));
        spielliste_schreiben(SpielArt::Pokalspiele, liga, {{QStringLiteral("P%1").arg(jahr), Item::date(anfang(jahr).addDays(3))}});
        spieldatei_schreiben(QStringLiteral("Pokalspiele_P%1").arg(jahr), spiel({"X"}, {}));
        spielliste_schreiben(SpielArt::Freundschaftsspiele, liga, {});
        const QString td = QStringLiteral("td%1").arg(jahr);
        Beteiligungsdatei d;
        d.layout = BeteiligungsLayout::Alt;
        d.sitzungen.push_back(als_alte_sitzung(neue_sitzung(anfang(jahr).addDays(1), {QStringLiteral("X")})));
        beteiligung_schreiben(d, td);
        ligen << liga;
        tdateien << td;
    }
    test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), test::namensliste(tdateien));
    SaisontabellenOptionen o;
    o.ligaspiele = true;
    o.mannschaft = QStringLiteral("Wir");

    // Every day of the table with a mark: (day, fixture, cup game, session, part in the cup game).
    using Marken = std::vector<std::tuple<Date, bool, bool, bool, int>>;
    // Always asks with the full list of leagues, so picking out the season's sources is left to
    // the calculation. No file errors are expected, which also proves that sources of other
    // seasons cause none.
    const auto marken = [&](int jahr) {
        const Saisontabelle t = saisontabelle_berechnen(QStringLiteral("X"), jahr, ligen, o);
        EXPECT_TRUE(t.dateifehler.isEmpty()) << t.dateifehler.join(u' ').toStdString();
        Marken m;
        for (const Saisontag& s : t.tage)
            if (s.ligaspieltag || s.pokalspiel || s.training) m.emplace_back(s.datum, s.ligaspieltag, s.pokalspiel, s.training, s.pokal_teil);
        return m;
    };
    // The entries are in order of date because the table runs day by day. The cup part is 1, since
    // X starts and no event takes X off.
    const auto erwartet = [&](int jahr) {
        return Marken{{anfang(jahr), true, false, false, 0},
                      {anfang(jahr).addDays(1), false, false, true, 0},
                      {anfang(jahr).addDays(3), false, true, false, 1},
                      {anfang(jahr).addDays(7), true, false, false, 0}};
    };
    for (int jahr = 2019; jahr <= 2023; jahr += 2) {
        SCOPED_TRACE(jahr);
        EXPECT_EQ(marken(jahr), erwartet(jahr));
        EXPECT_EQ(marken(jahr), erwartet(jahr));  // asked again: the same from what is kept
    }

    // The 2021 league's second day, its cup game and its session moved into the season 2023.
    const Date neu = Date::fromYmd(2023, 12, 2);
    // Liga2021 keeps "2021/2022" as its season text; only the date of the match day changes. The
    // table has to go by the dates, so this league now supplies days to two seasons at once.
    test::spieltagSchreiben(QStringLiteral("Liga2021"), 2, {{"Die", "Wir", "", ""}}, neu);
    // The match file of P2021 is left alone. The day of a cup game comes from the list, so
    // rewriting the list is enough to move it, with X's part still taken from the old match file.
    spielliste_schreiben(SpielArt::Pokalspiele, QStringLiteral("Liga2021"), {{QStringLiteral("P2021"), Item::date(neu.addDays(1))}});
    Beteiligungsdatei d;
    d.layout = BeteiligungsLayout::Alt;
    d.sitzungen.push_back(als_alte_sitzung(neue_sitzung(neu.addDays(2), {QStringLiteral("X")})));
    beteiligung_schreiben(d, QStringLiteral("td2021"));
    Marken mit = erwartet(2023);
    mit.emplace_back(neu, true, false, false, 0);
    mit.emplace_back(neu.addDays(1), false, true, false, 1);
    mit.emplace_back(neu.addDays(2), false, false, true, 0);
    EXPECT_EQ(marken(2023), mit);
    Marken ohne = erwartet(2021);
    // Removes the session, the cup game and the second match day. The first match day was not
    // moved, so Liga2021 remains a source for 2021 too.
    ohne.erase(ohne.begin() + 1, ohne.end());  // only its first day stays in 2021
    EXPECT_EQ(marken(2021), ohne);
}

// The leagues' spans of days outlive the process in \temp\spannen: a new process takes none
// from the leagues' files while their folders rest unchanged. A league written since, or a
// file that is damaged or made for another working folder, has them taken anew without a
// word, and the file is written again for the process after.
TEST_F(SaisonwerteBerechnungTest, SpannenUeberdauernDenProzess) {
    test::ligaOrdnerAnlegen();
    const QStringList teams = {QStringLiteral("Wir"), QStringLiteral("Die")};
    QStringList ligen;
    for (int jahr = 2019; jahr <= 2023; jahr += 2) {
        const QString liga = QStringLiteral("Liga%1").arg(jahr);
        test::ligadateiSchreiben(liga, teams, QStringLiteral("%1/%2").arg(jahr).arg(jahr + 1));
        test::spieltagSchreiben(liga, 1, {{"Wir", "Die", "2", "1"}}, Date::fromYmd(jahr, 8, 5));
        test::spieltagSchreiben(liga, 2, {{"Die", "Wir", "", ""}}, Date::fromYmd(jahr, 8, 12));
        spielliste_schreiben(SpielArt::Pokalspiele, liga, {});
        spielliste_schreiben(SpielArt::Freundschaftsspiele, liga, {});
        ligen << liga;
    }
    // The leagues with fixtures in the season, in a new process, and the spans it took from
    // the leagues' files (three a league).
    using Ergebnis = std::pair<std::vector<bool>, std::uint64_t>;
    // Stands in for a restart by dropping the spans held in memory, which leaves the file in \temp
    // as the one thing to start from. The counter keeps running, so the difference is taken: 9
    // means all three leagues were read for three spans each, and 0 means the stored file was
    // enough.
    const auto neuer_prozess = [&](int jahr) {
        saisonspannen_vergessen();
        const std::uint64_t vorher = saisonspannen_ermittelt();
        const std::vector<bool> im_jahr =
            ligen_im_zeitraum(ligen, Date::fromYmd(jahr, 7, 1), Date::fromYmd(jahr + 1, 6, 30)).spieltage;
        return Ergebnis{im_jahr, saisonspannen_ermittelt() - vorher};
    };
    const QString datei = pfad(QStringLiteral("\\temp\\spannen"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does
    // Just Liga2021 has fixtures between 1 July 2021 and 30 June 2022. The first call reads
    // everything and leaves the file behind; the next calls take nothing from the leagues, even
    // for another season, because the stored spans do not depend on the year asked for.
    EXPECT_EQ(neuer_prozess(2021), (Ergebnis{{false, true, false}, 9}));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(neuer_prozess(2021), (Ergebnis{{false, true, false}, 0}));
    EXPECT_EQ(neuer_prozess(2023), (Ergebnis{{false, false, true}, 0}));

    // The 2021 league's second day moved into the season 2023.
    test::spieltagSchreiben(QStringLiteral("Liga2021"), 2, {{"Die", "Wir", "", ""}}, Date::fromYmd(2023, 9, 2));
    // One changed league costs 9 readings and not 3, as the stored spans are given up together.
    // Liga2021 now has days in both seasons, so it shows up for 2023 as well.
    EXPECT_EQ(neuer_prozess(2023), (Ergebnis{{false, true, true}, 9}));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(neuer_prozess(2023), (Ergebnis{{false, true, true}, 9}));  // written once the folder rests
    EXPECT_EQ(neuer_prozess(2023), (Ergebnis{{false, true, true}, 0}));

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The valid content is the base for the damaged cases below, which differ from it in one
    // respect each. It has to be read after the last call above, when the file is known to be
    // good.
    const QByteArray gut = f.readAll();
    f.close();
    QByteArray anderer = gut;
    anderer.replace(QFile::encodeName(arbeitsordner()), "/anderswo");
    const std::pair<const char*, QByteArray> faelle[] = {
        {"Unsinn", "\"Spannen 1\",\"unvollst"},
        {"abgeschnitten", gut.left(gut.size() / 2)},
        {"anderer Ordner", anderer},
        {"falsche Zahlen", QByteArray(gut).replace("\",1,0,", "\",7,0,")},
        {"leer", QByteArray()},
    };
    for (const auto& [fall, inhalt] : faelle) {
        SCOPED_TRACE(fall);
        // Guards the cases made with replace(): if the stored format or the path changed and
        // nothing was replaced, the content would still be valid and the case would test nothing.
        ASSERT_NE(inhalt, gut);
        // Truncating matters because some cases are shorter than the file on disk. The file also
        // has to be closed again before the next call reads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        // The bad file is ignored, all 9 spans are read and the file is written at once, so the
        // following call needs none. No wait is needed here, since the league folders have not
        // changed since the last one.
        EXPECT_EQ(neuer_prozess(2021), (Ergebnis{{false, true, false}, 9}));
        EXPECT_EQ(neuer_prozess(2021), (Ergebnis{{false, true, false}, 0}));
    }
    QFile::remove(datei);
    EXPECT_EQ(neuer_prozess(2019), (Ergebnis{{true, false, false}, 9}));
    EXPECT_EQ(neuer_prozess(2019), (Ergebnis{{true, false, false}, 0}));
}

TEST_F(SaisonwerteBerechnungTest, TagesmarkenAusLigadateienUndKodierterDatei) {
    const Date tag = Date::fromYmd(2023, 8, 5);
    ligaUndSitzungenAm(tag);

    // The object is built for one player and one season; the days are then asked from it one by
    // one. It has to be created after the files are written.
    const Tagesmarkendaten d(QStringLiteral("X"), 2023);
    EXPECT_TRUE(d.dateifehler().isEmpty()) << d.dateifehler().join(u'|').toStdString();
    const Tagesmarken m = d.marken(tag);
    EXPECT_TRUE(m.geplant);
    // One entry for each session of the day, in the order of the file: the first attended, the
    // second not.
    EXPECT_EQ(m.sitzungen, (std::vector<bool>{true, false}));
    ASSERT_EQ(m.ligaspiele.size(), 2u);
    // The first mark carries match day 12, the win and X's one goal from the match file. No match
    // file was written for the second fixture and its score is incomplete, so it stays open and
    // without any part for X.
    EXPECT_EQ(m.ligaspiele[0], (TagesLigaspiel{12, Spielausgang::Sieg, true, true, false, true, 1}));
    EXPECT_EQ(m.ligaspiele[1], (TagesLigaspiel{12, Spielausgang::Offen, false, false, false, false, 0}));
    EXPECT_TRUE(d.marken(tag.addDays(1)).sitzungen.empty());  // not planned

    // Without the coded file only the session marks go.
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    // A new object is needed because `d` was built while the file still existed.
    const Tagesmarken ohne = Tagesmarkendaten(QStringLiteral("X"), 2023).marken(tag);
    EXPECT_TRUE(ohne.sitzungen.empty());
    EXPECT_EQ(ohne.ligaspiele.size(), 2u);
    // Without a player the day stays blank altogether, including the two fixtures that do not
    // depend on who is chosen.
    EXPECT_EQ(Tagesmarkendaten(QString(), 2023).marken(tag), Tagesmarken{});
}

// The marks are kept between drawings of a resting folder; a match day or an attendance
// file written since changes them at the next drawing, also one of a league whose fixtures
// lay outside the season before (two such leagues, so that the first one's span is not the
// last one taken).
TEST_F(SaisonwerteBerechnungTest, TagesmarkenFolgenGeaendertenDateien) {
    const Date tag = Date::fromYmd(2023, 8, 5), frueher = Date::fromYmd(2020, 8, 5);
    ligaUndSitzungenAm(tag);
    Datenbestand& ds = datenbestand();
    const QStringList teams{"Wir", "Die", "Sie", "A", "B", "C", "D", "E"};
    for (const QString& liga : {QStringLiteral("LigaA"), QStringLiteral("LigaB")}) {
        // The count is raised before it is used as the slot number, which suits slots that start
        // at 1: LigaA lands in slot 2 and LigaB in slot 3, behind the league already entered.
        ds.ligen_liste.ligen_name.slot(++ds.ligen_liste.ligen_anzahl) = Item::text(liga);
        test::ligaSchreiben(liga, teams, 14);
        test::ligadateiSchreiben(liga, teams, QStringLiteral("2020/2021"));
        // All 14 match days get a date in 2020, so the whole league lies outside the season 2023.
        // A match day left out could bring in a date of its own and make the league relevant from
        // the start.
        for (int g = 1; g <= 14; ++g) test::spieltagSchreiben(liga, g, {{"Wir", "A", "2", "2"}}, frueher);
    }
    // Builds a new object on each call, as a new drawing does. Anything kept from one call to the
    // next therefore has to live outside the object, and that is what the test is after.
    const auto marken = [&] { return Tagesmarkendaten(QStringLiteral("X"), 2023).marken(tag); };
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does
    const Tagesmarken vorher = marken();
    ASSERT_EQ(vorher.ligaspiele.size(), 2u);
    EXPECT_EQ(vorher.ligaspiele[0].ausgang, Spielausgang::Sieg);
    EXPECT_EQ(marken(), vorher);

    // The win becomes a 1:2 defeat with no waiting in between, so a change made right after a
    // drawing must already show in the next one.
    test::spieltagSchreiben(kLiga, 12, {{"Wir", "Die", "1", "2"}, {"Sie", "Wir", "", "3"}}, tag);
    const Tagesmarken verloren = marken();
    ASSERT_EQ(verloren.ligaspiele.size(), 2u);
    EXPECT_EQ(verloren.ligaspiele[0].ausgang, Spielausgang::Niederlage);
    EXPECT_EQ(verloren.sitzungen, vorher.sitzungen);

    // The waiting lets the folder rest again, so that the next change meets kept marks and not
    // ones that would be read anew anyway. The comparison in between confirms that resting alone
    // changes nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(marken(), verloren);
    // Both sessions stay and just swap their states, so the result can only differ if the
    // attendance file itself was read again.
    sitzungen({{tag, {{"X", 2}}}, {tag, {{"X", 1}}}});
    EXPECT_EQ(marken().sitzungen, (std::vector<bool>{false, true}));

    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(marken().ligaspiele.size(), 2u);
    // LigaA had no day in this season, so its match days did not matter to the marks until now.
    // The new date has to bring it in, which a check limited to the leagues already in use would
    // miss.
    test::spieltagSchreiben(QStringLiteral("LigaA"), 2, {{"Wir", "A", "2", "2"}}, tag);
    const Tagesmarken verlegt = marken();
    ASSERT_EQ(verlegt.ligaspiele.size(), 3u);
    // The new fixture comes third, after the two of the league that stands earlier in the list. It
    // is a 2:2 draw without a match file, so the remaining fields keep their defaults.
    EXPECT_EQ(verlegt.ligaspiele[2], (TagesLigaspiel{2, Spielausgang::Remis}));
}

// A season's marks are those of its days, 1 July to 30 June, whichever stored league or
// session holds them: a league of the season before with a fixture on the season's first
// day marks that day, a fixture of the season's own league after 30 June does not.
TEST_F(SaisonwerteBerechnungTest, TagesmarkenGeltenDenTagenIhrerSaison) {
    const Date letzter = Date::fromYmd(2024, 6, 30), erster = Date::fromYmd(2024, 7, 1);
    Datenbestand& ds = datenbestand();
    ds.aktuelle_auswahl.aktuelle_mannschaft = Item::text(QStringLiteral("Wir"));
    ds.trainingstage_liste.trainingstage_anzahl = 2;
    ds.trainingstage_liste.trainingstage_datum.slot(1) = Item::date(letzter);
    ds.trainingstage_liste.trainingstage_datum.slot(2) = Item::date(erster);
    ds.ligen_liste.ligen_anzahl = 2;
    ds.ligen_liste.ligen_name.slot(1) = Item::text(QStringLiteral("LigaA"));
    ds.ligen_liste.ligen_name.slot(2) = Item::text(QStringLiteral("LigaB"));
    // Writes a league with a single 1:0 win on the given day. The season text and the date are
    // separate arguments so that the two can contradict each other.
    const auto liga = [&](const QString& name, const QString& saison, int spieltag, const Date& am) {
        const QStringList teams{"Wir", "Die", "Sie", "A", "B", "C", "D", "E"};
        test::ligaSchreiben(name, teams, 14);
        test::ligadateiSchreiben(name, teams, saison);
        test::spieltagSchreiben(name, spieltag, {{"Wir", "Die", "1", "0"}}, am);
    };
    liga(QStringLiteral("LigaA"), QStringLiteral("2023/2024"), 3, erster);   // the season before's league, its last day in July
    liga(QStringLiteral("LigaB"), QStringLiteral("2024/2025"), 5, letzter);  // the new league, a game moved before its season
    // The attendance differs between the two days, so a session taken from the wrong day would
    // show as the wrong state.
    sitzungen({{letzter, {{"X", 1}}}, {erster, {{"X", 2}}}});

    const std::vector<TagesLigaspiel> am_letzten{{5, Spielausgang::Sieg}}, am_ersten{{3, Spielausgang::Sieg}};
    struct Fall {
        int saison;
        Date tag;
        Tagesmarken erwartet;
    };
    // Both days are asked through both seasons. A day of the neighbouring season gives an empty
    // mark, without even the planned flag, although its files exist and are found when the right
    // season asks.
    const Fall faelle[] = {
        {2023, letzter, {true, {true}, am_letzten}},
        {2023, erster, {}},
        {2024, letzter, {}},
        {2024, erster, {true, {false}, am_ersten}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.saison);
        SCOPED_TRACE(f.tag.toString().toStdString());
        EXPECT_EQ(Tagesmarkendaten(QStringLiteral("X"), f.saison).marken(f.tag), f.erwartet);
    }
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The printed year calendar counts the old file: "zu spät" attends, "in%" is over the
// file's sessions, and the training file is read again from its selection file.
TEST_F(SaisonwerteBerechnungTest, AlteDateiAnteilDerSitzungen) {
    // The file names "td" while the memory is set to "anders", for which no attendance is written.
    // The expected counts can therefore only come about if the name is read from the file.
    test::schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
    datenbestand().aktuelle_auswahl.aktuelle_trainingsdatei = Item::text(QStringLiteral("anders"));
    // Writes n sessions that all have Y in the first row, then adds X in the second row of the
    // sessions named by number, counted from 1. In the other sessions X has no row at all, which
    // is the point of the test: these still count towards the total.
    const auto alte_datei = [&](int n, const std::vector<std::pair<int, QString>>& eintraege) {
        std::vector<std::pair<Date, std::vector<std::pair<QString, int>>>> s;
        for (int i = 0; i < n; ++i) s.push_back({Date::fromYmd(2023, 8, 1).addDays(i), {{"Y", 1}}});
        sitzungen(s, BeteiligungsLayout::Alt);
        Beteiligungsdatei d = beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td"));
        for (const auto& [nr, wort] : eintraege) {
            d.sitzungen[static_cast<std::size_t>(nr - 1)].zeilen[1].spieler = Item::text(QStringLiteral("X"));
            d.sitzungen[static_cast<std::size_t>(nr - 1)].zeilen[1].anwesenheit = Item::text(wort);
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
    };
    SaisonwerteOptionen o;
    o.beteiligungsdatei = BeteiligungsLayout::Alt;
    o.trainingsdatei_neu_lesen = true;
    // The total is the number of sessions in the file, not the number of sessions that have a row
    // for the player.
    o.anteil_der_sitzungen = true;
    struct Fall {
        int sitzungen;
        std::vector<std::pair<int, QString>> eintraege;
        int tg;
        double prozent, letzte4;
    };
    const QString da = QStringLiteral("teilgenommen");
    // In the first case X attended sessions 2, 4 and 5, as "zu spät" counts and "krank" does not.
    // That is 3 of 5 sessions, 60 percent, though X has only four rows, and 3 of the last 4, 75
    // percent. The limits are those of the default rule: 1 of 32 gives 3.12, a single session
    // gives 0, and the share of the last four needs more than four sessions.
    const Fall faelle[] = {
        {5, {{2, da}, {3, "krank"}, {4, da}, {5, "zu spät"}}, 3, 60, 75},
        {32, {{1, da}}, 1, 3.12, 0},
        {4, {{1, da}, {4, da}}, 2, 50, 0},
        {1, {{1, da}}, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        alte_datei(f.sitzungen, f.eintraege);
        const SpielerSaisonwerte w = spieler_saisonwerte(QStringLiteral("X"), o);
        EXPECT_EQ(w.trainings_teilgenommen, f.tg) << f.sitzungen;
        EXPECT_DOUBLE_EQ(w.beteiligung_prozent, f.prozent) << f.sitzungen;
        EXPECT_DOUBLE_EQ(w.beteiligung_prozent_letzte4, f.letzte4) << f.sitzungen;
    }
    // Without the selection file no attendance is counted, and the file is named.
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsdatei")));
    // The name still held in memory is not used as a substitute. The missing selection file is an
    // error in the list, unlike a missing attendance file, which has a flag of its own.
    const Saisonergebnis ohne = spieler_saisonwerte(QStringList{"X"}, o);
    EXPECT_EQ(ohne.spieler[0].trainings_teilgenommen, 0);
    EXPECT_EQ(ohne.dateifehler.size(), 1);
}

// Dates a league match by its key: the ending gives the side, the opponent's name picks the
// fixtures, and the last one that fits gives the date. No fixture leads to no date.
TEST(Ligaspieldatierung, LetzteTrefferndePaarungUndSeite) {
    const auto paarung = [](int tag, const char* heim, const char* gast) {
        return Paarung{Item::date(Date::fromYmd(2024, 8, tag)), QString::fromUtf8(heim), QString::fromUtf8(gast), {}, {}};
    };
    std::vector<Spieltag> tage(2);
    // "Wir" meets "Nord" three times: at home on 3 and 10 August and away on 4 August. The away
    // game is in row 7 of its match day, index 6, so that a limit on the rows can cut it off. The
    // rows left empty must not match anything.
    tage[0][0] = paarung(3, "Wir", "Nord");
    tage[0][6] = paarung(4, "Nord", "Wir");
    tage[1][1] = paarung(10, "Wir", "Nord");
    tage[1][2] = Paarung{Item::text(QStringLiteral("17.08.2024")), QStringLiteral("Süd"), QStringLiteral("Wir"), {}, {}};
    struct Fall {
        const char* schluessel;
        const char* gegner;
        DatierungsOptionen o;
        std::optional<Date> datum;
    };
    // The key ending "(xyz)" separates the two rules. By default only the "(Heim)" ending means a
    // home game, so it counts as away and gives 4 August; under AuswEndung only "(Ausw)" means
    // away, so it counts as home and gives 10 August. That case also passes 0 as the row limit and
    // still finds row 2, so 0 does not mean that no rows are searched.
    const Fall faelle[] = {
        {"Nord2024_(Heim)", "Nord", {}, Date::fromYmd(2024, 8, 10)},  // the later fixture wins
        {"Nord2024_(Ausw)", "Nord", {}, Date::fromYmd(2024, 8, 4)},
        {"Nord2024_(xyz)", "Nord", {}, Date::fromYmd(2024, 8, 4)},
        {"Nord2024_(xyz)", "Nord", {Heimregel::AuswEndung, 0}, Date::fromYmd(2024, 8, 10)},
        {"Nord2024_(Ausw)", "Nord", {Heimregel::HeimEndung, 5}, std::nullopt},  // row 7 is past 5
        {"Süd2024_(Ausw)", "Süd", {}, Date::fromYmd(2024, 8, 17)},  // a text date
        {"West2024_(Heim)", "West", {}, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ligaspiel_datieren(QString::fromUtf8(f.schluessel), QStringLiteral("Wir"), QString::fromUtf8(f.gegner),
                                     tage, f.o),
                  f.datum)
            << f.schluessel;
}

}  // namespace
}  // namespace pwk
