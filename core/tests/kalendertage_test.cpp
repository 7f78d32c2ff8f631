// What the calendars collect from the current league's files: the own team's games with
// their results, and what a damaged file does to the collection.
#include "core/kalender/kalendertage.h"

#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/spielliste.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace pwk {
namespace {

using ::testing::HasSubstr;
using test::N;
using test::T;

const QString kLiga = QStringLiteral("L");

class KalenderLigaspieleTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        test::ligaOrdnerAnlegen();
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        datenbestand().aktuelle_auswahl.aktuelle_liga = T(kLiga);
        datenbestand().aktuelle_auswahl.aktuelle_mannschaft = T(QStringLiteral("A"));
        // Four teams: six match days, all without the own team but the ones a test writes.
        test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6);
    }
    void TearDown() override {
        datenbestand_zuruecksetzen();
        ArbeitsordnerTest::TearDown();
    }

    // Match day `tag`: the own team at home in each row, with the goal items as given.
    static void spieltag(int tag, const std::vector<std::pair<Item, Item>>& tore) {
        RecordWriter w;
        for (std::size_t r = 0; r < 10; ++r) {
            if (r < tore.size()) {
                w.line({Item::date(test::spieltagDatum(tag)), T(QStringLiteral("A")), T(QStringLiteral("B")),
                        tore[r].first, tore[r].second});
            } else {
                w.line({Item::date(test::spieltagDatum(tag)), T(QString()), T(QString()), Item(), Item()});
            }
        }
        test::schreiben(test::spieltagDatei(kLiga, tag), w);
    }

    static KalenderOptionen optionen(BeiFehler beiFehler = BeiFehler::Auslassen) {
        KalenderOptionen o;
        o.von = Date::fromYmd(2024, 8, 1);
        o.bis = Date::fromYmd(2024, 9, 30);
        o.aus_dateien = true;
        o.bei_fehler = beiFehler;
        return o;
    }
};

// A game has a result when both goals hold whole numbers an int can count; a goal that is
// no number (a damaged file) or beyond the range leaves the game without one.
TEST_F(KalenderLigaspieleTest, ErgebnisNurAusGanzenTorzahlen) {
    struct Fall {
        const char* name;
        Item heim, gast;
        std::optional<std::pair<int, int>> ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"Texte", T("2"), T("1"), std::pair{2, 1}},
        {"Zahlen", N(3), N(0), std::pair{3, 0}},
        {"Blanks um die Zahl", T(" 4 "), T("0"), std::pair{4, 0}},
        {"nicht eingetragen", Item(), Item(), std::nullopt},
        {"nur Blanks", T("  "), T("1"), std::nullopt},
        {"kein Zahltext", T("x"), T("1"), std::nullopt},
        {"Bruch", T("2.5"), T("1"), std::nullopt},
        {"jenseits des Bereichs", N(3e9), N(1), std::nullopt},
        {"jenseits als Text", T("1"), T("3000000000"), std::nullopt},
    };
    std::vector<std::pair<Item, Item>> tore;
    for (const Fall& f : faelle) tore.emplace_back(f.heim, f.gast);
    spieltag(1, tore);

    Kalendertage t;
    ASSERT_TRUE(ligaspiele_sammeln(optionen(), t));
    EXPECT_TRUE(t.dateifehler.isEmpty()) << t.dateifehler.join(u'\n').toStdString();
    ASSERT_EQ(t.ligaspiele.size(), faelle.size());
    for (std::size_t k = 0; k < faelle.size(); ++k) {
        const Fall& f = faelle[k];
        const KalenderLigaspiel& s = t.ligaspiele[k];
        SCOPED_TRACE(f.name);
        ASSERT_EQ(s.hat_ergebnis, f.ergebnis.has_value());
        if (f.ergebnis) {
            EXPECT_EQ(s.eigene_tore, f.ergebnis->first);
            EXPECT_EQ(s.gegner_tore, f.ergebnis->second);
        }
    }
}

