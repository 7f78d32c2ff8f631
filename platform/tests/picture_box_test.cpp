/*
 * Checks that a picture box turns drawing calls into three agreeing results: a display list of the
 * calls, a pixel raster read with image(), and a replay through another painter. Tests draw in
 * twips or in a custom scale on a fresh picture, with 15 twips to the pixel, and then compare list
 * entries, single pixels or whole images with expected ones. Colour, font, line style and current
 * position are state of the picture and carry over from call to call, so the order of settings and
 * calls matters. Further tests cover backgrounds, held drawing, writing bitmaps with forced
 * failures, controls inside a picture, mouse events and the ink of text.
 */
#include "platform/picture_box.h"

#include "core/dateien/record.h"
#include "core/tests/schreibfehler/faelle.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "platform/fonts.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace pwk {
namespace {

constexpr double kPi = std::numbers::pi;
const QColor kGruen(0, 160, 0);

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override { test::zeichenUmgebung(); }

    // A picture of the given outer size in twips, without border unless asked.
    std::unique_ptr<PictureBox> bild(double breite, double hoehe, bool rand = false) {
        auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("bild"));
        // The border takes one pixel on each side of the inner area: 3000 x 1500 twips give 200 x
        // 100 pixels without it and 198 x 98 with it. Pixel positions in the tests count from the
        // inner area.
        b->setBorder(rand);
        b->setzeLage(0, 0, breite, hoehe);
        return b;
    }
};

// The limit lets faint smoothing at an edge still pass as white: grey 241 is white, grey 240
// counts as drawn. This fits pictures on a white background only.
bool istWeiss(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }

// Something is drawn at or right next to (x, y).
bool getroffen(const QImage& img, int x, int y) {
    // Looks at the 3 x 3 pixels around the point, which allows for rounding of one pixel. Used the
    // other way round it is stricter: a point counts as free only when all nine pixels are white.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            // The bounds are checked first, because a point on the image's edge has neighbours
            // outside it and pixel() must not be asked for those.
            if (img.rect().contains(p) && !istWeiss(img.pixel(p))) return true;
        }
    }
    return false;
}

// The rightmost column inside the rows [oben, unten) with something drawn, or -1.
int rechterRand(const QImage& img, int oben, int unten) {
    for (int x = img.width() - 1; x >= 0; --x) {
        // The rows are limited to the image, so callers may pass a range that reaches past it. An
        // empty range finds nothing and gives -1.
        for (int y = std::max(0, oben); y < std::min(img.height(), unten); ++y) {
            if (!istWeiss(img.pixel(x, y))) return x;
        }
    }
    return -1;
}

// The counterpart of rechterRand, searching from the left: the first column with something drawn
// in the rows [oben, unten), or -1 for blank rows.
int linkerRand(const QImage& img, int oben, int unten) {
    for (int x = 0; x < img.width(); ++x) {
        for (int y = std::max(0, oben); y < std::min(img.height(), unten); ++y) {
            if (!istWeiss(img.pixel(x, y))) return x;
        }
    }
    return -1;
}

// The picture replayed into an image faktor times its size, at faktor times the screen's
// resolution, as a printer would take it.
QImage replayBild(const PictureBox& b, double faktor) {
    const QSize innen = b.innenPixel();
    QImage img(qRound(innen.width() * faktor), qRound(innen.height() * faktor),
               QImage::Format_RGB32);
    // 3780 dots per metre are 96 per inch. Size and resolution grow by the same factor, so with
    // faktor 3 the image has 11340 dots per metre and a text of a given point size covers three
    // times the pixels.
    img.setDotsPerMeterX(qRound(3780 * faktor));
    img.setDotsPerMeterY(qRound(3780 * faktor));
    // A new QImage holds undefined pixels, and the helpers above take anything not white for
    // drawing.
    img.fill(Qt::white);
    QPainter p(&img);
    b.replay(p, QRectF(0, 0, img.width(), img.height()));
    p.end();
    return img;
}

// --- Scale -----------------------------------------------------------------------------------

struct SkalaFall {
    const char* name;
    bool rand;
    double breite, hoehe;  // outer, twips
    // Without a value the picture keeps its default scale in twips.
    std::optional<std::array<double, 4>> skala;  // left, top, width, height
    QPointF punkt;  // in scale units
    QPointF pixel;  // expected pixel of the inner area
    double scaleWidth, scaleHeight;
};

TEST_F(PictureBoxTest, MapsScaleUnitsToPixelsOfTheInnerArea) {
    const SkalaFall faelle[] = {
        {"twips", false, 3000, 1500, std::nullopt, {150, 300}, {10, 20}, 3000, 1500},
        {"twips inside a border", true, 3000, 1500, std::nullopt, {150, 300}, {10, 20}, 2970, 1470},
        {"origin 500, 500", false, 3000, 1500, std::array<double, 4>{500, 500, 1000, 1000},
         {1000, 750}, {100, 25}, 1000, 1000},
        {"origin 500, 500 inside a border", true, 3000, 1500,
         std::array<double, 4>{500, 500, 1000, 1000}, {1500, 1500}, {198, 98}, 1000, 1000},
        {"y upwards", false, 150, 1500, std::array<double, 4>{0, 100, 10, -100}, {5, 0}, {5, 100},
         10, -100},
    };
    for (const SkalaFall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = bild(f.breite, f.hoehe, f.rand);
        if (f.skala) b->setScale((*f.skala)[0], (*f.skala)[1], (*f.skala)[2], (*f.skala)[3]);
        // The distance from the scale's origin is stretched to the inner area: (1000 - 500) * 200
        // / 1000 = 100 pixels. Inside a border 198 pixels remain, so 1500 lands on 198. A negative
        // height turns the axis: y = 0 gives (0 - 100) * 100 / -100 = 100, the bottom.
        const QPointF px = b->nachPixel(f.punkt.x(), f.punkt.y());
        EXPECT_NEAR(px.x(), f.pixel.x(), 1e-9);
        EXPECT_NEAR(px.y(), f.pixel.y(), 1e-9);
        // nachSkala must undo nachPixel in each of these scales, the one with the negative height
        // included.
        const QPointF zurueck = b->nachSkala(px);
        EXPECT_NEAR(zurueck.x(), f.punkt.x(), 1e-9);
        EXPECT_NEAR(zurueck.y(), f.punkt.y(), 1e-9);
        // The default scale measures the inner area, so a border takes 30 twips off: 3000 becomes
        // 2970. A custom scale reports the values it was given, -100 included.
        EXPECT_DOUBLE_EQ(b->scaleWidth(), f.scaleWidth);
        EXPECT_DOUBLE_EQ(b->scaleHeight(), f.scaleHeight);
        // The outer size stays in twips, whatever the scale or border.
        EXPECT_DOUBLE_EQ(b->breite(), f.breite);
        EXPECT_DOUBLE_EQ(b->hoehe(), f.hoehe);
    }
}

