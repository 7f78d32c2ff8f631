// The league table: counting, the three exchange passes, the counted matches, the form
// files and the data store's league header, on small leagues in the real file layouts.
#include "core/liga/tabelle.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/paths.h"
#include "core/dateien/store.h"
#include "core/laden/zustand.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <ostream>
#include <string>

namespace pwk {

inline void PrintTo(const Tabellenzeile& z, std::ostream* os) {
    *os << z.mannschaft.toStdString() << " Sp" << z.spiele << " " << z.gewonnen << "/" << z.unentschieden << "/"
        << z.verloren << " " << z.tore << ":" << z.gegentore << " P" << z.punkte;
}

namespace {

using test::Begegnung;
using test::formBytes;
using test::formdateiBytes;
using ::testing::ElementsAre;

const QString kLiga = QStringLiteral("Kreisliga");

// The team names in table order, joined: "C B A D".
QString reihenfolge(const TabellenErgebnis& e) {
    QStringList namen;
    for (const Tabellenzeile& z : e.zeilen) namen.append(z.mannschaft);
    return namen.join(u' ');
}

Tabellenzeile zeile(const QString& name, int sp, int g, int u, int v, int tore, int gegen, int punkte) {
    return {name, sp, g, u, v, tore, gegen, punkte};
}

class TabelleTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        test::ligaOrdnerAnlegen();
        datenbestand_zuruecksetzen();
    }
    void TearDown() override {
        datenbestand_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }

    static TabellenErgebnis berechnen(Tabellenart art = Tabellenart::Gesamt) {
        TabellenOptionen o;
        o.art = art;
        return tabelle_berechnen(kLiga, o);
    }
};

// --- Counting and the form files -----------------------------------------------------------

TEST_F(TabelleTest, EinSpieltagGibtTabelleUndFormdateien) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "1"}, {"C", "D", "1", "0"}}}});

    const TabellenErgebnis e = berechnen();

    EXPECT_EQ(reihenfolge(e), "C B A D");
    EXPECT_THAT(e.zeilen, ElementsAre(zeile("C", 1, 1, 0, 0, 1, 0, 3), zeile("B", 1, 0, 1, 0, 1, 1, 1),
                                      zeile("A", 1, 0, 1, 0, 1, 1, 1), zeile("D", 1, 0, 0, 1, 0, 1, 0)));
    EXPECT_EQ(e.teams, 4);
    EXPECT_EQ(e.spieltage, 6);
    // The count first, then the codes, each a plain number on a line of its own.
    EXPECT_EQ(formdateiBytes("A"), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(formdateiBytes("B"), QByteArray("1\r\n5\r\n"));
    EXPECT_EQ(formdateiBytes("C"), QByteArray("1\r\n1\r\n"));
    EXPECT_EQ(formdateiBytes("D"), QByteArray("1\r\n6\r\n"));

    // The home table keeps only home matches: B played away and holds nothing.
    const TabellenErgebnis heim = berechnen(Tabellenart::Heim);
    EXPECT_EQ(reihenfolge(heim), "C A B D");
    EXPECT_EQ(formdateiBytes("A"), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(formdateiBytes("B"), QByteArray("0\r\n"));
    EXPECT_EQ(formdateiBytes("C"), QByteArray("1\r\n1\r\n"));
    EXPECT_EQ(formdateiBytes("D"), QByteArray("0\r\n"));
}

TEST_F(TabelleTest, ZaehltNurSpieleMitBeidenTorenUndGenauGleichenNamen) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1,
                          {{"A", "B", "10", "9"},  // compared as numbers: A wins
                           {"C", "D", "2", ""},  // one goal entered: counts for nobody
                           {"B", "C", "x", "1"},  // a goal that is no number: not played
                           {"c", "A", "0", "3"},  // "c" is not "C"; A's away win counts
                           {"[Mannschaft eingeben]", "D", "1", "1"}}}});

    const TabellenErgebnis e = berechnen();

    EXPECT_THAT(e.zeilen, ElementsAre(zeile("A", 2, 2, 0, 0, 13, 9, 6), zeile("D", 1, 0, 1, 0, 1, 1, 1),
                                      zeile("C", 0, 0, 0, 0, 0, 0, 0), zeile("B", 1, 0, 0, 1, 9, 10, 0)));
    EXPECT_EQ(formdateiBytes("A"), formBytes({1, 4}));
    EXPECT_EQ(formdateiBytes("C"), formBytes({}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({5}));
}

