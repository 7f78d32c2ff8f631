/*
 * Prints page pictures through DruckAuftrag and druckeBild into real PDF files, then reads those
 * files back to check their texts, word positions, page counts and scaling. Most tests draw on a
 * PictureBox in twips, print it, and compare word frames in points with the expected place on
 * paper. Target and output folder are static settings of DruckAuftrag, so the fixture sets them
 * before each test and resets them afterwards. A job runs from start() through drawing and
 * neuSeite() to ende(), or is dropped with abbrechen().
 */
#include "platform/printer.h"

#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace pwk {
namespace {

using test::finde;
using test::pdfWoerter;
using test::Wort;

// Twips to points, with the PDF page's margin of 6.35 mm (18 points).
constexpr double kRandPunkte = 18.0;
// A point is 20 twips, so 1440 twips give 18 + 72 = 90 points from the paper's edge.
double punkte(double twips) { return kRandPunkte + twips / 20.0; }

// Each test gets its own fixture object and with it an empty temporary folder, so file counts
// start at zero. The static settings outlive the object, which is why TearDown has to reset them.
class DruckAuftragTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but GoogleTest still calls TearDown.
    void SetUp() override {
        test::zeichenUmgebung();
        ASSERT_TRUE(ordner_.isValid());
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(ordner_.filePath(QStringLiteral("Ausdrucke")));
    }
    void TearDown() override {
        DruckAuftrag::setAusgabeOrdner(QString());
        DruckAuftrag::setZiel(DruckZiel::Automatisch);
    }

    // A page picture of 12240 x 27360 twips, as the print page windows have it.
    static std::unique_ptr<PictureBox> seite() {
        // The picture has no parent widget, so the unique_ptr is its only owner. It measures 8.5
        // by 19 inches, more than the printable area in both directions.
        auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("bild"));
        b->setzeLage(0, 0, 12240, 27360);
        return b;
    }

    // The list is also empty when the folder does not exist, because QDir then finds no entries.
    QStringList pdfDateien() const {
        return QDir(DruckAuftrag::ausgabeOrdner())
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Removes the folder with all printed files when the fixture is destroyed.
    QTemporaryDir ordner_;
};

TEST_F(DruckAuftragTest, APagePictureBecomesAPdfWithItsTexts) {
    auto b = seite();
    b->currentX = 1440;
    b->currentY = 1440;
    b->fontSize = 14;
    b->fontBold = true;
    b->print(QStringLiteral("Tabelle"));
    b->fontSize = 8;
    b->fontBold = false;
    b->print(QStringLiteral("Mannschaft Punkte"));

    QString pfad;
    QString fehler;
    ASSERT_TRUE(druckeBild(*b, &pfad, &fehler)) << fehler.toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(DruckAuftrag::ausgabeOrdner()).absoluteFilePath());
    // The trailing number is optional, so both a plain name and one with a suffix such as _2
    // match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Ausdruck_\\d{4}-\\d\\d-\\d\\d_\\d{6}(_\\d+)?\\.pdf$"))
                    .match(QFileInfo(pfad).fileName())
                    .hasMatch())
        << pfad.toStdString();
    EXPECT_EQ(test::pdfSeiten(pfad), 1);

    const QString text = test::pdfTextLesen(pfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Tabelle"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mannschaft Punkte"))) << text.toStdString();

    // Drawn at its own size from the page origin: 1440 twips are one inch. The glyphs
    // stand lower in their line by the tall letters' overshoot (pixels of 1/96 inch).
    const auto woerter = pdfWoerter(pfad);
    const auto tabelle = finde(woerter, QStringLiteral("Tabelle"));
    ASSERT_TRUE(tabelle);
    // The overshoot is in pixels of 1/96 inch while the PDF frames are in points, hence the factor
    // 0.75: 4 pixels would be 3 points.
    const double ueberstand = oberlaengenUeberstand(zeichenSchrift(QStringLiteral("Tahoma"), 14, true)) * 72.0 / 96.0;
    EXPECT_NEAR(tabelle->rahmen.left(), punkte(1440), 2.0);
    EXPECT_NEAR(tabelle->rahmen.top(), punkte(1440) + ueberstand, 4.0);
}