TEST_F(PictureBoxTest, ScaleTwipsRestoresTheDefaultAndAnEmptyScaleIsIgnored) {
    auto b = bild(3000, 1500);
    b->setScale(500, 500, 1000, 1000);
    b->setScale(0, 0, 0, 100);  // no width: ignored
    // The refused call changes nothing at all: the scale set before it stays in force. With a
    // width of 0 there would be no factor from scale units to pixels.
    EXPECT_DOUBLE_EQ(b->scaleLeft(), 500);
    EXPECT_DOUBLE_EQ(b->scaleWidth(), 1000);
    b->scaleTwips();
    EXPECT_DOUBLE_EQ(b->scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(b->scaleTop(), 0);
    EXPECT_DOUBLE_EQ(b->scaleWidth(), 3000);
    // Back in twips, 1500 / 15 = 100 and 750 / 15 = 50.
    EXPECT_EQ(b->nachPixel(1500, 750), QPointF(100, 50));
}

// --- Fonts and text metrics -------------------------------------------------------------------

TEST_F(PictureBoxTest, ProgramFontNamesResolveToInstalledFonts) {
    // Lookup by name ignores case, and some names lead to a face with another name: both spellings
    // of Courier New give Liberation Mono.
    const struct {
        const char* name;
        const char* familie;
    } faelle[] = {
        {"Tahoma", "Tahoma"},
        {"courier new", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"ARIAL", "Liberation Sans"},
        {"Small Fonts", "Small Fonts"},
        {"MS Sans Serif", "MS Sans Serif"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // QFontInfo tells which face was really matched, whereas QFont would just repeat the name
        // it was asked for.
        EXPECT_EQ(QFontInfo(zeichenSchrift(QString::fromUtf8(f.name), 8)).family(),
                  QString::fromUtf8(f.familie));
    }
}

TEST_F(PictureBoxTest, MissingFontFilesAreReportedNotFatal) {
    QTemporaryDir leer;
    // An empty folder supplies none of the three font files, so all of them must be listed as
    // missing while the call still returns normally.
    const SchriftRegistrierung r = schriftenRegistrieren(leer.path());
    EXPECT_TRUE(r.registriert.isEmpty());
    EXPECT_EQ(r.fehlend.size(), 3);
    // Registering again with the default folder finds all three, so the attempt with the empty
    // folder does not keep later tests from having their fonts. On failure the names of the
    // missing files are printed.
    const SchriftRegistrierung wein = schriftenRegistrieren();
    EXPECT_EQ(wein.registriert.size(), 3) << wein.fehlend.join(", ").toStdString();
}

TEST_F(PictureBoxTest, TextIsMeasuredAtNinetySixDotsPerInchInScaleUnits) {
    auto b = bild(6000, 3000);
    b->fontName = QStringLiteral("Tahoma");
    b->fontSize = 8;
    const double w = b->textWidth(QStringLiteral("W"));
    EXPECT_GT(w, 0);
    // No kerning: a text is as wide as its characters together.
    EXPECT_DOUBLE_EQ(b->textWidth(QStringLiteral("WAVE")),
                     b->textWidth(QStringLiteral("W")) + b->textWidth(QStringLiteral("A")) +
                         b->textWidth(QStringLiteral("V")) + b->textWidth(QStringLiteral("E")));
    // A line of an 8 point font is about 8 x 20 twips high (leading aside).
    EXPECT_GT(b->textHeight(), 8 * 20 * 0.9);
    // 8 points are 160 twips, so the line height must lie between 144 and 256 twips.
    EXPECT_LT(b->textHeight(), 8 * 20 * 1.6);
    // Twice the size, about twice the room.
    const double h8 = b->textHeight();
    b->fontSize = 16;
    // The height is asked for again after the change of size: metrics follow the font set at that
    // moment, not the one measured before.
    EXPECT_NEAR(b->textHeight() / h8, 2.0, 0.3);
    // In a custom scale the same text takes the same pixels.
    const double twips = b->textWidth(QStringLiteral("Tabelle"));
    b->setScale(500, 500, 1, 1);
    // The scale is now 1 unit wide over the same 6000 twips, so the width in units is the fraction
    // of the picture that the text covers.
    EXPECT_NEAR(b->textWidth(QStringLiteral("Tabelle")), twips / 6000, 1e-12);
    // Several lines: the widest line, and one line height each.
    b->scaleTwips();
    EXPECT_DOUBLE_EQ(b->textWidth(QStringLiteral("ab\nTabelle")), twips);
    // The single line measured without a text serves as the unit: two lines are exactly twice as
    // high, with no extra room between them.
    EXPECT_DOUBLE_EQ(b->textHeight(QStringLiteral("ab\nc")), 2 * b->textHeight());
}

// --- Print ---------------------------------------------------------------------------------------

TEST_F(PictureBoxTest, PrintContinuesOnTheLineAndBreaksToTheScaleLeft) {
    auto b = bild(6000, 3000);
    b->fontName = QStringLiteral("courier new");
    b->fontSize = 14;
    b->fontBold = true;
    b->foreColor = kRot;
    b->currentX = 300;
    b->currentY = 600;

    // Measured before printing, while the font is bold and 14 points, because both values depend
    // on the font set when they are asked for.
    const double wAb = b->textWidth(QStringLiteral("Ab"));
    const double zeile = b->textHeight();
    b->print(QStringLiteral("Ab"), false);
    // With false the position stays on the line, right behind the text, so the next print
    // continues there.
    EXPECT_DOUBLE_EQ(b->currentX, 300 + wAb);
    EXPECT_DOUBLE_EQ(b->currentY, 600);
    b->print(QStringLiteral("C"));
    // The line break returns to the scale's left edge, here 0, and not to the 300 where the line
    // began.
    EXPECT_DOUBLE_EQ(b->currentX, 0);
    EXPECT_DOUBLE_EQ(b->currentY, 600 + zeile);
    b->fontBold = false;
    b->print(QStringLiteral("D"));

    const auto& liste = b->anzeigeliste();
    ASSERT_EQ(liste.size(), 3u);
    const struct {
        QString text;
        QPointF oben;
        bool fett;
    } erwartet[] = {
        {QStringLiteral("Ab"), {300, 600}, true},
        {QStringLiteral("C"), {300 + wAb, 600}, true},
        {QStringLiteral("D"), {0, 600 + zeile}, false},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ZeichenBefehl& t = liste[i];
        EXPECT_EQ(t.art, ZeichenBefehl::Art::Text);
        EXPECT_EQ(t.text, erwartet[i].text);
        EXPECT_EQ(t.p1, erwartet[i].oben);
        // The picture's font is no longer bold here, though the first two entries were printed
        // bold. The widths still agree because the face has a fixed width, the same in bold; with
        // a proportional font this check would not hold.
        EXPECT_DOUBLE_EQ(t.p2.x(), erwartet[i].oben.x() + b->textWidth(t.text));
        // Font and colour persist from call to call.
        EXPECT_EQ(t.schrift, QStringLiteral("courier new"));
        EXPECT_DOUBLE_EQ(t.schriftGroesse, 14);
        EXPECT_EQ(t.fett, erwartet[i].fett);
        EXPECT_EQ(t.farbe, kRot);
    }
    EXPECT_EQ(b->texte(), (std::vector<QString>{QStringLiteral("Ab"), QStringLiteral("C"),
                                               QStringLiteral("D")}));
}

TEST_F(PictureBoxTest, PrintLineBreaksEmptyTextsAndCustomScale) {
    auto b = bild(3000, 3000);
    b->setScale(500, 500, 1000, 1000);
    b->currentX = 700;
    b->currentY = 600;
    const double zeile = b->textHeight();

    // \r\n counts as one break, not two. The text becomes two entries, and the second starts at
    // the scale's left, 500, instead of at 700 where the first began.
    b->print(QStringLiteral("a\r\nbc"), false);
    ASSERT_EQ(b->texte(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("bc")}));
    EXPECT_EQ(b->anzeigeliste()[1].p1, QPointF(500, 600 + zeile));
    EXPECT_DOUBLE_EQ(b->currentX, 500 + b->textWidth(QStringLiteral("bc")));

    // An empty text draws nothing, and the position still moves one line down.
    b->print(QString());
    EXPECT_EQ(b->anzeigeliste().size(), 2u);
    EXPECT_DOUBLE_EQ(b->currentX, 500);
    // Two lines below the start: one for the break inside "a\r\nbc", whose second line was left
    // open, and one for the empty print that closed it.
    EXPECT_DOUBLE_EQ(b->currentY, 600 + 2 * zeile);
}

// --- Display list ----------------------------------------------------------------------------

struct ListenFall {
    // One drawing call and the single entry it must leave behind. p1 and p2 are the corners or
    // ends in scale units; for a circle and a point both are the same spot.
    const char* name;
    std::function<void(PictureBox&)> zeichnen;
    ZeichenBefehl::Art art;
    QPointF p1, p2;
    QColor farbe;
    bool gefuellt;
    QColor fuellFarbe;  // checked when filled
    QPointF position;  // current position afterwards
    // Further checks for fields that matter to one kind of entry, such as radius or angles; left
    // empty, nothing more is checked.
    std::function<void(const ZeichenBefehl&)> mehr = {};
};

TEST_F(PictureBoxTest, EveryCallIsKeptInTheDisplayListAsDrawn) {
    // W and H are the picture's size in twips, T and B place a band in it: T = 1200, B = 240. The
    // heading band thus runs from (0, 1200) to (9000, 1440), and the entry has to keep 9000
    // although the picture ends at 6000.
    const double W = 6000, H = 3000, T = 0.4 * H, B = 0.08 * H;
    const ListenFall faelle[] = {
        {"line in the fore colour", [](PictureBox& b) { b.line(10, 20, 300, 400); },
         ZeichenBefehl::Art::Linie, {10, 20}, {300, 400}, Qt::black, false, {}, {300, 400}},
        {"dotted wide line in a colour",
         [](PictureBox& b) {
             b.drawWidth = 3;
             b.drawStyle = LinienStil::Punkt;
             b.line(0, 0, 100, 0, kBlau);
         },
         ZeichenBefehl::Art::Linie, {0, 0}, {100, 0}, kBlau, false, {}, {100, 0},
         [](const ZeichenBefehl& z) {
             EXPECT_EQ(z.linienBreite, 3);
             EXPECT_EQ(z.linienStil, LinienStil::Punkt);
         }},
        {"box filled by the fill style",
         [](PictureBox& b) {
             b.fillStyle = FuellStil::Ausgefuellt;
             b.fillColor = kGruen;
             b.box(100, 200, 50, 20, kRot);
         },
         ZeichenBefehl::Art::Rechteck, {100, 200}, {50, 20}, kRot, true, kGruen, {50, 20}},
        {"transparent box", [](PictureBox& b) { b.box(1, 2, 3, 4); }, ZeichenBefehl::Art::Rechteck,
         {1, 2}, {3, 4}, Qt::black, false, {}, {3, 4}},
        {"heading band: filled box beyond the right edge",
         [=](PictureBox& b) { b.filledBox(0, T, 1.5 * W, T + B, kWeiss); },
         ZeichenBefehl::Art::Rechteck, {0, T}, {1.5 * W, T + B}, kWeiss, true, kWeiss,
         {1.5 * W, T + B}},
        {"point", [](PictureBox& b) { b.pset(15, 30, kRot); }, ZeichenBefehl::Art::Punkt,
         {15, 30}, {15, 30}, kRot, false, {}, {15, 30}},
        {"whole circle", [](PictureBox& b) { b.circle(1500, 1000, 300); }, ZeichenBefehl::Art::Kreis,
         {1500, 1000}, {1500, 1000}, Qt::black, false, {}, {1500, 1000},
         [](const ZeichenBefehl& z) {
             EXPECT_DOUBLE_EQ(z.radius, 300);
             EXPECT_FALSE(z.bogen);
             EXPECT_DOUBLE_EQ(z.aspekt, 1.0);
         }},
        {"filled circle",
         [](PictureBox& b) {
             // fillStyle and fillColor apply to circles as to boxes: the outline takes the colour
             // passed in, the inside takes fillColor.
             b.fillStyle = FuellStil::Ausgefuellt;
             b.fillColor = kWeiss;
             b.circle(100, 100, 50, kRot);
         },
         ZeichenBefehl::Art::Kreis, {100, 100}, {100, 100}, kRot, true, kWeiss, {100, 100}},
        {"arc across angle zero",
         [](PictureBox& b) { b.circle(500, 400, 200, kBlau, 4.7, 1.5); },
         ZeichenBefehl::Art::Kreis, {500, 400}, {500, 400}, kBlau, false, {}, {500, 400},
         [](const ZeichenBefehl& z) {
             EXPECT_TRUE(z.bogen);
             EXPECT_DOUBLE_EQ(z.start, 4.7);
             EXPECT_DOUBLE_EQ(z.ende, 1.5);
         }},
        {"pie with negative angles",
         [](PictureBox& b) { b.circle(500, 400, 200, std::nullopt, -0.5, -2.0); },
         ZeichenBefehl::Art::Kreis, {500, 400}, {500, 400}, Qt::black, false, {}, {500, 400},
         [](const ZeichenBefehl& z) {
             EXPECT_TRUE(z.bogen);
             EXPECT_DOUBLE_EQ(z.start, -0.5);
             EXPECT_DOUBLE_EQ(z.ende, -2.0);
         }},
        {"angles 0 and 0 are a whole circle",
         [](PictureBox& b) { b.circle(500, 400, 200, std::nullopt, 0.0, 0.0); },
         ZeichenBefehl::Art::Kreis, {500, 400}, {500, 400}, Qt::black, false, {}, {500, 400},
         [](const ZeichenBefehl& z) { EXPECT_FALSE(z.bogen); }},
        {"flat ellipse arc",
         [](PictureBox& b) { b.circle(500, 400, 200, std::nullopt, 0.0, 3.18, 0.2); },
         ZeichenBefehl::Art::Kreis, {500, 400}, {500, 400}, Qt::black, false, {}, {500, 400},
         [](const ZeichenBefehl& z) { EXPECT_DOUBLE_EQ(z.aspekt, 0.2); }},
    };
    for (const ListenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new picture for each case, so that a line width or fill style set by one case does not
        // reach the next.
        auto b = bild(W, H);
        f.zeichnen(*b);
        ASSERT_EQ(b->anzeigeliste().size(), 1u);
        const ZeichenBefehl& z = b->anzeigeliste().front();
        EXPECT_EQ(z.art, f.art);
        EXPECT_EQ(z.p1, f.p1);
        EXPECT_EQ(z.p2, f.p2);
        EXPECT_EQ(z.farbe, f.farbe);
        EXPECT_EQ(z.gefuellt, f.gefuellt);
        // The fill colour means something only for a filled entry; the other cases leave it unset.
        if (f.gefuellt) {
            EXPECT_EQ(z.fuellFarbe, f.fuellFarbe);
        }
        // Each call moves the current position: lines and boxes leave it at their second corner,
        // circles at the centre.
        EXPECT_DOUBLE_EQ(b->currentX, f.position.x());
        EXPECT_DOUBLE_EQ(b->currentY, f.position.y());
        if (f.mehr) f.mehr(z);
    }
}

// --- Raster ---------------------------------------------------------------------------------------

// Taking the raster's memory beforehand leaves what it holds and what is drawn after it as
// they would be without.
TEST_F(PictureBoxTest, RasterBereitstellenLaesstDasBildWieEsIst) {
    auto b = bild(1500, 750);
    // The second picture gets the same calls without the reservation and serves as the yardstick.
    auto ohne = bild(1500, 750);
    for (PictureBox* p : {b.get(), ohne.get()}) p->filledBox(150, 0, 600, 300, kRot);
    b->rasterBereitstellen();
    EXPECT_EQ(b->image(), ohne->image());
    for (PictureBox* p : {b.get(), ohne.get()}) p->filledBox(300, 150, 1200, 600, kBlau);
    EXPECT_EQ(b->image(), ohne->image());
    // Equal images alone could both be empty, so one pixel is checked for its colour. The red box
    // covers columns 10 to 40 and rows 0 to 20, and the blue one starts at row 10, so (20, 5) must
    // still be red.
    EXPECT_EQ(b->image().pixel(20, 5), kRot.rgb());
}

TEST_F(PictureBoxTest, BoxesCoverBothCornerPixels) {
    auto b = bild(1500, 750);  // 100 x 50 pixels
    b->filledBox(150, 0, 150, 750, kRot);  // both x on pixel column 10
    b->filledBox(0, 300, 1500, 300.9, kBlau);  // a hairline far thinner than a pixel
    const QImage img = b->image();
    // Corner pixels belong to the box: 150 / 15 = 10 for both x gives one full column rather than
    // none. The hairline runs from 300 / 15 = 20 to 300.9 / 15 = 20.06, both in row 20, and fills
    // just that row.
    EXPECT_EQ(img.pixel(10, 5), kRot.rgb());
    EXPECT_TRUE(istWeiss(img.pixel(9, 5)));
    EXPECT_TRUE(istWeiss(img.pixel(11, 5)));
    EXPECT_EQ(img.pixel(50, 20), kBlau.rgb());
    EXPECT_TRUE(istWeiss(img.pixel(50, 19)));
    EXPECT_TRUE(istWeiss(img.pixel(50, 21)));
}

// Box outlines and straight lines of a solid one-pixel pen set exactly the pixels the
// paint engine's stroker sets (the reference below), inside the picture, on its edges and
// cut off by them, with and without a fill.
TEST_F(PictureBoxTest, OutlinesAndStraightLinesSetTheStrokersPixels) {
    enum class Art { Rahmen, Gefuellt, FuellstilAus, Linie };
    struct Fall {
        const char* name;
        Art art;
        // QRect built from two points includes both of them, so (10, 5) to (40, 30) is 31 pixels
        // wide and right() gives 40 again.
        QRect pixel;  // the corner pixels (lines: from top left to bottom right)
    };
    const Fall faelle[] = {
        {"box inside", Art::Rahmen, QRect(QPoint(10, 5), QPoint(40, 30))},
        {"box two pixels wide", Art::Rahmen, QRect(QPoint(10, 5), QPoint(11, 30))},
        {"box one pixel high", Art::Rahmen, QRect(QPoint(10, 5), QPoint(60, 5))},
        {"box on the edges", Art::Rahmen, QRect(QPoint(0, 0), QPoint(99, 49))},
        {"box over the left and top edges", Art::Rahmen, QRect(QPoint(-7, -4), QPoint(20, 30))},
        {"box over the right and bottom edges", Art::Rahmen, QRect(QPoint(80, 20), QPoint(130, 70))},
        {"filled in its own colour", Art::Gefuellt, QRect(QPoint(3, 3), QPoint(50, 20))},
        {"filled over the edge", Art::Gefuellt, QRect(QPoint(60, -5), QPoint(120, 20))},
        {"fill style and colour of the picture", Art::FuellstilAus, QRect(QPoint(20, 10), QPoint(70, 40))},
        {"horizontal line", Art::Linie, QRect(QPoint(5, 17), QPoint(90, 17))},
        {"vertical line", Art::Linie, QRect(QPoint(33, 0), QPoint(33, 49))},
        {"a line of one pixel", Art::Linie, QRect(QPoint(7, 7), QPoint(7, 7))},
        {"line over the edge", Art::Linie, QRect(QPoint(-20, 44), QPoint(150, 44))},
        {"slanted line", Art::Linie, QRect(QPoint(2, 3), QPoint(70, 41))},
    };
    const QColor rand(200, 30, 60);
    const QColor fuellung(20, 90, 220);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = bild(1500, 750);  // 100 x 50 pixels
        // Whole pixels times 15 twips land exactly on the pixel, so no rounding of the coordinates
        // enters the comparison.
        const double x1 = f.pixel.left() * 15.0, y1 = f.pixel.top() * 15.0;
        const double x2 = f.pixel.right() * 15.0, y2 = f.pixel.bottom() * 15.0;
        // The reference is drawn with a plain QPainter in pixel coordinates and does not go
        // through the picture box at all.
        QImage soll(100, 50, QImage::Format_RGB32);
        soll.fill(Qt::white);
        QPainter p(&soll);
        QPen stift(rand);
        stift.setWidth(1);
        // Square caps and mitred joins let ends and corners cover their last pixel; other caps or
        // joins could set different pixels in the reference.
        stift.setCapStyle(Qt::SquareCap);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        const QRect& r = f.pixel;
        switch (f.art) {
            case Art::Linie:
                b->line(x1, y1, x2, y2, rand);
                p.drawLine(QPointF(r.topLeft()), QPointF(r.bottomRight()));
                break;
            case Art::Gefuellt:
                b->filledBox(x1, y1, x2, y2, rand);
                p.fillRect(r, rand);
                break;
            // The reference is the fill first and the outline over it, which is why this case goes
            // on into the next one.
            case Art::FuellstilAus:
                b->fillStyle = FuellStil::Ausgefuellt;
                b->fillColor = fuellung;
                b->box(x1, y1, x2, y2, rand);
                p.fillRect(r, fuellung);
                [[fallthrough]];
            case Art::Rahmen:
                // Reached from the case above, the box has been drawn already. Drawing it here
                // again would add a second box to the picture while the reference has one.
                if (f.art == Art::Rahmen) b->box(x1, y1, x2, y2, rand);
                // drawRect with a one-pixel pen covers one pixel more than the size it is given,
                // so 31 pixels need a width of 30. A box one pixel wide or high would come down to
                // a size of 0 and is drawn as a line.
                if (r.width() == 1 || r.height() == 1)
                    p.drawLine(QPointF(r.topLeft()), QPointF(r.bottomRight()));
                else
                    p.drawRect(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1));
                break;
        }
        p.end();
        const QImage ist = b->image();
        // Differing pixels are counted, so that a mistake gives one failure with a number and not
        // up to 5000 of them.
        int abweichend = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) abweichend += ist.pixel(x, y) != soll.pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(abweichend, 0);
    }
}

