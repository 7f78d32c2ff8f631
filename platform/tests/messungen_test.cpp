// The keeper of measurements made in fonts: a value is measured once per key, at most the
// given number are kept, and the program's fonts registered anew make it measure again, so
// that a picture never measures in a face it no longer draws with.
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/schriftstand.h"
#include "platform/tests/qt_app.h"

#include <gtest/gtest.h>

#include <memory>

namespace pwk {
namespace {

TEST(MessungenTest, MisstJedenSchluesselEinmalBisZurNeuenSchriftregistrierung) {
    Messungen<int, int> m(2);
    int gemessen = 0;
    const auto messen = [&](int wert) { return [&, wert] { ++gemessen; return wert; }; };
    EXPECT_EQ(m.wert(1, messen(10)), 10);
    EXPECT_EQ(m.wert(1, messen(99)), 10);  // kept
    EXPECT_EQ(gemessen, 1);
    EXPECT_EQ(m.wert(2, messen(20)), 20);
    EXPECT_EQ(m.wert(3, messen(30)), 30);  // past the bound: the kept ones are forgotten
    EXPECT_EQ(m.wert(1, messen(11)), 11);
    EXPECT_EQ(gemessen, 4);
    schriftenRegistrieren();
    EXPECT_EQ(m.wert(1, messen(12)), 12);
    EXPECT_EQ(gemessen, 5);
}

// A text measured in a picture before the program's fonts are registered is measured anew
// after it, in the face it is then drawn with.
TEST(MessungenTest, BildMisstNachDerSchriftregistrierungInDerNeuenSchrift) {
    auto b = std::make_unique<PictureBox>();
    b->setzeLage(0, 0, 6000, 3000);
    b->fontName = QStringLiteral("Tahoma");
    b->fontSize = 8;
    const QString text = QStringLiteral("Zweikampf Schnelligkeit");
    (void)b->textWidth(text);
    schriftenRegistrieren();
    const double erwartet =
        schriftMetrik(zeichenSchrift(QStringLiteral("Tahoma"), 8)).horizontalAdvance(text) * b->abbildung().proPixelX;
    EXPECT_DOUBLE_EQ(b->textWidth(text), erwartet);
}

}  // namespace
}  // namespace pwk
