// Training assignments and weekly plan files: kinds kept through load and save, single
// units, a plan spread over planned days, removal.
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/laden/zustand.h"
#include "core/tests/planung_testhilfe.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Drives the assignment and weekly plan functions against real files and compares exact bytes as
// well as the data in memory. Assignments live in shared program state and reach the disk only
// through verplant_speichern, so the tests change state, save, then read the file back. The first
// fixture supplies planned days and a stored plan. The second builds on it with a list of plans
// and a filled editor plan, which trainingsplan_speichern writes out and trainingsplan_laden
// replaces.
Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }

const QString kVerplant = QStringLiteral("liga/trainingsplanung/trainingsplanung_verplant.txt");

class Zuordnungen : public test::PlanungsordnerTest {
protected:
    // Planned days: the first n days of October 2025.
    static void tage(int n) {
        // Sets the days in memory only, with no file behind them. Slots count from 1, and n must
        // stay within 31 because each day number becomes a date in October.
        TrainingstageListe& l = datenbestand().trainingstage_liste;
        l.trainingstage_anzahl = n;
        for (int i = 1; i <= n; ++i) l.trainingstage_datum.slot(i) = Item::date(T(2025, 10, i));
    }
    // A plan whose first `belegt` slots hold units E1, E2, ...
    static void plan(const QString& name, int belegt) {
        // Written straight to the plan's own file, so neither the editor's plan nor the list of
        // plans changes. 8 weeks of 7 units make 56 slots; those above `belegt` keep default
        // items.
        Wochenplan p;
        p.wochen = Item::text(QStringLiteral("8"));
        p.einheiten = Item::text(QStringLiteral("7"));
        p.farbe = Item::text(QStringLiteral("Blau"));
        for (int k = 1; k <= belegt; ++k) {
            // Slot 0 stays unused, since plan slots are numbered from 1.
            p.kategorie[static_cast<std::size_t>(k)] = Item::text(QStringLiteral("Kat"));
            p.einheit[static_cast<std::size_t>(k)] = Item::text(QStringLiteral("Kat_E%1").arg(k));
        }
        writeRecords(wochenplan_pfad(name), wochenplan_datei(p));
    }
    static const VerplantDaten& v() { return daten().verplant_daten; }
};

TEST_F(Zuordnungen, MixedFileLoadsAndSavesByteIdentical) {
    // The first record holds its two figures as quoted texts, the others as bare numbers. Both
    // kinds have to survive the round trip, so an item converted on loading would show up as
    // changed quotes.
    const QByteArray datei =
        "3\r\n#2025-10-01#,\"Kat_A\",\"\",\"1\",\"1\",\"-\"\r\n#2025-10-03#,\"Kat_B\",\"P\",1,2,\"Rot\"\r\n"
        "#2025-10-05#,\"Kat_C\",\"P\",2,2,\"Rot\"\r\n";
    schreibeUnten(kVerplant, datei);
    trainingsdaten_laden();
    ASSERT_EQ(v().verplant_anzahl, 3);
    verplant_speichern();
    EXPECT_EQ(liesUnten(kVerplant), datei);
}

TEST_F(Zuordnungen, SingleUnitOverwritesTheDaysRecord) {
    einheit_zuordnen(T(2025, 10, 1), QStringLiteral("Kat_A"));
    einheit_zuordnen(T(2025, 10, 2), QStringLiteral("Kat_B"));
    // The same day as the first call: the count stays at 2 and Kat_C takes over the first record's
    // place instead of being appended.
    einheit_zuordnen(T(2025, 10, 1), QStringLiteral("Kat_C"));
    EXPECT_EQ(v().verplant_anzahl, 2);
    verplant_speichern();
    EXPECT_EQ(liesUnten(kVerplant), QByteArray("2\r\n#2025-10-01#,\"Kat_C\",\"\",\"1\",\"1\",\"-\"\r\n"
                                               "#2025-10-02#,\"Kat_B\",\"\",\"1\",\"1\",\"-\"\r\n"));
    zuordnung_entfernen(T(2025, 10, 1));
    zuordnung_entfernen(T(2025, 10, 2));
    verplant_speichern();
    // With no assignments left the file still holds its count line, a zero.
    EXPECT_EQ(liesUnten(kVerplant), QByteArray("0\r\n"));
}