TEST_F(PictureBoxTest, FilledPolygonIsOneEntryDrawnAndReplayed) {
    auto b = bild(1500, 750);  // 100 x 50 pixels
    // A parallelogram leaning to the left, as the pitch is drawn.
    b->filledPolygon({{450, 0}, {1350, 0}, {1050, 750}, {150, 750}}, kRot);
    b->filledPolygon({{0, 0}, {10, 10}}, kBlau);  // fewer than three corners: nothing
    // The call with two corners left no entry, and the four corners of the other form one entry
    // rather than four lines.
    ASSERT_EQ(b->anzeigeliste().size(), 1u);
    EXPECT_EQ(b->anzeigeliste().front().art, ZeichenBefehl::Art::Vieleck);
    EXPECT_EQ(b->anzeigeliste().front().punkte.size(), 4u);
    // In pixels the corners are (30, 0), (90, 0), (70, 50) and (10, 50). (50, 25) lies inside. (5,
    // 2) and (95, 47) lie beside the slanted edges, so they show whether the slant is kept.
    const QImage img = b->image();
    EXPECT_EQ(img.pixel(50, 25), kRot.rgb());
    EXPECT_TRUE(istWeiss(img.pixel(5, 2)));  // left of the top edge
    EXPECT_TRUE(istWeiss(img.pixel(95, 47)));  // right of the bottom edge

    QImage kopie(100, 50, QImage::Format_RGB32);
    kopie.fill(Qt::white);
    QPainter p(&kopie);
    b->replay(p, QRectF(0, 0, 100, 50));
    p.end();
    EXPECT_EQ(kopie.pixel(50, 25), kRot.rgb());
    EXPECT_TRUE(istWeiss(kopie.pixel(5, 2)));
}

