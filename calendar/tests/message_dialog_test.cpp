// The message dialog on the day message files, and the year chooser.
#include "calendar/tests/kalender_testhilfe.h"

#include "calendar/message_dialog.h"
#include "calendar/year_chooser.h"
#include "core/saisonwerte.h"
#include "core/nachrichten.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace pwk::test {
namespace {

const QString kIndex = QStringLiteral("\\liga\\sondertermine\\nachricht_termine");
QString datei(const char* key) { return QStringLiteral("\\liga\\sondertermine\\nachricht") + QString::fromLatin1(key); }

class NachrichtenTest : public KalenderTest {
protected:
    NachrichtenTest() : KalenderTest(Date::fromYmd(2025, 3, 5)) {}

    void SetUp() override {
        KalenderTest::SetUp();
        if (HasFatalFailure()) return;
        schreiben(kIndex, RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2025, 3, 1)));
        laden();
    }

    static NachrichtenDialog& dialog(const QString& tag) {
        // As with a right click on a day: activation comes from the main window.
        hauptfenster().Show();
        hauptfenster().kalendertagFeld->setText(tag);
        oeffnen<NachrichtenDialog>();
        return Forms::of<NachrichtenDialog>();
    }
    std::vector<QString> texte() const { return meldungen_->texte(); }
};

TEST_F(NachrichtenTest, SpeichernEntfernenUndWiederSpeichern) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("Freitag, den 07.03.2025"));
    EXPECT_EQ(d.Text2->text(), kNachrichtPlatzhalter);
    d.Vorlage(2)->click();
    hauptfenster().hauptbild->clear();
    d.Command2->click();
    EXPECT_EQ(lesen(datei("07.03.2025")), QByteArray("\"[Ligaspiel] [Bitte hier die neue Nachricht eingeben.]\"\r\n"));
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-07#\r\n"));
    EXPECT_EQ(texte(), std::vector<QString>{QStringLiteral("Nachricht wurde gespeichert.")});
    EXPECT_EQ(meldungen_->gezeigt.back().titel, QStringLiteral("Info"));
    EXPECT_FALSE(hauptfenster().hauptbild->anzeigeliste().empty()) << "month calendar redrawn";
    EXPECT_EQ(daten().nachrichten_daten.nachrichten_anzahl, 1);
    EXPECT_FALSE(d.isVisible());

    dialog(QStringLiteral("10.03.2025")).Command2->click();
    NachrichtenDialog& e = dialog(QStringLiteral("07.03.2025"));
    EXPECT_EQ(e.Text2->text(), QStringLiteral("[Ligaspiel] [Bitte hier die neue Nachricht eingeben.]"));
    e.Command1->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-10#\r\n"));
    EXPECT_FALSE(lesen(datei("07.03.2025")).isEmpty()) << "the removed day's file stays";
    EXPECT_EQ(texte().back(), QStringLiteral("Nachricht wurde gelöscht."));

    NachrichtenDialog& g = dialog(QStringLiteral("07.03.2025"));
    EXPECT_EQ(g.Text2->text(), kNachrichtPlatzhalter) << "an unlisted day shows the placeholder";
    g.Text2->setText(QStringLiteral("neu"));
    g.Command2->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n#2025-03-10#\r\n#2025-03-07#\r\n"));

    // A key written without leading zeros names the same day and file.
    NachrichtenDialog& h = dialog(QStringLiteral("7.3.2025"));
    EXPECT_EQ(h.Text1->text(), QStringLiteral("Freitag, den 7.3.2025"));
    EXPECT_EQ(h.Text2->text(), QStringLiteral("neu"));
    h.Text2->setText(QStringLiteral("zwei\r\nZeilen"));
    h.Command2->click();
    EXPECT_EQ(lesen(datei("07.03.2025")), QByteArray("\"zwei\r\nZeilen\"\r\n"));
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n#2025-03-10#\r\n#2025-03-07#\r\n"));
    EXPECT_EQ(nachricht_lesen(Date::fromYmd(2025, 3, 7)), QStringLiteral("zwei\r\nZeilen"));
}