TEST_F(TabelleTest, OhneErgebnisseBleibtDieReihenfolgeDerLigadatei) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D", "E"}, 10, {{1, {{"A", "B", "", ""}}}});
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(2).number(1).number(1));

    const TabellenErgebnis e = berechnen();

    EXPECT_EQ(reihenfolge(e), "A B C D E");
    for (const Tabellenzeile& z : e.zeilen) EXPECT_EQ(z, zeile(z.mannschaft, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(e.ergebnisliste.empty());
    for (const char* t : {"A", "B", "C", "D", "E"}) EXPECT_EQ(formdateiBytes(t), QByteArray("0\r\n")) << t;
}

// Which match days and which sides each kind counts. Five teams: 10 match days, the first
// half days 1 to 5; A plays at home on day 1, away on day 3, at home on day 6 and away on
// day 10; an 11th day names A too but lies beyond the league's match days.
TEST_F(TabelleTest, JedeArtZaehltIhreSpieltageUndSeiten) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D", "E"}, 11,
                        {{1, {{"A", "B", "2", "0"}}},
                         {3, {{"C", "A", "1", "1"}}},
                         {6, {{"A", "D", "0", "1"}}},
                         {10, {{"E", "A", "0", "4"}}},
                         {11, {{"A", "E", "9", "0"}}}});
    struct Fall {
        Tabellenart art;
        Tabellenzeile a;
        std::vector<int> formA;
    };
    const std::vector<Fall> faelle = {
        {Tabellenart::Gesamt, zeile("A", 4, 2, 1, 1, 7, 2, 7), {1, 5, 3, 4}},
        {Tabellenart::Heim, zeile("A", 2, 1, 0, 1, 2, 1, 3), {1, 3}},
        {Tabellenart::Auswaerts, zeile("A", 2, 1, 1, 0, 5, 1, 4), {5, 4}},
        {Tabellenart::Hinrunde, zeile("A", 2, 1, 1, 0, 3, 1, 4), {1, 5}},
        {Tabellenart::Rueckrunde, zeile("A", 2, 1, 0, 1, 4, 1, 3), {3, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(tabellenart_titel(f.art).toStdString());
        const TabellenErgebnis e = berechnen(f.art);
        EXPECT_EQ(e.spieltage, 10);
        const auto it = std::find_if(e.zeilen.begin(), e.zeilen.end(), [](const auto& z) { return z.mannschaft == "A"; });
        ASSERT_NE(it, e.zeilen.end());
        EXPECT_EQ(*it, f.a);
        EXPECT_EQ(formdateiBytes("A"), formBytes(f.formA));
    }
}

TEST_F(TabelleTest, SpieltageJeTeamanzahl) {
    // Even: 2 (N - 1), odd: 2 N. Only the days up to that count are read, so a league of
    // 18 teams needs no files for days 35 to 38 and a league of 6 none beyond day 10.
    for (int n : {4, 5, 6, 18, 20}) {
        QStringList teams;
        for (int k = 1; k <= n; ++k) teams.append(QStringLiteral("T%1").arg(k));
        const int tage = n % 2 == 0 ? 2 * (n - 1) : 2 * n;
        test::ligaSchreiben(kLiga, teams, tage);
        EXPECT_EQ(berechnen().spieltage, tage) << n;
    }
}

TEST_F(TabelleTest, ErgebnislisteNachSpieltagDannZeileDannPaarung) {
    // Day 1 lists C-D before A-B; the list goes by the league file's team order (A, B,
    // C, D) within a day, not by the fixture order.
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"C", "D", "0", "2"}, {"A", "B", "3", "3"}}}, {2, {{"B", "C", "1", "0"}}}});

    const TabellenErgebnis e = berechnen();

    const Date tag1 = test::spieltagDatum(1);
    const Date tag2 = test::spieltagDatum(2);
    EXPECT_THAT(e.ergebnisliste,
                ElementsAre(Ergebniseintrag{"H_A", 1, tag1, 2}, Ergebniseintrag{"A_B", 1, tag1, 2},
                            Ergebniseintrag{"H_C", 1, tag1, 3}, Ergebniseintrag{"A_D", 1, tag1, 1},
                            Ergebniseintrag{"H_B", 2, tag2, 1}, Ergebniseintrag{"A_C", 2, tag2, 3}));

    // Without the list: the same rows and codes, no list.
    TabellenOptionen ohne;
    ohne.formdateien = Formdateien::Keine;
    ohne.ergebnisliste_sammeln = false;
    const TabellenErgebnis o = tabelle_berechnen(kLiga, ohne);
    EXPECT_TRUE(o.ergebnisliste.empty());
    EXPECT_EQ(o.zeilen, e.zeilen);
    EXPECT_EQ(o.formcodes, e.formcodes);
}