TEST_F(PictureBoxTest, DrawingBeyondTheEdgeIsCutOffThere) {
    auto b = bild(1500, 750);  // 100 x 50 pixels
    const double W = b->breite();
    b->filledBox(0, 0, 1.5 * W, 375, kBlau);
    const QImage img = b->image();
    ASSERT_EQ(img.size(), QSize(100, 50));
    // The box reaches to 2250 twips, pixel 150, and fills the picture up to its last column, 99,
    // without making the image larger.
    EXPECT_EQ(img.pixel(99, 10), kBlau.rgb());
    EXPECT_TRUE(istWeiss(img.pixel(99, 40)));
    // The cut is made in the pixels alone; the entry keeps the full 2250 twips.
    EXPECT_DOUBLE_EQ(b->anzeigeliste().front().p2.x(), 1.5 * W);

    // The replay keeps to its target as well.
    QImage gross(300, 100, QImage::Format_RGB32);
    gross.fill(Qt::white);
    QPainter p(&gross);
    // The target is 100 x 50 within an image of 300 x 100, so there is room where an uncut box
    // would show: it would reach pixel 150, past the white pixel expected at 120.
    b->replay(p, QRectF(0, 0, 100, 50));
    p.end();
    EXPECT_EQ(gross.pixel(95, 10), kBlau.rgb());
    EXPECT_TRUE(istWeiss(gross.pixel(120, 10)));
    EXPECT_TRUE(istWeiss(gross.pixel(50, 70)));
}

