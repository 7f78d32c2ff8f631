// The data store and its loaders, on small data folders written in the real layouts.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/spieltag_wort.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace pwk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using test::dateiBytes;
using test::N;
using test::schreiben;
using test::T;
Item D(int y, int m, int d) { return Item::date(Date::fromYmd(y, m, d)); }

const Date kHeute = Date::fromYmd(2024, 3, 5);

class Datenordner : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        // The folders as the first start creates them (mixed case, read in lower case).
        for (const char* f : {"Liga/Spieltage", "Liga/Spiele", "Liga/Trainingsbeteiligung",
                              "Liga/Trainingsplanung", "Liga/Taktiken", "Liga/Sondertermine",
                              "Liga/Spielerkader", "temp"}) {
            ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(f)));
        }
        Clock::install(&uhr_);
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
    }
    void TearDown() override {
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
        datenbestand_zuruecksetzen();
    }

    // A list file: the count, then one line per entry.
    static void liste(const QString& literal, const std::vector<std::vector<Item>>& zeilen) {
        RecordWriter w;
        w.number(static_cast<double>(zeilen.size()));
        for (const auto& z : zeilen) w.line(z);
        schreiben(literal, w);
    }
    static void liga(const QString& name, int teams, const QString& saison = QStringLiteral("2023/2024")) {
        RecordWriter w;
        w.line({T(name), T(saison), N(teams)});
        for (int t = 1; t <= teams; ++t) w.text(QStringLiteral("%1-Team%2").arg(name).arg(t));
        schreiben(QStringLiteral("\\liga\\") + name, w);
        // Every match day: ten rows, the home goals telling day and row apart.
        for (int d = 1; d <= spieltage_fuer_teams(teams); ++d) {
            RecordWriter s;
            for (int r = 1; r <= 10; ++r) {
                s.line({D(2023, 8, 1), T(QStringLiteral("H%1").arg(r)), T(QStringLiteral("G%1").arg(r)),
                        N(100 * d + r), N(r % 3)});
            }
            schreiben(QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(d) + name, s);
        }
    }
    static void spiel(const QString& key, int ereignisse) {
        RecordWriter w;
        w.number(ereignisse);
        for (int e = 1; e <= ereignisse; ++e) {
            w.line({N(e % 7), N(e)});
            w.line({T(QStringLiteral("%1-a%2").arg(key).arg(e)), T(QStringLiteral("%1-b%2").arg(key).arg(e)),
                    T(QString()), T(QString()), T(QString())});
            w.line({N(0.5), N(0.5)});
            w.line({N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8)});
        }
        for (int k = 1; k <= 11; ++k) w.text(QStringLiteral("%1-P%2").arg(key).arg(k));
        w.line({T(QStringLiteral("4-4-2")), T(QStringLiteral("Gegner"))});
        schreiben(QStringLiteral("\\liga\\spiele\\SP106_") + key, w);
    }
    static void sitzungen(const QString& td, int anzahl) {
        RecordWriter w;
        w.number(anzahl);
        for (int s = 1; s <= anzahl; ++s) {
            w.line({D(2024, 1, s), T(QStringLiteral("Einheit %1").arg(s))});
            w.line({T(QString::number(s)), T(QStringLiteral("0")), N(1)});
            for (int k = 1; k <= 50; ++k) {
                w.line({T(QStringLiteral("S%1Z%2").arg(s).arg(k)), N(1), N(2), T(QStringLiteral("A"))});
            }
        }
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_") + td, w);
    }
    static void kader(const QString& name, int spieler, const QString& ort = QStringLiteral("Ort")) {
        std::vector<std::vector<Item>> z;
        for (int p = 1; p <= spieler; ++p) {
            z.push_back({T(QStringLiteral("Spieler%1").arg(p)), T(QStringLiteral("Weg %1").arg(p)),
                         T(QStringLiteral("%1%2").arg(ort).arg(p)), T(QStringLiteral("1")), T(QString()),
                         T(QString()), D(2000, 1, p), Item()});
        }
        liste(QStringLiteral("\\liga\\spielerkader\\") + name, z);
    }

    // A complete data folder: leagues A (4 teams) and B (5 teams), A current; a squad of two
    // with details and one absence; cup, friendly and game lists; messages; training data.
    void grundordner() {
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(QStringLiteral("A")));
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(QStringLiteral("A-Team1")));
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), RecordWriter().text(QStringLiteral("erste")));
        schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
        liga(QStringLiteral("A"), 4);
        liga(QStringLiteral("B"), 5, QStringLiteral("2024/2025"));
        liste(QStringLiteral("\\liga\\ligen"), {{T(QStringLiteral("A"))}, {T(QStringLiteral("B"))}});
        kader(QStringLiteral("erste"), 2);
        RecordWriter details;
        details.number(2);
        for (int p = 1; p <= 2; ++p) {
            std::vector<Item> z{T(QStringLiteral("Spieler%1").arg(p))};
            for (int i = 1; i <= 30; ++i) z.push_back(N(10 * p + i));
            for (int i = 1; i <= 5; ++i) z.push_back(D(2020, p, i));
            details.line(z);
        }
        schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste"), details);
        liste(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste"),
              {{N(1), T(QStringLiteral("Verletzung")), T(QStringLiteral("Spieler2")), T(QStringLiteral("Knie")),
                N(1), D(2024, 2, 1), D(2024, 2, 20)}});
        liste(QStringLiteral("\\liga\\Spielerkader_alle"), {{T(QStringLiteral("erste"))}});
        liste(QStringLiteral("\\ferien.txt"), {{T(QStringLiteral("Zezaru")), T(QStringLiteral("Sommer")),
                                                D(2024, 7, 1), D(2024, 8, 10)}});
        liste(QStringLiteral("\\feiertage.txt"), {{T(QStringLiteral("Neujahr")), D(2024, 1, 1)}});
        schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Zezaru")));
        liste(QStringLiteral("/liga/spiele/Pokalspiele_A"), {});
        liste(QStringLiteral("/liga/spiele/Pokalspiele_B"),
              {{T(QStringLiteral("P1")), D(2024, 3, 1)}, {T(QStringLiteral("P2")), D(2024, 3, 2)},
               {T(QStringLiteral("P3")), D(2024, 3, 3)}});
        liste(QStringLiteral("/liga/spiele/Freundschaftsspiele_A"), {{T(QStringLiteral("F1")), D(2024, 4, 1)}});
        liste(QStringLiteral("\\liga\\spiele\\allespiele_A"), {{T(QStringLiteral("k1"))}, {T(QStringLiteral("k2"))}});
        spiel(QStringLiteral("k1"), 0);
        spiel(QStringLiteral("k2"), 3);
        liste(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"),
              {{T(QStringLiteral("ST")), N(0), N(0.01), N(1), N(0.3)}});
        liste(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), {{D(2024, 3, 17)}});
        schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht17.03.2024"),
              RecordWriter().text(QStringLiteral("Mannschaftsabend")));
        liste(QStringLiteral("\\WPK_sondertermine"), {{D(2024, 5, 1), T(QStringLiteral("Turnier"))}});
        liste(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), {{T(QStringLiteral("td"))}});
        liste(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), {{D(2024, 3, 6)}, {D(2024, 3, 8)}});
        liste(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"),
              {{D(2024, 3, 6), T(QStringLiteral("E1")), T(QString()), N(1), N(2), T(QStringLiteral("-"))}});
        sitzungen(QStringLiteral("td"), 2);
    }

    static LadeErgebnis allesLaden() {
        LadeErgebnis e = aktuelle_daten_laden();
        e.uebernehmen(spiele_laden());
        return e;
    }

    const Datenbestand& ds() const { return daten(); }

