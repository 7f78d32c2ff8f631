// The plan system's files: the plan file, names, load, colours and the print hand-over.
#include "core/laden/zustand.h"
#include "core/tests/planung_testhilfe.h"
#include "core/training/tplan.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Fills the shared plan behind tplan_daten(), runs the plan functions on it and compares the
// resulting files byte by byte, or the messages and counts they return. Saving and the print
// hand-over start from the plan in memory, loading starts from files the tests write by hand, and
// the statistics also look up exercise files by the names in the plan. A plan is a count of units
// and a row of slots numbered from 1, five to a unit, so unit 2 owns slots 6 to 10.
class PlanSystem : public test::PlanungsordnerTest {
protected:
    // The slot number indexes the array directly, so it must not be negative. The count of units
    // is left as it is and has to be set separately.
    static void setzen(int platz, const QString& name) {
        tplan_daten().uebungen[static_cast<std::size_t>(platz)] = Item::text(name);
    }
};

TEST_F(PlanSystem, PlanFileOfTheExample) {
    tplan_daten().anzahl = 2;
    setzen(1, QStringLiteral("Sprint_A"));
    // An emptied slot still holds a text and is written as a pair of quotes, while a slot never
    // set gives a bare line end.
    setzen(2, QString());  // set once and emptied again
    setzen(3, QStringLiteral("Technik_B"));
    setzen(10, QStringLiteral("Spiel_C"));  // exercise 5 of unit 2
    const TPlanErgebnis e = tplan_speichern(QStringLiteral("Mein Plan"));
    EXPECT_EQ(e.meldung, QStringLiteral("Plan wurde gespeichert."));
    // After the count come slots 1 to 3, then six bare line ends for slots 4 to 9, then slot 10.
    QByteArray erwartet = "2\r\n\"Sprint_A\"\r\n\"\"\r\n\"Technik_B\"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\"Spiel_C\"\r\n";
    // The remaining slots up to 500 are written too although the count is 2, which makes 501 lines
    // whatever the plan's length.
    for (int k = 11; k <= 500; ++k) erwartet += "\r\n";
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/TPlan_Mein Plan.txt")), erwartet);
    EXPECT_EQ(tplan_namen(), QStringList{QStringLiteral("Mein Plan")});
}

TEST_F(PlanSystem, NamesAndLoadFailuresLeaveThePlan) {
    tplan_daten().anzahl = 3;
    EXPECT_EQ(tplan_speichern(QStringLiteral("a\\b")).meldung, QStringLiteral("Keine Schrägstriche im Namen benutzen."));
    EXPECT_EQ(tplan_speichern(QString()).meldung, QStringLiteral("Kein Name eingegeben."));
    EXPECT_EQ(tplan_laden(QStringLiteral("fehlt")).meldung,
              QStringLiteral("Die Datei „fehlt“ fehlt oder ist beschädigt."));
    // The file announces four units but ends after its first slot. The load has to fail without
    // taking over the 4 or "X_1".
    schreibeUnten(QStringLiteral("liga/trainingsplanung/TPlan_kurz.txt"), QByteArray("4\r\n\"X_1\"\r\n"));
    EXPECT_FALSE(tplan_laden(QStringLiteral("kurz")).erledigt);
    EXPECT_EQ(tplan_daten().anzahl, 3);
    EXPECT_TRUE(tplan_daten().uebung(1).isEmpty());

    QByteArray gross = "250\r\n\"X_1\"\r\n";
    // Here all 500 slot lines are present, so the load succeeds and the count of 250 is cut to
    // 100, the number of units that 500 slots can hold.
    for (int k = 2; k <= 500; ++k) gross += "\r\n";
    schreibeUnten(QStringLiteral("liga/trainingsplanung/TPlan_gross.txt"), gross);
    schreibeUnten(QStringLiteral("liga/trainingsplanung/TP_x.txt"), QByteArray("0\r\n"));  // too short a name
    EXPECT_EQ(tplan_laden(QStringLiteral("gross")).meldung, QStringLiteral("Trainingplan wurde geladen."));
    EXPECT_EQ(tplan_daten().anzahl, 100);
    EXPECT_EQ(tplan_daten().uebung(1), QStringLiteral("X_1"));
    // Only plan files are listed: a note beginning with "TP" is none.
    schreibeUnten(QStringLiteral("liga/trainingsplanung/TPnotiz_Woche.txt"), QByteArray("0\r\n"));
    // The damaged plan "kurz" is listed as well, so a listed name does not promise that its file
    // can be loaded.
    EXPECT_EQ(tplan_namen(), (QStringList{QStringLiteral("gross"), QStringLiteral("kurz")}));
}