TEST_F(DruckAuftragTest, ColumnsSetWithTextWidthStayInLineOnPaper) {
    auto b = seite();
    const double rechts = 6000;
    // Narrow, wide and accented texts of different length: a font that ran wider on paper than
    // textWidth() measured would shift the right edges apart, most of all for the long texts.
    const QString zahlen[] = {QStringLiteral("7"), QStringLiteral("1234"),
                              QStringLiteral("Tabellenführer"), QStringLiteral("WWWWWWWWWWW")};
    b->currentY = 1000;
    for (const QString& z : zahlen) {
        // Right alignment by hand: each text starts its own width left of 6000 twips, so every
        // right edge must land at 18 + 300 = 318 points.
        b->currentX = rechts - b->textWidth(z);
        b->print(z);
    }
    b->currentX = rechts;
    b->currentY = 3000;
    // With false the position stays at the end of the text, so the next print continues on the
    // same line.
    b->print(QStringLiteral("Anfang"), false);
    b->print(QStringLiteral("Fortsetzung"));

    QString pfad;
    ASSERT_TRUE(druckeBild(*b, &pfad));
    const auto woerter = pdfWoerter(pfad);
    for (const QString& z : zahlen) {
        SCOPED_TRACE(z.toStdString());
        const auto w = finde(woerter, z);
        ASSERT_TRUE(w);
        EXPECT_NEAR(w->rahmen.right(), punkte(rechts), 1.0);
    }
    // The continued line joins without a gap: one word on paper.
    const auto zeile = finde(woerter, QStringLiteral("AnfangFortsetzung"));
    ASSERT_TRUE(zeile);
    EXPECT_NEAR(zeile->rahmen.left(), punkte(rechts), 1.0);
    EXPECT_NEAR(zeile->rahmen.right(),
                punkte(rechts + b->textWidth(QStringLiteral("AnfangFortsetzung"))), 1.0);
}

TEST_F(DruckAuftragTest, ControlsAndBitmapFontTextsArePrintedAsText) {
    auto b = seite();
    // The label is a child widget, not something drawn with print(). The picture owns it and
    // deletes it.
    auto* notiz = new QLabel(QStringLiteral("Notiz vom Trainer"), b.get());
    notiz->setGeometry(100, 100, 300, 20);
    b->fontName = QStringLiteral("Small Fonts");
    b->fontSize = 6;
    b->currentX = 1440;
    b->currentY = 4000;
    b->print(QStringLiteral("Passweg"));

    QString pfad;
    ASSERT_TRUE(druckeBild(*b, &pfad));
    const QString text = test::pdfTextLesen(pfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Notiz vom Trainer"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Passweg"))) << text.toStdString();
}

TEST_F(DruckAuftragTest, TwoJobsGiveTwoFilesAndNewPageGivesTwoPages) {
    auto b = seite();
    b->print(QStringLiteral("Erste"));
    QString eins;
    QString zwei;
    ASSERT_TRUE(druckeBild(*b, &eins));
    ASSERT_TRUE(druckeBild(*b, &zwei));
    // The jobs run back to back, so the names must differ even if the digits taken into them come
    // out equal.
    EXPECT_NE(eins, zwei);
    EXPECT_EQ(pdfDateien().size(), 2);

    // The third job adds a file of its own, so the count above has to be taken before it.
    DruckAuftrag auftrag;
    ASSERT_TRUE(auftrag.start());
    EXPECT_TRUE(auftrag.drawPicture(*b, 0, 0));
    EXPECT_TRUE(auftrag.neuSeite());
    // The same picture is reused for page two. Its first content is already on page one and must
    // stay there.
    b->clear();
    b->print(QStringLiteral("Zweite"));
    EXPECT_TRUE(auftrag.drawPicture(*b, 0, 0));
    ASSERT_TRUE(auftrag.ende()) << auftrag.fehler().toStdString();
    EXPECT_EQ(auftrag.seiten(), 2);
    EXPECT_EQ(test::pdfSeiten(auftrag.pdfPfad()), 2);
    const auto woerter = pdfWoerter(auftrag.pdfPfad());
    ASSERT_TRUE(finde(woerter, QStringLiteral("Erste")));
    ASSERT_TRUE(finde(woerter, QStringLiteral("Zweite")));
    EXPECT_EQ(finde(woerter, QStringLiteral("Erste"))->seite, 1);
    EXPECT_EQ(finde(woerter, QStringLiteral("Zweite"))->seite, 2);
}