private:
    FixedClock uhr_{kHeute};
};

// A change to a group whose load is pending waits for that load instead of running it, and
// comes after it; a load started anew drops it, as it overwrites what was there.
TEST(Nachladbar, AenderungWartetAufDasLaden) {
    Nachladbar<SpieleDaten> g;
    int geladen = 0;
    const auto laden = [&] {
        ++geladen;
        g.aufschieben(nullptr);  // as a loader does
        g.roh().zonen_anzahl = 4;
    };
    g.aendern([](SpieleDaten& sp) { sp.zonen_anzahl = 7; });  // nothing pending: at once
    EXPECT_EQ(g.ohne_nachladen().zonen_anzahl, 7);

    g.aufschieben(laden);
    g.aendern([](SpieleDaten& sp) { sp.zonen_anzahl = 9; });
    EXPECT_EQ(geladen, 0);
    EXPECT_TRUE(g.aufgeschoben());
    EXPECT_EQ(g->zonen_anzahl, 9);  // loaded, then changed
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(g->zonen_anzahl, 9);
    EXPECT_EQ(geladen, 1);

    g.aufschieben(laden);
    g.aendern([](SpieleDaten& sp) { sp.zonen_anzahl = 11; });
    g.aufschieben(laden);  // a new load
    EXPECT_EQ(g->zonen_anzahl, 4);
}

TEST(Spieltageanzahl, NachTeamzahl) {
    const std::pair<int, int> faelle[] = {{20, 38}, {19, 38}, {18, 34}, {17, 34}, {5, 10}, {4, 6}, {0, 0}, {-3, 0}};
    for (auto [teams, tage] : faelle) EXPECT_EQ(spieltage_fuer_teams(teams), tage) << teams;
}

