// The special dates dialog: its lists, the day buttons, save and delete.
#include "calendar/special_dates.h"
#include "calendar/tests/kalender_testhilfe.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Runs with today fixed at 5 March 2024, a Tuesday, which is the date the dialog falls back to in
// the tests below.
class SonderterminDialogTest : public test::KalenderTest {
protected:
    SonderterminDialogTest() : KalenderTest(Date::fromYmd(2024, 3, 5)) {}
    void TearDown() override {
        // The forms go first, while what the base fixture set up is still there.
        Forms::unloadAll();
        KalenderTest::TearDown();
    }

    // Copies the rows in order, so that one expectation checks content, order and count together.
    static QStringList eintraege(const ListBox* l) {
        QStringList e;
        for (int i = 0; i < l->listCount(); ++i) e << l->list(i);
        return e;
    }
    // Joins text and title with "|", so a message without a title ends in a bare "|".
    std::vector<QString> meldungen() const {
        std::vector<QString> m;
        for (const Meldung& x : meldungen_->gezeigt) m.push_back(x.text + u'|' + x.titel);
        return m;
    }
    // The raw bytes, so that comparisons also cover the count line, the quotes and the line ends.
    static QByteArray datei() { return liesUnten(QStringLiteral("WPK_sondertermine")); }
};

TEST_F(SonderterminDialogTest, SpeichernLoeschenUndFehler) {
    hauptfenster().menue(Hauptereignis::Sondertermine)->trigger();
    SondertermineFenster& f = Forms::of<SondertermineFenster>();
    ASSERT_TRUE(f.isVisible());
    // Drops whatever was shown while opening, so that the checks below see the dialog's own
    // messages.
    meldungen_->gezeigt.clear();
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Dienstag, den"));
    EXPECT_EQ(f.terminFeld->text(), kSonderterminPlatzhalter);

    // The placeholder saves nothing and says nothing.
    f.sonderterminSpeichernKnopf->click();
    EXPECT_TRUE(meldungen().empty());

    f.terminFeld->setText(QStringLiteral("Grillfest"));
    f.sonderterminSpeichernKnopf->click();
    f.terminFeld->setText(QStringLiteral("Turnier"));
    f.sonderterminSpeichernKnopf->click();
    // Saving leaves "Turnier" in the box, so after two steps from 5 to 7 March the next click
    // files the same text under a second date.
    f.tagVorKnopf->click();
    f.tagVorKnopf->click();
    f.sonderterminSpeichernKnopf->click();
    // The two lists run in parallel: row i of both belongs to one entry, and a date may occur more
    // than once.
    EXPECT_EQ(eintraege(f.datumListe), (QStringList{"05.03.2024", "05.03.2024", "07.03.2024"}));
    EXPECT_EQ(eintraege(f.terminListe), (QStringList{"Grillfest", "Turnier", "Turnier"}));
    EXPECT_EQ(meldungen().back(), kMeldungSonderterminGespeichert + QStringLiteral("|"));

    // No row chosen in the lower list: nothing is deleted.
    const QByteArray drei = datei();
    f.datumListe->setListIndex(1);
    f.terminLoeschenKnopf->click();
    EXPECT_EQ(datei(), drei);

    // Row 2 is "Turnier" of 7 March, yet the one of 5 March goes too: deleting goes by the text,
    // not by the row, and three entries become one.
    f.terminListe->setListIndex(2);
    f.terminLoeschenKnopf->click();
    EXPECT_EQ(datei(), QByteArray("1\r\n#2024-03-05#,\"Grillfest\"\r\n"));
    EXPECT_EQ(eintraege(f.terminListe), (QStringList{"Grillfest"}));

    // A date that does not exist: the message, today in the box, the file unchanged.
    meldungen_->gezeigt.clear();
    f.datumFeld->setText(QStringLiteral("31.02.2024"));
    f.sonderterminSpeichernKnopf->click();
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungSonderterminDatum + QStringLiteral("|Info")});
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(datei(), QByteArray("1\r\n#2024-03-05#,\"Grillfest\"\r\n"));
    // The refused save keeps the typed text, so just the date has to be entered again.
    EXPECT_EQ(f.terminFeld->text(), QStringLiteral("Turnier"));
}

TEST_F(SonderterminDialogTest, TagesknoepfeUndFarben) {
    SondertermineFenster& f = oeffnen<SondertermineFenster>();
    // The cases cross a leap day, reach the last day of a year, and land on a Saturday and a
    // Sunday. The colour belongs to the day reached: 8 March 2024 is a Friday, but the step to the
    // 9th gives the Saturday grey.
    const struct {
        const char* von;
        int knopf;
        const char* nach;
        const char* tag;
        QColor farbe;
    } faelle[] = {
        {"01.03.2012", -1, "29.02.2012", "Mittwoch, den", RGB(255, 255, 0)},
        {"30.12.2012", 1, "31.12.2012", "Montag, den", RGB(255, 255, 0)},
        {"08.03.2024", 1, "09.03.2024", "Samstag, den", RGB(180, 180, 180)},
        {"09.03.2024", 1, "10.03.2024", "Sonntag, den", RGB(210, 210, 210)},
    };
    for (const auto& c : faelle) {
        f.datumFeld->setText(QString::fromLatin1(c.von));
        (c.knopf < 0 ? f.tagZurueckKnopf : f.tagVorKnopf)->click();
        EXPECT_EQ(f.datumFeld->text(), QString::fromLatin1(c.nach));
        EXPECT_EQ(f.wochentagFeld->text(), QString::fromUtf8(c.tag));
        EXPECT_EQ(f.wochentagFeld->einzeilig()->palette().color(QPalette::Base), c.farbe) << c.von;
    }
    // With no date to step from, the button shows today itself, not the day before it.
    f.datumFeld->setText(QStringLiteral("morgen"));
    f.tagZurueckKnopf->click();
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungSonderterminDatum + QStringLiteral("|Info")});
}

TEST_F(SonderterminDialogTest, BeschaedigteDateiBleibt) {
    // The count announces two entries, but one follows.
    const QByteArray kaputt("2\r\n#2024-03-05#,\"a\"\r\n");
    writeBytes(unten(QStringLiteral("WPK_sondertermine")), kaputt);
    SondertermineFenster& f = oeffnen<SondertermineFenster>();
    EXPECT_EQ(f.datumListe->listCount(), 0);
    ASSERT_EQ(meldungen().size(), 1u);
    // The damaged file left the list empty, so a row is put in by hand; without a chosen row,
    // deleting would stop before it reached the file.
    f.terminListe->addItem(QStringLiteral("a"));
    f.terminListe->setListIndex(0);
    f.terminLoeschenKnopf->click();
    f.terminFeld->setText(QStringLiteral("b"));
    f.sonderterminSpeichernKnopf->click();
    EXPECT_EQ(datei(), kaputt);
    // One message each from opening, deleting and saving.
    EXPECT_EQ(meldungen().size(), 3u);
    EXPECT_EQ(meldungen().back(), kMeldungSonderterminDatum + QStringLiteral("|Info"));
}

}  // namespace
}  // namespace pwk