// The page content is fixed at drawPicture(), not at ende(), so a caller may clear and refill the
// picture while the job is still running.
TEST_F(DruckAuftragTest, APageIsTheDrawingAsItWasWhenPainted) {
    auto b = seite();
    b->print(QStringLiteral("Vorher"));
    DruckAuftrag auftrag;
    ASSERT_TRUE(auftrag.start());
    ASSERT_TRUE(auftrag.drawPicture(*b, 0, 0));
    b->clear();
    b->print(QStringLiteral("Nachher"));
    ASSERT_TRUE(auftrag.ende());
    const QString text = test::pdfTextLesen(auftrag.pdfPfad());
    EXPECT_TRUE(text.contains(QStringLiteral("Vorher")));
    EXPECT_FALSE(text.contains(QStringLiteral("Nachher")));
}

// A page reaching beyond the paper shrinks in the direction it reaches beyond only: a long
// list of rows keeps the page's width, and its texts shrink with their rows, keeping their
// shape (as wide as high, in proportion), from their left edge.
TEST_F(DruckAuftragTest, APageReachingBeyondThePaperIsScaledDownToFit) {
    // The page size can be asked before start(). This job only serves for measuring and is never
    // begun.
    DruckAuftrag auftrag;
    const double breite = auftrag.seitenBreite();
    const double hoehe = auftrag.seitenHoehe();
    // A4 less 6.35 mm on every side.
    EXPECT_NEAR(breite, (210 - 12.7) / 25.4 * 1440, 1.0);
    EXPECT_NEAR(hoehe, (297 - 12.7) / 25.4 * 1440, 1.0);

    struct Fall {
        const char* name;
        double rechts;  // the drawing's right edge, twips
        double unten;  // lowest drawing, twips
        double quer;  // expected
        double hoch;
    };
    // The printable area is about 11186 x 16118 twips. A width of 11000 therefore fits and 12240
    // gives about 0.914; a height of 13680 fits and 27000 gives about 0.597.
    const Fall faelle[] = {
        {"fits: own size", 5000, 13680, 1.0, 1.0},
        {"beyond the paper's foot: only the rows shrink", 11000, 27000, 1.0, hoehe / 27000},
        {"beyond both edges", 12240, 27000, breite / 12240, hoehe / 27000},
        {"beyond the right edge only: shrunk as a whole", 12240, 13680, breite / 12240, breite / 12240},
    };
    // Holds the word at its own size as the reference for the later cases, so the unscaled case
    // must stay first in the list.
    std::optional<Wort> eigeneGroesse;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Seitenmassstab m = seitenmassstab(f.rechts, f.unten, QSizeF(breite, hoehe));
        EXPECT_NEAR(m.quer, f.quer, 1e-9);
        EXPECT_NEAR(m.hoch, f.hoch, 1e-9);
        auto b = seite();
        b->currentX = 2000;
        b->currentY = 2000;
        b->print(QStringLiteral("Oben"));
        // This line sets the extent of the drawing. The picture itself is larger than the paper in
        // all cases, yet the first must print unscaled, so the scale has to follow what is drawn.
        b->line(0, f.unten, f.rechts, f.unten);
        QString pfad;
        ASSERT_TRUE(druckeBild(*b, &pfad));
        const auto oben = finde(pdfWoerter(pfad), QStringLiteral("Oben"));
        ASSERT_TRUE(oben);
        // Positions across follow quer: 2000 twips are 100 points, so the word starts at 118
        // points unscaled and at about 109.4 with 0.914.
        EXPECT_NEAR(oben->rahmen.left(), kRandPunkte + 2000 / 20.0 * f.quer, 1.5);
        if (!eigeneGroesse) {
            eigeneGroesse = oben;
            continue;
        }
        // The text is as high as its row allows and as wide in the same proportion.
        EXPECT_NEAR(oben->rahmen.height(), eigeneGroesse->rahmen.height() * f.hoch, 0.3);
        // The width is compared with hoch, not quer: in the second case the columns keep their
        // places, but the word is only about 0.597 times as wide.
        EXPECT_NEAR(oben->rahmen.width(), eigeneGroesse->rahmen.width() * f.hoch, 0.5);
    }
}