TEST_F(Datenordner, VollstaendigerOrdnerFuelltJedeGruppe) {
    grundordner();
    const LadeErgebnis e = allesLaden();
    EXPECT_TRUE(e.fehlerfrei()) << e.dateifehler.join(u'\n').toStdString();
    EXPECT_FALSE(e.programm_beenden);

    const Datenbestand& d = ds();
    EXPECT_EQ(d.aktuelle_auswahl.aktuelle_liga, T(QStringLiteral("A")));
    EXPECT_EQ(d.aktuelle_auswahl.aktuelle_trainingsdatei, T(QStringLiteral("td")));
    // The header group holds the last league of the list, not the current one.
    EXPECT_EQ(d.liga_kopf.liga_name, T(QStringLiteral("B")));
    EXPECT_EQ(d.liga_kopf.liga_saison, T(QStringLiteral("2024/2025")));
    EXPECT_EQ(d.liga_kopf.liga_teamanzahl, N(5));
    EXPECT_EQ(d.liga_kopf.liga_teams[5], T(QStringLiteral("B-Team5")));
    EXPECT_EQ(d.liga_kopf.liga_spieltage, 10);

    const SpieltageDaten& s = *d.spieltage_daten;
    EXPECT_EQ(s.spieltage_je_liga(1), 6);
    EXPECT_EQ(s.spieltage_je_liga(2), 10);
    EXPECT_EQ(s.saison_je_liga(1), T(QStringLiteral("2023/2024")));
    EXPECT_EQ(s.paarung(1, 2, 3).tore_heim, N(203));
    EXPECT_EQ(s.paarung(2, 1, 1).heim, T(QStringLiteral("H1")));
    EXPECT_EQ(s.paarung(2, 1, 1).datum, D(2023, 8, 1));
    EXPECT_EQ(s.paarung_an(393).tore_heim, N(203));  // row 3 of day 2 of league 2
    EXPECT_EQ(s.paarung_an(381).tore_heim, N(101));  // row 1 of day 1 of league 2
    EXPECT_EQ(s.paarung_an(60).tore_heim, N(610));   // row 10 of day 6 of league 1
    EXPECT_EQ(s.paarung_basis, SpieltageDaten::paarung_basis_von(2, 10));
    EXPECT_EQ(s.paarung_basis, 470);
    EXPECT_EQ(s.pokalspiel_anzahl(1), 0);
    EXPECT_EQ(s.pokalspiel_anzahl(2), 3);
    EXPECT_EQ(s.pokalspiel(2, 3).schluessel, T(QStringLiteral("P3")));
    EXPECT_EQ(s.pokalspiel(2, 3).datum, D(2024, 3, 3));
    EXPECT_EQ(s.freundschaftsspiel_anzahl(1), 1);
    EXPECT_EQ(s.freundschaftsspiel_anzahl(2), 0);  // list missing: empty, silently
    EXPECT_EQ(s.freundschaftsspiel(1, 1).schluessel, T(QStringLiteral("F1")));

    EXPECT_EQ(d.kader_daten.kader_anzahl, 2);
    EXPECT_EQ(d.kader_daten.kader_ort[2], T(QStringLiteral("Ort2")));
    EXPECT_EQ(d.kader_daten.kader_telefon1[1], T(QStringLiteral("1")));  // a quoted "1" stays text
    EXPECT_EQ(d.kader_daten.kader_reserve[1], Item());
    EXPECT_EQ(d.kader_daten.kader_name[3], T(QString()));  // emptied up to 45
    EXPECT_EQ(d.details_daten.details_anzahl, 2);
    EXPECT_EQ(d.details_daten.details_wert[20][2], N(40));
    EXPECT_EQ(d.details_daten.details_wert[30][1], N(40));
    EXPECT_EQ(d.details_daten.details_datum[5][2], Date::fromYmd(2020, 2, 5));
    EXPECT_EQ(d.ausfall_daten.ausfall_anzahl, 1);
    EXPECT_EQ(d.ausfall_daten.ausfall_text[1], T(QStringLiteral("Knie")));
    EXPECT_EQ(d.ausfall_daten.ausfall_bis[1], D(2024, 2, 20));
    EXPECT_EQ(d.alle_kader.alle_kader_anzahl, 1);
    EXPECT_EQ(d.ligen_liste.ligen_name[2], T(QStringLiteral("B")));
    EXPECT_EQ(d.ferien_daten.ferien_bis[1], D(2024, 8, 10));
    EXPECT_EQ(d.ferien_daten.feiertag_name[1], T(QStringLiteral("Neujahr")));
    EXPECT_EQ(d.ferien_daten.bundesland, T(QStringLiteral("Zezaru")));

    const SpieleDaten& g = *d.spiele_daten;
    EXPECT_EQ(g.spiele_anzahl(1), 2);
    EXPECT_EQ(g.spiele_anzahl(2), 0);  // no game list: empty, silently
    EXPECT_EQ(g.spiel(1, 2).schluessel, T(QStringLiteral("k2")));
    EXPECT_EQ(g.spiel(1, 1).ereignisse, 0);
    EXPECT_EQ(g.aufstellung(1, 1, 1), T(QStringLiteral("k1-P1")));  // line-up of a game without events
    EXPECT_EQ(g.spiel(1, 2).ereignisse, 3);
    EXPECT_EQ(g.ereignis(1, 2, 3).art, T(QStringLiteral("3")));  // kinds are texts, as the game reader reads them
    EXPECT_EQ(g.ereignis(1, 2, 3).text1, T(QStringLiteral("k2-a3")));
    EXPECT_EQ(g.ereignis(1, 2, 3).text2, T(QStringLiteral("k2-b3")));
    EXPECT_EQ(g.aufstellung(1, 2, 11), T(QStringLiteral("k2-P11")));
    EXPECT_EQ(g.zonen_anzahl, 1);
    EXPECT_EQ(g.zone_y1[1], N(0.01));

    EXPECT_EQ(d.nachrichten_daten.nachrichten_anzahl, 1);
    EXPECT_EQ(d.nachrichten_daten.nachricht_tag[1], D(2024, 3, 17));
    EXPECT_EQ(d.nachrichten_daten.nachricht_text[1], T(QStringLiteral("Mannschaftsabend")));
    EXPECT_EQ(d.nachrichten_daten.sondertermin_text[1], T(QStringLiteral("Turnier")));

    EXPECT_EQ(d.trainingstage_liste.trainingstage_anzahl, 2);
    EXPECT_EQ(d.verplant_daten.verplant_farbe[1], T(QStringLiteral("-")));
    const BeteiligungDaten& b = *d.beteiligung_daten;
    EXPECT_EQ(b.trainingsdateien_name[1], T(QStringLiteral("td")));
    EXPECT_EQ(b.sitzungen_anzahl, 2);
    EXPECT_EQ(b.sitzung_datum[2], Date::fromYmd(2024, 1, 2));
    EXPECT_EQ(b.sitzung_tore_a[2], T(QStringLiteral("2")));
    EXPECT_EQ(b.sitzung_tore_b[2], T(QStringLiteral("0")));
    EXPECT_EQ(b.sitzung_abschlussspiel[2], N(1));
    EXPECT_EQ(BeteiligungDaten::zeile(2, 50), 100);
    EXPECT_EQ(b.zeile_spieler[51], T(QStringLiteral("S2Z1")));
    EXPECT_EQ(b.zeile_spieler[100], T(QStringLiteral("S2Z50")));

    // The deployment grid of the squad was created silently as the single item 0.
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste")), QByteArray("0\r\n"));
}

TEST_F(Datenordner, LeereLigenlisteLaesstKopfDerAktuellenLiga) {
    grundordner();
    liste(QStringLiteral("\\liga\\ligen"), {});
    EXPECT_TRUE(allesLaden().fehlerfrei());
    EXPECT_EQ(ds().liga_kopf.liga_name, T(QStringLiteral("A")));
    EXPECT_EQ(ds().liga_kopf.liga_spieltage, 0);  // only the fixtures loader sets it
    EXPECT_EQ(ds().spieltage_daten->paarung_basis, 0);
    EXPECT_EQ(ds().spiele_daten->zonen_anzahl, 1);  // zones are read without leagues
}

TEST_F(Datenordner, FehlendeDetailsWerdenAngelegtUndBeendenDasProgramm) {
    grundordner();
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste")));
    const LadeErgebnis e = aktuelle_daten_laden();
    EXPECT_THAT(e.meldungen, ElementsAre(LadeMeldung{
        QStringLiteral("Es wurde eine neue Systemdatei [Spielerkader-Details] angelegt. Bitte Programm neustarten."),
        QStringLiteral("Info")}));
    EXPECT_TRUE(e.programm_beenden);
    const QByteArray satz = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                            "#2024-03-05#,#2024-03-05#,#2024-03-05#,#2024-03-05#,#2024-03-05#\r\n";
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste")),
              "2\r\n\"Spieler1\"," + satz + "\"Spieler2\"," + satz);
    // Nothing after the step ran: no absences, no league list, no deployment grid.
    EXPECT_EQ(ds().ausfall_daten.ausfall_anzahl, 0);
    EXPECT_EQ(ds().ligen_liste.ligen_anzahl, 0);
    EXPECT_FALSE(dateiExistiert(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste"))));
}

TEST_F(Datenordner, DetailsPruefungLegtNurFehlendeDateiAn) {
    grundordner();
    ASSERT_FALSE(aktuelle_daten_laden().programm_beenden);
    EXPECT_TRUE(details_datei_pruefen().fehlerfrei());

    // A new squad of 0 players became current: its details file is the single record 0.
    datenbestand().aktuelle_auswahl.aktueller_kader = T(QStringLiteral("neu"));
    datenbestand().kader_daten.kader_anzahl = 0;
    const LadeErgebnis e = details_datei_pruefen();
    EXPECT_TRUE(e.programm_beenden);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].text, kMeldungNeueDetails);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_neu")), QByteArray("0\r\n"));
}

