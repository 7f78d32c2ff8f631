// The exercise overview "Übersicht 2": pages of twelve previews, paging, the click that
// hands an exercise to the composer, and the preview drawing.
#include "core/training/uebung.h"
#include "exercises/tests/editor_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "training/exercise_overview.h"
#include "training/training_forms.h"
#include "training/unit_composer.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

// "U01" ... : each exercise carries its number as a Text element, so a preview shows it.
QString name(int i) { return QStringLiteral("Spiel_U%1").arg(i, 2, 10, QLatin1Char('0')); }

// Writes the file of one exercise, without a category and with all three ratings at 5. The index
// is not touched, so a caller that wants the exercise listed must add the name itself.
void uebungAnlegen(const QString& n, const QString& feld, std::vector<UebungsElement> elemente) {
    Uebung u;
    for (Item& k : u.kategorien) k = Item::text(kOhneKategorie);
    u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
    u.beschreibung = Item::text(QStringLiteral("x"));
    u.feldart = Item::text(feld);
    u.elemente = std::move(elemente);
    writeRecords(uebung_pfad(n), uebungDatei(u));
}

// Runs the overview the way a user reaches it: index file, composer, then overview. The overview
// takes its exercises from the list file the composer leaves behind, so the composer has to be
// opened first and the index has to be written before that.
class UebersichtTest : public test::UebungsfensterTest {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        UebungsfensterTest::SetUp();
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
    }
    void TearDown() override {
        // Windows go first, while the training state and the base fixture still exist; the base
        // class goes last, in the reverse order of SetUp.
        Forms::unloadAll();
        training_zuruecksetzen();
        UebungsfensterTest::TearDown();
    }
    // n exercises in the index; the composer writes them into its list when it opens.
    UebungsuebersichtFenster& mitUebungen(int n) {
        QStringList namen;
        for (int i = 1; i <= n; ++i) {
            namen << name(i);
            uebungAnlegen(name(i), QStringLiteral("halb"),
                          {UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.5, 0.5, QString::number(i))});
        }
        namensliste_schreiben(uebungsindex_pfad(), namen);
        EinheitZusammenstellenFenster& k = oeffnen<EinheitZusammenstellenFenster>();
        k.uebersichtOeffnen();
        return Forms::of<UebungsuebersichtFenster>();
    }
    // The numbers the twelve previews show ("" for an empty one).
    static QStringList seite(UebungsuebersichtFenster& f) {
        QStringList s;
        for (int k = 0; k < kVorschauenJeSeite; ++k) {
            const std::vector<QString> t = f.vorschauBilder(k)->texte();
            // Takes the last text drawn, which is the exercise's own Text element, so any text
            // drawn before it does not matter.
            s << (t.empty() ? QString() : t.back());
        }
        return s;
    }
    // Builds the page that seite() should return: the numbers von to bis, then leer blanks. The
    // two parts must add up to twelve, as in zahlen(25, 25, 11). With bis below von there are only
    // blanks.
    static QStringList zahlen(int von, int bis, int leer = 0) {
        QStringList s;
        for (int i = von; i <= bis; ++i) s << QString::number(i);
        for (int i = 0; i < leer; ++i) s << QString();
        return s;
    }
};

