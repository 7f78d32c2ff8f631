// A press on a day's TE mark in the month calendar opens the real training-unit manager with
// the day in its date box. The calendar finds the manager and that box by their names, so
// only the whole program shows that the names still meet.
#include "app/tests/programm_testhilfe.h"
#include "calendar/centre_clicks.h"
#include "calendar/month_calendar.h"
#include "core/dateien/record_cache.h"
#include "core/laden/loaders.h"
#include "platform/picture_box.h"
#include "training/unit_manager.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class KalenderEinheitTest : public test::ProgrammTest {
protected:
    KalenderEinheitTest() : ProgrammTest(Date::fromYmd(2024, 3, 17), QStringLiteral("Liga1"), QStringLiteral("Heim")) {}

    void SetUp() override {
        ProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        test::schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        test::schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2024, 9, 1)));
        test::schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"),
                        RecordWriter().number(1).date(Date::fromYmd(2024, 9, 5)));
        RecordWriter v;
        v.number(1);
        v.line({Item::date(Date::fromYmd(2024, 9, 5)), test::T("Technik"), test::T("Herbst"), test::N(3), test::N(12),
                test::T("Rot")});
        test::schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), v);
        dateiinhalte_vergessen();
        (void)aktuelle_daten_laden();
    }
};

TEST_F(KalenderEinheitTest, TeMarkeSchreibtDenTagInDasDatumsfeldDerEinheitenverwaltung) {
    monatskalender_zeichnen();
    // September 2024 starts on a Sunday (cell 7): the 5th is cell 11, row 2, column 4.
    const PictureBox& b = *hauptfenster().hauptbild;
    const Monatsraster g(b.scaleWidth(), b.scaleHeight());
    hauptbild_klick(1, g.x2(4) - 0.01 * g.Wp, g.y1(2) + 0.01 * g.H);

    ASSERT_TRUE(Forms::isLoaded<EinheitenVerwaltungFenster>());
    EinheitenVerwaltungFenster& f = Forms::of<EinheitenVerwaltungFenster>();
    EXPECT_TRUE(f.isVisible());
    const auto* datum = f.findChild<TextBox*>(kEinheitenDatumFeld);
    ASSERT_NE(datum, nullptr) << "the unit manager has no box named " << kEinheitenDatumFeld.toStdString();
    EXPECT_EQ(datum->text(), QStringLiteral("05.09.2024"));
}

}  // namespace
}  // namespace pwk
