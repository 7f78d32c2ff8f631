// The planned training days: the saved file, the additions by weekday, the month removal,
// the press hit test and the loader leaving unsaved changes alone.
#include "core/dateien/paths.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/laden/zustand.h"
#include "core/tests/planung_testhilfe.h"
#include "core/training/trainingstage.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Exercises the list of planned training days under a fixed date, 14 October 2025, so that the
// month shown by the planner is predictable. The tests fill the shared list directly or through a
// file, then change it by weekday, by month or by a press at a position, and read it back with
// trainingstage(). Additions and removals act on memory; saving writes the sorted list, and the
// loader reads the file again once no unsaved change is pending. Dates are built with the short
// helper T.
Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }

class Trainingstage : public test::PlanungsordnerTest {
protected:
    void SetUp() override {
        PlanungsordnerTest::SetUp();
        // The clock is installed by address, so the fixture's member has to stay in place while
        // the code under test asks for the date.
        Clock::install(&uhr_);
    }
    static void setzen(std::initializer_list<Date> tage) {
        TrainingstageListe& l = datenbestand().trainingstage_liste;
        l.trainingstage_anzahl = 0;
        // Slots count from 1: the counter is raised before it is used. Dates keep the order given,
        // without sorting or a check for duplicates.
        for (Date d : tage) l.trainingstage_datum.slot(++l.trainingstage_anzahl) = Item::date(d);
    }
    static QByteArray datei() { return liesUnten(QStringLiteral("liga/trainingsplanung/trainingstage.txt")); }

    FixedClock uhr_{T(2025, 10, 14)};
};

TEST_F(Trainingstage, SaveSortsAscendingAndKeepsDuplicates) {
    setzen({T(2025, 10, 20), T(2025, 10, 2), T(2025, 10, 11), T(2025, 10, 11)});
    trainingstage_speichern();
    EXPECT_EQ(datei(), QByteArray("4\r\n#2025-10-02#\r\n#2025-10-11#\r\n#2025-10-11#\r\n#2025-10-20#\r\n"));
    // Saving also leaves the list in memory in ascending order, and 11 October stands in it twice
    // as before.
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 2), T(2025, 10, 11), T(2025, 10, 11), T(2025, 10, 20)}));

    setzen({});
    trainingstage_speichern();
    EXPECT_EQ(datei(), QByteArray("0\r\n"));
}

TEST_F(Trainingstage, AddByWeekdayAppendsOnlyMissingDays) {
    // A step of 0 gives the current month, and its first day stands for the month. The entries
    // below go into that month.
    EXPECT_EQ(planer_monat_schritt(0), T(2025, 10, 1));
    setzen({T(2025, 10, 29)});  // a Wednesday already planned stays first
    // The positions run from Monday to Sunday, so index 2 is Wednesday and index 6 is Sunday.
    std::array<int, 7> mi_so{0, 0, 1, 0, 0, 0, 1};
    trainingstage_eintragen(mi_so);
    // The second run finds the same days planned and must add nothing.
    trainingstage_eintragen(mi_so);
    const std::vector<Date> tage = trainingstage();
    // The Wednesdays are 1, 8, 15, 22 and 29, the Sundays 5, 12, 19 and 26. The 29th was there
    // before, so eight days are appended.
    ASSERT_EQ(tage.size(), 9u);  // five Wednesdays and four Sundays
    EXPECT_EQ(tage.front(), T(2025, 10, 29));
    EXPECT_EQ(tage[1], T(2025, 10, 1));
    EXPECT_EQ(tage.back(), T(2025, 10, 26));

    trainingstage_eintragen({0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(trainingstage().size(), 9u);
    trainingstage_eintragen({2, 2, 2, 2, 2, 2, 2});  // only a 1 selects a weekday
    EXPECT_EQ(trainingstage().size(), 9u);
}

TEST_F(Trainingstage, MonthRemovalKeepsOtherYearsAndAlwaysReports) {
    // Year and month must both match: October 2026 and the last day of September stay, while 31
    // October 2025 goes.
    setzen({T(2025, 10, 5), T(2026, 10, 5), T(2025, 9, 30), T(2025, 10, 31)});
    EXPECT_EQ(trainingstage_entfernen(), QStringLiteral("Trainingstage für diesen Monat entfernt"));
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2026, 10, 5), T(2025, 9, 30)}));
    // The second call finds no day of the month left and still returns the same message.
    EXPECT_EQ(trainingstage_entfernen(), kMeldungMonatEntfernt);
    EXPECT_EQ(trainingstage().size(), 2u);
}

