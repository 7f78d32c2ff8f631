// The one rule for text in a cell: shrink to 6 pt, then two lines where the cell has room,
// then cut with "…"; the lines in the middle of the cell's height. A list row keeps one line.
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <utility>

namespace pwk {
namespace {

struct ZellenFall {
    const char* name;
    const char* text;
    double breite, hoehe;  // of the cell, twips
    int zeilen;  // lines drawn
    bool gekuerzt;  // the one line ends in "…"
    bool listenzeile = false;  // drawn as a row of a list
};

void PrintTo(const ZellenFall& f, std::ostream* os) { *os << f.name; }

class ZellentextTest : public ::testing::TestWithParam<ZellenFall> {
protected:
    void SetUp() override { test::zeichenUmgebung(); }
};

TEST_P(ZellentextTest, TextBleibtInSeinerZelle) {
    const ZellenFall& f = GetParam();
    auto b = std::make_unique<PictureBox>();
    b->setzeLage(0, 0, 6000, 3000);
    b->fontName = QStringLiteral("Tahoma");
    b->fontSize = 8;
    const double x = 300, y = 600;
    (f.listenzeile ? zeilentext_an : zellentext_an)(*b, x, y, x + f.breite, y + f.hoehe, QString::fromUtf8(f.text),
                                                      Qt::black, false);

    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(&z);
    ASSERT_EQ(static_cast<int>(t.size()), f.zeilen);
    EXPECT_EQ(t.front()->text.endsWith(QStringLiteral("…")), f.gekuerzt) << t.front()->text.toStdString();
    for (const ZeichenBefehl* z : t) {
        EXPECT_GE(z->schriftGroesse, 6.0);
        EXPECT_LE(z->p2.x(), x + f.breite + 0.5) << z->text.toStdString();
    }
    // The ink of the lines, from the first one's top to the last one's bottom, stands in the
    // middle of the cell.
    auto tinte = [](const ZeichenBefehl* z) {
        const QFont schrift = zeichenSchrift(z->schrift, z->schriftGroesse, z->fett);
        const QFontMetricsF m = schriftMetrik(schrift);
        const QRectF r = m.tightBoundingRect(z->text);
        const double grundlinie = z->p1.y() + (m.ascent() + oberlaengenUeberstand(schrift)) * kTwipsProPixel;
        return std::pair{grundlinie + r.top() * kTwipsProPixel, grundlinie + r.bottom() * kTwipsProPixel};
    };
    EXPECT_NEAR((tinte(t.front()).first + tinte(t.back()).second) / 2, y + f.hoehe / 2, 1.0);
    // The picture's font stays as it was.
    EXPECT_EQ(b->fontSize, 8);
    EXPECT_EQ(b->fontName, QStringLiteral("Tahoma"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZellentextTest,
    ::testing::Values(ZellenFall{"passt", "Jonas Schmidt", 3000, 400, 1, false},
                      ZellenFall{"kleiner", "Jonas Schmidt", 900, 400, 1, false},
                      ZellenFall{"zweiZeilen", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 600, 2, false},
                      ZellenFall{"gekuerzt", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 200, 1, true},
                      ZellenFall{"ohneBlankGekuerzt", "Bietigheim-Bissingen-Untermberg", 600, 600, 1, true},
                      ZellenFall{"zahlOhneBlanks", " 12 ", 160, 300, 1, false},
                      ZellenFall{"listenzeilePasst", "Jonas Schmidt", 3000, 600, 1, false, true},
                      ZellenFall{"listenzeileOhneZweiteZeile", "Maximilian-Alexander Schneider-Wöhrmann", 1500, 600, 1,
                                 true, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pwk
