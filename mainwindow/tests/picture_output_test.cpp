// Taking the centre picture out: the screen print (question, fit, PDF, messages) and the
// window that saves it as a picture file.
#include "core/dateien/paths.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/picture_output.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string_view>

namespace pwk {
namespace {

// Gives the first n bytes, or fewer if the file is shorter. A file that cannot be opened yields
// the marker text instead of an empty array, so a failed comparison shows at once that the file
// was missing.
QByteArray anfang(const QString& datei, int n) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray("<fehlt>");
}

// The fixture puts the print settings of PdfDruckTest and a loaded main window in place, with an
// empty message list, so a test can count messages from zero.
class BildAusgabeTest : public test::PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be asked for
        // here before anything builds on it.
        if (HasFatalFailure()) return;
        hauptfenster();
        meldungen_->gezeigt.clear();
    }

    // The centre picture at w x h twips with a heading drawn into it.
    PictureBox& mittelbild(double w, double h) {
        PictureBox& b = *hauptfenster().hauptbild;
        // The widget position is in pixels and setzeLage takes twips, at 15 twips per pixel.
        // Multiplying the old position keeps the picture where it is while only its size changes.
        b.setzeLage(b.x() * 15.0, b.y() * 15.0, w, h);
        b.clear();
        b.currentX = 600;
        b.currentY = 600;
        b.print(QStringLiteral("Tabellenstand"));
        return b;
    }
};

// --- Screen print ----------------------------------------------------------------------------

TEST(BildEinpassen, BreiteBilderNehmenDieBreiteSchmaleNeunZehntelDerHoehe) {
    // a is the picture's width divided by its height, pw and ph are the page size, and the last
    // two are the size expected on the page.
    struct Fall {
        double a, pw, ph;
        double breite, hoehe;
    };
    // The usable area is 9000 by 0.9 * 10000 = 9000, so the limit is a ratio of 1. At 1.5 the
    // width is 9000 and the height 9000 / 1.5 = 6000; at 0.5 the height is 9000 and the width 9000
    // * 0.5 = 4500. A ratio of 0 must give an empty size, not a division by zero.
    const Fall faelle[] = {
        {1.5, 9000, 10000, 9000, 6000},  // wider than 9000 : 9000
        {0.5, 9000, 10000, 4500, 9000},  // narrower: 0.9 of the height
        {1.0, 9000, 10000, 9000, 9000},  // exactly the page's ratio: the full width
        {0.0, 9000, 10000, 0, 0},
    };
    for (const Fall& f : faelle) {
        const Einpassung e = bild_einpassen(f.a, f.pw, f.ph);
        EXPECT_NEAR(e.breite, f.breite, 1e-9) << f.a;
        EXPECT_NEAR(e.hoehe, f.hoehe, 1e-9) << f.a;
    }
}

TEST_F(BildAusgabeTest, BildschirmausdruckNurNachJa) {
    mittelbild(9000, 6000);
    test::schreiben(QStringLiteral("\\printjpg.jpg"), QByteArray("alt"));
    meldungen_->antworte(Antwort::Nein);
    const BildschirmausdruckErgebnis e = bildschirmausdruck();
    // gefragt is false after a No even though the question was shown, so it cannot be read as "a
    // question appeared".
    EXPECT_FALSE(e.gefragt);
    EXPECT_TRUE(pdfs().isEmpty());
    // The old content must survive, because a No has to end the procedure before it touches the
    // picture file.
    EXPECT_EQ(test::lesen(QStringLiteral("\\printjpg.jpg")), QByteArray("alt"));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Wollen Sie wirklich das mittlere Ausgabefenster drucken?"));
    EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_TRUE(meldungen_->gezeigt[0].titel.isEmpty());
}

