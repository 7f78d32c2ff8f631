// The phone chain dialog: filling the places, the exchange rule and the foot's contacts.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "contacts/contacts_forms.h"
#include "contacts/phone_chain.h"
#include "core/kontakte/kontakte.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/uebung.h"
#include "platform/akzentraum.h"

#include <QLineEdit>

namespace pwk::test {
namespace {

class KetteTest : public HauptfensterOrdnerTest {
protected:
    KetteTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 5, 10)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("default"), QStringLiteral("SV Nord")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        kontakte_registrieren();
        (void)hauptfenster();
        meldungen_->gezeigt.clear();
    }
    static QStringList spieler(int n) {
        QStringList s;
        for (int i = 1; i <= n; ++i) s << QStringLiteral("P%1").arg(i);
        return s;
    }
    static TelefonketteDruckFenster& kette() {
        hauptfenster().ereignisAusloesen(Hauptereignis::TelefonketteDrucken);
        return Forms::of<TelefonketteDruckFenster>();
    }
    static QStringList ketteDatei() {
        QStringList v;
        RecordReader r = readRecords(pfad(kKetteDatei));
        while (!r.atEnd()) v << r.next().toText();
        return v;
    }
    static QColor farbe(const TelefonketteDruckFenster& f, int i) {
        return f.platzAuswahlen(i)->property("hintergrund").value<QColor>();
    }
};

TEST_F(KetteTest, ZwoelfSpielerUndTauschZweierPlaetze) {
    kaderSchreiben(QStringLiteral("erste"), spieler(12));
    RecordWriter k;
    k.number(2);
    for (const char* n : {"Trainer", "Betreuer"})
        k.line({T(n), T("Weg"), T("Ort"), T("1"), T("0"), T("0"), Item::date(Date::fromYmd(1970, 1, 1))});
    schreiben(kKontaktDatei, k);
    TelefonketteDruckFenster& f = kette();
    QStringList erwartet = spieler(12);
    for (int i = 12; i < kKettenPlaetze; ++i) erwartet << QStringLiteral("Combo1");
    EXPECT_EQ(ketteDatei(), erwartet);
    EXPECT_EQ(lesen(kJetztDatei), QByteArray("1\r\n"));
    EXPECT_TRUE(f.platzAuswahlen(11)->isVisibleTo(&f));
    EXPECT_FALSE(f.platzAuswahlen(12)->isVisibleTo(&f));
    EXPECT_EQ(f.platzAuswahlen(0)->listCount(), 13);
    EXPECT_EQ(f.kopfAuswahl->text(), QStringLiteral("Trainer"));
    EXPECT_EQ(f.kontaktListe->listCount(), 2);

    // Place 3 picks place 7's player: place 7 takes place 3's former one.
    f.platzAuswahlen(2)->setText(QStringLiteral("P7"));
    f.platzAuswahlen(2)->click();
    erwartet[2] = QStringLiteral("P7");
    erwartet[6] = QStringLiteral("P3");
    EXPECT_EQ(ketteDatei(), erwartet);
    EXPECT_EQ(farbe(f, 2), QColor(255, 0, 0));
    EXPECT_EQ(farbe(f, 6), QColor(0, 255, 0));
    EXPECT_EQ(farbe(f, 0), QColor(Qt::white));

    // "Kein Eintrag" where it stands nowhere else: no exchange; then a second place moves
    // its player into the emptied one.
    f.platzAuswahlen(4)->setText(kKeinEintrag);
    f.platzAuswahlen(4)->click();
    EXPECT_EQ(farbe(f, 4), QColor(Qt::white));
    f.platzAuswahlen(5)->setText(kKeinEintrag);
    f.platzAuswahlen(5)->click();
    EXPECT_EQ(f.platzAuswahlen(4)->text(), QStringLiteral("P6"));

    // The foot: a double click adds (twice is twice), one in the selection empties it.
    f.kontaktListe->setText(QStringLiteral("Betreuer"));
    f.kontaktListe->dblClick();
    f.kontaktListe->dblClick();
    EXPECT_EQ(namensliste_lesen(pfad(kJetzt2Datei)), (QStringList{"Betreuer", "Betreuer"}));
    f.fussListe->dblClick();
    EXPECT_EQ(f.fussListe->listCount(), 0);
    EXPECT_EQ(lesen(kJetzt2Datei), QByteArray("0\r\n"));

    // Without the active mark (the match plan wrote 0) a click changes nothing else.
    writeRecords(pfad(kJetztDatei), RecordWriter().number(0));
    const QStringList vorher = ketteDatei();
    f.platzAuswahlen(0)->setText(QStringLiteral("P2"));
    f.platzAuswahlen(0)->click();
    EXPECT_EQ(ketteDatei(), vorher);
}

