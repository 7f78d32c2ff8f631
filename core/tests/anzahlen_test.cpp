// Counts read from files: a count that is negative, above what the program writes or above
// what the rest of the file can hold makes the file damaged before anything is computed
// from it or reserved for it. The inputs are those that once overflowed a computation or
// asked for gigabytes.
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/liga/tabelle.h"
#include "core/saison/spielerbilanz.h"
#include "core/spiel/spielliste.h"
#include "core/tests/testhilfe.h"

#include <gtest/gtest.h>

#include <functional>

namespace pwk {
namespace {

class AnzahlenTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "Liga/Tendenz"}) ASSERT_TRUE(QDir().mkpath(o));
        dateiinhalte_vergessen();
    }
};

TEST_F(AnzahlenTest, UnmoeglicheAnzahlenMachenDieDateiBeschaedigt) {
    struct Fall {
        const char* datei;
        QByteArray inhalt;
        std::function<void()> lesen;
        const char* meldung;
    };
    const Fall faelle[] = {
        // A team count whose match days overflowed an int.
        {"Liga/Liga5", "\"Liga5\",\"2023/2024\",2000000001\r\n", [] { liga_lesen("Liga5"); },
         "Die Datei Liga/Liga5 ist beschädigt (Position 20). Sie nennt 2000000001 Mannschaften, höchstens 100 "
         "sind möglich."},
        {"Liga/Liga5", "\"Liga5\",\"2023/2024\",101\r\n", [] { liga_lesen("Liga5"); },
         "Die Datei Liga/Liga5 ist beschädigt (Position 20). Sie nennt 101 Mannschaften, höchstens 100 "
         "sind möglich."},
        {"Liga/Liga5", "\"Liga5\",\"2023/2024\",-4\r\n", [] { liga_lesen("Liga5"); },
         "Die Datei Liga/Liga5 ist beschädigt (Position 20). Die Anzahl -4 ist negativ."},
        // Counts that reserved gigabytes.
        {"Liga/Tendenz/A", "888888880\r\n1\r\n", [] { formdatei_lesen("A"); },
         "Die Datei Liga/Tendenz/A ist beschädigt (Position 0). Die Anzahl 888888880 ist größer, als die Datei "
         "Einträge hat."},
        {"Liga/ligen", "2000000000\r\n\"Liga1\"\r\n", [] { ligen_lesen(); },
         "Die Datei Liga/ligen ist beschädigt (Position 0). Die Anzahl 2000000000 ist größer, als die Datei "
         "Einträge hat."},
        {"Liga/Spiele/Pokalspiele_Liga1", "999999999\r\n\"s1\",#2024-01-01#\r\n",
         [] { spielliste_lesen(SpielArt::Pokalspiele, "Liga1"); },
         "Die Datei Liga/Spiele/Pokalspiele_Liga1 ist beschädigt (Position 0). Die Anzahl 999999999 ist größer, "
         "als die "
         "Datei Einträge hat."},
        {"Liga/Tendenz/A", "-1\r\n", [] { formdatei_lesen("A"); },
         "Die Datei Liga/Tendenz/A ist beschädigt (Position 0). Die Anzahl -1 ist negativ."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        schreibeUnten(f.datei, f.inhalt);
        try {
            f.lesen();
            ADD_FAILURE() << "kein Fehler";
        } catch (const FileError& e) {
            EXPECT_EQ(e.meldung(), QString::fromUtf8(f.meldung));
        }
    }
}

// A game file that asked for 75 GB: named as damaged, the other games counted.
TEST_F(AnzahlenTest, SpielerbilanzNenntDieBeschaedigteSpieldateiUndZaehltDenRest) {
    schreibeUnten("Liga/Spiele/allespiele_Liga1", "2\r\n\"kaputt\"\r\n\"gut\"\r\n");
    schreibeUnten("Liga/Spiele/SP106_kaputt", "777700067\r\n\"Tor\",12\r\n");
    RecordWriter gut;
    gut.number(0);
    for (int k = 1; k <= 11; ++k) gut.text(QStringLiteral("Spieler %1").arg(k));
    gut.line({Item::text(QStringLiteral("4-4-2")), Item::text(QStringLiteral("Gegner"))});  // tactic, opponent
    schreibeUnten("Liga/Spiele/SP106_gut", gut);

    const Spielerbilanz b = spielerbilanz_berechnen({"Liga1"});
    EXPECT_EQ(b.dateifehler,
              QStringList{"Die Datei Liga/Spiele/SP106_kaputt ist beschädigt. Die Anzahl 777700067 ist größer, "
                          "als die Datei Einträge hat."});
    ASSERT_EQ(b.zeilen.size(), 11u);
    EXPECT_EQ(b.zeilen[0].spiele, 1);
}

// The loaders report such a league file and read no match days for it.
TEST_F(AnzahlenTest, LaderMeldenDieLigadateiMitZuVielenMannschaften) {
    schreibeUnten("Liga/Liga5", "\"Liga5\",\"2023/2024\",2000000001\r\n");
    LigaKopf kopf;
    LadeErgebnis e;
    EXPECT_FALSE(ligadatei_lesen("Liga5", kopf, e));
    EXPECT_EQ(e.dateifehler, QStringList{"Die Datei „Liga/Liga5“ ist beschädigt oder nicht lesbar; sie wurde "
                                         "nur bis zur fehlerhaften Stelle gelesen."});
}

// A league file the reader refuses before its first item (a foreign encoding, as the fuzz
// input "+/v+" of UTF-7) is reported by the loaders with its reason; nothing is thrown past
// them, for they report and go on.
TEST_F(AnzahlenTest, LaderMeldenEineLigadateiInFremderKodierung) {
    const struct {
        const char* name;
        QByteArray inhalt;
        const char* kodierung;
    } faelle[] = {
        {"utf7", QByteArray("+/v+ault\",\"1998/1999\",0\r\n"), "UTF-7"},
        {"utf16", QByteArray("\xFF\xFE\x31\x00\x0D\x00\x0A\x00", 8), "UTF-16"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibeUnten("Liga/Liga5", f.inhalt);
        dateiinhalte_vergessen();
        LigaKopf kopf;
        LadeErgebnis e;
        bool gelesen = true;
        EXPECT_NO_THROW(gelesen = ligadatei_lesen("Liga5", kopf, e));
        EXPECT_FALSE(gelesen);
        ASSERT_EQ(e.dateifehler.size(), 1);
        EXPECT_TRUE(e.dateifehler.front().contains(QString::fromUtf8(f.kodierung))) << e.dateifehler.front().toStdString();
        EXPECT_TRUE(e.dateifehler.front().contains(QStringLiteral("Liga5"))) << e.dateifehler.front().toStdString();
    }
}

// A negative count in a list the loaders read is a damaged file, not an empty list.
TEST_F(AnzahlenTest, LaderMeldenNegativeAnzahlen) {
    Datenbestand& ds = datenbestand();
    ds = Datenbestand{};
    ds.ligen_liste.ligen_anzahl = 1;
    ds.ligen_liste.ligen_name.slot(1) = Item::text("Liga1");
    schreibeUnten("Liga/Spiele/allespiele_Liga1", "-2\r\n\"s1\"\r\n");
    const LadeErgebnis e = spiele_laden();
    EXPECT_EQ(e.dateifehler, QStringList{"Die Datei „Liga/Spiele/allespiele_Liga1“ ist beschädigt oder nicht "
                                         "lesbar; sie wurde nur bis zur fehlerhaften Stelle gelesen."});
    EXPECT_EQ(ds.spiele_daten->liga[1].spiele_anzahl, 0);
    ds = Datenbestand{};
}

}  // namespace
}  // namespace pwk