TEST_F(BildAusgabeTest, BildschirmausdruckPasstDasBildAufEineSeite) {
    struct Fall {
        double w, h;
        bool volleBreite;
    };
    // The ratios are 1.5 and 0.5. The two expectations hold as long as the page's own limit, its
    // width to nine tenths of its height, lies between them.
    for (const Fall fall : {Fall{9000, 6000, true}, Fall{4500, 9000, false}}) {
        // PDFs of the previous round are deleted, otherwise the count of exactly one below would
        // fail in the second round.
        for (const QString& p : pdfs()) QFile::remove(QDir(DruckAuftrag::ausgabeOrdner()).filePath(p));
        meldungen_->gezeigt.clear();
        mittelbild(fall.w, fall.h);
        // The answer has to be set before the call, since the question is asked and answered
        // inside it.
        meldungen_->antworte(Antwort::Ja);
        const BildschirmausdruckErgebnis e = bildschirmausdruck();
        ASSERT_TRUE(e.gedruckt) << e.fehler.toStdString();
        ASSERT_EQ(pdfs().size(), 1u);
        const QString pdf = QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs()[0]);
        EXPECT_EQ(test::pdfSeiten(pdf), 1);
        EXPECT_TRUE(test::pdfTextLesen(pdf).contains(QStringLiteral("Tabellenstand")));

        // A second print job is opened only to read the page size that the first one had to fit
        // into. It comes after the PDF has been counted and read, so it cannot disturb those
        // checks.
        DruckAuftrag seite;
        ASSERT_TRUE(seite.start());
        const double pw = seite.seitenBreite(), ph = seite.seitenHoehe();
        seite.ende();
        if (fall.volleBreite) {
            EXPECT_NEAR(e.groesse.breite, pw, 0.5);
        } else {
            EXPECT_NEAR(e.groesse.hoehe, 0.9 * ph, 0.5);
        }
        // Whichever side sets the limit, the picture must not be distorted: 1.5 in the first
        // round, 0.5 in the second.
        EXPECT_NEAR(e.groesse.breite / e.groesse.hoehe, fall.w / fall.h, 0.01);

        // Entry 0 is the question and entry 1 the report on the result.
        ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
        EXPECT_EQ(meldungen_->gezeigt[1].text,
                  QStringLiteral("Der Ausdruck wurde als PDF gespeichert: ") + QDir::toNativeSeparators(e.pdfPfad));
        EXPECT_EQ(meldungen_->gezeigt[1].titel, QStringLiteral("Info"));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("printjpg.jpg")));
}

TEST_F(BildAusgabeTest, FehlgeschlagenerAusdruckWirdGemeldet) {
    mittelbild(9000, 6000);
    // The output folder cannot be made: a file stands in its place.
    test::schreiben(QStringLiteral("\\sperre"), QByteArray("x"));
    // The leading backslash in the path above stands for the data folder, which is the current
    // directory here, so both paths meet at the same name and no folder can be made below it.
    DruckAuftrag::setAusgabeOrdner(QDir::current().filePath(QStringLiteral("sperre/Ausdrucke")));
    meldungen_->antworte(Antwort::Ja);
    const BildschirmausdruckErgebnis e = bildschirmausdruck();
    EXPECT_FALSE(e.gedruckt);
    ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
    EXPECT_TRUE(meldungen_->gezeigt[1].text.startsWith(QStringLiteral("Der Ausdruck ist fehlgeschlagen. ")));
    // The text must be longer than its fixed opening, which means a cause has to follow it.
    EXPECT_GT(meldungen_->gezeigt[1].text.size(), QStringLiteral("Der Ausdruck ist fehlgeschlagen. ").size());
}

TEST_F(BildAusgabeTest, DerKnopfDruckt) {
    mittelbild(9000, 6000);
    meldungen_->antworte(Antwort::Ja);
    // click() runs the connected handler before it returns, so the PDF can be counted right away.
    hauptfenster().bildschirmausdruckKnopf->click();
    EXPECT_EQ(pdfs().size(), 1u);
}

// --- Saving the centre picture ----------------------------------------------------------------

TEST_F(BildAusgabeTest, SpeichernMitDerVorgabe) {
    PictureBox& bild = mittelbild(9000, 6000);
    hauptfenster().menue(Hauptereignis::HauptbildSpeichern)->trigger();
    HauptbildSpeichernFenster& f = Forms::of<HauptbildSpeichernFenster>();
    EXPECT_FALSE(f.isHidden());
    // The brackets belong to the suggested file name, and saving without editing the field really
    // creates a file of that name. The path keeps forward slashes for file access; only the field
    // shows native separators.
    const QString vorgabe = QDir::current().filePath(QStringLiteral("Bilder/[bildname].jpg"));
    EXPECT_EQ(f.pfadFeld->text(), QDir::toNativeSeparators(vorgabe));

    f.bildSpeichernKnopf->click();
    EXPECT_EQ(anfang(vorgabe, 3), QByteArray("\xFF\xD8\xFF"));
    // The saved picture has the pixel size of the box's inner area, not its size in twips.
    EXPECT_EQ(QImage(vorgabe).size(), bild.innenPixel());
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Bild gespeichert."));
    EXPECT_TRUE(meldungen_->gezeigt[0].titel.isEmpty());
    EXPECT_TRUE(f.isHidden());
}

