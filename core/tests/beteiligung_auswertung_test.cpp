/*
 * Checks the figures derived from attendance sessions: the ranking from final games, the series of
 * head counts per training day with its statistics and moving averages, and the quota of a single
 * day. The ranking and quota tests pass sessions built in memory straight to the function under
 * test. The series tests either fill a Trainingsreihe by hand or write files below a relative Liga
 * folder and read them back through trainingsreihe_lesen, so those use the fixture that prepares
 * the folder. Expected numbers are worked out by hand from the few rows each test sets.
 */
#include "core/laden/zustand.h"
#include "core/training/beteiligung_auswertung.h"
#include "testhilfe.h"

#include <QDir>

namespace pwk {
namespace {

Date tag(int t) { return Date::fromYmd(2024, 3, t); }

// An old-layout session: the given eintraege (name, word, team), the rest free.
Beteiligungssitzung alteSitzung(int t, const QString& flag, const Item& a, const Item& b,
                                const std::vector<std::tuple<QString, QString, int>>& eintraege) {
    // The rows are sized to the fixed slot count of the old layout first and then filled by index,
    // so eintraege must not hold more than kSlotsAlt entries.
    Beteiligungssitzung s;
    s.datum = Item::date(tag(t));
    s.titel = Item::text(QStringLiteral("x"));
    s.tore_a = a;
    s.tore_b = b;
    s.abschluss = Item::text(flag);
    s.zeilen.resize(kSlotsAlt);
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        const auto& [name, wort, team] = eintraege[k];
        s.zeilen[k] = {Item::text(name), Item::text(wort), Item::text(QStringLiteral("gut")),
                       team == 1 ? Item::number(1) : Item::number(team)};
    }
    // Free slots keep an empty name but still say "teilgenommen", so a count that looked at the
    // word alone would be too high: a session with four entries would gain 21 players.
    for (std::size_t k = eintraege.size(); k < s.zeilen.size(); ++k) {
        s.zeilen[k] = {Item::text(QString()), Item::text(QStringLiteral("teilgenommen")), Item(), Item()};
    }
    return s;
}

// Goals are seen from the player's own team: at 1:3 Anna in team 1 gets 1:3 and a loss, Ben in
// team 2 gets 3:1. Team 0 is credited with the winning side, hence Dora's win. Cem came "zu spät"
// and gets no game. The second session carries a lowercase "j", which is no final game; if it
// counted, Anna would have a 9:0 win. The goal given as text "1" must count like a number.
TEST(Weltmeister, SiegVonTeamBZaehltFuerBUndTeam0) {
    const QStringList kader{"Anna", "Ben", "Cem", "Dora"};
    Beteiligungsdatei d{BeteiligungsLayout::Alt,
                        {alteSitzung(5, QStringLiteral("J"), Item::text(QStringLiteral("1")), Item::number(3),
                                     {{"Anna", "teilgenommen", 1},
                                      {"Ben", "teilgenommen", 2},
                                      {"Cem", "zu spät", 2},
                                      {"Dora", "teilgenommen", 0}}),
                         alteSitzung(6, QStringLiteral("j"), Item::number(9), Item::number(0),
                                     {{"Anna", "teilgenommen", 1}})}};
    const std::vector<Weltmeisterzeile> t = weltmeister_tabelle(kader, d);
    ASSERT_EQ(t.size(), 4u);
    // Ben and Dora: 1 game, 1 win, 3 points, 3:1; ranked before Cem (nothing) and Anna (loss).
    EXPECT_EQ(t[0].name, QStringLiteral("Ben"));
    EXPECT_EQ(t[1].name, QStringLiteral("Dora"));
    for (int i : {0, 1}) {
        EXPECT_EQ(t[i].spiele, 1);
        EXPECT_EQ(t[i].siege, 1);
        EXPECT_EQ(t[i].punkte, 3);
        EXPECT_EQ(t[i].tore, 3);
        EXPECT_EQ(t[i].gegentore, 1);
    }
    const auto anna = std::find_if(t.begin(), t.end(), [](const auto& z) { return z.name == "Anna"; });
    EXPECT_EQ(anna->spiele, 1);
    EXPECT_EQ(anna->niederlagen, 1);
    EXPECT_EQ(anna->punkte, 0);
    EXPECT_EQ(anna->tore, 1);
    EXPECT_EQ(anna->gegentore, 3);
    const auto cem = std::find_if(t.begin(), t.end(), [](const auto& z) { return z.name == "Cem"; });
    EXPECT_EQ(cem->spiele, 0);
}

// Pins the order of equal players, which a stable sort would give as d, a, b, c, e. Here d changes
// places with a, the first in the list, so a lands in d's old fourth place.
TEST(Weltmeister, GleichstandFolgtDenTauschlaeufen) {
    // (points, difference) (3,1), (3,1), (3,1), (6,0), (3,1) end as d, b, c, a, e.
    const QStringList kader{"a", "b", "c", "d", "e"};
    Beteiligungsdatei d{BeteiligungsLayout::Alt, {}};
    int t = 1;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        d.sitzungen.push_back(alteSitzung(t++, QStringLiteral("J"), Item::number(2), Item::number(1),
                                          {{QString::fromLatin1(n), "teilgenommen", 1}}));
    }
    // With this 1:2 loss and the 3:2 win below, d reaches 6 points and 6:5 goals; the others stay
    // at one 2:1 win with 3 points.
    d.sitzungen.push_back(alteSitzung(t++, QStringLiteral("J"), Item::number(1), Item::number(2),
                                      {{QStringLiteral("d"), "teilgenommen", 1}}));
    d.sitzungen.push_back(alteSitzung(t++, QStringLiteral("J"), Item::number(3), Item::number(2),
                                      {{QStringLiteral("d"), "teilgenommen", 1}}));
    QStringList reihenfolge;
    for (const Weltmeisterzeile& z : weltmeister_tabelle(kader, d)) reihenfolge.append(z.name);
    EXPECT_EQ(reihenfolge, (QStringList{"d", "b", "c", "a", "e"}));
}