// --- The exchange passes ----------------------------------------------------------------------

TEST(TabelleOrdnen, DreiTauschdurchgaengeLassenGleicheWoDieDurchgaengeSieLassen) {
    struct Z {
        QString name;
        int punkte, tore, gegen;
    };
    struct Fall {
        const char* herkunft;
        std::vector<Z> zeilen;  // in starting order
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        // Equal goals: the three points of C, then A and B the other way round.
        {"Berechnung: 1, 1, 3 Punkte", {{"A", 1, 0, 0}, {"B", 1, 0, 0}, {"C", 3, 0, 0}}, "C B A"},
        {"Saisontabellen: 1, 3, 1, 3, 1 Punkte",
         {{"A", 1, 2, 2}, {"B", 3, 2, 2}, {"C", 1, 2, 2}, {"D", 3, 2, 2}, {"E", 1, 2, 2}},
         "B D C A E"},
        {"Druckseite: A-C 1:0, B-C 1:0", {{"A", 3, 1, 0}, {"B", 3, 1, 0}, {"C", 0, 0, 2}}, "B A C"},
        // Equal points and difference: goals scored decide.
        {"Druckseite: A-D 3:1, B-D 2:0, C-D 4:2",
         {{"A", 3, 3, 1}, {"B", 3, 2, 0}, {"C", 3, 4, 2}, {"D", 0, 3, 9}},
         "C A B D"},
        {"Top 6: T7 mit 9 Punkten",
         {{"T1", 3, 1, 1}, {"T2", 3, 1, 1}, {"T3", 3, 1, 1}, {"T4", 3, 1, 1}, {"T5", 3, 1, 1}, {"T6", 3, 1, 1},
          {"T7", 9, 1, 1}},
         "T7 T2 T3 T4 T5 T6 T1"},
        {"Top 6: T3 mit 9 Punkten",
         {{"T1", 3, 1, 1}, {"T2", 3, 1, 1}, {"T3", 9, 1, 1}, {"T4", 3, 1, 1}, {"T5", 3, 1, 1}, {"T6", 3, 1, 1},
          {"T7", 3, 1, 1}},
         "T3 T2 T1 T4 T5 T6 T7"},
        {"Gesamttabelle: 2, 2, 0, 1, 0, 2 Punkte",
         {{"T1", 2, 0, 0}, {"T2", 2, 0, 0}, {"T3", 0, 0, 0}, {"T4", 1, 0, 0}, {"T5", 0, 0, 0}, {"T6", 2, 0, 0}},
         "T2 T1 T6 T4 T5 T3"},
        {"Ein Spieltag: A-B 1:1, C-D 1:0", {{"A", 1, 1, 1}, {"B", 1, 1, 1}, {"C", 3, 1, 0}, {"D", 0, 0, 1}}, "C B A D"},
        // Equal points: the greater difference first, whatever the goals scored.
        {"Tordifferenz vor Toren", {{"A", 4, 9, 8}, {"B", 4, 2, 0}, {"C", 4, 5, 5}}, "B A C"},
    };
    for (const Fall& f : faelle) {
        std::vector<Tabellenzeile> zeilen;
        for (const Z& z : f.zeilen) zeilen.push_back({z.name, 0, 0, 0, 0, z.tore, z.gegen, z.punkte});
        tabelle_ordnen(zeilen);
        QStringList namen;
        for (const Tabellenzeile& z : zeilen) namen.append(z.mannschaft);
        EXPECT_EQ(namen.join(u' '), f.erwartet) << f.herkunft;
    }
}

