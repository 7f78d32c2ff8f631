// The printed overview of the last sessions on a folder whose training file holds none yet:
// heading bands where the page with sessions has them, and the no-data band no larger
// than on every other page.
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/laden/loaders.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class TrainingsuebersichtTest : public test::SaisonProgrammTest {
protected:
    TrainingsuebersichtTest() : SaisonProgrammTest(test::kErsterStart) {}
};

TEST_F(TrainingsuebersichtTest, OhneSitzungKeinBlockUeberDerSeite) {
    aktuelle_daten_laden();
    dateien::druck_schluessel_schreiben(QStringLiteral("training"));
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    vorschau.seiteAnzeigen();
    const PictureBox& b = *vorschau.Seite;
    const double seite = b.hoehe();
    bool meldung = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("[Keine Daten vorhanden]")) meldung = true;
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        // Blue, grey or coloured: no filled box of the page takes more than a twentieth of
        // its height, and the heading bands stand in the page's top tenth.
        EXPECT_LE(std::abs(z.p2.y() - z.p1.y()), 0.05 * seite + 1) << z.p1.y();
        if (z.fuellFarbe == RGB(140, 140, 140) || z.fuellFarbe == RGB(160, 160, 160)) {
            EXPECT_LE(z.p2.y(), 0.1 * seite + 1);
        }
    }
    EXPECT_TRUE(meldung);
}

}  // namespace
}  // namespace pwk