TEST_F(DruckAuftragTest, FailuresAreReportedNotAnnouncedAsSuccess) {
    // The output folder cannot be created below a file.
    QFile sperre(ordner_.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    DruckAuftrag::setAusgabeOrdner(ordner_.filePath(QStringLiteral("datei/Ausdrucke")));
    auto b = seite();
    // Filled beforehand so that the check below proves a failed print clears the path instead of
    // leaving an old one.
    QString pfad = QStringLiteral("alt");
    QString fehler;
    EXPECT_FALSE(druckeBild(*b, &pfad, &fehler));
    EXPECT_TRUE(pfad.isEmpty());
    EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht angelegt werden"))) << fehler.toStdString();

    // Without start() each call must return false, and fehler() must give the reason.
    DruckAuftrag ohneStart;
    EXPECT_FALSE(ohneStart.drawPicture(*b, 0, 0));
    EXPECT_FALSE(ohneStart.neuSeite());
    EXPECT_FALSE(ohneStart.ende());
    EXPECT_EQ(ohneStart.fehler(), QStringLiteral("Es wurde kein Druckauftrag begonnen."));
}

TEST_F(DruckAuftragTest, StartTextAndImagesAreOnThePage) {
    DruckAuftrag auftrag;
    ASSERT_TRUE(auftrag.start(QStringLiteral("Kopfzeile")));
    QImage bild(100, 50, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before use. Its 2:1 shape matches the
    // 2880 x 1440 twips it is drawn into.
    bild.fill(Qt::blue);
    EXPECT_TRUE(auftrag.drawImage(bild, 1440, 1440, 2880, 1440));
    ASSERT_TRUE(auftrag.ende());
    EXPECT_TRUE(test::pdfTextLesen(auftrag.pdfPfad()).contains(QStringLiteral("Kopfzeile")));

    QProcess p;
    // At 72 dpi one pixel is one point. With -singlefile pdftoppm adds no page number, so the
    // result is exactly bild.png. The tool must be on the path, otherwise the wait below fails the
    // test.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), auftrag.pdfPfad(), ordner_.filePath(QStringLiteral("bild"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage seite(ordner_.filePath(QStringLiteral("bild.png")));
    ASSERT_FALSE(seite.isNull());
    // At 72 dpi a twip is 1/20 point: with the margin of 18 points the image spans
    // points 90 to 234 across and 90 to 162 down.
    auto blau = [&](int x, int y) {
        const QRgb farbe = seite.pixel(x, y);
        return qBlue(farbe) > 230 && qRed(farbe) < 25 && qGreen(farbe) < 25;
    };
    // The probes lie in pairs on both sides of an edge: 150 and 250 around the right edge at 234,
    // 155 and 170 around the lower edge at 162.
    EXPECT_TRUE(blau(150, 110));
    EXPECT_FALSE(blau(250, 110));
    EXPECT_TRUE(blau(150, 155));
    EXPECT_FALSE(blau(150, 170));
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The job is dropped after a finished page and with a second one begun, so there is already output
// to discard. Afterwards it must be inactive, name no path and leave no PDF in the folder.
TEST_F(DruckAuftragTest, EinAbgebrochenerAuftragHinterlaesstKeineDatei) {
    auto b = seite();
    b->print(QStringLiteral("Erste"));
    DruckAuftrag auftrag;
    ASSERT_TRUE(auftrag.start());
    EXPECT_TRUE(auftrag.drawPicture(*b, 0, 0));
    EXPECT_TRUE(auftrag.neuSeite());
    auftrag.abbrechen();
    EXPECT_FALSE(auftrag.aktiv());
    EXPECT_TRUE(auftrag.pdfPfad().isEmpty());
    EXPECT_TRUE(pdfDateien().isEmpty());
}

}  // namespace
}  // namespace pwk
