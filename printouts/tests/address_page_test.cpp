// The printed address list of the current squad: the menu entry's checks, the page
// layout, the second page from the 27th player on, and a print at every confirmation.
#include "printouts/address_page.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "platform/tests/zellen_pruefung.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk::test {
namespace {

// Prints through the main window's menu event, then checks the outcome in the PDF's text, in the
// page window's display list or in the messages shown.
class AdressSeiteTest : public PdfDruckTest {
protected:
    AdressSeiteTest() : PdfDruckTest(Date::fromYmd(2011, 5, 20), QStringLiteral("default")) {}

    void SetUp() override {
        PdfDruckTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        adressliste_registrieren();
        hauptfenster();  // loaded first: its own notes about the missing league are shown now
        // Leaves an empty list, so a test can compare all messages shown with exactly those it
        // expects.
        meldungen_->gezeigt.clear();
    }

    // Writes a squad of n players named Spieler1 to Spieler<n>, all with the number 0711; n = 0
    // gives a squad without players.
    static void spieler(int n) {
        QStringList namen;
        for (int i = 1; i <= n; ++i) namen.append(QStringLiteral("Spieler%1").arg(i));
        kaderSchreiben(QStringLiteral("erste"), namen, QStringLiteral("0711"));
    }

    // The text of one page of the only PDF.
    static QString seitenText(int seite) { return pdfText(seite); }

    // The answer is queued before the event, because the confirmation is asked while the event
    // runs.
    void drucken(Antwort antwort = Antwort::Ja) {
        meldungen_->antworte(antwort);
        hauptfenster().ereignisAusloesen(Hauptereignis::KaderAdressenDrucken);
    }
};

// One player more than a page holds: 26 stay on the first page and the 27th opens the second,
// which repeats the title but not the first page's rows.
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
    const AdresslisteDruckSeite& f = Forms::of<AdresslisteDruckSeite>();
    EXPECT_EQ(f.seite(), 1);
    EXPECT_TRUE(f.letzterDruck().gedruckt);
}

TEST_F(AdressSeiteTest, EinSpielerEineZeile) {
    spieler(1);
    drucken();
    EXPECT_TRUE(seitenText(1).contains(QStringLiteral("Spieler1")));
    EXPECT_EQ(pdfSeitenzahl(), 1);  // no second page
    const PictureBox& b = *Forms::of<AdresslisteDruckSeite>().seitenBild;
    // The page's units: 9792 and 12160 twips on the page picture.
    const double W = kSeitenBreite / 1.25;
    const double H = kSeitenHoehe / 2.25;
    // Set inside the loop, so that a page without any such box fails instead of passing unchecked.
    // A further box in this colour at another height fails the position checks.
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

// Fills the first page with 26 players whose entries are long, then checks that headings and
// entries stay within their cells.
TEST_F(AdressSeiteTest, KopfUndLangeEintraegeBleibenInIhrenZellen) {
    // Written directly, since the fixture's helper makes short names and a single number. The
    // record starts with the player count, followed by one line of eight items per player.
    RecordWriter w;
    w.number(26);
    for (int i = 1; i <= 26; ++i)
        w.line({T(QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann %1").arg(i)),
                T(QStringLiteral("Friedrich-Ebert-Straße %1, Hinterhaus links").arg(i)),
                T(QStringLiteral("74523 Schwäbisch Hall-Hessental")), T(QStringLiteral("07971 / 9123-%1").arg(i)),
                T(QStringLiteral("0791 / 4403-%1").arg(i)), T(QStringLiteral("0171 / 5557919-%1").arg(i)),
                Item::date(Date::fromYmd(1995, 5, 5)), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    drucken();
    const PictureBox& b = *Forms::of<AdresslisteDruckSeite>().seitenBild;
    const double W = kSeitenBreite / 1.25;
    const double H = kSeitenHoehe / 2.25;
    // The heading band lies inside the frame and holds both heading lines.
    bool band = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(160, 160, 160)) {
            EXPECT_NEAR(z.p1.x(), 0.1 * W, 1);
            EXPECT_NEAR(z.p1.y(), 0.15 * H, 1);
            EXPECT_NEAR(z.p2.y(), 0.2 * H, 1);
            band = true;
        }
    }
    EXPECT_TRUE(band);
    // Finds the heading by its text and checks it against a cell 0.025 H high that reaches to 1.1
    // W. Two such lines fill the band: 0.15 to 0.175 H and 0.175 to 0.2 H. A heading that was not
    // drawn gives a failure naming it.
    const auto kopf = [&](const char* text, double links, double oben) {
        for (const ZeichenBefehl* z : alleTexte(b))
            if (z->text == QString::fromUtf8(text)) return inZelle(*z, links * W, oben * H, 1.1 * W, (oben + 0.025) * H);
        return ::testing::AssertionFailure() << text << " not drawn";
    };
    EXPECT_TRUE(kopf("Nr. / Name", 0.11, 0.15));
    EXPECT_TRUE(kopf("Straße / Adresse", 0.34, 0.175));
    EXPECT_TRUE(kopf("Telefon / Handy", 0.63, 0.175));

    // Each row's two lines: every text in its column, up to the next one.
    struct Spalte {
        const char* name;
        double links, rechts;  // of W
        bool zweite;  // on the row's second line
    };
    // The height of one player's row; each of its two lines takes half, 0.016 H.
    const double p = 0.032 * H;
    // Most right limits end 0.01 W before the next column starts, so a text that passes cannot
    // touch its neighbour; the number's cell ends exactly where the name begins.
    for (const Spalte& s : {Spalte{"Nummer", 0.11, 0.17, false}, Spalte{"Name", 0.17, 0.33, false},
                            Spalte{"Strasse", 0.34, 0.62, false}, Spalte{"Telefon", 0.63, 0.84, false},
                            Spalte{"Handy", 0.85, 1.1, false}, Spalte{"Ort", 0.34, 0.62, true},
                            Spalte{"Telefon 2", 0.63, 0.84, true}}) {
        SCOPED_TRACE(s.name);
        // Starting at 0.2 H leaves out the headings, which share some of these columns' x
        // positions and would upset the counts.
        const auto t = spaltenTexte(b, s.links * W, 0.2 * H);
        // Street and place, phone and second phone share their x: a row's first line first.
        const bool geteilt = s.links == 0.34 || s.links == 0.63;
        // Fatal, because the loop below indexes up to the last expected text.
        ASSERT_EQ(t.size(), geteilt ? 52U : 26U);
        for (std::size_t k = 0; k < 26; ++k) {
            const double o = 0.2 * H + static_cast<double>(k) * p + (s.zweite ? p / 2 : 0);
            // In a shared column the texts alternate between first and second line. For k = 3 on
            // the second line the index is 7, and the cell starts at 0.2 H + 3.5 p, which is 0.312
            // H.
            EXPECT_TRUE(inZelle(*t[geteilt ? 2 * k + (s.zweite ? 1 : 0) : k], s.links * W, o, s.rechts * W, o + p / 2))
                << k + 1;
        }
    }
}

// Counts the PDFs: each confirmed print adds one, even with the page window still loaded, and a
// refusal leaves the count at two.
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
    // Raised directly and without a queued answer, as the empty squad is turned away by a message
    // alone. Neither the page window is loaded nor a PDF written.
    hauptfenster().ereignisAusloesen(Hauptereignis::KaderAdressenDrucken);
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden worden.")});
    EXPECT_FALSE(Forms::isLoaded<AdresslisteDruckSeite>());
    EXPECT_TRUE(pdfs().isEmpty());
}

}  // namespace
}  // namespace pwk::test