TEST_F(Datenordner, FehlendeAusfalldateiWirdAngelegtUndBeendetDasProgramm) {
    grundordner();
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste")));
    const LadeErgebnis e = aktuelle_daten_laden();
    EXPECT_THAT(e.meldungen, ElementsAre(LadeMeldung{
        QStringLiteral("Es wurde eine neue Systemdatei [Spielerkader-Info] angelegt. Bitte Programm neustarten."),
        QStringLiteral("Info")}));
    EXPECT_TRUE(e.programm_beenden);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste")), QByteArray("0\r\n"));
    EXPECT_EQ(ds().details_daten.details_anzahl, 2);  // read before
    EXPECT_EQ(ds().alle_kader.alle_kader_anzahl, 0);  // not read after
}

TEST_F(Datenordner, FehlendeEinsatzplanungenEntstehenOhneMeldung) {
    grundordner();
    liste(QStringLiteral("\\liga\\Spielerkader_alle"),
          {{T(QStringLiteral("erste"))}, {T(QStringLiteral("zweite"))}, {T(QStringLiteral("dritte"))}});
    // The second one exists under another case and with content: it is found and kept.
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Einsatzplanung_ZWEITE"), "3\r\n");
    const LadeErgebnis e = aktuelle_daten_laden();
    EXPECT_TRUE(e.fehlerfrei()) << e.dateifehler.join(u'\n').toStdString();
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste")), QByteArray("0\r\n"));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_dritte")), QByteArray("0\r\n"));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_zweite")), QByteArray("3\r\n"));
    std::vector<std::string> namen;
    for (const QString& n : QDir(pfad(QStringLiteral("\\liga\\trainingsbeteiligung"))).entryList(QDir::Files)) {
        namen.push_back(n.toStdString());
    }
    EXPECT_THAT(namen, UnorderedElementsAre("Einsatzplanung_ZWEITE", "einsatzplanung_dritte", "einsatzplanung_erste",
                                            "Tdateien", "trainingsbeteiligung_td"));
}

TEST_F(Datenordner, FehlendeAnwesenheitsdateiMeldetUndLaesstSitzungen) {
    grundordner();
    ASSERT_TRUE(allesLaden().fehlerfrei());
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("andere")));
    liste(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), {{D(2024, 4, 1)}});
    const LadeErgebnis e = aktuelle_daten_laden();
    EXPECT_THAT(e.meldungen, ElementsAre(LadeMeldung{QStringLiteral("Trainingsdatei nicht vorhanden."),
                                                     QStringLiteral("Info")}));
    EXPECT_FALSE(e.programm_beenden);
    EXPECT_EQ(ds().trainingstage_liste.trainingstage_anzahl, 1);  // read before the test
    EXPECT_EQ(ds().beteiligung_daten->sitzungen_anzahl, 2);        // sessions as they were
    EXPECT_EQ(ds().beteiligung_daten->zeile_spieler[100], T(QStringLiteral("S2Z50")));
}

// The start reads the attendance file on a thread of its own: its messages, reported files
// and sessions are those of a full load, for a file that is whole, damaged, missing, spelled
// in another case or named by a name that cannot be a file name.
TEST_F(Datenordner, StartLiestDieAnwesenheitWieDasVolleLaden) {
    const struct {
        const char* name;
        std::function<void()> aendern;
        int sitzungen;
    } faelle[] = {
        {"ganz", [] {}, 2},
        {"beschaedigt", [] { schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"),
                                       QByteArray("2\r\n\"kein Datum\",\"x\"\r\n")); }, 0},
        {"fehlt", [] { ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")))); }, 0},
        {"andereSchreibung", [] { schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("TD"))); }, 0},
        {"unbenennbar", [] { schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral(".."))); }, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<LadeErgebnis> ergebnisse;
        std::vector<std::pair<int, Item>> sitzungen;
        for (const bool start : {true, false}) {
            datenbestand_zuruecksetzen();
            dateiinhalte_vergessen();
            ladestaende_vergessen();
            grundordner();
            f.aendern();
            ergebnisse.push_back(start ? startdaten_laden() : aktuelle_daten_laden());
            sitzungen.emplace_back(ds().beteiligung_daten->sitzungen_anzahl, ds().beteiligung_daten->zeile_spieler[100]);
        }
        EXPECT_EQ(ergebnisse[0].meldungen, ergebnisse[1].meldungen);
        EXPECT_EQ(ergebnisse[0].dateifehler, ergebnisse[1].dateifehler);
        EXPECT_EQ(sitzungen[0], sitzungen[1]);
        EXPECT_EQ(sitzungen[0].first, f.sitzungen);
    }
    EXPECT_EQ(geladene_beteiligung(QStringLiteral("..")), nullptr);
}

TEST_F(Datenordner, KleinererKaderLeertNurNamenBis45) {
    grundordner();
    kader(QStringLiteral("erste"), 30, QStringLiteral("Alt"));
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    kader(QStringLiteral("erste"), 20, QStringLiteral("Neu"));
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    const KaderDaten& k = ds().kader_daten;
    EXPECT_EQ(k.kader_anzahl, 20);
    EXPECT_EQ(k.kader_ort[20], T(QStringLiteral("Neu20")));
    EXPECT_EQ(k.kader_name[21], T(QString()));
    EXPECT_EQ(k.kader_name[45], T(QString()));
    EXPECT_EQ(k.kader_ort[30], T(QStringLiteral("Alt30")));
}

// --- more than the original fixed slots held: nothing lost, nothing mixed ---------------