// The three passes as plain exchange loops over all places and whole rows.
void dreiDurchgaengeGanz(std::vector<Tabellenzeile>& z) {
    const auto tauschen = [&z](int a, int b) {
        std::swap(z[static_cast<std::size_t>(a)], z[static_cast<std::size_t>(b)]);
    };
    const auto r = [&z](int k) -> const Tabellenzeile& { return z[static_cast<std::size_t>(k)]; };
    const int letzte = static_cast<int>(z.size()) - 1;
    tauschsortieren(0, letzte, Tauschschleife::Voll, [&](int a, int b) { return r(a).punkte > r(b).punkte; }, tauschen);
    tauschsortieren(
        0, letzte, Tauschschleife::Voll,
        [&](int a, int b) { return r(a).punkte == r(b).punkte && r(a).differenz() > r(b).differenz(); }, tauschen);
    tauschsortieren(
        0, letzte, Tauschschleife::Voll,
        [&](int a, int b) {
            return r(a).punkte == r(b).punkte && r(a).differenz() == r(b).differenz() && r(a).tore > r(b).tore;
        },
        tauschen);
}

// The ordering against the plain loops on random tables, from none in all three keys equal
// to many, and from 0 to 40 rows: the same order, ties included.
TEST(TabelleOrdnen, GleichtDenDreiGanzenSchleifen) {
    std::mt19937 zufall(7);
    for (const auto& [n, spanne] : std::vector<std::pair<int, int>>{
             {0, 1}, {1, 1}, {2, 1}, {4, 1}, {7, 2}, {18, 2}, {20, 1}, {20, 3}, {21, 6}, {40, 2}, {40, 30}}) {
        const auto werte = static_cast<unsigned>(spanne + 1);
        for (int runde = 0; runde < 20; ++runde) {
            const auto wert = [&] { return static_cast<int>(zufall() % werte); };
            std::vector<Tabellenzeile> zeilen;
            for (int k = 0; k < n; ++k)
                zeilen.push_back({QString::number(k), 0, 0, 0, 0, wert(), wert(), wert()});
            std::vector<Tabellenzeile> erwartet = zeilen;
            dreiDurchgaengeGanz(erwartet);
            tabelle_ordnen(zeilen);
            EXPECT_EQ(zeilen, erwartet) << "n = " << n << ", spanne = " << spanne << ", runde = " << runde;
        }
    }
}

TEST_F(TabelleTest, ToreEntscheidenBeiGleichenPunktenUndDifferenzAusDenSpieltagen) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "D", "3", "1"}}}, {2, {{"B", "D", "2", "0"}}}, {3, {{"C", "D", "4", "2"}}}});
    EXPECT_EQ(reihenfolge(berechnen()), "C A B D");
}

// --- Options of the other tables --------------------------------------------------------------

TEST_F(TabelleTest, AnhaengenAusVorherigerReihenfolgeWieDieSaisontabellen) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "B", "0", "1"}, {"C", "D", "2", "2"}}}, {4, {{"B", "A", "1", "1"}}}});
    const TabellenErgebnis gesamt = berechnen();
    ASSERT_EQ(reihenfolge(gesamt), "B C D A");

    TabellenOptionen heim;
    heim.art = Tabellenart::Heim;
    heim.formdateien = Formdateien::Anhaengen;
    QStringList vorher;
    for (const Tabellenzeile& z : gesamt.zeilen) vorher.append(z.mannschaft);
    heim.startreihenfolge = vorher;
    const TabellenErgebnis e = tabelle_berechnen(kLiga, heim);

    // Equal in everything, C, D and A keep where the passes leave them from B C D A.
    EXPECT_EQ(reihenfolge(e), "C B D A");
    // The overall codes, then the home codes behind them.
    EXPECT_EQ(formdateiBytes("A"), formBytes({3, 5, 3}));
    EXPECT_EQ(formdateiBytes("B"), formBytes({4, 2, 2}));
    EXPECT_EQ(formdateiBytes("C"), formBytes({2, 2}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({5}));
}