TEST_F(BildAusgabeTest, DasFormatFolgtDerEndung) {
    mittelbild(3000, 2000);
    HauptbildSpeichernFenster& f = Forms::of<HauptbildSpeichernFenster>();
    struct Fall {
        const char* getippt;
        const char* datei;
        QByteArray kopf;
    };
    // Upper and lower case of the ending do not matter for the format, but the file keeps the name
    // as typed. An unknown or missing ending gives a BMP. The length of kopf also sets how many
    // bytes are compared: four for PNG, three for JPEG, two for BMP.
    const Fall faelle[] = {
        {"a.PNG", "a.PNG", QByteArray("\x89PNG")},
        {"a.bmp", "a.bmp", QByteArray("BM")},
        {"a.jpeg", "a.jpeg", QByteArray("\xFF\xD8\xFF")},
        {"a.txt", "a.txt", QByteArray("BM")},
        {"a", "a", QByteArray("BM")},
        {"Bilder\\b.png", "Bilder/b.png", QByteArray("\x89PNG")},  // "\" typed as on Windows
    };
    for (const Fall& fall : faelle) {
        f.pfadFeld->setText(QString::fromUtf8(fall.getippt));
        f.bildSpeichern();
        EXPECT_EQ(anfang(QString::fromUtf8(fall.datei), fall.kopf.size()), fall.kopf) << fall.getippt;
    }
    EXPECT_EQ(QString::fromLatin1(bildFormat(QStringLiteral("x.JPG"))), QStringLiteral("JPEG"));
}

TEST_F(BildAusgabeTest, FehlerLassenFensterUndPfadStehen) {
    mittelbild(3000, 2000);
    HauptbildSpeichernFenster& f = Forms::of<HauptbildSpeichernFenster>();
    // The window is shown first, so that the later check for "not hidden" proves that the error
    // left it open.
    f.Show();
    for (const char* getippt : {"fehlt/a.png", "", "Bilder/", "Bilder"}) {
        meldungen_->gezeigt.clear();
        f.pfadFeld->setText(QString::fromUtf8(getippt));
        f.bildSpeichern();
        ASSERT_EQ(meldungen_->gezeigt.size(), 1u) << getippt;
        // A write that failed adds its cause.
        EXPECT_EQ(meldungen_->gezeigt[0].text, getippt == std::string_view("fehlt/a.png")
                                                   ? QStringLiteral("Es ist ein Fehler aufgetreten. Der Ordner „fehlt“ ist nicht vorhanden.")
                                                   : QStringLiteral("Es ist ein Fehler aufgetreten."))
            << getippt;
        EXPECT_TRUE(meldungen_->gezeigt[0].titel.isEmpty());
        EXPECT_FALSE(f.isHidden()) << getippt;
        EXPECT_EQ(f.pfadFeld->text(), QString::fromUtf8(getippt));
    }
    // Saving must not create a missing folder on its own.
    EXPECT_FALSE(QFile::exists(QStringLiteral("fehlt/a.png")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("Bilder")).isDir());
}

TEST_F(BildAusgabeTest, SchliessenBehaeltDenPfadDasSchliessfeldNicht) {
    HauptbildSpeichernFenster& f = oeffnen<HauptbildSpeichernFenster>();
    const QString vorgabe = f.pfadFeld->text();
    f.pfadFeld->setText(QStringLiteral("eigen.png"));
    // The button only hides the window. The same instance stays loaded, which is why the typed
    // path is still there on the next opening.
    f.schliessenKnopf->click();
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(oeffnen<HauptbildSpeichernFenster>().pfadFeld->text(), QStringLiteral("eigen.png"));

    EXPECT_TRUE(Forms::of<HauptbildSpeichernFenster>().close());  // the title-bar close box unloads it
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand. From
    // here on f refers to a window that is gone, and the next line fetches a new one, which starts
    // with the default path again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(oeffnen<HauptbildSpeichernFenster>().pfadFeld->text(), vorgabe);
}

}  // namespace
}  // namespace pwk