TEST_F(Datenordner, ElfLigenBleibenGetrennt) {
    grundordner();
    std::vector<std::vector<Item>> ligen;
    for (int l = 1; l <= 11; ++l) {
        const QString name = QStringLiteral("L%1").arg(l);
        liga(name, l == 11 ? 20 : 4);
        liste(QStringLiteral("\\liga\\spiele\\allespiele_") + name, {{T(name + QStringLiteral("g1"))}});
        spiel(name + QStringLiteral("g1"), 2);
        ligen.push_back({T(name)});
    }
    liste(QStringLiteral("\\liga\\ligen"), ligen);
    const LadeErgebnis e = allesLaden();
    EXPECT_TRUE(e.fehlerfrei()) << e.dateifehler.join(u'\n').toStdString();
    const SpieltageDaten& s = *ds().spieltage_daten;
    EXPECT_EQ(s.spieltage_je_liga(10), 6);
    EXPECT_EQ(s.spieltage_je_liga(11), 38);
    EXPECT_EQ(s.paarung(10, 6, 10).tore_heim, N(610));
    EXPECT_EQ(s.paarung(11, 38, 10).tore_heim, N(3810));
    EXPECT_EQ(s.paarung_an(380 * 10 + 10 * 37 + 10).tore_heim, N(3810));
    EXPECT_EQ(s.paarung_basis, SpieltageDaten::paarung_basis_von(11, 38));
    EXPECT_EQ(ds().liga_kopf.liga_name, T(QStringLiteral("L11")));
    EXPECT_EQ(ds().spiele_daten->spiel(11, 1).schluessel, T(QStringLiteral("L11g1")));
    EXPECT_EQ(ds().spiele_daten->ereignis(11, 1, 2).text1, T(QStringLiteral("L11g1-a2")));
    EXPECT_EQ(ds().spiele_daten->ereignis(10, 1, 2).text1, T(QStringLiteral("L10g1-a2")));
}

TEST_F(Datenordner, SechzigPokalspieleUeberschreibenNichtDieNaechsteLiga) {
    grundordner();
    std::vector<std::vector<Item>> viele;
    for (int k = 1; k <= 60; ++k) {
        viele.push_back({T(QStringLiteral("P%1").arg(k)), Item::date(Date::fromYmd(2024, 1, 1).addDays(k))});
    }
    liste(QStringLiteral("/liga/spiele/Pokalspiele_A"), viele);
    liste(QStringLiteral("/liga/spiele/Freundschaftsspiele_A"), viele);
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    const SpieltageDaten& s = *ds().spieltage_daten;
    EXPECT_EQ(s.pokalspiel_anzahl(1), 60);
    EXPECT_EQ(s.pokalspiel(1, 50).schluessel, T(QStringLiteral("P50")));
    EXPECT_EQ(s.pokalspiel(1, 60).datum, Item::date(Date::fromYmd(2024, 1, 1).addDays(60)));
    EXPECT_EQ(s.freundschaftsspiel_anzahl(1), 60);
    EXPECT_EQ(s.freundschaftsspiel(1, 60).schluessel, T(QStringLiteral("P60")));
    EXPECT_EQ(s.pokalspiel_anzahl(2), 3);  // the next league keeps its own count and entries
    EXPECT_EQ(s.pokalspiel(2, 1).schluessel, T(QStringLiteral("P1")));
    EXPECT_EQ(s.pokalspiel(2, 1).datum, D(2024, 3, 1));
}

TEST_F(Datenordner, SpielMitSechzigEreignissenUeberschreibtNichtDasNaechste) {
    grundordner();
    spiel(QStringLiteral("k1"), 60);
    allesLaden();
    const SpieleDaten& g = *ds().spiele_daten;
    EXPECT_EQ(g.spiel(1, 1).ereignisse, 60);
    EXPECT_EQ(g.ereignis(1, 1, 51).text1, T(QStringLiteral("k1-a51")));
    EXPECT_EQ(g.ereignis(1, 1, 60).text2, T(QStringLiteral("k1-b60")));
    EXPECT_EQ(g.ereignis(1, 2, 1).text1, T(QStringLiteral("k2-a1")));
    EXPECT_EQ(g.aufstellung(1, 1, 1), T(QStringLiteral("k1-P1")));
    EXPECT_EQ(g.aufstellung(1, 2, 1), T(QStringLiteral("k2-P1")));
}

