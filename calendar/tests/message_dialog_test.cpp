// The message dialog on the day message files, and the year chooser.
#include "calendar/tests/kalender_testhilfe.h"

#include "calendar/message_dialog.h"
#include "calendar/year_chooser.h"
#include "core/kalender/nachrichten.h"
#include "core/saison/saisonwerte.h"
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
    EXPECT_EQ(d.ueberschriftFeld->text(), QStringLiteral("Freitag, den 07.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter);
    d.vorlagenKnoepfe(2)->click();
    hauptfenster().hauptbild->clear();
    d.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(lesen(datei("07.03.2025")), QByteArray("\"[Ligaspiel] [Bitte hier die neue Nachricht eingeben.]\"\r\n"));
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-07#\r\n"));
    EXPECT_EQ(texte(), std::vector<QString>{QStringLiteral("Nachricht wurde gespeichert.")});
    EXPECT_EQ(meldungen_->gezeigt.back().titel, QStringLiteral("Info"));
    EXPECT_FALSE(hauptfenster().hauptbild->anzeigeliste().empty()) << "month calendar redrawn";
    EXPECT_EQ(daten().nachrichten_daten.nachrichten_anzahl, 1);
    EXPECT_FALSE(d.isVisible());

    dialog(QStringLiteral("10.03.2025")).nachrichtSpeichernKnopf->click();
    NachrichtenDialog& e = dialog(QStringLiteral("07.03.2025"));
    EXPECT_EQ(e.nachrichtFeld->text(), QStringLiteral("[Ligaspiel] [Bitte hier die neue Nachricht eingeben.]"));
    e.nachrichtLoeschenKnopf->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-10#\r\n"));
    EXPECT_FALSE(lesen(datei("07.03.2025")).isEmpty()) << "the removed day's file stays";
    EXPECT_EQ(texte().back(), QStringLiteral("Nachricht wurde gelöscht."));

    NachrichtenDialog& g = dialog(QStringLiteral("07.03.2025"));
    EXPECT_EQ(g.nachrichtFeld->text(), kNachrichtPlatzhalter) << "an unlisted day shows the placeholder";
    g.nachrichtFeld->setText(QStringLiteral("neu"));
    g.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n#2025-03-10#\r\n#2025-03-07#\r\n"));

    // A key written without leading zeros names the same day and file.
    NachrichtenDialog& h = dialog(QStringLiteral("7.3.2025"));
    EXPECT_EQ(h.ueberschriftFeld->text(), QStringLiteral("Freitag, den 7.3.2025"));
    EXPECT_EQ(h.nachrichtFeld->text(), QStringLiteral("neu"));
    h.nachrichtFeld->setText(QStringLiteral("zwei\r\nZeilen"));
    h.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(lesen(datei("07.03.2025")), QByteArray("\"zwei\r\nZeilen\"\r\n"));
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n#2025-03-10#\r\n#2025-03-07#\r\n"));
    EXPECT_EQ(nachricht_lesen(Date::fromYmd(2025, 3, 7)), QStringLiteral("zwei\r\nZeilen"));
}

TEST_F(NachrichtenTest, GetippterTextBleibtBeimWiederAktivieren) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    d.nachrichtFeld->setText(QStringLiteral("getippt"));
    hauptfenster().Show();
    oeffnen<NachrichtenDialog>();
    EXPECT_EQ(d.nachrichtFeld->text(), QStringLiteral("getippt"));
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter) << "a new day replaces the text";
    d.nachrichtFeld->setText(QStringLiteral("getippt"));
    d.schliessenKnopf->click();
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter) << "a new showing after closing reloads";
}

TEST_F(NachrichtenTest, OhneTagOderMitBeschaedigtemIndexWirdNichtsGeschrieben) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    const auto vorher = ordnerAbbild();
    for (const QString& tag : {QString(), QStringLiteral("31.02.2025"), QStringLiteral("Montag")}) {
        hauptfenster().kalendertagFeld->setText(tag);
        d.nachrichtSpeichernKnopf->click();
        d.nachrichtLoeschenKnopf->click();
        EXPECT_EQ(texte().back(), QStringLiteral("Kein gültiger Tag ausgewählt.")) << tag.toStdString();
    }
    EXPECT_EQ(ordnerAbbild(), vorher);

    schreiben(kIndex, RecordWriter().number(2).date(Date::fromYmd(2025, 3, 1)));
    const auto beschaedigt = ordnerAbbild();
    hauptfenster().kalendertagFeld->setText(QStringLiteral("07.03.2025"));
    d.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(texte().back(),
              QStringLiteral("Die Datei „Liga/Sondertermine/nachricht_termine“ ist beschädigt und wurde nicht verändert."));
    d.nachrichtLoeschenKnopf->click();
    EXPECT_EQ(ordnerAbbild(), beschaedigt);
}

TEST_F(NachrichtenTest, FehlenderIndexIstLeerUndEinLeererTextBleibtLeer) {
    QFile::remove(pfad(kIndex));
    NachrichtenDialog& d = dialog(QStringLiteral("09.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter);
    d.nachrichtFeld->setText(QString());
    d.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-09#\r\n"));
    EXPECT_EQ(dialog(QStringLiteral("09.03.2025")).nachrichtFeld->text(), QString());
    // A listed day whose file is gone shows the placeholder.
    QFile::remove(pfad(datei("09.03.2025")));
    dialog(QStringLiteral("10.03.2025"));
    EXPECT_EQ(dialog(QStringLiteral("09.03.2025")).nachrichtFeld->text(), kNachrichtPlatzhalter);
}

TEST_F(NachrichtenTest, JahreswahlVon2000BisNaechstesJahr) {
    kalenderjahr_schreiben(2012);
    hauptfenster().ereignisAusloesen(Hauptereignis::JahreskalenderJahrWaehlen);
    JahrAuswahlDialog& f = Forms::of<JahrAuswahlDialog>();
    ASSERT_EQ(f.jahrListe->listCount(), 27);
    EXPECT_EQ(f.jahrListe->list(0), QStringLiteral("2000"));
    EXPECT_EQ(f.jahrListe->list(26), QStringLiteral("2026"));
    EXPECT_EQ(f.jahrListe->text(), QStringLiteral("2012"));
    f.jahrListe->setText(QStringLiteral("2026"));
    f.okKnopf->click();
    EXPECT_EQ(lesen(kKalenderjahrDatei), QByteArray("2026\r\n"));
    EXPECT_FALSE(f.isVisible());

    // A year outside the list selects nothing, and "OK" then writes nothing.
    kalenderjahr_schreiben(1999);
    oeffnen<JahrAuswahlDialog>();
    EXPECT_EQ(f.jahrListe->listIndex(), -1);
    f.okKnopf->click();
    EXPECT_EQ(lesen(kKalenderjahrDatei), QByteArray("1999\r\n"));

    // An unreadable year file selects the season that contains today (05.03.2025: 2024).
    f.Hide();
    schreiben(kKalenderjahrDatei, QByteArray("x\r\n"));
    oeffnen<JahrAuswahlDialog>();
    EXPECT_EQ(f.jahrListe->text(), QStringLiteral("2024"));
}

}  // namespace
}  // namespace pwk::test
