// The training-day planner window: the drawn month, the presses, the weekday boxes, the
// month removal, OK after an activation of the main window, and the plan print hand-over.
#include "core/laden/loaders.h"
#include "core/training/tplan.h"
#include "core/training/trainingstage.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "training/plan_druck.h"
#include "training/training_days_planner.h"
#include "training/training_forms.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Runs the training-day planner in October 2025 on a store with one planned day, one school
// holiday and one public holiday. The tests read the drawn month back as texts, press days by
// coordinates and use the buttons, then compare the days in memory with the file
// trainingstage.txt. OK writes the days to that file, while closing leaves it as it was. The last
// test covers the file handed to the plan print.
Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }

class PlanerTest : public test::HauptfensterOrdnerTest {
protected:
    PlanerTest() : HauptfensterOrdnerTest(T(2025, 10, 14)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingsplanung")));
        // A count, then one date per line between # signs. It must be written before
        // trainingsdaten_laden(), which brings 6 October into the store.
        schreibeUnten(QStringLiteral("liga/trainingsplanung/trainingstage.txt"), QByteArray("1\r\n#2025-10-06#\r\n"));
        trainingsdaten_laden();
        FerienDaten& f = datenbestand().ferien_daten;
        f.ferien_anzahl = 2;
        f.ferien_land.slot(1) = Item::text(QStringLiteral("Bayern"));
        f.ferien_name.slot(1) = Item::text(QStringLiteral("Herbstferien"));
        f.ferien_von.slot(1) = Item::date(T(2025, 10, 27));
        f.ferien_bis.slot(1) = Item::date(T(2025, 10, 31));
        // The second record has only its state; name and dates stay unset. It gives the state box
        // its second entry.
        f.ferien_land.slot(2) = Item::text(QStringLiteral("Berlin"));
        f.bundesland = Item::text(QStringLiteral("Bayern"));
        f.feiertage_anzahl = 1;
        f.feiertag_name.slot(1) = Item::text(QStringLiteral("Tag der Deutschen Einheit"));
        f.feiertag_datum.slot(1) = Item::date(T(2025, 10, 3));
    }
    static int anzahl(const std::vector<QString>& texte, const QString& t) {
        return static_cast<int>(std::count(texte.begin(), texte.end(), t));
    }
};

TEST_F(PlanerTest, ShowsTheCurrentMonthWithHolidaysAndPlannedDays) {
    TrainingstagePlanungFenster& f = oeffnen<TrainingstagePlanungFenster>();
    EXPECT_EQ(f.monatBeschriftung->text(), QStringLiteral(" Oktober 2025"));
    EXPECT_EQ(f.bundeslandAuswahl->listCount(), 2);
    EXPECT_EQ(f.bundeslandAuswahl->text(), QStringLiteral("Bayern"));
    const std::vector<QString> t = f.tagelisteBild->texte();
    EXPECT_EQ(t.front(), QStringLiteral("Trainingsplanung: Trainingseinheiten eintragen"));
    EXPECT_EQ(anzahl(t, QStringLiteral("TE")), 31);  // one a day, planned or not
    // The single X belongs to 6 October, the day loaded from the file.
    EXPECT_EQ(anzahl(t, QStringLiteral("X")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Herbstferien - Start")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Herbstferien - Ende")), 1);
    // The holiday in its red box: whole, or on the small test screen cut at its end.
    const QString einheit = QStringLiteral("Tag der Deutschen Einheit");
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [&](const QString& s) {
                                // chopped(1) removes the ellipsis, and what is left must be the
                                // start of the name. The size check asks for at least four letters
                                // before the ellipsis, so a bare "…" does not count as the
                                // holiday.
                                return s == einheit || (s.endsWith(u"…") && s.size() > 4 && einheit.startsWith(s.chopped(1)));
                            }),
              1);
    // The Wednesdays are 1, 8, 15, 22 and 29 October.
    EXPECT_EQ(anzahl(t, QStringLiteral("Mi")), 5);
    EXPECT_EQ(anzahl(t, QStringLiteral("01.10.2025")), 1);

    f.monatVorKnopf->click();  // February has 28 rows
    f.monatVorKnopf->click();
    f.monatVorKnopf->click();
    f.monatVorKnopf->click();
    EXPECT_EQ(f.monatBeschriftung->text(), QStringLiteral(" Februar 2026"));
    EXPECT_EQ(anzahl(f.tagelisteBild->texte(), QStringLiteral("TE")), 28);
    f.schliessenKnopf->click();
    // The result is not needed: f must still refer to the same window after closing and opening,
    // and the month is kept with it.
    oeffnen<TrainingstagePlanungFenster>();  // the month shown last
    EXPECT_EQ(f.monatBeschriftung->text(), QStringLiteral(" Februar 2026"));
}

