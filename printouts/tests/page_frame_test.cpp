// The shared page frame: the capsule band in its two backgrounds and its capsules, and the
// menu entries that open the table and season results printouts.
#include "printouts/page_frame.h"

#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "printouts/matchday_table_print.h"
#include "printouts/season_results_print.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QAction>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

class SeitenrahmenTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        bild_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }
    // Whether an arc about (x, y) is drawn in the colour.
    bool bogen(double x, double y, const QColor& farbe) const {
        for (const ZeichenBefehl& z : bild_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Kreis && nahe(z.p1.x(), x) && nahe(z.p1.y(), y) && z.farbe == farbe)
                return true;
        return false;
    }
    PictureBox bild_;
    const SeitenEinheiten e_{10200, 13680};
};

TEST_F(SeitenrahmenTest, KapselbandMitBeidenHintergruenden) {
    mannschaftsband_zeichnen(bild_, e_, QStringLiteral("Torjäger"));
    EXPECT_TRUE(kastenDa(bild_, QColor(170, 170, 170), 0, 0.1 * e_.h, 1.25 * e_.b, 0.15 * e_.h));
    EXPECT_TRUE(kastenDa(bild_, QColor(160, 160, 160), 0, 0.15 * e_.h, 1.25 * e_.b, 0.2 * e_.h));
    const double y0 = 0.115 * e_.h;
    EXPECT_TRUE(textAn(bild_, "Mannschaft", 0.11 * e_.b, y0 - 0.75 * 150));
    const auto titel = texte(bild_, "Torjäger");
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[0]->farbe, QColor(210, 210, 210));
    EXPECT_EQ(titel[1]->farbe, QColor(0, 0, 0));
    EXPECT_TRUE(nahe(titel[1]->p1.x(), 0.344 * e_.b) && nahe(titel[1]->p1.y(), y0 - 0.758 * 200));
    EXPECT_EQ(titel[1]->schriftGroesse, 13);
    EXPECT_TRUE(titel[1]->fett);
    // The small capsule's right end is shaded like its left end.
    EXPECT_TRUE(bogen(0.4 * e_.b, y0, QColor(198, 198, 198)));
    EXPECT_TRUE(bogen(0.1 * e_.b, y0, QColor(198, 198, 198)));
    EXPECT_FALSE(bogen(0.4 * e_.b, y0, QColor(215, 215, 215)));

    bild_.clear();
    mannschaftsband_zeichnen(bild_, e_, QStringLiteral("Noten (aktuelle)"), {.hintergrund = BandHintergrund::B});
    EXPECT_TRUE(kastenDa(bild_, QColor(180, 180, 180), 0, 0.1 * e_.h, 1.1 * e_.b, 0.19 * e_.h));
    EXPECT_TRUE(kaesten(bild_, QColor(170, 170, 170)).empty());
}

TEST_F(SeitenrahmenTest, MenueOeffnetDieDialoge) {
    ligaSchreiben(QStringLiteral("Kreisliga"), {"A", "B", "C", "D"}, 6);
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Kreisliga")}));
    auswahldateienSchreiben(QStringLiteral("Kreisliga"), "A");
    hauptfenster().menue(Hauptereignis::TabelleSpieltag_Click)->trigger();
    EXPECT_TRUE(Forms::isLoaded<Form43>() && Forms::of<Form43>().isVisible());
    hauptfenster().menue(Hauptereignis::spielplandrucken_Click)->trigger();
    EXPECT_TRUE(Forms::isLoaded<Form30>() && Forms::of<Form30>().isVisible());
}

}  // namespace
}  // namespace pwk
