/*
 * Runs the website generator from its button, with a real main window, a small league and a
 * prepared site folder. The fixture supplies everything the run checks for before it starts: the
 * pictures of the screenshot sequence, the ball and a sample entry in each list of the main
 * window. One test lets the run go through and looks at files, message and windows; another takes
 * two of these things away and expects that nothing is written. The last one checks the window
 * itself and the star it draws.
 */
#include "export/export_forms.h"
#include "export/internetseite_fenster.h"

#include "core/dateien/store.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "squad/squad_forms.h"
#include "start/start_screen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace pwk::test {
namespace {

// The pictures the screenshot sequence leaves for the run.
const QStringList kFolgenbilder = {
    "PWK_Hauptseite.jpg",      "PWK_Hauptseite_2.jpg",      "PWK_Hauptseite_3.jpg",      "PWK_Hauptseite_4.jpg",
    "Trainingsverwaltung.jpg", "Trainingsverwaltung_2.jpg", "Trainingsverwaltung_3.jpg", "Trainingsverwaltung_4.jpg",
    "Ligaverwaltung_5.jpg"};

// Each test starts with the generator window open and everything in place for a successful run; a
// test that wants a failure removes what it needs to.
class InternetseiteLaufTest : public HauptfensterOrdnerTest {
protected:
    InternetseiteLaufTest() : HauptfensterOrdnerTest(Date::fromYmd(2012, 12, 16)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        // A league of four teams with one played day and a squad of two.
        const QString liga = QStringLiteral("Kreisliga");
        ASSERT_TRUE(datenordnerAnlegen(liga, QStringLiteral("A")));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({liga}));
        ligaSchreiben(liga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "3", "0"}, {"C", "D", "2", "1"}}}});
        kader_formulare_registrieren();
        export_registrieren();
        (void)hauptfenster();
        Datenbestand& ds = datenbestand();
        ds.aktuelle_auswahl.aktuelle_liga = T(liga);
        ds.aktuelle_auswahl.aktueller_kader = T(QStringLiteral("erste"));
        ds.aktuelle_auswahl.aktuelle_trainingsdatei = T(QStringLiteral("td"));
        ds.kader_daten.kader_anzahl = 2;
        ds.kader_daten.kader_name.slot(1) = T(QStringLiteral("Anna Berg"));
        ds.kader_daten.kader_name.slot(2) = T(QStringLiteral("Pelé"));
        kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna Berg"), QStringLiteral("Pelé")});
        // Registered only if it is missing, so that an existing registration is not replaced.
        if (!Forms::isRegistered(QString::fromLatin1(StartFenster::kName))) Forms::registerForm<StartFenster>();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("website_auftritt")));
        // One plain picture serves for all files of the sequence, since these tests depend only on
        // the files being there and readable.
        QImage bild(200, 150, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        for (const QString& f : kFolgenbilder) ASSERT_TRUE(bild.save(QStringLiteral("website_auftritt/") + f, "JPEG"));
        ASSERT_TRUE(bild.save(QStringLiteral("ball.png")));
        HauptFenster& f = hauptfenster();
        // One entry per list provides the sample player, team and game of the run. An empty list
        // counts as a missing sample, as FehlendesBildWirdGemeldetUndNichtsGeschrieben shows with
        // the team list.
        f.spielerListe->addItem(QStringLiteral("Anna Berg"));
        f.mannschaftsListe->addItem(QStringLiteral("FC Nord"));
        f.spieleListe->addItem(QStringLiteral("1_A_B"));
        // Opened last, when the main window and the data it works with are ready.
        oeffnen<InternetseiteFenster>();
    }
    void TearDown() override {
        // The export's state is reset while the main window's fixture is still up.
        export_zuruecksetzen();
        HauptfensterOrdnerTest::TearDown();
    }
    static QStringList dateien(const QString& muster) {
        return QDir(QStringLiteral("website_auftritt")).entryList({muster}, QDir::Files, QDir::Name);
    }
};