class ReiheTest : public test::ArbeitsordnerTest {
protected:
    // The base class is set up first, because the folder made here is relative to the working
    // directory; the core state is reset so that nothing kept from an earlier test is read.
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        kern_zuruecksetzen();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Trainingsbeteiligung")));
    }
};

TEST_F(ReiheTest, AltpaarUndAlteDateiErgebenDieReihe) {
    RecordWriter paar;
    // Each session is a header line followed by 25 slot lines. Player da + 1 has a name but the
    // word "zu spät", and the pair's expected counts of 3 and 5 leave that player out.
    for (auto [t, da] : {std::pair{4, 3}, std::pair{11, 5}}) {
        paar.line({Item::date(tag(t)), Item::text(QStringLiteral("x"))});
        for (int k = 1; k <= 25; ++k) {
            paar.line({Item::text(k <= da + 1 ? QStringLiteral("S%1").arg(k) : QString()),
                       Item::text(k <= da ? QStringLiteral("teilgenommen") : QStringLiteral("zu spät"))});
        }
    }
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/anzahl_te"), RecordWriter().number(2));
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/trainingseinheiten"), paar);
    // The session of the 8th is not later than the pair's last day, the 11th, so it adds nothing.
    // That of the 18th counts 3: A, B and also C, since "zu spät" counts in this file, while
    // "krank" does not.
    Beteiligungsdatei alt{BeteiligungsLayout::Alt,
                          {alteSitzung(8, QString(), Item(), Item(), {{"A", "teilgenommen", 0}}),
                           alteSitzung(18, QString(), Item(), Item(),
                                       {{"A", "teilgenommen", 0}, {"B", "teilgenommen", 0}, {"C", "zu spät", 0},
                                        {"D", "krank", 0}})}};
    beteiligung_schreiben(alt, QStringLiteral("td"));

    const Trainingsreihe r = trainingsreihe_lesen(QStringLiteral("td"));
    ASSERT_EQ(r.n(), 3);
    EXPECT_EQ(r.c(3), 3);
    // The total is 3 + 5 + 3 = 11. The average 11 / 3 is rounded to two decimals, whereas the
    // weekday average stays unrounded and is 0 for a weekday without sessions.
    const Reihenwerte w = reihenwerte(r);
    EXPECT_EQ(w.gesamt, 11);
    EXPECT_DOUBLE_EQ(w.durchschnitt, 3.67);
    EXPECT_EQ(w.hoechste, 5);
    EXPECT_EQ(w.hoechste_datum, tag(11));
    EXPECT_EQ(w.niedrigste, 3);
    EXPECT_EQ(w.niedrigste_datum, tag(4));  // the first of the equal lowest counts
    EXPECT_EQ(w.wochentag_anzahl[0], 3);  // all three on a Monday
    EXPECT_DOUBLE_EQ(w.wochentag_schnitt(0), 11.0 / 3);
    EXPECT_DOUBLE_EQ(w.wochentag_schnitt(1), 0);
}