// A full squad of 45: every player has a place of his own, each place offers them all, and
// the head shows no internal name while there is no contact.
TEST_F(KetteTest, JederSpielerEinesVollenKadersHatEinenPlatz) {
    kaderSchreiben(QStringLiteral("erste"), spieler(45));
    TelefonketteDruckFenster& f = kette();
    EXPECT_EQ(ketteDatei(), spieler(45));
    for (int i = 0; i < 45; ++i) EXPECT_TRUE(f.platzAuswahlen(i)->isVisibleTo(&f)) << i;
    EXPECT_EQ(f.platzAuswahlen(44)->listCount(), 46) << "every place offers all players";
    EXPECT_EQ(f.kopfAuswahl->text(), QString()) << "no contacts";
    // The places stand inside their frame, none over another.
    for (int i = 0; i < 45; ++i) {
        const QRect a = f.platzAuswahlen(i)->geometry();
        EXPECT_TRUE(f.plaetzeRahmen->rect().contains(a)) << i;
        for (int j = i + 1; j < 45; ++j) EXPECT_FALSE(a.intersects(f.platzAuswahlen(j)->geometry())) << i << " " << j;
    }

    meldungen_->antworte(Antwort::Nein);
    f.druckenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Wollen Sie wirklich die Telefonkette drucken?"));
}

// The head's caption and box stand inside their frame below its title, the caption as high
// as its line; a place's name too long for its box shows its start and "…", a name that fits
// shows whole, and the box's text stays the whole name.
TEST_F(KetteTest, KopfImRahmenUndLangeNamenEndenMitAuslassung) {
    QStringList namen = spieler(43);
    namen << QStringLiteral("Maximilian-Alexander Zimmermann-Schönberger") << QStringLiteral("Fabian Zimmermann");
    kaderSchreiben(QStringLiteral("erste"), namen);
    TelefonketteDruckFenster& f = kette();
    f.show();
    const QRect innen = f.kopfRahmen->rect().adjusted(1, f.kopfRahmen->fontMetrics().height(), -1, -1);
    for (const QWidget* w : {static_cast<const QWidget*>(f.kopfBeschriftung), static_cast<const QWidget*>(f.kopfAuswahl)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(innen.contains(w->geometry())) << w->y() << " " << w->height() << " in " << innen.height();
    }
    EXPECT_GE(f.kopfBeschriftung->height(), einzeilige_beschriftungshoehe(*f.kopfBeschriftung));
    EXPECT_GE(f.kopfAuswahl->height(), f.kopfAuswahl->sizeHint().height());
    EXPECT_FALSE(f.kopfBeschriftung->geometry().intersects(f.kopfAuswahl->geometry()));
    for (int i = 0; i < 45; ++i) {
        const ComboBox* c = f.platzAuswahlen(i);
        SCOPED_TRACE(c->text().toStdString());
        EXPECT_EQ(c->text(), namen[i]);
        const QString gezeigt = c->gezeigterText();
        const QLineEdit* feld = c->lineEdit();
        const int platz = feld->contentsRect().width() - feld->textMargins().left() - feld->textMargins().right() - 4;
        EXPECT_LE(feld->fontMetrics().horizontalAdvance(gezeigt), platz);
        if (gezeigt != c->text()) {
            EXPECT_TRUE(gezeigt.endsWith(u'…'));
            EXPECT_TRUE(c->text().startsWith(gezeigt.chopped(1)));
        }
    }
    EXPECT_NE(f.platzAuswahlen(43)->gezeigterText(), namen[43]);
    EXPECT_EQ(f.platzAuswahlen(0)->gezeigterText(), namen[0]);
    f.hide();
}

}  // namespace
}  // namespace pwk::test