TEST_F(InternetseiteLaufTest, BildSpeichernSchreibtBilderUndSeiten) {
    InternetseiteFenster& fenster = Forms::of<InternetseiteFenster>();
    EXPECT_TRUE(fenster.isVisible());
    fenster.bildSpeichernKnopf->click();
    const QStringList htm = dateien(QStringLiteral("*.htm"));
    EXPECT_EQ(htm.size(), 24);
    // The page names carry a blank after the underscore, unlike the picture names
    // Spielerdaten_5.jpg and the like.
    EXPECT_TRUE(htm.contains(QStringLiteral("Spielerdaten_ 5.htm")));
    for (const QString& h : htm) EXPECT_FALSE(h.startsWith(QLatin1String("Kaufen"))) << h.toStdString();
    const QStringList jpg = dateien(QStringLiteral("*.jpg"));
    EXPECT_EQ(jpg.size(), 9 + 11);  // the sequence's nine, the logo and ten views
    for (const char* neu : {"logo.jpg", "Statistiken.jpg", "Ligaverwaltung.jpg", "Ligaverwaltung_2.jpg",
                            "Ligaverwaltung_3.jpg", "Ligaverwaltung_4.jpg", "Spielerdaten.jpg", "Spielerdaten_2.jpg",
                            "Spielerdaten_3.jpg", "Spielerdaten_4.jpg", "Spielerdaten_5.jpg"}) {
        QFile f(QStringLiteral("website_auftritt/") + neu);
        // ASSERT, as the read below needs an open file.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << neu;
        EXPECT_TRUE(f.read(3).startsWith("\xFF\xD8\xFF")) << neu;  // JPEG, not a bitmap
    }
    // A single box for the whole run: no view that was captured on the way may have shown one.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Bilder gespeichert."));
    EXPECT_TRUE(meldungen_->gezeigt[0].titel.isEmpty());
    EXPECT_FALSE(fenster.isVisible());
    // The sample player was selected for the player views and stays selected after the run.
    EXPECT_EQ(hauptfenster().spielerListe->text(), QStringLiteral("Anna Berg"));
}

TEST_F(InternetseiteLaufTest, FehlendesBildWirdGemeldetUndNichtsGeschrieben) {
    ASSERT_TRUE(QFile::remove(QStringLiteral("website_auftritt/Trainingsverwaltung_3.jpg")));
    // A second thing is missing along with the picture. Both must be named in the same box, so the
    // check has to go through everything before it reports and may not stop at the first gap.
    hauptfenster().mannschaftsListe->clear();
    Forms::of<InternetseiteFenster>().bildSpeichernKnopf->click();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("Trainingsverwaltung_3.jpg")));
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("muster_mannschaft")));
    EXPECT_TRUE(dateien(QStringLiteral("*.htm")).isEmpty());
    // The logo is missing too, so the check comes before the first capture and not just before the
    // pages.
    EXPECT_FALSE(QFile::exists(QStringLiteral("website_auftritt/logo.jpg")));
    // The window stays open, so the user can supply what is missing and press the button again.
    EXPECT_TRUE(Forms::of<InternetseiteFenster>().isVisible());
}

TEST_F(InternetseiteLaufTest, FensterGroesseUndSternBilder) {
    InternetseiteFenster& fenster = Forms::of<InternetseiteFenster>();
    const QSize haupt = hauptfenster().frameGeometry().size();
    // Half the main window's width and nine tenths of its height; five pixels are allowed for
    // rounding and the frame.
    EXPECT_NEAR(fenster.frameGeometry().width(), 0.5 * haupt.width(), 5);
    EXPECT_NEAR(fenster.frameGeometry().height(), 0.9 * haupt.height(), 5);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Internetseite"));
    EXPECT_EQ(fenster.bildSpeichernKnopf->text(), QStringLiteral("Bild Speichern"));
    EXPECT_EQ(fenster.schliessenKnopf->text(), QStringLiteral("Schließen"));

    // A scale of 1000 by 1000 with its origin at the top left makes the star's coordinates
    // independent of the picture's size in pixels.
    fenster.sternBild->setScale(0, 0, 1000, 1000);
    fenster.stern_bilder(500, 600, Qt::red, QStringLiteral("2,5"), 1);
    const auto texte = fenster.sternBild->textLaeufe();
    // The grade must be printed as one run of text.
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, QStringLiteral("2,5"));
    const QImage bild = fenster.sternBild->image();
    // 40 units above the base at y = 600, on the vertical axis of the star, and so inside the
    // upward triangle, where the fill colour has to show. nachPixel turns the scale's units into
    // pixels of the image.
    const QPointF mitte = fenster.sternBild->nachPixel(500, 560);
    EXPECT_EQ(bild.pixelColor(mitte.toPoint()), QColor(Qt::red));

    fenster.schliessenKnopf->click();
    EXPECT_FALSE(fenster.isVisible());
}

}  // namespace
}  // namespace pwk::test