TEST_F(Datenordner, SechshundertTermineUndNachrichten) {
    grundordner();
    std::vector<std::vector<Item>> termine, tage;
    for (int i = 1; i <= 600; ++i) {
        const Date tag = Date::fromYmd(2024, 1, 1).addDays(i);
        termine.push_back({Item::date(tag), T(QStringLiteral("T%1").arg(i))});
        tage.push_back({Item::date(tag)});
        // Plain writes: six hundred safe rewrites would only slow the test down.
        QFile f(pfad(QStringLiteral("\\liga\\sondertermine\\nachricht"), tag.toString()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(RecordWriter().text(QStringLiteral("N%1").arg(i)).bytes());
    }
    liste(QStringLiteral("\\WPK_sondertermine"), termine);
    liste(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), tage);
    EXPECT_TRUE(nachrichten_laden().fehlerfrei());
    const NachrichtenDaten& n = ds().nachrichten_daten;
    EXPECT_EQ(n.sondertermine_anzahl, 600);
    EXPECT_EQ(n.sondertermin_text[501], T(QStringLiteral("T501")));
    EXPECT_EQ(n.sondertermin_text[600], T(QStringLiteral("T600")));
    EXPECT_EQ(n.nachrichten_anzahl, 600);
    EXPECT_EQ(n.nachricht_text[600], T(QStringLiteral("N600")));
    EXPECT_EQ(n.nachricht_tag[600], Item::date(Date::fromYmd(2024, 1, 1).addDays(600)));
}

// --- damaged, missing and unsafe input: no exception, a report, what was read stays -----

// The message days' files are reported in the days' order: a day whose name cannot be a file
// name, then a day without its file; the days after them still load.
TEST_F(Datenordner, NachrichtentageMeldenInIhrerReihe) {
    grundordner();
    liste(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"),
          {{T(QStringLiteral("a\\b"))}, {D(2024, 3, 18)}, {D(2024, 3, 17)}});
    const LadeErgebnis e = nachrichten_laden();
    ASSERT_EQ(e.dateifehler.size(), 2);
    EXPECT_THAT(e.dateifehler[0].toStdString(), HasSubstr("nicht erlaubt"));
    EXPECT_THAT(e.dateifehler[1].toStdString(), HasSubstr("nachricht18.03.2024"));
    const NachrichtenDaten& n = ds().nachrichten_daten;
    ASSERT_EQ(n.nachrichten_anzahl, 3);
    EXPECT_EQ(n.nachricht_text[1], Item());
    EXPECT_EQ(n.nachricht_text[2], Item());
    EXPECT_EQ(n.nachricht_text[3], T(QStringLiteral("Mannschaftsabend")));
}

TEST_F(Datenordner, BeschaedigteDateienWerfenNichtUndWerdenGemeldet) {
    struct Fall {
        const char* literal;
        QByteArray bytes;
        const char* gemeldet;  // part of the reported path
        std::function<void(const Datenbestand&)> pruefen;
    };
    const std::vector<Fall> faelle = {
        {"\\liga\\spielerkader\\erste", "3\r\n\"X1\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n\"X2\",\"a\"\r\n",
         "Liga/Spielerkader/erste",
         [](const Datenbestand& d) {
             EXPECT_EQ(d.kader_daten.kader_anzahl, 1);  // only complete records count
             EXPECT_EQ(d.kader_daten.kader_name[1], T(QStringLiteral("X1")));
             EXPECT_EQ(d.kader_daten.kader_name[2], T(QString()));
         }},
        {"\\liga\\Spieltage\\Spieltag_zweiA", "#2023-08-01#,\"H1\",\"G1\",9,9\r\n\"kaputt,1,2,3\r\n",
         "Liga/Spieltage/Spieltag_zweiA",
         [](const Datenbestand& d) {
             EXPECT_EQ(d.spieltage_daten->paarung(1, 2, 1).tore_heim, N(9));
             EXPECT_EQ(d.spieltage_daten->paarung(1, 3, 1).tore_heim, N(301));  // next day read
         }},
        {"\\liga\\spielerkader\\spielerkader_details_erste",
         "1\r\n\"Spieler1\"" + QByteArray(",0").repeated(30) + ",\"kein Datum\",#2020-01-01#,#2020-01-01#,"
         "#2020-01-01#,#2020-01-01#\r\n",
         "spielerkader_details_erste",
         [](const Datenbestand& d) { EXPECT_EQ(d.details_daten.details_anzahl, 0); }},
        {"\\liga\\B", "\"B\",\"2024/2025\",\"viele\"\r\n", "Liga/B",
         [](const Datenbestand& d) {
             EXPECT_EQ(d.spieltage_daten->spieltage_je_liga(2), 0);
             EXPECT_EQ(d.liga_kopf.liga_name, T(QStringLiteral("A")));  // B's header never took
         }},
        {"\\liga\\spiele\\SP106_k2",
         "2\r\n1,5\r\n\"x\",\"y\",\"\",\"\",\"\"\r\n0.5,0.5\r\n1,2,3,4,5,6,7,8\r\n2,7\r\n",
         "Liga/Spiele/SP106_k2",
         [](const Datenbestand& d) {
             EXPECT_EQ(d.spiele_daten->spiel(1, 2).ereignisse, 1);  // the complete event
             EXPECT_EQ(d.spiele_daten->ereignis(1, 2, 1).text1, T(QStringLiteral("x")));
         }},
        {"\\liga\\ligen", "", "Liga/ligen",
         [](const Datenbestand& d) {
             EXPECT_EQ(d.ligen_liste.ligen_anzahl, 0);
             EXPECT_EQ(d.ferien_daten.bundesland, T(QStringLiteral("Zezaru")));  // later steps ran
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.literal);
        datenbestand_zuruecksetzen();
        grundordner();
        schreiben(QString::fromUtf8(f.literal), f.bytes);
        LadeErgebnis e;
        EXPECT_NO_THROW(e = allesLaden());
        EXPECT_FALSE(e.programm_beenden);
        ASSERT_EQ(e.dateifehler.size(), 1) << e.dateifehler.join(u'\n').toStdString();
        EXPECT_THAT(e.dateifehler[0].toStdString(), HasSubstr(f.gemeldet));
        EXPECT_THAT(e.dateifehler[0].toStdString(), HasSubstr("beschädigt"));
        f.pruefen(ds());
        EXPECT_EQ(ds().trainingstage_liste.trainingstage_anzahl, 2);
    }
}

TEST_F(Datenordner, FehlendeDateienWerdenGemeldetOderZaehlenAlsLeer) {
    struct Fall {
        const char* literal;
        bool gemeldet;
    };
    const Fall faelle[] = {
        {"\\liga\\WPK_aktuelle_liga", true},        {"\\liga\\A", true},
        {"\\liga\\Spieltage\\Spieltag_dreiB", true}, {"\\liga\\spiele\\SP106_k1", true},
        {"\\liga\\sondertermine\\nachricht17.03.2024", true},
        {"\\ferien.txt", false},                     {"/liga/spiele/Pokalspiele_B", false},
        {"\\liga\\spiele\\allespiele_A", false},      {"\\liga\\taktiken\\taktiken_pos.txt", false},
        {"\\liga\\trainingsplanung\\trainingsplanung_verplant.txt", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.literal);
        datenbestand_zuruecksetzen();
        grundordner();
        ASSERT_TRUE(QFile::remove(pfad(QString::fromUtf8(f.literal))));
        LadeErgebnis e;
        EXPECT_NO_THROW(e = allesLaden());
        EXPECT_TRUE(e.meldungen.empty());
        if (f.gemeldet) {
            ASSERT_EQ(e.dateifehler.size(), 1);
            EXPECT_THAT(e.dateifehler[0].toStdString(), HasSubstr("fehlt"));
        } else {
            EXPECT_THAT(e.dateifehler, IsEmpty());
        }
        EXPECT_EQ(ds().beteiligung_daten->sitzungen_anzahl, 2);
    }
}

// Something that is no readable file in a match day's place is named with what it is, by
// the start's look at the files as by the full read; none of it is called missing.
TEST_F(Datenordner, SpieltagAlsOrdnerRohrOderUtf16WirdBeimNamenGenannt) {
    const QString name = QStringLiteral("Die Datei Liga/Spieltage/Spieltag_zweiA ist beschädigt");
    const struct Fall {
        const char* was;
        std::function<void(const QString&)> anlegen;
        QString meldung;
        bool beimStart;  // named by the start's look, before the read
    } faelle[] = {
        {"Ordner", [](const QString& d) { ASSERT_TRUE(QDir().mkdir(d)); },
         name + QStringLiteral(". Sie ist ein Ordner, keine Datei."), true},
        {"Rohr", [](const QString& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d).constData(), 0600), 0); },
         name + QStringLiteral(". Sie ist keine gewöhnliche Datei."), false},
        {"UTF-16", [](const QString& d) { writeBytes(d, QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8)); },
         name + QStringLiteral(" (Position 0). Sie ist in UTF-16 gespeichert; Pitchwerk liest nur UTF-8 und "
                               "Windows-1252."),
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const bool start : {true, false}) {
            datenbestand_zuruecksetzen();
            grundordner();
            const QString datei = pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag_zweiA"));
            ASSERT_TRUE(QFile::remove(datei));
            f.anlegen(datei);
            dateiinhalte_vergessen();
            LadeErgebnis e;
            EXPECT_NO_THROW(e = start ? startdaten_laden() : aktuelle_daten_laden());
            if (start && !f.beimStart) {
                EXPECT_THAT(e.dateifehler, IsEmpty());
            } else {
                EXPECT_EQ(e.dateifehler, QStringList{f.meldung}) << (start ? "Start" : "ganz");
            }
            QFileInfo(datei).isDir() ? QDir().rmdir(datei) : QFile::remove(datei);
        }
    }
}