TEST_F(TabelleTest, BisSpieltagMitOrdnungNachJedemTagUndPaarungstest) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "B", "0", "1"}, {"C", "D", "0", "0"}}},
                         {2, {{"A", "C", "2", "0"}, {"B", "D", "1", "1"}}},
                         {3, {{"A", "D", "5", "0"}}}});
    TabellenOptionen o;
    o.bis_spieltag = 2;
    o.nach_jedem_spieltag_ordnen = true;
    o.formdateien = Formdateien::Keine;
    std::vector<QString> nachTag;
    o.nach_spieltag = [&](int tag, const std::vector<Tabellenzeile>& zeilen) {
        QStringList namen;
        for (const Tabellenzeile& z : zeilen) namen.append(z.mannschaft);
        nachTag.push_back(QString::number(tag) + u':' + namen.join(u' '));
    };
    const TabellenErgebnis e = tabelle_berechnen(kLiga, o);
    EXPECT_THAT(nachTag, ElementsAre("1:B C D A", "2:B A D C"));
    EXPECT_EQ(reihenfolge(e), "B A D C");
    EXPECT_EQ(formdateiBytes("A"), "<fehlt>");

    // Only the matches among A, B and C.
    TabellenOptionen unter;
    unter.formdateien = Formdateien::Keine;
    const QStringList drei = {"A", "B", "C"};
    unter.paarung_zaehlt = [&](const QString& h, const QString& g) { return drei.contains(h) && drei.contains(g); };
    const TabellenErgebnis u = tabelle_berechnen(kLiga, unter);
    EXPECT_THAT(u.zeilen, ElementsAre(zeile("A", 2, 1, 0, 1, 2, 1, 3), zeile("B", 1, 1, 0, 0, 1, 0, 3),
                                      zeile("D", 0, 0, 0, 0, 0, 0, 0), zeile("C", 1, 0, 0, 1, 0, 2, 0)));
}

TEST_F(TabelleTest, SchonGeleseneLigaUndSpieltageStattIhrerDateien) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "3", "0"}}}, {2, {{"C", "D", "1", "0"}}}});
    const Liga liga = liga_lesen(kLiga);
    const std::map<int, Spieltag> gelesen{{1, spieltag_lesen(kLiga, 1)}};
    // The files change afterwards: the league's order and day 1's result.
    test::ligaSchreiben(kLiga, {"D", "C", "B", "A"}, 6, {{1, {{"A", "B", "0", "3"}}}, {2, {{"C", "D", "0", "2"}}}});

    TabellenOptionen o;
    o.formdateien = Formdateien::Keine;
    o.ungeordnet = true;
    o.gelesene_liga = &liga;
    o.gelesene_spieltage = &gelesen;
    const TabellenErgebnis e = tabelle_berechnen(kLiga, o);
    // The order and day 1 as read before; day 2, not among them, from its file.
    EXPECT_THAT(e.zeilen, ElementsAre(zeile("A", 1, 1, 0, 0, 3, 0, 3), zeile("B", 1, 0, 0, 1, 0, 3, 0),
                                      zeile("C", 1, 0, 0, 1, 0, 2, 0), zeile("D", 1, 1, 0, 0, 2, 0, 3)));
}

// --- The data store ----------------------------------------------------------------------------

TEST_F(TabelleTest, LigaKopfInTabellenordnungUndAlteHoehereSlotsZaehlenNicht) {
    // The store still holds six teams of another league; E and F are named in this
    // league's fixtures but are not its teams.
    LigaKopf& kopf = datenbestand().liga_kopf;
    for (int k = 1; k <= 4; ++k) kopf.liga_teams.slot(k) = Item::text(QStringLiteral("alt%1").arg(k));
    kopf.liga_teams.slot(5) = Item::text("E");
    kopf.liga_teams.slot(6) = Item::text("F");
    writeRecords(pfad("\\liga\\tendenz\\E"), RecordWriter().number(1).number(1));
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "E", "0", "3"}, {"D", "C", "2", "0"}}}, {2, {{"F", "B", "0", "1"}}}});

    TabellenOptionen o;
    o.liga_kopf_setzen = true;
    const TabellenErgebnis e = tabelle_berechnen(kLiga, o);

    EXPECT_EQ(reihenfolge(e), "D B C A");
    EXPECT_EQ(kopf.liga_name, Item::text(kLiga));
    EXPECT_EQ(kopf.liga_saison, Item::text("2024/2025"));
    EXPECT_EQ(kopf.liga_teamanzahl, Item::text("4"));
    EXPECT_EQ(kopf.liga_spieltage, 6);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kopf.liga_teams[k], Item::text(e.zeilen[k - 1].mannschaft)) << k;
    EXPECT_EQ(kopf.liga_teams[5], Item::text("E"));
    EXPECT_EQ(kopf.liga_teams[6], Item::text("F"));
    // The old names were neither reset nor counted.
    EXPECT_EQ(formdateiBytes("E"), formBytes({1}));
    EXPECT_EQ(formdateiBytes("F"), "<fehlt>");
    for (const Ergebniseintrag& x : e.ergebnisliste) EXPECT_NE(x.mannschaft(), "E");
}