TEST_F(Zuordnungen, PlanSpreadFromPlannedDayFive) {
    tage(20);
    plan(QStringLiteral("Zwoelf"), 12);
    // Differs on purpose from the stored plan's Blau: the spread has to take its colour from the
    // plan's file and leave the editor's plan alone.
    wochenplan_daten().farbe = Item::text(QStringLiteral("Rot"));  // the editor's plan stays
    // The 5 is the position among the planned days, counted from 1. Unit 1 falls on 5 October and
    // unit 12 on 16 October, so 20 days are enough.
    const Verteilung erg = plan_verteilen(5, QStringLiteral("Zwoelf"));
    // An empty message means that all units were entered.
    EXPECT_EQ(erg.meldung(QStringLiteral("Zwoelf")), QString());
    ASSERT_EQ(v().verplant_anzahl, 12);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(v().verplant_datum[n], Item::date(T(2025, 10, 4 + n)));
        EXPECT_EQ(v().verplant_einheit[n], Item::text(QStringLiteral("Kat_E%1").arg(n)));
        // Despite its name this field holds the unit's running number within the plan, not a week:
        // unit 8 gives 8. verplant_nummer holds the total, 12 in every record.
        EXPECT_EQ(v().verplant_woche[n], Item::number(n));
        EXPECT_EQ(v().verplant_nummer[n], Item::number(12));
        EXPECT_EQ(v().verplant_farbe[n], Item::text(QStringLiteral("Blau")));
    }
    EXPECT_EQ(wochenplan_daten().farbe, Item::text(QStringLiteral("Rot")));
    verplant_speichern();
    EXPECT_TRUE(liesUnten(kVerplant).contains("#2025-10-16#,\"Kat_E12\",\"Zwoelf\",12,12,\"Blau\"\r\n"));
}

TEST_F(Zuordnungen, PlanSpreadReportsMissingDaysAndMissingPlans) {
    tage(3);
    plan(QStringLiteral("Fuenf"), 5);
    // Starting at day 2 of 3 leaves days 2 and 3, so two of the five units fit. They stay entered
    // although the rest found no day.
    const Verteilung erg = plan_verteilen(2, QStringLiteral("Fuenf"));
    EXPECT_EQ(erg.meldung(QStringLiteral("Fuenf")),
              QStringLiteral("Es sind nicht genügend Trainingstage geplant. 2 von 5 Einheiten wurden eingetragen."));
    EXPECT_EQ(v().verplant_anzahl, 2);
    const Verteilung fehlt = plan_verteilen(1, QStringLiteral("Weg"));
    EXPECT_EQ(fehlt.meldung(QStringLiteral("Weg")), QStringLiteral("Der Trainingsplan „Weg“ wurde nicht gefunden."));
    // A plan that is not found adds nothing and keeps the two earlier records.
    EXPECT_EQ(v().verplant_anzahl, 2);
}