TEST_F(PlanerTest, WeekdayBoxesAndMonthRemoval) {
    TrainingstagePlanungFenster& f = oeffnen<TrainingstagePlanungFenster>();
    // Boxes count from 0 for Monday, so 2 is Wednesday and 6 is Sunday.
    f.wochentageHaken(2)->setValue(1);  // Mittwoch
    f.wochentageHaken(6)->setValue(1);  // Sonntag
    f.trainingstageEintragenKnopf->click();
    // The second click must not enter any day twice.
    f.trainingstageEintragenKnopf->click();
    // Wednesdays 1, 8, 15, 22, 29 and Sundays 5, 12, 19, 26 make nine. Days before today, 14
    // October, are entered too.
    EXPECT_EQ(trainingstage().size(), 10u);  // 6 October and nine Wednesdays and Sundays
    EXPECT_EQ(f.wochentageHaken(2)->value(), 1);
    // Removes every day of the month shown, including 6 October, which came from the file and not
    // from the boxes.
    f.trainingstageLoeschenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Trainingstage für diesen Monat entfernt")}));
    EXPECT_TRUE(trainingstage().empty());
}

TEST_F(PlanerTest, OkAfterAMainWindowActivationKeepsTheEdits) {
    TrainingstagePlanungFenster& f = oeffnen<TrainingstagePlanungFenster>();
    const double w = f.tagelisteBild->scaleWidth();
    const double h = f.tagelisteBild->scaleHeight();
    // The 31 rows of October share 0.9 of the height below a margin of 0.05. The middle of day d
    // is d - 0.5 rows down, so 2.5 hits the 3rd and 5.5 the 6th. A month with fewer days would
    // need its own row count.
    const double zeile = 0.9 * h / 31;
    f.tagGedrueckt(0.65 * w, 0.05 * h + 2.5 * zeile);  // TE of 3 October
    trainingsdaten_laden();  // the main window's activation reloads the store
    f.okKnopf->click();
    EXPECT_FALSE(f.isVisible());
    // The file held only 6 October when the store was reloaded, so the 3rd can come only from the
    // window's own edits. The days are written in date order.
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/trainingstage.txt")),
              QByteArray("2\r\n#2025-10-03#\r\n#2025-10-06#\r\n"));

    oeffnen<TrainingstagePlanungFenster>();
    f.tagGedrueckt(0.72 * w, 0.05 * h + 5.5 * zeile);  // X of 6 October
    f.schliessenKnopf->click();  // "schließen" discards
    // Reads the file again, so the comparison shows what was stored and not what the window last
    // held.
    trainingsdaten_laden();
    EXPECT_EQ(trainingstage(), (std::vector<Date>{T(2025, 10, 3), T(2025, 10, 6)}));
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

TEST_F(PlanerTest, PlanPrintWritesTheHandOverAndOpensOnlyARegisteredPage) {
    // One unit with no exercises: the hand-over is the count and five empty lines, so empty slots
    // are written out and not left out.
    tplan_daten().anzahl = 1;
    plan_druck_vorbereiten();
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/temp_tp_drucken.txt")),
              QByteArray("1\r\n\r\n\r\n\r\n\r\n\r\n"));
    // This test does not register the print pages, so the file is written but no page opens.
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("TrainingsplanDruckSeite")));
}

}  // namespace
}  // namespace pwk