// With more than 25 players no session comes below 25: the lowest is still a session's
// count, with its date.
TEST(Reihe, NiedrigsteBeteiligungEinesGrossenKadersMitDatum) {
    Trainingsreihe r;
    // Inside this loop tag is the day number and hides the helper of that name, so the dates are
    // built for April directly. The count 28 occurs on the 4th and the 6th; the earlier one must
    // be reported.
    for (const auto& [tag, n] : {std::pair{3, 32}, {4, 28}, {5, 31}, {6, 28}})
        r.sitzungen.push_back({Date::fromYmd(2024, 4, tag), n});
    const Reihenwerte w = reihenwerte(r);
    EXPECT_EQ(w.niedrigste, 28);
    EXPECT_EQ(w.niedrigste_datum, Date::fromYmd(2024, 4, 4));
    EXPECT_EQ(w.hoechste, 32);
}

TEST_F(ReiheTest, FehlendeQuellenSindLeerBeschaedigteWerfen) {
    // Without any source file the series is empty and nothing is thrown. An empty series has no
    // highest count, yet its lowest is 25.
    EXPECT_EQ(trainingsreihe_lesen(QStringLiteral("td")).n(), 0);
    const Reihenwerte w = reihenwerte(Trainingsreihe{});
    EXPECT_FALSE(w.hoechste.has_value());
    EXPECT_EQ(w.niedrigste, 25);
    // One session is announced, but the second file ends after a date without title or slots, so
    // reading must throw rather than return a shorter series.
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/anzahl_te_wpk"), RecordWriter().number(1));
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/trainingseinheiten_wpk"), QByteArray("#2024-03-01#\r\n"));
    EXPECT_THROW(trainingsreihe_lesen(QStringLiteral("td")), FileError);
}

TEST(Reihe, GleitendeDurchschnitte) {
    Trainingsreihe r;
    // Day i has count i, from 2 to 22 March, which makes the averages easy to check: the window of
    // 20 ending at position 21 covers 2 to 21, so (2 + 21) / 2 = 11.5. Positions start at 1, and a
    // window that is not yet full gives 0.
    for (int i = 1; i <= 21; ++i) r.anhaengen({tag(1).addDays(i), i}, false);
    EXPECT_EQ(gd5(r, 4), 0);
    EXPECT_DOUBLE_EQ(gd5(r, 5), 3);  // (1+2+3+4+5)/5
    EXPECT_EQ(gd20(r, 19), 0);
    EXPECT_DOUBLE_EQ(gd20(r, 21), 11.5);
    r.anhaengen({tag(1), 9}, true);  // not later: skipped
    EXPECT_EQ(r.n(), 21);
}

TEST(Tagesquote, GerundeteQuoteOderStrich) {
    Beteiligungssitzung s = neue_sitzung(tag(5), {"A", "B", "C", "D", "E", "F", "G", "H"});
    // New rows start with attendance 1, so only A stays present: 1 of 8 is 12.5 percent. The
    // unnamed slots also hold 1 and must stay out of both numbers.
    for (int k = 1; k < 8; ++k) s.zeilen[static_cast<std::size_t>(k)].anwesenheit = Item::number(2);
    Beteiligungsdatei d{BeteiligungsLayout::Kodiert, {s, neue_sitzung(tag(6), {})}};
    EXPECT_EQ(tagesquote(d, tag(5)), QStringLiteral("13%"));  // 1 of 8, a half away from zero
    // A session without players and a day without a session both give the dash, so there is no
    // division by zero.
    EXPECT_EQ(tagesquote(d, tag(6)), QStringLiteral("-"));
    EXPECT_EQ(tagesquote(d, tag(7)), QStringLiteral("-"));
    // Code 3 does not count as present here: the seven others give 7 of 8, 87.5 percent, rounded
    // up to 88.
    d.sitzungen[0].zeilen[0].anwesenheit = Item::number(3);
    d.sitzungen[0].zeilen[1].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[2].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[3].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[4].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[5].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[6].anwesenheit = Item::number(1);
    d.sitzungen[0].zeilen[7].anwesenheit = Item::number(1);
    EXPECT_EQ(tagesquote(d, tag(5)), QStringLiteral("88%"));
}

}  // namespace
}  // namespace pwk