TEST_F(NachrichtenTest, GetippterTextBleibtBeimWiederAktivieren) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    d.Text2->setText(QStringLiteral("getippt"));
    hauptfenster().Show();
    oeffnen<NachrichtenDialog>();
    EXPECT_EQ(d.Text2->text(), QStringLiteral("getippt"));
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(d.Text2->text(), kNachrichtPlatzhalter) << "a new day replaces the text";
    d.Text2->setText(QStringLiteral("getippt"));
    d.Command3->click();
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(d.Text2->text(), kNachrichtPlatzhalter) << "a new showing after closing reloads";
}

TEST_F(NachrichtenTest, OhneTagOderMitBeschaedigtemIndexWirdNichtsGeschrieben) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    const auto vorher = ordnerAbbild();
    for (const QString& tag : {QString(), QStringLiteral("31.02.2025"), QStringLiteral("Montag")}) {
        hauptfenster().kalendertagFeld->setText(tag);
        d.Command2->click();
        d.Command1->click();
        EXPECT_EQ(texte().back(), QStringLiteral("Kein gültiger Tag ausgewählt.")) << tag.toStdString();
    }
    EXPECT_EQ(ordnerAbbild(), vorher);

    schreiben(kIndex, RecordWriter().number(2).date(Date::fromYmd(2025, 3, 1)));
    const auto beschaedigt = ordnerAbbild();
    hauptfenster().kalendertagFeld->setText(QStringLiteral("07.03.2025"));
    d.Command2->click();
    EXPECT_EQ(texte().back(),
              QStringLiteral("Die Datei „Liga/Sondertermine/nachricht_termine“ ist beschädigt und wurde nicht verändert."));
    d.Command1->click();
    EXPECT_EQ(ordnerAbbild(), beschaedigt);
}

TEST_F(NachrichtenTest, FehlenderIndexIstLeerUndEinLeererTextBleibtLeer) {
    QFile::remove(pfad(kIndex));
    NachrichtenDialog& d = dialog(QStringLiteral("09.03.2025"));
    EXPECT_EQ(d.Text2->text(), kNachrichtPlatzhalter);
    d.Text2->setText(QString());
    d.Command2->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-09#\r\n"));
    EXPECT_EQ(dialog(QStringLiteral("09.03.2025")).Text2->text(), QString());
    // A listed day whose file is gone shows the placeholder.
    QFile::remove(pfad(datei("09.03.2025")));
    dialog(QStringLiteral("10.03.2025"));
    EXPECT_EQ(dialog(QStringLiteral("09.03.2025")).Text2->text(), kNachrichtPlatzhalter);
}

TEST_F(NachrichtenTest, JahreswahlVon2000BisNaechstesJahr) {
    kalenderjahr_schreiben(2012);
    hauptfenster().ereignisAusloesen(Hauptereignis::Jahreskalender_Click);
    JahrAuswahlDialog& f = Forms::of<JahrAuswahlDialog>();
    ASSERT_EQ(f.List1->listCount(), 27);
    EXPECT_EQ(f.List1->list(0), QStringLiteral("2000"));
    EXPECT_EQ(f.List1->list(26), QStringLiteral("2026"));
    EXPECT_EQ(f.List1->text(), QStringLiteral("2012"));
    f.List1->setText(QStringLiteral("2026"));
    f.Command1->click();
    EXPECT_EQ(lesen(kKalenderjahrDatei), QByteArray("2026\r\n"));
    EXPECT_FALSE(f.isVisible());

    // A year outside the list selects nothing, and "OK" then writes nothing.
    kalenderjahr_schreiben(1999);
    oeffnen<JahrAuswahlDialog>();
    EXPECT_EQ(f.List1->listIndex(), -1);
    f.Command1->click();
    EXPECT_EQ(lesen(kKalenderjahrDatei), QByteArray("1999\r\n"));
}

}  // namespace
}  // namespace pwk::test