TEST_F(PlanSystem, CategoryColours) {
    EXPECT_EQ(kategorie_name(QStringLiteral("Spiel")).farbe, (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(kategorie_name(QStringLiteral("Spiel")).textfarbe, (std::array<int, 3>{0, 0, 0}));
    // The word is compared in exact case: "sprint" gets black with white text, not the blue of
    // "Sprint".
    EXPECT_EQ(kategorie_name(QStringLiteral("sprint")).farbe, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(kategorie_name(QStringLiteral("sprint")).textfarbe, (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(kategorie_name(QStringLiteral("Sprint")).farbe, (std::array<int, 3>{100, 100, 255}));
}

TEST_F(PlanSystem, HandOverWritesOnlyTheUnitsOfTheCount) {
    tplan_daten().anzahl = 5;
    for (int k = 1; k <= 25; ++k) setzen(k, QStringLiteral("E_%1").arg(k));
    // Lowering the count leaves slots 16 to 25 filled. The file must stop at slot 15 all the same:
    // one count line and 3 * 5 slots make 16 line ends.
    tplan_daten().anzahl = 3;
    plan_druck_datei_schreiben();
    const QByteArray b = liesUnten(QStringLiteral("liga/trainingsplanung/temp_tp_drucken.txt"));
    EXPECT_EQ(b.count("\r\n"), 16);
    EXPECT_TRUE(b.startsWith("3\r\n\"E_1\"\r\n"));
    EXPECT_TRUE(b.endsWith("\"E_15\"\r\n"));
}

TEST(PlanSystemAnteile, WholePerCentHalfAwayFromZero) {
    // 1 of 8 is 12.5 and 1 of 40 is 2.5; both go up, where rounding half to even would give 12 and
    // 2. A sum of zero gives an empty text instead of a division.
    const struct {
        int anzahl, summe;
        const char* text;
    } faelle[] = {{1, 8, "13 %"}, {1, 3, "33 %"}, {2, 3, "67 %"}, {1, 40, "3 %"}, {3, 3, "100 %"}, {0, 5, "0 %"},
                  {1, 0, ""}};
    for (const auto& f : faelle) EXPECT_EQ(anteil_text(f.anzahl, f.summe), QString::fromUtf8(f.text)) << f.text;
}

TEST_F(PlanSystem, StatisticsCountCategoriesValuesAndRatings) {
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/uebungen")));
    // The three ratings are consecutive numbers, so a sum that mixes up their order shows at once.
    const auto uebung = [](const QString& name, std::array<QString, 5> kat, int wert) {
        Uebung e;
        for (std::size_t j = 0; j < 5; ++j) e.kategorien[j] = Item::text(kat[j]);
        e.bewertungen = {Item::number(wert), Item::number(wert + 1), Item::number(wert + 2)};
        e.feldart = Item::text(QStringLiteral("ganz"));
        writeRecords(unten(QStringLiteral("liga/uebungen/") + name), uebungDatei(e));
    };
    const QString k = kOhneKategorie;
    // The empty category and the placeholder are not counted, but "kategorisierung" without
    // brackets is an ordinary value.
    uebung(QStringLiteral("Sprint_A"), {"Tempo", "", k, "kategorisierung", k}, 4);
    uebung(QStringLiteral("Spiel_B"), {"Tempo", k, k, k, k}, 9);
    uebung(QStringLiteral("Technik_C"), {"Ball", "Tempo", k, k, k}, 2);
    setzen(1, QStringLiteral("Sprint_A"));
    setzen(2, QStringLiteral("Spiel_B"));
    setzen(3, QStringLiteral("Sprint_A"));
    setzen(6, QStringLiteral("Spiel_B"));  // unit 2: a game only
    setzen(11, QStringLiteral("Technik_C"));
    setzen(12, QStringLiteral("Fehlt_D"));  // counted by its name only
    // Slot 51 is the first of unit 11. If it were counted, "Sprint" would reach 3.
    setzen(51, QStringLiteral("Sprint_A"));  // beyond the ten units
    const TPlanStatistik st = tplan_statistik(tplan_daten());
    // Equal counts end as the exchange passes leave them.
    EXPECT_EQ(st.kategorien, (Zaehlliste{{"Spiel", 2}, {"Sprint", 2}, {"Technik", 1}, {"Fehlt", 1}}));
    EXPECT_EQ(st.kategorien_summe, 6);
    // Values count once per use in the plan: "Tempo" comes twice from Sprint_A, twice from Spiel_B
    // and once from Technik_C.
    EXPECT_EQ(st.werte, (Zaehlliste{{"Tempo", 5}, {"kategorisierung", 2}, {"Ball", 1}}));
    EXPECT_EQ(st.werte_summe, 8);
    // Unit 1 holds Sprint_A twice and a game, which is left out of the ratings: 2 * 4, 2 * 5 and 2
    // * 6.
    EXPECT_EQ(st.einheiten[1].anzahl, 2);
    EXPECT_EQ(st.einheiten[1].summen, (std::array<int, 3>{8, 10, 12}));
    EXPECT_EQ(st.einheiten[2].anzahl, 0);
    // Technik_C is rated; Fehlt_D has no file and so adds no ratings.
    EXPECT_EQ(st.einheiten[3].anzahl, 1);
}

}  // namespace
}  // namespace pwk
