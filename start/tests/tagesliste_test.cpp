// The next-days helper's ten-day panel: its rows from today, the weekend band, and the marks
// of training attendance, league games and birthdays; it shows the right panel alone and
// records that layout.
#include "core/dateien/record_cache.h"
#include "core/training/beteiligung.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/start_forms.h"
#include "start/start_helpers.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::schreiben;
using test::T;

// Wednesday 20.11.2024; Saturday 23.11. is row 4.
class TageslisteTest : public test::PdfDruckTest {
protected:
    TageslisteTest() : PdfDruckTest(Date::fromYmd(2024, 11, 20), QStringLiteral("Liga1")) {}
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        test::auswahldateienSchreiben(QStringLiteral("Liga1"), QStringLiteral("Heim"));
        schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Liga1")}));
        test::ligadateiSchreiben(QStringLiteral("Liga1"), {"Heim", "Süd", "Nord", "West"});
        for (int t = 1; t <= 6; ++t) test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), t, {});
        test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 2, {{Date::fromYmd(2024, 11, 23), "Heim", "Nord", "10", "9"}});
        test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 3, {{Date::fromYmd(2024, 11, 27), "Süd", "Heim", "", ""}});
        // Thursday is a training day; a session on Thursday 21.11. naming 12 of its 25 slots,
        // 9 of them present or late; one on Friday 22.11., no training day, is not shown.
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"), RecordWriter().number(1).number(5));
        QStringList spieler;
        for (int i = 1; i <= 12; ++i) spieler << QStringLiteral("S%1").arg(i);
        Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 11, 21), spieler));
        for (int i = 0; i < 12; ++i)
            s.zeilen[static_cast<std::size_t>(i)].anwesenheit = T(QString::fromUtf8(i < 8 ? "teilgenommen" : i < 9 ? "zu spät" : "krank"));
        Beteiligungssitzung freitag = als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 11, 22), spieler));
        Beteiligungsdatei d;
        d.layout = BeteiligungsLayout::Alt;
        d.sitzungen = {s, freitag};
        beteiligung_schreiben(d, QStringLiteral("td"));
        dateiinhalte_vergessen();
        start_formulare_registrieren();
    }

    static bool hatText(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return true;
        return false;
    }
};

TEST_F(TageslisteTest, TenRowsFromTodayWithTheirMarks) {
    HauptFenster& f = hauptfenster();
    Forms::of<NaechsteTageHilfsFenster>().tagesliste_zeichnen();
    const PictureBox& b = *f.kalenderTafel;
    EXPECT_TRUE(hatText(b, QStringLiteral("Mittwoch, den 20.11.2024 (heute)")));
    EXPECT_TRUE(hatText(b, QStringLiteral("Freitag, den 29.11.2024")));
    EXPECT_FALSE(hatText(b, QStringLiteral("Samstag, den 30.11.2024")));
    EXPECT_TRUE(hatText(b, QStringLiteral(" 9 / 12 ")));
    EXPECT_EQ(std::count_if(b.anzeigeliste().begin(), b.anzeigeliste().end(),
                            [](const ZeichenBefehl& z) { return z.art == ZeichenBefehl::Art::Text && z.text.contains(u'/') &&
                                                                 z.text.startsWith(u' '); }),
              1);  // the Friday session is not shown
    EXPECT_TRUE(hatText(b, QStringLiteral("Nord (H) 10:9")));
    EXPECT_TRUE(hatText(b, QStringLiteral("Süd (A) ")));

    // The first row's heading box is blue, the win's square green, and the Saturday row
    // (row 4) has its red band under the grey one.
    const double h = b.hoehe(), rh = h / 10;
    bool blau = false, gruen = false, rot = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.y() == 0 && z.fuellFarbe == kBlau) blau = true;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(0, 255, 0)) gruen = true;
        if (z.art == ZeichenBefehl::Art::Linie && z.farbe.red() == 255 && z.farbe.green() < 20 && z.p1.y() > 3 * rh &&
            z.p1.y() < 4 * rh)
            rot = true;
    }
    EXPECT_TRUE(blau);
    EXPECT_TRUE(gruen);
    EXPECT_TRUE(rot);

    EXPECT_TRUE(f.kalenderTafel->isVisibleTo(&f));
    EXPECT_FALSE(f.spieltagstafel->isVisibleTo(&f));
    EXPECT_EQ(test::lesen(QStringLiteral("\\temp\\temp_kalendertag")), QByteArray("2\r\n"));
}

}  // namespace
}  // namespace pwk
