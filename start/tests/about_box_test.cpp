// The about box "Info" and the picture window.
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "start/about_box.h"
#include "start/start_forms.h"

#include <QAction>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace pwk {
namespace {

// Opens the windows through the main window's own menu and sends mouse buttons to the picture by
// emitting its signal. A plain Form stands in for InternetseiteFenster, so a test can see that it
// was opened without running a real window's load.
class InfoTest : public test::HauptfensterOrdnerTest {
protected:
    InfoTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 3, 17)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so this one has to stop by
        // itself.
        if (HasFatalFailure()) return;
        start_formulare_registrieren();
        Forms::registerForm(QStringLiteral("InternetseiteFenster"), [] { return new Form(QStringLiteral("InternetseiteFenster")); });
    }
    void TearDown() override {
        Forms::unloadAll();
        Forms::registerForm(QStringLiteral("InternetseiteFenster"), {});
        HauptfensterOrdnerTest::TearDown();
    }

    static InfoFenster& info() {
        hauptfenster().menue(Hauptereignis::Info)->trigger();
        return Forms::of<InfoFenster>();
    }
    static bool generatorOffen() {
        // isLoaded comes first because Forms::get would load the window itself and the question
        // would change the answer.
        return Forms::isLoaded(QStringLiteral("InternetseiteFenster")) && !Forms::get(QStringLiteral("InternetseiteFenster"))->isHidden();
    }
};

TEST_F(InfoTest, InfoZeigtEinFensterMitAutorUndKontakt) {
    InfoFenster& a = info();
    InfoFenster& b = info();
    // Opening the box twice gives the same object, so a reference to it stays good while it is
    // hidden and shown again.
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(a.isHidden());
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(a.versionBeschriftung->text(), QStringLiteral("PWK 2013"));
    EXPECT_EQ(a.programmnameBeschriftung->text(), QStringLiteral("Pitchwerk"));
    const Einstellungen e = einstellungen();
    // Author and mail address are compared with the settings in force, not with fixed texts.
    EXPECT_TRUE(a.hinweisBeschriftungen(0)->text().contains(e.autor()));
    EXPECT_EQ(a.hinweisBeschriftungen(2)->text(), QStringLiteral("Kontaktadresse: "));
    EXPECT_EQ(a.hinweisBeschriftungen(3)->text(), e.email());
    EXPECT_FALSE(a.startBild->picture().isNull());

    a.okKnopf->click();
    EXPECT_TRUE(a.isHidden());
}

TEST_F(InfoTest, MausknoepfeAufDemBild) {
    HauptFenster& f = hauptfenster();

    InfoFenster& box = info();
    emit box.startBild->mouseDown(4, 0, 100, 100);  // middle: nothing
    EXPECT_FALSE(box.isHidden());
    EXPECT_FALSE(f.bildschirmfotoTakt->laeuft());
    EXPECT_FALSE(generatorOffen());

    // The left button hides the box and starts the main window's screenshot timer, without opening
    // the other window.
    emit box.startBild->mouseDown(1, 0, 100, 100);
    EXPECT_TRUE(box.isHidden());
    EXPECT_TRUE(f.bildschirmfotoTakt->enabled());
    EXPECT_EQ(f.bildschirmfotoTakt->interval(), kBildschirmfotoIntervall);
    EXPECT_TRUE(f.bildschirmfotoTakt->laeuft());
    EXPECT_FALSE(generatorOffen());

    // The left button has hidden the box, so it is shown again before the right button is tried.
    info();
    emit box.startBild->mouseDown(2, 0, 100, 100);
    EXPECT_TRUE(box.isHidden());
    EXPECT_TRUE(generatorOffen());
}

TEST_F(InfoTest, BildfensterZeigtDenHintergrundUnterDemBand) {
    for (const bool mitBild : {true, false}) {
        SCOPED_TRACE(mitBild);
        // Removed in both rounds, so the second one really runs without a picture.
        QFile::remove(QStringLiteral("hintergrund.jpg"));
        if (mitBild) {
            QImage bild(40, 30, QImage::Format_RGB32);
            bild.fill(Qt::red);
            ASSERT_TRUE(bild.save(QStringLiteral("hintergrund.jpg"), "JPEG"));
        }
        BildFenster& f = oeffnen<BildFenster>();
        const QRectF lage = lageTwips(&f);
        constexpr double kRand = 8 * 15;  // the window frame the platform adds
        EXPECT_NEAR(lage.width(), 0.5 * bildschirmBreiteTwips(), kRand);
        // Both sides follow from the screen's width, the height too: a screen 28800 twips wide
        // gives 14400 by 8640, each within 120.
        EXPECT_NEAR(lage.height(), 0.3 * bildschirmBreiteTwips(), kRand);
        EXPECT_EQ(f.bild->isHidden(), !mitBild);
        EXPECT_EQ(f.bild->picture().isNull(), !mitBild);

        const PictureBox& p = *f.bandBild;
        const double pw = p.breite(), ph = p.hoehe();
        const auto& liste = p.anzeigeliste();
        // The band is one filled blue box and one unfilled black item, in this order.
        ASSERT_EQ(liste.size(), 2u);
        EXPECT_TRUE(liste[0].gefuellt);
        EXPECT_EQ(liste[0].fuellFarbe, kBlau);
        EXPECT_NEAR(liste[0].p1.x(), 0.05 * pw, 0.01);
        EXPECT_NEAR(liste[0].p1.y(), 0.02 * ph, 0.01);
        EXPECT_NEAR(liste[0].p2.x(), 0.9 * pw, 0.01);
        EXPECT_NEAR(liste[0].p2.y(), 0.09 * ph, 0.01);
        EXPECT_FALSE(liste[1].gefuellt);
        EXPECT_EQ(liste[1].farbe, kSchwarz);
        // Unloaded so that the next round loads the window anew and looks for the file again.
        Forms::unloadAll();
    }
}

}  // namespace
}  // namespace pwk