TEST_F(PictureBoxTest, CirclesArcsPiesAndAspect) {
    struct Fall {
        const char* name;
        std::function<void(PictureBox&)> zeichnen;
        // Points that must show something. Angles run counter-clockwise in radians, so pi/2 is
        // above the centre at (100, 60), and the quarter arc passes (128, 72), since 40 * 0.707 is
        // about 28. An aspect of 0.5 keeps 40 pixels across and leaves 20 upwards; 2.0 does the
        // reverse.
        std::vector<QPoint> getroffen;
        // Points that must stay white, with their eight neighbours.
        std::vector<QPoint> frei;
    };
    // 200 x 200 pixels, centre (100, 100), radius 40 pixels = 600 twips.
    const Fall faelle[] = {
        {"whole circle", [](PictureBox& b) { b.circle(1500, 1500, 600); },
         {{140, 100}, {60, 100}, {100, 60}, {100, 140}}, {{100, 100}}},
        {"quarter arc from 0 to pi/2 (upwards on screen)",
         [](PictureBox& b) { b.circle(1500, 1500, 600, std::nullopt, 0.0, kPi / 2); },
         {{140, 100}, {100, 60}, {128, 72}}, {{60, 100}, {100, 140}, {100, 100}}},
        {"arc across angle zero runs counter-clockwise",
         [](PictureBox& b) { b.circle(1500, 1500, 600, std::nullopt, 1.5 * kPi, kPi / 2); },
         {{140, 100}, {100, 60}, {100, 140}}, {{60, 100}}},
        {"pie with negative angles draws both radii and fills",
         [](PictureBox& b) {
             b.fillStyle = FuellStil::Ausgefuellt;
             b.fillColor = kGruen;
             // Negative angles mean their absolute value plus a radius drawn to that end. From
             // pi/2 to pi this is the upper left quarter: (100, 80) and (80, 100) lie on the two
             // radii, (85, 85) inside.
             b.circle(1500, 1500, 600, std::nullopt, -kPi / 2, -kPi);
         },
         {{100, 80}, {80, 100}, {85, 85}}, {{140, 100}, {100, 140}, {115, 115}}},
        {"one negative angle: one radius, no fill",
         [](PictureBox& b) {
             b.fillStyle = FuellStil::Ausgefuellt;
             // Only the start is negative, so only the radius going up is drawn. The figure is not
             // closed and stays empty although the fill style is set.
             b.circle(1500, 1500, 600, std::nullopt, -kPi / 2, kPi);
         },
         {{100, 80}, {100, 60}}, {{80, 100}, {85, 85}}},
        {"flat ellipse: aspect below 1",
         [](PictureBox& b) { b.circle(1500, 1500, 600, std::nullopt, {}, {}, 0.5); },
         {{140, 100}, {100, 80}}, {{100, 60}}},
        {"tall ellipse: aspect above 1, the radius is vertical",
         [](PictureBox& b) { b.circle(1500, 1500, 600, std::nullopt, {}, {}, 2.0); },
         {{100, 60}, {120, 100}}, {{140, 100}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = bild(3000, 3000);
        f.zeichnen(*b);
        // The same points are checked in the raster and in the replay, so both ways of drawing
        // must agree on direction, radii and fill.
        for (const QImage& img : {b->image(), replayBild(*b, 1.0)}) {
            for (QPoint p : f.getroffen) EXPECT_TRUE(getroffen(img, p.x(), p.y())) << p.x() << "," << p.y();
            for (QPoint p : f.frei) EXPECT_FALSE(getroffen(img, p.x(), p.y())) << p.x() << "," << p.y();
        }
    }
    auto b = bild(3000, 3000);
    b->fillStyle = FuellStil::Ausgefuellt;
    b->fillColor = kGruen;
    b->circle(1500, 1500, 600, std::nullopt, -kPi / 2, -kPi);
    // getroffen tells only that something is there; this checks that the pie is really filled in
    // fillColor.
    EXPECT_EQ(b->image().pixel(85, 85), kGruen.rgb());
}

TEST_F(PictureBoxTest, LineWidthAndStyle) {
    struct Fall {
        const char* name;
        int breite;
        LinienStil stil;
        // A range, because a dash pattern does not divide the line evenly and the last pixel may
        // or may not be set.
        int minGezeichnet, maxGezeichnet;  // of the 101 pixels of row 50
        bool dick;  // rows 49 and 51 drawn too
    };
    const Fall faelle[] = {
        {"solid", 1, LinienStil::Durchgezogen, 100, 101, false},
        {"dashed", 1, LinienStil::Strich, 70, 85, false},
        {"dotted", 1, LinienStil::Punkt, 40, 60, false},
        {"dash-dot", 1, LinienStil::StrichPunkt, 50, 70, false},
        {"invisible", 1, LinienStil::Unsichtbar, 0, 0, false},
        {"wide lines are solid", 3, LinienStil::Punkt, 100, 101, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto b = bild(3000, 1500);
        b->drawWidth = f.breite;
        b->drawStyle = f.stil;
        // Runs from pixel 50 to 150 in row 50, both ends included, hence 101 pixels.
        b->line(50 * 15, 50 * 15, 150 * 15, 50 * 15);
        const QImage img = b->image();
        int gezeichnet = 0;
        for (int x = 50; x <= 150; ++x) gezeichnet += istWeiss(img.pixel(x, 50)) ? 0 : 1;
        EXPECT_GE(gezeichnet, f.minGezeichnet);
        EXPECT_LE(gezeichnet, f.maxGezeichnet);
        EXPECT_EQ(!istWeiss(img.pixel(100, 49)), f.dick);
        EXPECT_EQ(!istWeiss(img.pixel(100, 51)), f.dick);
    }
}

TEST_F(PictureBoxTest, RightAlignedTextLinesUpOnScreenAndInReplay) {
    auto b = bild(6000, 1800);  // 400 x 120 pixels
    const double rechts = 5400;  // pixel 360
    const QString texte[] = {QStringLiteral("1"), QStringLiteral("22"),
                             QStringLiteral("Tabellenführer 333:12")};
    for (const QString& t : texte) {
        // Right alignment relies on textWidth matching what print draws. An error in the width
        // would shift longer texts further, so texts of different lengths are used.
        b->currentX = rechts - b->textWidth(t);
        b->print(t);
    }
    const double faktor = 3.0;
    // The raster is read at screen size and the replay at three times that size; dividing the
    // replay's columns by faktor makes them comparable.
    const QImage raster = b->image();
    const QImage vektor = replayBild(*b, faktor);
    for (const ZeichenBefehl& z : b->anzeigeliste()) {
        SCOPED_TRACE(z.text.toStdString());
        // The rows of this line only: lines stand closer than their tallest glyphs.
        const int oben = static_cast<int>(std::ceil(z.p1.y() / 15)) + 1;
        const int unten = static_cast<int>(std::floor(z.p2.y() / 15));
        const int rRaster = rechterRand(raster, oben, unten);
        const double rVektor = rechterRand(vektor, int(oben * faktor), int(unten * faktor)) / faktor;
        const int lRaster = linkerRand(raster, oben, unten);
        const double lVektor = linkerRand(vektor, int(oben * faktor), int(unten * faktor)) / faktor;
        // The text's advance ends at pixel 360, while its last glyph may end a little before that,
        // hence the 3 pixels. Raster and replay are held closer to each other, to 1.5 pixels.
        EXPECT_NEAR(rRaster, 360, 3);
        EXPECT_NEAR(rVektor, rRaster, 1.5);
        EXPECT_NEAR(lVektor, lRaster, 1.5);
    }
}

TEST_F(PictureBoxTest, BitmapFontsKeepTheirRoomInReplay) {
    auto b = bild(6000, 1500);
    b->fontName = QStringLiteral("Small Fonts");
    b->fontSize = 6;
    b->fontBold = true;
    b->currentX = 300;
    b->currentY = 300;
    b->print(QStringLiteral("Passweg 12"));
    const ZeichenBefehl& z = b->anzeigeliste().front();
    // The text starts at 300 / 15 = row 20. Its lower edge comes from the entry's p2, rounded up
    // by a row so that the last one is included.
    const int oben = 20, unten = static_cast<int>(z.p2.y() / 15) + 1;
    const QImage raster = b->image();
    const QImage vektor = replayBild(*b, 4.0);
    // Replayed at four times the size, both edges must come back to where the raster has them; the
    // room a text takes may not depend on the resolution it is drawn at.
    EXPECT_NEAR(linkerRand(vektor, oben * 4, unten * 4) / 4.0, linkerRand(raster, oben, unten), 1.5);
    EXPECT_NEAR(rechterRand(vektor, oben * 4, unten * 4) / 4.0, rechterRand(raster, oben, unten),
                2.0);
}

// --- Clearing, background, bitmap files -----------------------------------------------------

TEST_F(PictureBoxTest, ClearKeepsTheBackgroundAndResetsThePosition) {
    auto b = bild(3000, 1500);
    // The scale starts at 500, so the position after clearing can be told apart from a plain reset
    // to 0.
    b->setScale(500, 500, 1000, 1000);
    QImage rot(10, 10, QImage::Format_RGB32);
    rot.fill(kRot);
    b->setPicture(rot);
    b->filledBox(500, 500, 1500, 1500, kBlau);
    b->print(QStringLiteral("weg"));
    // Set away from the origin, otherwise the check after clear() could pass without a reset.
    b->currentX = 900;
    b->currentY = 900;

    b->clear();
    EXPECT_TRUE(b->anzeigeliste().empty());
    EXPECT_TRUE(b->texte().empty());
    EXPECT_DOUBLE_EQ(b->currentX, 500);
    EXPECT_DOUBLE_EQ(b->currentY, 500);
    const QImage img = b->image();
    // The small red picture covers pixels 0 to 9 and survives the clear. (100, 50) lies outside
    // it, under the former blue box, and must be white again.
    EXPECT_EQ(img.pixel(5, 5), kRot.rgb());
    EXPECT_EQ(img.pixel(100, 50), kWeiss.rgb());
}

TEST_F(PictureBoxTest, BackgroundPictureAtOwnSizeOrStretched) {
    auto b = bild(1500, 750);
    QImage rot(10, 10, QImage::Format_RGB32);
    rot.fill(kRot);
    b->setPicture(rot);
    EXPECT_EQ(b->image().pixel(5, 5), kRot.rgb());
    // At its own size the picture stays in the top left corner, 10 x 10 pixels, and the rest keeps
    // the background colour.
    EXPECT_EQ(b->image().pixel(50, 25), kWeiss.rgb());
    b->setPictureStretch(true);
    EXPECT_EQ(b->image().pixel(50, 25), kRot.rgb());
    // The replay draws the background too, stretched in the same way as on screen.
    EXPECT_EQ(replayBild(*b, 1.0).pixel(50, 25), kRot.rgb());
}

// The background colour shows wherever the background picture leaves it uncovered or
// lets it through.
TEST_F(PictureBoxTest, BackColourShowsBesideAndThroughTheBackgroundPicture) {
    const QColor grau(210, 210, 210);
    struct Fall {
        const char* was;
        QSize groesse;
        bool strecken;
        QColor farbe;
        QPoint probe;
        QRgb erwartet;
    };
    const QColor halbRot(255, 0, 0, 128);
    // The expected mix of half red over grey is worked out by the painter itself, so that its
    // rounding is the same as in the picture.
    QImage mischung(1, 1, QImage::Format_RGB32);
    mischung.fill(grau);
    {
        // The inner block ends the painter before the pixel is read from the image it draws on.
        QPainter p(&mischung);
        p.fillRect(0, 0, 1, 1, halbRot);
    }
    const Fall faelle[] = {
        {"larger than the area", {120, 60}, false, kRot, {99, 49}, kRot.rgb()},
        {"smaller than the area", {40, 20}, false, kRot, {60, 30}, grau.rgb()},
        {"smaller, stretched", {40, 20}, true, kRot, {99, 49}, kRot.rgb()},
        {"larger, half transparent", {120, 60}, false, halbRot, {50, 25}, mischung.pixel(0, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto b = bild(1500, 750);
        b->setBackColor(grau);
        // Transparency needs a format with an alpha channel; RGB32 would drop it and turn the half
        // transparent red into a solid one.
        QImage bildchen(f.groesse, f.farbe.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        bildchen.fill(f.farbe);
        b->setPicture(bildchen);
        b->setPictureStretch(f.strecken);
        EXPECT_EQ(b->image().pixel(f.probe), f.erwartet);
    }
}

// The picture shows the whole drawing since the last clear and nothing of what the clear
// removed: the same as a picture whose drawing reaches its far corners (in the background
// colour, so they look the same) and so shows its whole raster. The widget paints the same.
TEST_F(PictureBoxTest, ShownPictureHoldsEveryPixelTheDrawingSet) {
    // Sets font and position itself, so it draws the same whatever ran before it. The large italic
    // face has glyphs that reach past the room measured for the text, which makes it a hard case
    // for any bookkeeping of drawn areas.
    const auto schraeg = [](PictureBox& b, double x, double y) {
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 26;
        b.fontItalic = true;
        b.currentX = x;
        b.currentY = y;
        b.print(QStringLiteral("Hoff jj"), false);
    };
    const std::pair<const char*, std::function<void(PictureBox&)>> faelle[] = {
        {"italic text with glyphs past its advance", [&](PictureBox& b) { schraeg(b, 300, 200); }},
        {"text at the edges", [&](PictureBox& b) { schraeg(b, -20, -40); schraeg(b, 2000, 900); }},
        {"wide lines and circles",
         [](PictureBox& b) {
             b.drawWidth = 9;
             b.line(300, 300, 1500, 700, kBlau);
             b.circle(2000, 600, 300, kRot);
             b.drawWidth = 1;
             b.drawStyle = LinienStil::Punkt;
             b.box(100, 100, 2800, 1400, kGruen);
         }},
        {"cleared, drawn smaller",
         [&](PictureBox& b) {
             // Covers the whole picture first, so that anything left over after the clear would
             // show around the small box drawn last.
             b.filledBox(0, 0, 3000, 1500, kBlau);
             schraeg(b, 100, 100);
             b.clear();
             b.filledBox(600, 600, 900, 750, kRot);
         }},
    };
    for (const auto& [was, zeichnen] : faelle) {
        SCOPED_TRACE(was);
        auto b = bild(3000, 1500);
        zeichnen(*b);
        auto ganz = bild(3000, 1500);
        zeichnen(*ganz);
        // The two points are pixels (0, 0) and (199, 99), since 2985 / 15 = 199 and 1485 / 15 =
        // 99. They come after the drawing and only in the second picture, where they stretch the
        // drawn area to the full size.
        ganz->pset(0, 0, b->backColor());
        ganz->pset(2985, 1485, b->backColor());
        const QImage gezeigt = b->image();
        EXPECT_EQ(gezeigt, ganz->image());
        // What the widget paints is brought to the same format first, so that the comparison is
        // about colours and not about how pixels are stored.
        EXPECT_EQ(b->grab().toImage().convertToFormat(gezeigt.format()), gezeigt);
    }
}

TEST_F(PictureBoxTest, NewBackColourErasesTheDrawing) {
    auto b = bild(1500, 750);
    b->filledBox(0, 0, 1500, 750, kBlau);
    b->setBackColor(QColor(210, 210, 210));
    // The drawing goes from the list as well as from the pixels, so a later replay does not bring
    // it back.
    EXPECT_TRUE(b->anzeigeliste().empty());
    EXPECT_EQ(b->image().pixel(50, 25), QColor(210, 210, 210).rgb());
}

TEST_F(PictureBoxTest, ResizingKeepsTheDrawing) {
    auto b = bild(1500, 750);
    b->filledBox(150, 150, 300, 300, kBlau);
    b->setzeLage(0, 0, 3000, 1500);
    EXPECT_EQ(b->anzeigeliste().size(), 1u);
    const QImage img = b->image();
    // The raster grows with the picture: 3000 x 1500 twips are 200 x 100 pixels.
    EXPECT_EQ(img.size(), QSize(200, 100));
    // The box keeps its place, pixels 10 to 20, and is not stretched along. The area gained, where
    // (150, 80) lies, shows the background colour.
    EXPECT_EQ(img.pixel(15, 15), kBlau.rgb());
    EXPECT_EQ(img.pixel(150, 80), kWeiss.rgb());
}

// While a hold lasts, drawing is kept out of the raster; the picture still shows, at every
// reading and when the hold ends, exactly what it shows drawn call by call: the drawing
// since the last clear, at the size the picture has by then.
TEST_F(PictureBoxTest, HeldRasterShowsWhatDrawingCallByCallShows) {
    const auto erste = [](PictureBox& b) {
        b.filledBox(150, 150, 600, 450, kBlau);
        b.circle(900, 300, 200, kRot);
    };
    const auto zweite = [](PictureBox& b) {
        b.box(100, 100, 1000, 500, kGruen);
        b.fontBold = true;
        b.currentX = 30;
        b.currentY = 400;
        b.print(QStringLiteral("Ölmühle Übersee"));
        b.line(0, 700, 1400, 700, kRot);
    };
    const auto dritte = [](PictureBox& b) { b.line(30, 30, 1200, 600, kGruen); };

    // The reference goes through the same steps without a hold. Its picture is taken twice, after
    // the second part and at the end, to match the two readings below.
    auto soll = bild(1500, 750);
    erste(*soll);
    soll->clear();
    zweite(*soll);
    const QImage sollMitte = soll->image();
    dritte(*soll);
    soll->setzeLage(0, 0, 1800, 900);
    const QImage sollEnde = soll->image();

    auto b = bild(1500, 750);
    auto weg = bild(1500, 750);
    erste(*b);
    {
        // One hold may cover several pictures, and a null entry in the list is accepted.
        const RasterAufschub aussen({b.get(), weg.get(), nullptr});
        {
            // Holds may be nested on the same picture. The end of this one leaves the outer hold
            // in force.
            const RasterAufschub innen({b.get()});
            b->clear();
            // Drawn between two clears, so none of it may appear later, although no pixel of it
            // was needed in between.
            erste(*b);
            b->clear();
            zweite(*b);
        }
        // Reading during a hold has to bring the raster up to date first; the hold may delay the
        // work but not change what is seen.
        EXPECT_EQ(b->image(), sollMitte);  // read while held
        dritte(*b);
        // The size changes while calls are still held back, so they must end up in a raster of the
        // new size.
        b->setzeLage(0, 0, 1800, 900);
        weg->filledBox(0, 0, 300, 300, kRot);
        // The picture is destroyed with a drawing pending and aussen still naming it. When aussen
        // ends just below, it must no longer reach for this picture.
        weg.reset();  // a picture gone before the hold ends
    }
    EXPECT_EQ(b->image(), sollEnde);
    EXPECT_EQ(b->anzeigeliste().size(), soll->anzeigeliste().size());
}

TEST_F(PictureBoxTest, SaveBitmapWritesABitmapWhateverTheName) {
    QTemporaryDir dir;
    auto b = bild(1500, 750, true);
    b->filledBox(0, 0, 750, 750, kGruen);
    // The name ends in .jpg on purpose: the format written must not follow from it. The brackets
    // belong to the file name and have to be taken literally.
    const QString pfad = dir.filePath(QStringLiteral("[bildname].jpg"));
    ASSERT_TRUE(b->saveBitmap(pfad));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // "BM" are the first two bytes of any BMP file.
    EXPECT_EQ(datei.read(2), QByteArray("BM"));
    datei.close();

    QImageReader leser(pfad);
    // Without this the reader would go by the .jpg ending first instead of by the bytes.
    leser.setDecideFormatFromContent(true);
    const QImage zurueck = leser.read();
    // The border is not saved: 100 x 50 pixels outside leave 98 x 48.
    EXPECT_EQ(zurueck.size(), QSize(98, 48));
    EXPECT_EQ(zurueck.pixel(10, 10), kGruen.rgb());

    // The bitmap under a .jpg name loads again as a background picture.
    auto c = bild(1500, 750);
    EXPECT_TRUE(c->loadPicture(pfad));
    EXPECT_EQ(c->image().pixel(10, 10), kGruen.rgb());
    // A file that is not there gives false and leaves the background loaded before in place,
    // unlike a failed save, which throws.
    EXPECT_FALSE(c->loadPicture(dir.filePath(QStringLiteral("fehlt.jpg"))));
    EXPECT_EQ(c->image().pixel(10, 10), kGruen.rgb());

    // A failed write is told with its cause, by the writer's words.
    try {
        b->saveBitmap(dir.filePath(QStringLiteral("kein/ordner/bild.jpg")));
        // Reached only if no exception came; without it the test would pass silently when the
        // error is swallowed.
        ADD_FAILURE() << "kein Fehler";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei %1 konnte nicht gespeichert werden. Der Ordner „%2“ ist nicht vorhanden.")
                                   .arg(dir.filePath(QStringLiteral("kein/ordner/bild.jpg")), dir.filePath(QStringLiteral("kein/ordner"))));
    }
}

// A picture that cannot be written names the cause; the earlier picture stays whole.
TEST(Schreibfehler, BildNenntDieUrsache) {
    QTemporaryDir dir;
    QImage bild(200, 100, QImage::Format_RGB32);
    bild.fill(Qt::green);
    const QString pfad = dir.filePath(QStringLiteral("bild.bmp"));
    // Written before any failure is set, so there is an intact earlier file that the failing
    // attempts could damage.
    ASSERT_TRUE(bild_speichern(bild, pfad, "BMP"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    const QByteArray vorher = alt.readAll();
    alt.close();
    // A different colour makes the new file differ from the old one, so that even a partly
    // replaced file would be noticed below.
    bild.fill(Qt::red);
    for (const test::Schreibfehlerfall& f : test::kSchreibfehlerfaelle) {
        SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler);
        // From here on, writing in this folder fails as the case says: after the given number of
        // bytes and with the given error. The path is passed in the encoding the system uses for
        // file names.
        pwk_schreibfehler_setzen(QFile::encodeName(dir.path()).constData(), f.nachBytes, f.fehler);
        try {
            bild_speichern(bild, pfad, "BMP");
            ADD_FAILURE() << "kein Fehler";
        } catch (const FileError& e) {
            EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei %1 konnte nicht gespeichert werden. ").arg(pfad) +
                                       test::ursache(f, dir.path()));
        }
        // Shows that a write was really refused; otherwise the exception could have come from
        // something else.
        EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
        // Switched off before going on, since the setting outlasts the call and would otherwise
        // reach into later work in this folder.
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), vorher);
        alt.close();
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("bild.bmp")});
    }
}

TEST_F(PictureBoxTest, EndlessDrawingWithoutClearingKeepsTheListSmall) {
    auto b = bild(1500, 750);  // 100 x 50 pixels
    b->filledBox(0, 0, 1500, 750, kBlau);
    // With the box, 100000 entries: the next call turns them into one picture.
    for (int i = 0; i < 99999; ++i) b->pset((i % 100) * 15, 300, kRot);
    // Taken at 100000 entries, just before the call that folds them together, to compare the
    // pixels before and after.
    const QImage vorher = b->image();
    b->pset(0, 600, kGruen);
    // One entry for the picture of all earlier calls and one for the new point. The limit is
    // checked when a call is added, not afterwards.
    ASSERT_EQ(b->anzeigeliste().size(), 2u);
    EXPECT_EQ(b->anzeigeliste().front().art, ZeichenBefehl::Art::Bild);
    const QImage nachher = b->image();
    // Only the upper 30 rows are compared, since the new point changes row 40. The red row, 300 /
    // 15 = 20, lies within them.
    EXPECT_EQ(nachher.copy(0, 0, 100, 30), vorher.copy(0, 0, 100, 30));
    EXPECT_EQ(nachher.pixel(0, 40), kGruen.rgb());
    // The replay shows the same.
    const QImage abgespielt = replayBild(*b, 1.0);
    EXPECT_EQ(abgespielt.pixel(50, 20), kRot.rgb());
    EXPECT_EQ(abgespielt.pixel(50, 10), kBlau.rgb());
    EXPECT_EQ(abgespielt.pixel(0, 40), kGruen.rgb());
}

// --- Snapshots and controls inside --------------------------------------------------------------

TEST_F(PictureBoxTest, SnapshotHoldsControlsAndContentExtent) {
    auto b = bild(3000, 1500);  // 200 x 100 pixels
    auto* etikett = new QLabel(QStringLiteral("Notizen"), b.get());
    etikett->setGeometry(20, 30, 80, 20);
    // A label paints its background only when asked to, and the test looks for that colour.
    etikett->setAutoFillBackground(true);
    QPalette pal = etikett->palette();
    pal.setColor(QPalette::Window, kBlau);
    etikett->setPalette(pal);
    auto* versteckt = new QLabel(QStringLiteral("unsichtbar"), b.get());
    // Hidden explicitly, so it must be missing from the snapshot. The picture itself is never
    // shown in this test, so the other two children must count without being visible on screen.
    versteckt->hide();
    auto* innen = new PictureBox(b.get(), QStringLiteral("innenBild"));
    innen->setBorder(false);
    // Placed at pixel (120, 10) with 50 x 50 pixels.
    innen->setzeLage(120 * 15, 10 * 15, 50 * 15, 50 * 15);
    innen->print(QStringLiteral("innen"));

    const Zeichnung z = b->zeichnung();
    ASSERT_EQ(z.kinder.size(), 2u);
    EXPECT_EQ(z.kinder[0].rahmen, QRect(20, 30, 80, 20));
    // A picture inside a picture is kept with its own drawing calls and not just as pixels, so its
    // text can still be read from the snapshot.
    ASSERT_TRUE(z.kinder[1].bild);
    EXPECT_EQ(z.kinder[1].bild->befehle.front().text, QStringLiteral("innen"));

    const QImage img = replayBild(*b, 1.0);
    EXPECT_EQ(img.pixel(25, 35), kBlau.rgb());
    // The inner text starts at column 120, row 10. Two spots near its beginning are tried, as a
    // single one could fall between two strokes.
    EXPECT_TRUE(getroffen(img, 122, 15) || getroffen(img, 125, 15));

    // Content extent: controls and drawing, cut at the inner area.
    b->filledBox(0, 0, 3000 * 1.5, 150, kRot);
    const QRectF inhalt = b->zeichnung().inhalt();
    // The box gives the left edge and, cut from 300 pixels to 200, the right one. The bottom comes
    // from the inner picture, 10 + 50 = 60, as the label ends at 50 and the box at 10.
    EXPECT_DOUBLE_EQ(inhalt.left(), 0);
    EXPECT_DOUBLE_EQ(inhalt.right(), 200);
    EXPECT_DOUBLE_EQ(inhalt.bottom(), 60);
    // A picture without drawing or controls has an empty extent, not one of its own size.
    EXPECT_TRUE(bild(300, 300)->zeichnung().inhalt().isEmpty());
}

// --- Mouse ------------------------------------------------------------------------------------------

TEST_F(PictureBoxTest, MouseEventsReportScaleUnits) {
    auto b = bild(3000, 1500, true);
    b->setScale(500, 500, 1000, 1000);
    // -1 is not a value the test expects, so a signal that never comes is noticed.
    int taste = -1;
    int umschalt = -1;
    QPointF wo;
    int klicks = 0;
    QObject::connect(b.get(), &PictureBox::mouseDown, [&](int t, int s, double x, double y) {
        taste = t;
        umschalt = s;
        wo = {x, y};
    });
    QObject::connect(b.get(), &PictureBox::click, [&] { ++klicks; });

    // Pixel (99, 49) of the inner area lies one pixel inside the border.
    const QPointF stelle(100, 50);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, b->mapToGlobal(stelle), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(b.get(), &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, stelle, b->mapToGlobal(stelle), Qt::RightButton,
                    Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.get(), &los);

    // The right button is reported as 2 and Shift alone as 1.
    EXPECT_EQ(taste, 2);
    EXPECT_EQ(umschalt, 1);
    // 198 pixels stand for 1000 units, so pixel 99 is the middle: 500 + 500 = 1000. Likewise 49 of
    // 98 pixels downwards.
    EXPECT_NEAR(wo.x(), 500 + 99 * 1000.0 / 198, 1e-9);
    EXPECT_NEAR(wo.y(), 500 + 49 * 1000.0 / 98, 1e-9);
    // Press and release together make one click, with the right button too.
    EXPECT_EQ(klicks, 1);
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// Dark pixels of an image (text in black on white): the ink, and the rows it reaches.
struct Tinte {
    // Each dark pixel adds 255 minus its grey value: black counts 255, a grey of 100 counts 155.
    // Smoothed edges thus add less than full strokes.
    long menge = 0;
    // The first row with ink from the top, or -1 when none was found.
    int obersteZeile = -1;
};
Tinte tinte(const QImage& bild, int bisZeile = -1) {
    Tinte t;
    // bisZeile is exclusive and limited to the image's height. A negative value reads all rows.
    const int zeilen = bisZeile < 0 ? bild.height() : std::min(bild.height(), bisZeile);
    for (int y = 0; y < zeilen; ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const int grau = qGray(bild.pixel(x, y));
            // Light greys of 200 and above are left out, so the faint fringe of smoothed text
            // neither adds ink nor moves the top row.
            if (grau >= 200) continue;
            t.menge += 255 - grau;
            if (t.obersteZeile < 0) t.obersteZeile = y;
        }
    }
    return t;
}

// Text drawn at the very top of a picture: the dots of "Ö" and the top of "Ü" lie inside
// the picture, for the faces and sizes the views use; bold has clearly more ink.
TEST_F(PictureBoxTest, TextAnDerOberkanteZeigtUmlautpunkteUndFettIstFett) {
    struct Fall {
        const char* schrift;
        double groesse;
    };
    const Fall faelle[] = {{"Tahoma", 8}, {"Tahoma", 8.25}, {"Tahoma", 12}, {"Small Fonts", 7}, {"Arial", 8.25}};
    for (const Fall& f : faelle) {
        for (const char* text : {"Ö", "Ü"}) {
            SCOPED_TRACE(std::string(f.schrift) + " " + std::to_string(f.groesse) + " " + text);
            auto b = bild(1500, 600);
            b->fontName = QString::fromUtf8(f.schrift);
            b->fontSize = f.groesse;
            // Printed at the starting position, so the line begins at the picture's upper edge
            // with no room to spare above it.
            b->print(QString::fromUtf8(text));
            const QImage gezeigt = b->image();
            // The letter without its marks, drawn lower: the marks are what lies above it.
            auto ohne = bild(1500, 600);
            ohne->fontName = b->fontName;
            ohne->fontSize = f.groesse;
            // In UTF-8 "Ö" is the bytes C3 96 and becomes O; the only other text in the list, "Ü",
            // becomes U.
            ohne->print(QString::fromUtf8(text[0] == '\xc3' && text[1] == '\x96' ? "O" : "U"));
            const int buchstabeOben = tinte(ohne->image()).obersteZeile;
            // The test must stop here if the plain letter left no ink: with -1 as limit, tinte
            // would read the whole picture next and find ink that is not the dots.
            ASSERT_GE(buchstabeOben, 0);
            const Tinte oben = tinte(gezeigt, buchstabeOben);
            // Something is drawn above the plain letter's top (the dots), and nothing was
            // cut at the picture's edge: the marks stand at least on row 0.
            EXPECT_GT(oben.menge, 0);
            EXPECT_GE(oben.obersteZeile, 0);
        }
    }
    for (double groesse : {8.0, 12.0}) {
        SCOPED_TRACE(groesse);
        long menge[2] = {0, 0};
        // The loop index serves as the bold flag and as the place in menge: 0 for regular, 1 for
        // bold.
        for (int fett = 0; fett < 2; ++fett) {
            auto b = bild(6000, 600);
            b->fontName = QStringLiteral("Tahoma");
            b->fontSize = groesse;
            b->fontBold = fett == 1;
            b->print(QStringLiteral("SpVgg Öhringen 12 Punkte"));
            menge[fett] = tinte(b->image()).menge;
        }
        // Bold has to add at least a quarter more ink for the same text and size, a difference
        // that shows the strokes are really heavier.
        EXPECT_GE(static_cast<double>(menge[1]), 1.25 * static_cast<double>(menge[0]));
    }
    // Bold asked of a one-size bitmap face is Tahoma bold.
    EXPECT_EQ(QFontInfo(zeichenSchrift(QStringLiteral("Small Fonts"), 7, true)).family(), QStringLiteral("Tahoma"));
}

}  // namespace
}  // namespace pwk