TEST_F(Trainingstage, MonthStepsCrossTheYear) {
    // Assigning to the member changes the date behind the address already installed, so no second
    // install is needed.
    uhr_ = FixedClock(T(2025, 12, 20));
    EXPECT_EQ(planer_monat_schritt(1), T(2026, 1, 1));
    EXPECT_EQ(planer_monat_schritt(-1), T(2025, 12, 1));
    EXPECT_EQ(planer_monat_schritt(-1), T(2025, 11, 1));
    // A step of 7 is not taken: the month stays at November and is returned unchanged.
    EXPECT_EQ(planer_monat_schritt(7), T(2025, 11, 1));
    EXPECT_EQ(planer_monat(), T(2025, 11, 1));
}

TEST_F(Trainingstage, PressHitsCellsStrictlyInsideTheDayRows) {
    // With these sizes a row is 90 high, and the middle of row k lies at 155 + 90 k + 45, where k
    // is the day less one.
    const double w = 1000, h = 3100;  // row k spans 155 + 90 k to 155 + 90 (k + 1)
    struct Fall {
        double x, y;
        std::optional<TagTreffer> erwartet;
    };
    const Date sep = T(2025, 9, 1);  // 30 days
    const Fall faelle[] = {
        {650, 200, TagTreffer{T(2025, 9, 1), true}},
        {720, 200, TagTreffer{T(2025, 9, 1), false}},
        {650, 155 + 90 * 29 + 45, TagTreffer{T(2025, 9, 30), true}},
        {650, 155 + 90 * 30 + 45, std::nullopt},  // where a 31st row would stand
        {650, 245, std::nullopt},  // on the border between two rows
        {700, 200, std::nullopt},  // on the border between TE and X
        {500, 200, std::nullopt},  // the holiday cell
        {650, 100, std::nullopt},  // the title band
    };
    for (const Fall& f : faelle) {
        const auto t = trainingstag_treffer(sep, f.x, f.y, w, h);
        // Stops the test before a missing result could be read; expected misses then skip the
        // block below.
        ASSERT_EQ(t.has_value(), f.erwartet.has_value()) << f.x << ',' << f.y;
        if (t) {
            EXPECT_EQ(t->tag, f.erwartet->tag);
            EXPECT_EQ(t->hinzufuegen, f.erwartet->hinzufuegen);
        }
    }
}

TEST_F(Trainingstage, PressAddsOnceAndRemovesEveryCopy) {
    planer_monat_schritt(0);
    setzen({T(2025, 10, 2), T(2025, 10, 1), T(2025, 10, 2)});
    // The day is already planned, so the press adds no third copy of anything and the count stays
    // at 3.
    trainingstag_klick(650, 200, 1000, 3100);  // TE of 1 October, already planned
    EXPECT_EQ(trainingstage().size(), 3u);
    // The height 290 lies in the second row, 245 to 335. Both copies of 2 October go with one
    // press.
    trainingstag_klick(720, 155 + 90 + 45, 1000, 3100);  // X of 2 October
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 1)}));
    // The height 650 lies in the sixth row, so this removes 6 October, which is not planned, and
    // has no effect.
    trainingstag_klick(720, 155 + 90 * 5 + 45, 1000, 3100);  // X of a day not planned
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 1)}));
}

TEST_F(Trainingstage, LoaderKeepsUnsavedEditsUntilSavedOrDiscarded) {
    schreibeUnten(QStringLiteral("liga/trainingsplanung/trainingstage.txt"), QByteArray("1\r\n#2025-10-06#\r\n"));
    trainingsdaten_laden();
    ASSERT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 6)}));
    trainingstag_hinzufuegen(T(2025, 10, 3));
    trainingsdaten_laden();  // an activation of the main window
    // A reload here would bring back the one day of the file and lose the 3rd; the pending change
    // holds the loader off.
    EXPECT_EQ(trainingstage().size(), 2u);
    trainingstage_speichern();  // "OK"
    trainingsdaten_laden();
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 3), T(2025, 10, 6)}));

    trainingstag_entfernen(T(2025, 10, 3));
    // Discarding does not restore the list itself; the load that follows reads the two saved days
    // back.
    trainingstage_verwerfen();  // "schließen"
    trainingsdaten_laden();
    EXPECT_EQ(trainingstage().size(), 2u);
}

}  // namespace
}  // namespace pwk