TEST_F(Datenordner, SpielOhneDateiBehaeltNichtsVomVorigenSpiel) {
    grundordner();
    ASSERT_TRUE(allesLaden().fehlerfrei());
    ASSERT_EQ(ds().spiele_daten->spiel(1, 2).ereignisse, 3);
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_k2"))));
    EXPECT_EQ(allesLaden().dateifehler.size(), 1);
    EXPECT_EQ(ds().spiele_daten->spiel(1, 2).schluessel, T(QStringLiteral("k2")));
    EXPECT_EQ(ds().spiele_daten->spiel(1, 2).ereignisse, 0);
    EXPECT_EQ(ds().spiele_daten->aufstellung(1, 2, 1), Item());
}

TEST_F(Datenordner, UnsichereNamenVerlassenDenOrdnerNicht) {
    grundordner();
    liste(QStringLiteral("\\liga\\ligen"), {{T(QStringLiteral("..\\..\\x"))}, {T(QStringLiteral("B"))}});
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("a\\b")));
    LadeErgebnis e;
    EXPECT_NO_THROW(e = allesLaden());
    EXPECT_FALSE(e.dateifehler.isEmpty());
    EXPECT_THAT(e.dateifehler.join(u'\n').toStdString(), HasSubstr("nicht erlaubt"));
    EXPECT_EQ(ds().spieltage_daten->spieltage_je_liga(1), 0);
    EXPECT_EQ(ds().spieltage_daten->spieltage_je_liga(2), 10);  // the next league still loads
    EXPECT_TRUE(e.meldungen.empty());  // no "Trainingsdatei nicht vorhanden." for a refused name
}