// A damaged match day or league file is named once; with Auslassen the other days are still
// collected, with Abbrechen the collection ends there, keeping what it had.
TEST_F(KalenderLigaspieleTest, BeschaedigteDateiWirdGemeldet) {
    struct Fall {
        const char* name;
        QString datei;
        BeiFehler beiFehler;
        bool weiter;  // what ligaspiele_sammeln returns
        std::size_t spiele;
    };
    const Fall faelle[] = {
        {"Spieltag, auslassen", test::spieltagDatei(kLiga, 2), BeiFehler::Auslassen, true, 2},
        {"Spieltag, abbrechen", test::spieltagDatei(kLiga, 2), BeiFehler::Abbrechen, false, 1},
        {"Ligadatei, auslassen", QStringLiteral("\\liga\\") + kLiga, BeiFehler::Auslassen, true, 0},
        {"Ligadatei, abbrechen", QStringLiteral("\\liga\\") + kLiga, BeiFehler::Abbrechen, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6);
        spieltag(1, {{T("1"), T("0")}});
        spieltag(3, {{T("2"), T("2")}});
        test::schreiben(f.datei, QByteArray("\"kaputt,1\r\n"));

        Kalendertage t;
        EXPECT_EQ(ligaspiele_sammeln(optionen(f.beiFehler), t), f.weiter);
        EXPECT_EQ(t.abgebrochen, !f.weiter);
        EXPECT_EQ(t.ligaspiele.size(), f.spiele);
        if (f.datei != test::spieltagDatei(kLiga, 2)) continue;  // the header's fault is not named
        ASSERT_EQ(t.dateifehler.size(), 1);
        EXPECT_THAT(t.dateifehler[0].toStdString(), HasSubstr("Spieltag_zweiL"));
        EXPECT_THAT(t.dateifehler[0].toStdString(), HasSubstr("beschädigt"));
    }
}

// While the store's fixtures wait for their first read, a month of the store's calendar
// reads only the leagues with a fixture or list entry on its days, as that read would take
// them: a stored league of another season is not read (its damaged match day goes unseen)
// and the store is not filled with every league; once filled, the store gives the same.
TEST_F(KalenderLigaspieleTest, WartenderSpeicherLiestNurDieLigenDesZeitraums) {
    const QString alt = QStringLiteral("Alt2019");
    test::ligaSchreiben(alt, {"A", "B", "C", "D"}, 6);
    for (int tag = 1; tag <= 6; ++tag) {
        RecordWriter w;
        for (int r = 0; r < 10; ++r)
            w.line({Item::date(Date::fromYmd(2019, 8, 3).addDays(7 * (tag - 1))), T(r == 0 ? "A" : ""), T(r == 0 ? "C" : ""),
                    Item(), Item()});
        test::schreiben(test::spieltagDatei(alt, tag), w);
    }
    test::schreiben(test::spieltagDatei(alt, 4), QByteArray("\"kaputt,1\r\n"));
    spieltag(1, {{T("1"), T("0")}});
    spieltag(3, {{T("2"), T("2")}});
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Spiele")));
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga, {{QStringLiteral("P1"), Item::date(Date::fromYmd(2024, 8, 20))}});
    spielliste_schreiben(SpielArt::Pokalspiele, alt, {{QStringLiteral("P0"), Item::date(Date::fromYmd(2019, 8, 20))}});
    LigenListe& ll = datenbestand().ligen_liste;
    ll.ligen_anzahl = 2;
    ll.ligen_name.slot(1) = T(alt);
    ll.ligen_name.slot(2) = T(kLiga);
    datenbestand().spieltage_daten.aufschieben([] { (void)spieltage_laden(); });

    KalenderOptionen o = optionen();
    o.aus_dateien = false;
    const auto gesammelt = [&] {
        Kalendertage t;
        EXPECT_TRUE(ligaspiele_sammeln(o, t));
        EXPECT_TRUE(listenspiele_sammeln(o, t));
        std::vector<std::tuple<Date, QString, QString>> spiele;
        for (const KalenderLigaspiel& s : t.ligaspiele) spiele.emplace_back(s.tag, s.gast, s.tore_heim);
        for (const KalenderListenspiel& s : t.listenspiele) spiele.emplace_back(s.tag, s.name, QString());
        return spiele;
    };
    const auto erwartet = std::vector<std::tuple<Date, QString, QString>>{
        {test::spieltagDatum(1), QStringLiteral("B"), QStringLiteral("1")},
        {test::spieltagDatum(3), QStringLiteral("B"), QStringLiteral("2")},
        {Date::fromYmd(2024, 8, 20), QStringLiteral("P1"), QString()}};
    EXPECT_EQ(gesammelt(), erwartet);
    EXPECT_TRUE(daten().spieltage_daten.aufgeschoben());
    EXPECT_EQ(daten().spieltage_daten.ohne_nachladen().liga[1].spieltag.groesse(), 0);

    EXPECT_EQ(datenbestand().spieltage_daten->liga[2].pokalspiele.anzahl, 1);  // the store filled
    EXPECT_EQ(gesammelt(), erwartet);
}

// The attendance shares of a month come from the training files whose sessions reach into
// it. Which files those are is kept with the other spans of days, also for the next process:
// that one reads only the month's file, while a file written since has its days taken anew.
class MonatsbeteiligungTest : public test::ArbeitsordnerTest {
protected:
    void TearDown() override {
        datenbestand_zuruecksetzen();
        saisonspannen_vergessen();
        ArbeitsordnerTest::TearDown();
    }
};