TEST_F(TabelleTest, LigaOhneTeamsZaehltNichtsUndBeruehrtKeineFormdatei) {
    writeRecords(pfad("\\liga\\default"),
                 RecordWriter().line({Item::text("default"), Item::text("1998/1999"), Item::number(0)}));
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(1).number(4));
    LigaKopf& kopf = datenbestand().liga_kopf;
    kopf.liga_spieltage = 34;
    kopf.liga_teams.slot(1) = Item::text("A");

    TabellenOptionen o;
    o.liga_kopf_setzen = true;
    const TabellenErgebnis e = tabelle_berechnen("default", o);

    EXPECT_TRUE(e.keineDaten());
    EXPECT_TRUE(e.zeilen.empty());
    EXPECT_TRUE(e.ergebnisliste.empty());
    EXPECT_EQ(formdateiBytes("A"), formBytes({4}));
    EXPECT_EQ(kopf.liga_name, Item::text("default"));
    EXPECT_EQ(kopf.liga_teamanzahl, Item::number(0));
    EXPECT_EQ(kopf.liga_spieltage, 34);
}

// --- Damaged data --------------------------------------------------------------------------------

TEST_F(TabelleTest, FehlerhafteDatenMeldenDieDateiUndLassenDieFormdateien) {
    struct Fall {
        const char* was;
        std::function<void()> anlegen;
        QString dateiImText;
    };
    const std::vector<Fall> faelle = {
        {"Spieltag fehlt",
         [] {
             test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "0"}}}});
             QFile::remove(pfad("\\liga\\spieltage\\Spieltag_vier" + kLiga));
         },
         "Spieltag_vier"},
        {"Datum kein Datum",
         [] {
             test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "0"}}}});
             RecordWriter w;
             w.line({Item::text("kein Datum"), Item::text("C"), Item::text("D"), Item::text("1"), Item::text("1")});
             for (int r = 2; r <= 10; ++r) w.line({Item::date(test::spieltagDatum(2)), Item(), Item(), Item(), Item()});
             writeRecords(pfad("\\liga\\spieltage\\Spieltag_zwei" + kLiga), w);
         },
         "Spieltag_zwei"},
        {"Ligadatei fehlt", [] { QFile::remove(pfad("\\liga\\" + kLiga)); }, kLiga},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(1).number(6));
        f.anlegen();
        try {
            berechnen();
            ADD_FAILURE() << "kein Fehler";
        } catch (const FileError& fehler) {
            EXPECT_TRUE(fehler.meldung().contains(f.dateiImText)) << fehler.meldung().toStdString();
        }
        EXPECT_EQ(formdateiBytes("A"), formBytes({6}));
    }
}

