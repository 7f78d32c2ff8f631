// Every key of the exercise renderer's dispatch names a window the program registers and a
// picture that window has: a renamed window or picture would otherwise leave the exercise
// undrawn without a word, on the screen and on paper.
#include "app/tests/programm_testhilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/picture_box.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class UebungZieleTest : public test::ProgrammTest {
protected:
    UebungZieleTest() : ProgrammTest(Date::fromYmd(2024, 10, 1), QStringLiteral("Kreisliga"), QStringLiteral("Team 01")) {}
};

TEST_F(UebungZieleTest, JederSchluesselFindetSeinBildImProgramm) {
    // Loading the e-book's window asks whether to print it: not now.
    meldungen_->standard = Antwort::Nein;
    const std::vector<QString> schluessel = uebung_ziel_schluessel();
    ASSERT_FALSE(schluessel.empty());
    for (const QString& s : schluessel) {
        SCOPED_TRACE(s.toStdString());
        const std::optional<UebungsZiel> ziel = uebung_ziel(s);
        ASSERT_TRUE(ziel.has_value());
        EXPECT_TRUE(Forms::isRegistered(ziel->fenster));
        EXPECT_NE(uebung_zielbild(s), nullptr);
    }
}

}  // namespace
}  // namespace pwk