TEST_F(Zuordnungen, WeeklyPlanFileKeepsNeverSetAndEmptiedSlotsApart) {
    Wochenplan p;
    p.wochen = Item::text(QStringLiteral("1"));
    p.einheiten = Item::text(QStringLiteral("2"));
    p.farbe = Item::text(QStringLiteral("Grün"));
    p.kategorie[1] = Item::text(QStringLiteral("Kat"));
    p.einheit[1] = Item::text(QStringLiteral("Kat_X"));
    // Slot 2 is emptied with empty texts, while slot 3 onwards is left unset. The file shows the
    // difference: two pairs of quotes for slot 2, a bare comma for slot 3.
    p.kategorie[2] = Item::text(QString());
    p.einheit[2] = Item::text(QString());
    writeRecords(wochenplan_pfad(QStringLiteral("W")), wochenplan_datei(p));
    const QByteArray bytes = liesUnten(QStringLiteral("liga/trainingsplanung/Trainingsplan_W.txt"));
    EXPECT_TRUE(bytes.startsWith("\"1\",\"2\",\"Grün\"\r\n\"Kat\",\"Kat_X\"\r\n\"\",\"\"\r\n,\r\n"));
    const auto gelesen = wochenplan_lesen(QStringLiteral("W"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(wochenplan_datei(*gelesen).bytes(), bytes);
    // Neither an emptied nor an unset slot counts as occupied, so only slot 1 is listed.
    EXPECT_EQ(gelesen->belegte_einheiten(), QStringList{QStringLiteral("Kat_X")});
}


class Wochenplaene : public Zuordnungen {
protected:
    static QByteArray liste() { return liesUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt")); }
    void SetUp() override {
        Zuordnungen::SetUp();
        schreibeUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt"), QByteArray("0\r\n"));
        // A reference to the shared editor plan, not a copy: trainingsplan_speichern takes weeks,
        // units and colour from here.
        Wochenplan& p = wochenplan_daten();
        p.wochen = Item::text(QStringLiteral("2"));
        p.einheiten = Item::text(QStringLiteral("3"));
        p.farbe = Item::text(QStringLiteral("Rot"));
    }
};

TEST_F(Wochenplaene, NamesAreRefusedWithTheirNotes) {
    // The order of the checks matters: "a /b" has both a space and a slash and must get the note
    // about spaces. A tab does not count as a space and falls to the general file name note.
    const struct {
        const char* name;
        const char* meldung;
    } faelle[] = {
        {"[Name des Trainingsplans]", "Keine Leerzeichen im Namen benutzen."},
        {"a /b", "Keine Leerzeichen im Namen benutzen."},
        {"a\\b", "Keine Schrägstriche im Namen benutzen."},
        {"a/b", "Keine Schrägstriche im Namen benutzen."},
        {"", "Bitte einen Namen für den Trainingsplan eingeben."},
        {"a\"b", "Dieser Name kann nicht als Dateiname verwendet werden."},
        {"a\tb", "Dieser Name kann nicht als Dateiname verwendet werden."},
    };
    for (const auto& f : faelle) {
        const PlanErgebnis e = trainingsplan_speichern(QString::fromUtf8(f.name));
        EXPECT_FALSE(e.erledigt) << f.name;
        EXPECT_EQ(e.meldung, QString::fromUtf8(f.meldung)) << f.name;
    }
    // A refused name must not leave an entry in the list.
    EXPECT_EQ(liste(), QByteArray("0\r\n"));
}

TEST_F(Wochenplaene, SaveDuplicateAndDelete) {
    EXPECT_EQ(trainingsplan_speichern(QStringLiteral("abc")).meldung, QStringLiteral("Der Trainingsplan wurde gespeichert."));
    EXPECT_EQ(liste(), QByteArray("1\r\n\"abc\",\"2\",\"3\"\r\n"));
    const QByteArray plan = liesUnten(QStringLiteral("liga/trainingsplanung/Trainingsplan_abc.txt"));
    EXPECT_TRUE(plan.startsWith("\"2\",\"3\",\"Rot\"\r\n,\r\n"));
    // All 56 slots are written although 2 weeks of 3 units use only 6. None is set, so each gives
    // one bare comma line.
    EXPECT_EQ(plan.count(",\r\n"), 56);
    // Differs from the stored name only in case and still counts as taken.
    const PlanErgebnis doppelt = trainingsplan_speichern(QStringLiteral("Abc"));
    EXPECT_FALSE(doppelt.erledigt);
    EXPECT_EQ(doppelt.meldung, QStringLiteral("Der Name wird bereits verwendet."));

    const PlanErgebnis keiner = trainingsplan_loeschen(QStringLiteral("xyz"));
    EXPECT_EQ(keiner.meldung, QStringLiteral("Kein Trainingsplan mit diesem Namen vorhanden."));
    EXPECT_FALSE(keiner.erledigt);
    const PlanErgebnis weg = trainingsplan_loeschen(QStringLiteral("abc"));
    EXPECT_EQ(weg.meldung, QStringLiteral("Der Trainingsplan wurde herausgenommen."));
    // Deleting the last plan leaves a blank count line, not a zero. The checks below show that it
    // reads as an empty list and that the next save counts from 1 again.
    EXPECT_EQ(liste(), QByteArray("\r\n"));
    EXPECT_TRUE(wochenplan_namen().isEmpty());
    EXPECT_TRUE(trainingsplan_speichern(QStringLiteral("neu")).erledigt);
    EXPECT_EQ(liste(), QByteArray("1\r\n\"neu\",\"2\",\"3\"\r\n"));
}

// A damaged list of weekly plans is reported as damaged, naming the file, with the program's
// own error (the windows show it); an empty count line is an empty list.
TEST_F(Wochenplaene, DamagedListNamesTheFile) {
    // In turn: a garbled count, a negative count, a count of 2 with only one record, and a count
    // far beyond the file's content.
    const char* const beschaedigt[] = {")6\",\"3\",\"Rot\"\r\n", "-1\r\n", "2\r\n\"a\",\"2\",\"3\"\r\n", "1.5e9\r\n"};
    for (const char* inhalt : beschaedigt) {
        schreibeUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt"), QByteArray(inhalt));
        try {
            (void)wochenplan_namen();
            ADD_FAILURE() << "read as whole: " << inhalt;
        } catch (const FileError& e) {
            EXPECT_TRUE(e.meldung().contains(QStringLiteral("training_plan.txt"))) << e.meldung().toStdString();
        } catch (const std::exception& e) {
            // Reached by a standard exception such as a failed allocation for the huge count,
            // which would not name the file.
            ADD_FAILURE() << "not the program's own error: " << e.what() << " for " << inhalt;
        }
    }
    schreibeUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt"), QByteArray("\r\n"));
    EXPECT_TRUE(wochenplan_namen().isEmpty());
}

TEST_F(Wochenplaene, LoadReplacesThePlanOnlyWhenTheFileIsWhole) {
    // Slot 5 lies within the 6 used slots and marks the saved plan, so that the load can be
    // recognised.
    wochenplan_daten().kategorie[5] = Item::text(QStringLiteral("Kat"));
    ASSERT_TRUE(trainingsplan_speichern(QStringLiteral("p")).erledigt);
    // Clears the editor's plan first; otherwise the checks below would pass on leftover values
    // without any load.
    wochenplan_zuruecksetzen();
    EXPECT_FALSE(trainingsplan_laden(QStringLiteral("fehlt")));
    EXPECT_TRUE(trainingsplan_laden(QStringLiteral("p")));
    EXPECT_TRUE(wochenplan_daten().belegt(5));
    EXPECT_EQ(wochenplan_daten().farbe, Item::text(QStringLiteral("Rot")));
}

}  // namespace
}  // namespace pwk