TEST_F(Datenordner, GeaenderteDateiWirdBeimNaechstenLadenGelesen) {
    grundordner();
    ASSERT_TRUE(allesLaden().fehlerfrei());
    // The same size, at once: by a safe rewrite, then in place.
    schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Hessen")));
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    EXPECT_EQ(ds().ferien_daten.bundesland, T(QStringLiteral("Hessen")));
    {
        QFile f(pfad(QStringLiteral("\\temp\\bundesland.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("\"Bremen\"\r\n");
    }
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    EXPECT_EQ(ds().ferien_daten.bundesland, T(QStringLiteral("Bremen")));
    // A view changed a group in between: the next load rebuilds it from the file.
    datenbestand().kader_daten.kader_ort.slot(1) = T(QStringLiteral("geändert"));
    ASSERT_TRUE(aktuelle_daten_laden().fehlerfrei());
    EXPECT_EQ(ds().kader_daten.kader_ort[1], T(QStringLiteral("Ort1")));
}

// An activation reloads only the parts whose files changed since the last load, and sees
// every change: nothing changed (no part runs), a file written in place, a file rewritten
// through the program's writer in a folder too large to look at file by file, a file
// added and one removed, rewrites within the same second, and a view's change of the store.
TEST_F(Datenordner, AuffrischenLaedtNurGeaendertesUndSiehtJedeAenderung) {
    grundordner();
    std::vector<std::vector<Item>> schluessel;
    for (int k = 1; k <= 80; ++k) {
        if (k > 2) spiel(QStringLiteral("k%1").arg(k), 1);
        schluessel.push_back({T(QStringLiteral("k%1").arg(k))});
    }
    liste(QStringLiteral("\\liga\\spiele\\allespiele_A"), schluessel);
    // The load would create it, which the next activation must see.
    liste(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste"), {});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does
    ASSERT_TRUE(allesLaden().fehlerfrei());
    const auto auffrischen = [] {
        LadeErgebnis e = aktuelle_daten_auffrischen();
        e.uebernehmen(spiele_auffrischen());
        return e;
    };
    const int laeufe = startlader_laeufe();
    const auto nachricht = [this] { return ds().nachrichten_daten.nachricht_text[1]; };

    // Nothing changed: the store is as loaded, no part ran.
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(startlader_laeufe(), laeufe);
    EXPECT_EQ(ds().spiele_daten->liga[1].spiele_anzahl, 80);
    EXPECT_EQ(ds().spiele_daten->spiel(1, 2).ereignisse, 3);
    EXPECT_EQ(nachricht(), T(QStringLiteral("Mannschaftsabend")));

    // A rested file written in place, as another program may.
    {
        QFile f(pfad(QStringLiteral("\\liga\\sondertermine\\nachricht17.03.2024")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\"Mannschaftsfest\"\r\n");
    }
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(nachricht(), T(QStringLiteral("Mannschaftsfest")));
    EXPECT_EQ(startlader_laeufe(), laeufe);

    // A game rewritten by the program's writer among 80 games.
    spiel(QStringLiteral("k2"), 5);
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(ds().spiele_daten->spiel(1, 2).ereignisse, 5);
    EXPECT_EQ(startlader_laeufe(), laeufe);

    // A list that was missing appears; a message file goes.
    liste(QStringLiteral("/liga/spiele/Freundschaftsspiele_B"), {{T(QStringLiteral("F9")), D(2024, 4, 9)}});
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("\\liga\\sondertermine\\nachricht17.03.2024"))));
    const LadeErgebnis e = auffrischen();
    EXPECT_EQ(ds().spieltage_daten->liga[2].freundschaftsspiele.anzahl, 1);
    EXPECT_EQ(nachricht(), Item());
    ASSERT_EQ(e.dateifehler.size(), 1);
    EXPECT_THAT(e.dateifehler[0].toStdString(), ::testing::HasSubstr("nachricht17.03.2024"));
    // The fault is reported again while it stands, without a part running.
    EXPECT_EQ(auffrischen().dateifehler, e.dateifehler);
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht17.03.2024"),
              RecordWriter().text(QStringLiteral("Mannschaftsabend")));
    ASSERT_TRUE(auffrischen().fehlerfrei());

    // Rewrites within the same second, of the same size: by the writer, then in place.
    schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Hessen")));
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(ds().ferien_daten.bundesland, T(QStringLiteral("Hessen")));
    {
        QFile f(pfad(QStringLiteral("\\temp\\bundesland.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("\"Bremen\"\r\n");
    }
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(ds().ferien_daten.bundesland, T(QStringLiteral("Bremen")));

    // A view changed the store in between: the next activation rebuilds it from the files.
    datenbestand().kader_daten.kader_ort.slot(1) = T(QStringLiteral("geändert"));
    ASSERT_TRUE(auffrischen().fehlerfrei());
    EXPECT_EQ(ds().kader_daten.kader_ort[1], T(QStringLiteral("Ort1")));
}

// A clock whose day cannot be told: the details file, which a load creates with today's
// date, meets the fault in the middle of the load.
class WerfendeUhr : public Clock {
public:
    explicit WerfendeUhr(std::function<void()> werfen) : werfen_(std::move(werfen)) {}
    Date today() const override {
        werfen_();
        return kHeute;
    }

private:
    std::function<void()> werfen_;
};

// The loaders report a data fault that no step handled itself, as they report a damaged
// file; any other fault (out of memory, a mistake of the program) is no fact about the
// files and reaches the caller, instead of standing in the list of damaged files.
TEST_F(Datenordner, NurDatenfehlerWerdenZurMeldung) {
    struct Fall {
        const char* name;
        std::function<void()> werfen;
        const char* text;  // what() of the fault
        bool gemeldet;
    };
    const std::vector<Fall> faelle = {
        {"Datenfehler", [] { throw PwkFehler(QStringLiteral("Der Name ist kein Dateiname.")); },
         "Der Name ist kein Dateiname.", true},
        {"Eintrag anderer Art", [] { throw std::invalid_argument("text is no number"); }, "text is no number", true},
        {"Verdrahtung", [] { throw std::logic_error("falsch verdrahtet"); }, "falsch verdrahtet", false},
        {"Platz", [] { throw std::out_of_range("negative slot"); }, "negative slot", false},
        {"Speicher", [] { throw std::bad_alloc(); }, "std::bad_alloc", false},
    };
    const std::pair<const char*, std::function<LadeErgebnis()>> lader[] = {
        {"aktuelle_daten_laden", [] { return aktuelle_daten_laden(); }},
        {"details_datei_pruefen", [] { return details_datei_pruefen(); }},
    };
    const QString details = QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste");
    for (const auto& [ladername, laden] : lader) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(ladername) + ": " + f.name);
            datenbestand_zuruecksetzen();
            grundordner();
            ASSERT_TRUE(QFile::remove(pfad(details)));
            // The store names the squad whose details file is missing, as after a load.
            datenbestand().aktuelle_auswahl.aktueller_kader = T(QStringLiteral("erste"));
            const WerfendeUhr uhr(f.werfen);
            Clock::install(&uhr);
            std::optional<LadeErgebnis> e;
            std::string durchgereicht;
            try {
                e = laden();
            } catch (const std::exception& x) {
                durchgereicht = x.what();
            }
            const FixedClock danach(kHeute);
            Clock::install(&danach);
            if (f.gemeldet) {
                ASSERT_TRUE(e.has_value()) << durchgereicht;
                EXPECT_THAT(e->dateifehler, ElementsAre(QStringLiteral("Beim Laden der Daten ist ein Fehler "
                                                                       "aufgetreten: %1").arg(QString::fromUtf8(f.text))));
                EXPECT_FALSE(e->programm_beenden);
            } else {
                EXPECT_FALSE(e.has_value());
                EXPECT_EQ(durchgereicht, f.text);
            }
            EXPECT_EQ(dateiBytes(details), "<fehlt>");  // nothing written with a day not known
        }
    }
}

TEST(Slots, LesenJenseitsDerGefuelltenPlaetzeGibtLeer) {
    Slots<Item> s;
    EXPECT_EQ(s[5], Item());
    EXPECT_EQ(s[-1], Item());
    s.slot(3) = N(1);
    EXPECT_EQ(s.groesse(), 4);
    EXPECT_EQ(s[3], N(1));
    EXPECT_EQ(s[2], Item());
    EXPECT_THROW(s.slot(-1), std::out_of_range);
    const SpieltageDaten leer;
    EXPECT_EQ(leer.paarung_an(0).heim, Item());
    EXPECT_EQ(leer.paarung(3, 2, 11).heim, Item());
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The message files are named after the day key in its general text form; the loader and
// the data check both name them through nachricht_name().
TEST(NachrichtNameTest, SchluesselInTextform) {
    EXPECT_EQ(nachricht_name(Item::date(Date::fromYmd(2024, 3, 17))), "17.03.2024");
    EXPECT_EQ(nachricht_name(Item::text("17.03.2024")), "17.03.2024");
    EXPECT_EQ(nachricht_name(Item::number(45368)), "45368");
    EXPECT_EQ(nachricht_name(Item()), "");
}

}  // namespace
}  // namespace pwk
