// Every heading-band target names a window the program registers and a picture that window
// has: a renamed window or picture would otherwise leave its bands undrawn without a word.
#include "app/tests/programm_testhilfe.h"
#include "mainwindow/heading_bands.h"
#include "platform/picture_box.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class TitelbalkenZieleTest : public test::ProgrammTest {
protected:
    TitelbalkenZieleTest() : ProgrammTest(Date::fromYmd(2024, 10, 1), QStringLiteral("Kreisliga"), QStringLiteral("Team 01")) {}
};

TEST_F(TitelbalkenZieleTest, JedesZielFindetSeinBildImProgramm) {
    const BalkenOrt orte[] = {BalkenOrt::Hauptbild, BalkenOrt::Spieltagstafel,
                              BalkenOrt::ErgebnisseEingeben, BalkenOrt::Mannschaftsstatistik,
                              BalkenOrt::KaderBearbeiten, BalkenOrt::Kreuztabelle,
                              BalkenOrt::AktuellerSpieltag, BalkenOrt::Passnummern};
    for (BalkenOrt ort : orte) {
        const BalkenOrtName name = titelbalken_ort(ort);
        SCOPED_TRACE(std::string(name.fenster) + "." + name.bild);
        EXPECT_TRUE(Forms::isRegistered(QString::fromLatin1(name.fenster)));
        EXPECT_NE(titelbalken_bild(ort), nullptr);
    }
    // The main window's two targets are its centre picture and its match-day panel.
    EXPECT_EQ(titelbalken_bild(BalkenOrt::Hauptbild), hauptfenster().hauptbild);
    EXPECT_EQ(titelbalken_bild(BalkenOrt::Spieltagstafel), hauptfenster().spieltagstafel);
}

}  // namespace
}  // namespace pwk