TEST_F(MonatsbeteiligungTest, NurDieTrainingsdateienDesZeitraums) {
    test::ligaOrdnerAnlegen();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Trainingsbeteiligung")));
    datenbestand_zuruecksetzen();
    dateiinhalte_vergessen();
    saisonspannen_vergessen();
    // A file a season: a session every week from August to May, of four players listed the
    // first one, two or three present.
    const QStringList vier = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")};
    const auto datei = [&](const std::vector<std::pair<Date, int>>& sitzungen) {
        Beteiligungsdatei d{BeteiligungsLayout::Kodiert, {}};
        for (const auto& [tag, da] : sitzungen) {
            Beteiligungssitzung s = neue_sitzung(tag, vier);
            for (int k = da; k < 4; ++k) s.zeilen[static_cast<std::size_t>(k)].anwesenheit = N(2);
            d.sitzungen.push_back(s);
        }
        return d;
    };
    const std::vector<int> jahre = {2019, 2021, 2023};
    BeteiligungDaten& b = datenbestand().beteiligung_daten.roh();
    for (std::size_t i = 0; i < jahre.size(); ++i) {
        std::vector<std::pair<Date, int>> sitzungen;
        for (int w = 0; w < 40; ++w) sitzungen.emplace_back(Date::fromYmd(jahre[i], 8, 1).addDays(7 * w), static_cast<int>(i) + 1);
        const QString td = QStringLiteral("td%1").arg(jahre[i]);
        beteiligung_schreiben(datei(sitzungen), td);
        b.trainingsdateien_name.slot(static_cast<int>(i) + 1) = T(td);
    }
    b.trainingsdateien_anzahl = static_cast<int>(jahre.size());
    // A listed file without its coded file has no share.
    b.trainingsdateien_name.slot(4) = T(QStringLiteral("ohne"));
    b.trainingsdateien_anzahl = 4;
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does

    // The month's shares and the spans of days taken from the files for them, in a new
    // process (only what \temp\spannen holds of them kept).
    using Prozente = std::map<int, QString>;
    const auto neuer_prozess = [](int jahr, int monat) {
        saisonspannen_vergessen();
        dateiinhalte_vergessen();
        const Date von = Date::fromYmd(jahr, monat, 1);
        const std::uint64_t vorher = saisonspannen_ermittelt();
        const Prozente p = beteiligung_prozente(von, von.addDays(Date::daysInMonth(jahr, monat) - 1));
        return std::pair{p, saisonspannen_ermittelt() - vorher};
    };
    const auto woechentlich = [](const Date& erster, int anzahl, const char* prozent) {
        Prozente p;
        for (int w = 0; w < anzahl; ++w) p[erster.addDays(7 * w).serial()] = QString::fromUtf8(prozent);
        return p;
    };
    EXPECT_EQ(neuer_prozess(2021, 10), std::pair(woechentlich(Date::fromYmd(2021, 10, 3), 5, "50%"), std::uint64_t{3}));
    struct Fall {
        int jahr, monat;
        Prozente prozente;
    };
    const Fall faelle[] = {
        {2021, 10, woechentlich(Date::fromYmd(2021, 10, 3), 5, "50%")},
        {2019, 8, woechentlich(Date::fromYmd(2019, 8, 1), 5, "25%")},
        {2024, 4, woechentlich(Date::fromYmd(2024, 4, 2), 5, "75%")},
        {2022, 7, {}},  // between two seasons
        {2018, 1, {}},  // before every file
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.monat << '.' << f.jahr);
        EXPECT_EQ(neuer_prozess(f.jahr, f.monat), std::pair(f.prozente, std::uint64_t{0}));
        // Only the month's own file read and kept, not the files of the other seasons.
        const qint64 eine = QFileInfo(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, QStringLiteral("td2023"))).size();
        EXPECT_LT(static_cast<qint64>(dateiinhalte_bytes()), eine * 3 / 2);
    }

    // The 2019 file's sessions moved into October 2021, their days taken anew from the file
    // written since; on a day of both files the later file's share wins.
    std::vector<std::pair<Date, int>> neu = {{Date::fromYmd(2021, 10, 5), 1}, {Date::fromYmd(2021, 10, 10), 1}};
    beteiligung_schreiben(datei(neu), QStringLiteral("td2019"));
    Prozente oktober = woechentlich(Date::fromYmd(2021, 10, 3), 5, "50%");
    oktober[Date::fromYmd(2021, 10, 5).serial()] = QStringLiteral("25%");
    EXPECT_EQ(neuer_prozess(2021, 10).first, oktober);
    EXPECT_TRUE(neuer_prozess(2019, 8).first.empty());
}

}  // namespace
}  // namespace pwk
