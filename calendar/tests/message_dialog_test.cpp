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
        // As with a right click on a day: the day box takes the day, the dialog is opened for
        // it, and activation comes from the main window.
        hauptfenster().Show();
        hauptfenster().kalendertagFeld->setText(tag);
        NachrichtenDialog& d = Forms::of<NachrichtenDialog>();
        d.tagWaehlen();
        return d;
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
    EXPECT_TRUE(texte().empty());
    // Another day chosen: asked first; "Nein" drops the typed text and shows the new day.
    meldungen_->antworte(Antwort::Nein);
    dialog(QStringLiteral("08.03.2025"));
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt.back().knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(d.ueberschriftFeld->text(), QStringLiteral("Samstag, den 08.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter);
    EXPECT_TRUE(lesen(datei("07.03.2025")).isEmpty());
    // An unchanged text goes without a question.
    dialog(QStringLiteral("09.03.2025"));
    EXPECT_EQ(texte().size(), 1u);
    // Closing with a changed text asks; "Nein" keeps the dialog and its text.
    d.nachrichtFeld->setText(QStringLiteral("getippt"));
    meldungen_->antworte(Antwort::Nein);
    d.schliessenKnopf->click();
    EXPECT_EQ(texte().size(), 2u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.nachrichtFeld->text(), QStringLiteral("getippt"));
    meldungen_->antworte(Antwort::Ja);
    d.schliessenKnopf->click();
    EXPECT_FALSE(d.isVisible());
    dialog(QStringLiteral("09.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter) << "a new showing after closing reloads";
    // The title-bar close box asks the same: "Nein" keeps the dialog loaded with its text.
    d.nachrichtFeld->setText(QStringLiteral("getippt"));
    meldungen_->antworte(Antwort::Nein);
    d.close();
    EXPECT_EQ(texte().size(), 4u);
    EXPECT_TRUE(Forms::isLoaded(QStringLiteral("NachrichtenDialog")));
    EXPECT_EQ(d.nachrichtFeld->text(), QStringLiteral("getippt"));
    meldungen_->antworte(Antwort::Ja);
    d.close();
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("NachrichtenDialog")));
}

// The dialog keeps the day it was opened for: the day box changing meanwhile (another click,
// another panel) neither moves the typed text to the other day nor replaces it.
TEST_F(NachrichtenTest, BehaeltSeinenTagWennDasTagesfeldWechselt) {
    schreiben(kIndex, RecordWriter().number(1).date(Date::fromYmd(2025, 3, 10)));
    schreiben(datei("10.03.2025"), RecordWriter().text("Elternabend"));
    laden();
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    d.nachrichtFeld->setText(QStringLiteral("Abfahrt 9 Uhr"));
    hauptfenster().kalendertagFeld->setText(QStringLiteral("10.03.2025"));
    hauptfenster().Show();
    oeffnen<NachrichtenDialog>();
    EXPECT_EQ(d.ueberschriftFeld->text(), QStringLiteral("Freitag, den 07.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), QStringLiteral("Abfahrt 9 Uhr"));
    d.nachrichtSpeichernKnopf->click();
    EXPECT_EQ(nachricht_lesen(Date::fromYmd(2025, 3, 7)), QStringLiteral("Abfahrt 9 Uhr"));
    EXPECT_EQ(nachricht_lesen(Date::fromYmd(2025, 3, 10)), QStringLiteral("Elternabend"));

    // Removal goes to the shown day as well.
    dialog(QStringLiteral("10.03.2025"));
    hauptfenster().kalendertagFeld->setText(QStringLiteral("07.03.2025"));
    d.nachrichtLoeschenKnopf->click();
    EXPECT_EQ(lesen(kIndex), QByteArray("1\r\n#2025-03-07#\r\n"));
}

// Choosing another day with a changed text: "Ja" saves it under its own day first,
// "Abbrechen" stays on that day with the text.
TEST_F(NachrichtenTest, AndererTagFragtNachDemGetipptenText) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    d.nachrichtFeld->setText(QStringLiteral("Abfahrt 9 Uhr"));
    meldungen_->antworte(Antwort::Abbrechen);
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(d.ueberschriftFeld->text(), QStringLiteral("Freitag, den 07.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), QStringLiteral("Abfahrt 9 Uhr"));
    EXPECT_TRUE(lesen(datei("07.03.2025")).isEmpty());

    meldungen_->antworte(Antwort::Ja);
    dialog(QStringLiteral("08.03.2025"));
    EXPECT_EQ(nachricht_lesen(Date::fromYmd(2025, 3, 7)), QStringLiteral("Abfahrt 9 Uhr"));
    EXPECT_EQ(daten().nachrichten_daten.nachrichten_anzahl, 1);
    EXPECT_EQ(d.ueberschriftFeld->text(), QStringLiteral("Samstag, den 08.03.2025"));
    EXPECT_EQ(d.nachrichtFeld->text(), kNachrichtPlatzhalter);
    EXPECT_EQ(texte().size(), 2u);
}

TEST_F(NachrichtenTest, OhneTagOderMitBeschaedigtemIndexWirdNichtsGeschrieben) {
    NachrichtenDialog& d = dialog(QStringLiteral("07.03.2025"));
    const auto vorher = ordnerAbbild();
    // A dialog opened without a valid day takes none.
    for (const QString& tag : {QString(), QStringLiteral("31.02.2025"), QStringLiteral("Montag")}) {
        d.schliessenKnopf->click();
        hauptfenster().Show();
        hauptfenster().kalendertagFeld->setText(tag);
        oeffnen<NachrichtenDialog>();
        d.nachrichtSpeichernKnopf->click();
        d.nachrichtLoeschenKnopf->click();
        EXPECT_EQ(texte().back(), QStringLiteral("Kein gültiger Tag ausgewählt.")) << tag.toStdString();
    }
    EXPECT_EQ(ordnerAbbild(), vorher);

    d.schliessenKnopf->click();
    dialog(QStringLiteral("07.03.2025"));
    schreiben(kIndex, RecordWriter().number(2).date(Date::fromYmd(2025, 3, 1)));
    const auto beschaedigt = ordnerAbbild();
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
