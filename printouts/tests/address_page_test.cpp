// The printed address list of the current squad: the menu entry's checks, the page
// layout, the second page from the 27th player on, and a print at every confirmation.
#include "printouts/address_page.h"

#include "core/paths.h"
#include "core/record.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk::test {
namespace {

class AdressSeiteTest : public PdfDruckTest {
protected:
    AdressSeiteTest() : PdfDruckTest(Date::fromYmd(2011, 5, 20), QStringLiteral("default")) {}

    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        adressliste_registrieren();
        hauptfenster();  // loaded first: its own notes about the missing league are shown now
        meldungen_->gezeigt.clear();
    }

    static void spieler(int n) {
        QStringList namen;
        for (int i = 1; i <= n; ++i) namen.append(QStringLiteral("Spieler%1").arg(i));
        kaderSchreiben(QStringLiteral("erste"), namen, QStringLiteral("0711"));
    }

    // The text of one page of the only PDF.
    static QString seitenText(int seite) { return pdfText(seite); }

    void drucken(Antwort antwort = Antwort::Ja) {
        meldungen_->antworte(antwort);
        hauptfenster().ereignisAusloesen(Hauptereignis::Sp2_Click);
    }
};

TEST_F(AdressSeiteTest, SiebenundzwanzigSpielerAufZweiSeiten) {
    spieler(27);
    drucken();
    const QString eins = seitenText(1);
    const QString zwei = seitenText(2);
    EXPECT_TRUE(eins.contains(QStringLiteral("[ 25 ]"))) << eins.toStdString();
    EXPECT_TRUE(eins.contains(QStringLiteral("[ 26 ]")));
    EXPECT_FALSE(eins.contains(QStringLiteral("[ 27 ]")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("[ 27 ]"))) << zwei.toStdString();
    EXPECT_TRUE(zwei.contains(QStringLiteral("Spieler27")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("Spielerkader - Adressen")));
    EXPECT_FALSE(zwei.contains(QStringLiteral("[ 1 ]")));
    // The window shows the first page again.
    const Form21& f = Forms::of<Form21>();
    EXPECT_EQ(f.seite(), 1);
    EXPECT_TRUE(f.letzterDruck().gedruckt);
}

TEST_F(AdressSeiteTest, EinSpielerEineZeile) {
    spieler(1);
    drucken();
    EXPECT_TRUE(seitenText(1).contains(QStringLiteral("Spieler1")));
    EXPECT_EQ(pdfSeitenzahl(), 1);  // no second page
    const PictureBox& b = *Forms::of<Form21>().Picture1;
    // The page's units: 9792 and 12160 twips on the page picture.
    const double W = kSeitenBreite / 1.25;
    const double H = kSeitenHoehe / 2.25;
    bool zeile = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(230, 230, 230)) {
            EXPECT_NEAR(z.p1.x(), 0.1 * W, 1);
            EXPECT_NEAR(z.p1.y(), 0.2 * H, 1);
            EXPECT_NEAR(z.p2.y(), 0.216 * H, 1);
            zeile = true;
        }
    }
    EXPECT_TRUE(zeile);
    const auto texte = b.texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), QStringLiteral("0711")), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), QStringLiteral("[ 1 ]")), texte.end());
}

TEST_F(AdressSeiteTest, JederBestaetigteDruckDruckt) {
    spieler(3);
    drucken();
    ASSERT_EQ(pdfs().size(), 1);
    drucken();  // the window is still open
    EXPECT_EQ(pdfs().size(), 2);
    drucken(Antwort::Nein);
    EXPECT_EQ(pdfs().size(), 2);
}

TEST_F(AdressSeiteTest, LeererKaderWirdAbgewiesen) {
    spieler(0);
    hauptfenster().ereignisAusloesen(Hauptereignis::Sp2_Click);
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden wurden.")});
    EXPECT_FALSE(Forms::isLoaded<Form21>());
    EXPECT_TRUE(pdfs().isEmpty());
}

}  // namespace
}  // namespace pwk::test