TEST_F(UebersichtTest, SeitenBlaettern) {
    // 25 exercises make three pages of 12, 12 and 1, so both full pages and a nearly empty last
    // one are covered.
    UebungsuebersichtFenster& f = mitUebungen(25);
    EXPECT_TRUE(f.isVisible());
    // The field is hidden but still holds the current page number as text, which the checks below
    // and the redraw on activation rely on.
    EXPECT_FALSE(f.seiteFeld->isVisible());
    EXPECT_EQ(seite(f), zahlen(1, 12));
    f.seiteWeiter();
    EXPECT_EQ(seite(f), zahlen(13, 24));
    f.seiteWeiter();
    EXPECT_EQ(seite(f), zahlen(25, 25, 11));
    // An unused preview must hold no drawing at all, not even a pitch. Comparing texts alone would
    // not show that.
    EXPECT_TRUE(f.vorschauBilder(1)->anzeigeliste().empty());
    f.seiteWeiter();  // the last page: nothing changes
    EXPECT_EQ(f.seiteFeld->text(), QStringLiteral("3"));
    EXPECT_EQ(seite(f), zahlen(25, 25, 11));
    f.seiteZurueck();
    EXPECT_EQ(seite(f), zahlen(13, 24));
    f.seiteZurueck();
    f.seiteZurueck();  // page 1: nothing changes
    EXPECT_EQ(f.seiteFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(seite(f), zahlen(1, 12));
}

TEST_F(UebersichtTest, AktivierungZeichnetDieSeiteDesSeitenfeldsUndKlickWaehltAus) {
    // 30 exercises leave six on page 3, so previews 0 to 5 are filled and 6 is the first empty
    // one.
    UebungsuebersichtFenster& f = mitUebungen(30);
    f.seiteWeiter();
    f.seiteWeiter();
    f.Hide();
    f.Show();  // activation: the page that seiteFeld names
    EXPECT_EQ(seite(f), zahlen(25, 30, 6));
    f.vorschauBilder(6)->click();  // an empty preview: ignored
    EXPECT_TRUE(f.isVisible());
    // Preview 5 on page 3 is exercise 2 * 12 + 5 + 1 = 30. The click puts its name into the
    // composer's list and hides the overview; the window object must live on, since f is used
    // again below.
    f.vorschauBilder(5)->click();
    EXPECT_EQ(Forms::of<EinheitZusammenstellenFenster>().uebungenListe->text(), name(30));
    EXPECT_FALSE(f.isVisible());
    Forms::of<EinheitZusammenstellenFenster>().uebersichtOeffnen();  // opens on page 1 again
    EXPECT_EQ(seite(f), zahlen(1, 12));
}

TEST_F(UebersichtTest, VorschauZeichnetEigeneElemente) {
    PictureBox b;
    b.setzeLage(0, 0, 3000, 2000);
    // The path has to stay first in this list: l[0] is checked as its line, and the dashed white
    // edges come from elements drawn after it. The exercise is not in the index, so the preview is
    // found by its file name alone.
    uebungAnlegen(QStringLiteral("a"), QStringLiteral("Viertel"),
                  {UebungsElement::weg(QStringLiteral("Laufweg"), QString(), 0.1, 0.1, 0.5, 0.5),
                   UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Grün"), 0.5, 0.5, QString()),
                   UebungsElement::punkt(QStringLiteral("Markierung"), QString(), 0.2, 0.2, QString()),
                   UebungsElement::punkt(QStringLiteral("Trainer"), QStringLiteral("Lila"), 0.3, 0.3, QString())});
    ASSERT_TRUE(uebungsvorschau_zeichnen(b, QStringLiteral("a")));
    const std::vector<ZeichenBefehl>& l = b.anzeigeliste();
    ASSERT_FALSE(l.empty());
    // No pitch for "Viertel": the first call is the dashed path.
    EXPECT_EQ(l[0].art, ZeichenBefehl::Art::Linie);
    EXPECT_EQ(l[0].linienStil, LinienStil::Strich);
    bool gruen = false, schwarz = false, gestrichelteKante = false;
    for (const ZeichenBefehl& z : l) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 160, 0)) gruen = true;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 0, 0)) schwarz = true;
        if (z.art == ZeichenBefehl::Art::Linie && z.farbe == QColor(255, 255, 255) &&
            z.linienStil == LinienStil::Strich)
            gestrichelteKante = true;
    }
    EXPECT_TRUE(gruen);
    EXPECT_TRUE(schwarz);  // an unknown colour draws black
    EXPECT_TRUE(gestrichelteKante);  // the path's style stays in force
    // Only the player and the trainer carry a letter, in the order of the elements; the marker
    // adds no text.
    EXPECT_EQ(b.texte(), (std::vector<QString>{QStringLiteral("S"), QStringLiteral("T")}));
}

TEST_F(UebersichtTest, FehlendeDateienLassenIhreVorschauLeerUndWerdenEinmalGenannt) {
    UebungsuebersichtFenster& f = mitUebungen(3);
    // The file disappears after the composer has written its list, so the overview still knows the
    // name but cannot read the exercise.
    QFile::remove(uebung_pfad(name(2)));
    // Drops earlier messages so that the count below covers only this one redraw.
    meldungen_->gezeigt.clear();
    f.Hide();
    f.Show();
    // The gap stays in its place and exercise 3 does not move up. zahlen(1, 0, 9) gives no
    // numbers, just the nine blanks that fill the page to twelve.
    EXPECT_EQ(seite(f), (QStringList{"1", "", "3"} + zahlen(1, 0, 9)));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(name(2)));
    QFile::remove(ube_temp_pfad());
    meldungen_->gezeigt.clear();
    // Three exercises fill only one page, yet paging still reads the list file again and so has to
    // report that it is gone, once.
    f.seiteWeiter();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("ube_temp")));
}

}  // namespace
}  // namespace pwk