// A team whose name cannot become a file name keeps its row: only its form file is left
// out, and the note names it once however often a table is computed. "/" is no such name.
TEST_F(TabelleTest, TeamnameDerKeinDateinameSeinKannBekommtKeineFormdatei) {
    test::ligaSchreiben(kLiga, {"A", "B\\C", "D", "E/F"}, 6, {{1, {{"A", "D", "1", "0"}, {"B\\C", "E/F", "2", "2"}}}});
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(1).number(6));
    QStringList genannt;
    formdatei_hinweis_setzen([&genannt](const QString& m) { genannt << m; });
    for (int mal = 0; mal < 2; ++mal) {
        const TabellenErgebnis e = berechnen();
        EXPECT_EQ(reihenfolge(e), "A B\\C E/F D");
        EXPECT_EQ(e.ohne_formdatei, QStringList{"B\\C"});
    }
    formdatei_hinweis_setzen(nullptr);
    EXPECT_EQ(genannt, QStringList{"B\\C"});
    EXPECT_EQ(formdateiBytes("A"), formBytes({1}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({6}));
    EXPECT_TRUE(formdatei_lesen("B\\C").empty());
    EXPECT_EQ(formdatei_lesen("E/F"), std::vector<int>{5});
    EXPECT_TRUE(QFileInfo(pfad("\\liga\\tendenz\\E\u2215F")).isFile());

    // Without form files nothing is noted.
    kern_zuruecksetzen();
    formdatei_hinweis_setzen([&genannt](const QString& m) { genannt << m; });
    TabellenOptionen o;
    o.formdateien = Formdateien::Keine;
    EXPECT_EQ(reihenfolge(tabelle_berechnen(kLiga, o)), "A B\\C E/F D");
    formdatei_hinweis_setzen(nullptr);
    EXPECT_EQ(genannt, QStringList{"B\\C"});
}

TEST_F(TabelleTest, FormdateiLesen) {
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(3).number(1).number(5).number(6));
    EXPECT_EQ(formdatei_lesen("A"), (std::vector<int>{1, 5, 6}));
    EXPECT_TRUE(formdatei_lesen("fehlt").empty());
    writeRecords(pfad("\\liga\\tendenz\\kurz"), RecordWriter().number(3).number(1));
    EXPECT_THROW(formdatei_lesen("kurz"), FileError);
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// A team's form is its five newest matches by date, oldest first: a match day played late
// (day 2 after day 5) stands where its date puts it, and only the team's own sides count.
TEST_F(TabelleTest, FormNimmtDieFuenfNeuestenNachDatumAeltesteZuerst) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                        {{1, {{"A", "B", "1", "0"}}},
                         {3, {{"C", "A", "2", "2"}}},
                         {4, {{"A", "D", "0", "1"}}},
                         {5, {{"B", "A", "0", "3"}}},
                         {6, {{"A", "C", "1", "1"}}}});
    test::spieltagSchreiben(kLiga, 2, {{"D", "A", "4", "0"}}, test::spieltagDatum(5).addDays(1));

    const TabellenErgebnis e = berechnen();
    const std::vector<Ergebniseintrag> nachDatum = ergebnisliste_nach_datum(e.ergebnisliste);
    std::vector<std::pair<int, int>> form;  // match day, result
    for (const Ergebniseintrag& x : formverlauf(nachDatum, QStringLiteral("A"))) form.emplace_back(x.spieltag, x.ergebnis);
    EXPECT_THAT(form, ElementsAre(std::pair(3, 2), std::pair(4, 3), std::pair(5, 1), std::pair(2, 3), std::pair(6, 2)));
    EXPECT_EQ(formverlauf(nachDatum, QStringLiteral("D")).size(), 2u);
    EXPECT_TRUE(formverlauf(nachDatum, QStringLiteral("X")).empty());
}

// The kind of table shown last is kept for the print page; a missing or foreign entry is
// the overall table.
TEST_F(TabelleTest, GezeigteTabellenartBleibtFuerDenDruck) {
    EXPECT_EQ(gezeigte_tabellenart_lesen(), Tabellenart::Gesamt);
    for (Tabellenart art : {Tabellenart::Heim, Tabellenart::Auswaerts, Tabellenart::Hinrunde, Tabellenart::Rueckrunde,
                            Tabellenart::Gesamt}) {
        gezeigte_tabellenart_schreiben(art);
        EXPECT_EQ(gezeigte_tabellenart_lesen(), art);
    }
    test::schreiben(QStringLiteral("\\temp\\tabellenart"), RecordWriter().text("Sonstwas"));
    EXPECT_EQ(gezeigte_tabellenart_lesen(), Tabellenart::Gesamt);
    test::schreiben(QStringLiteral("\\temp\\tabellenart"), QByteArray("\"kaputt"));
    EXPECT_EQ(gezeigte_tabellenart_lesen(), Tabellenart::Gesamt);
}

}  // namespace
}  // namespace pwk
