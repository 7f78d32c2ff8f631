// The phone chain dialog: filling the places, the exchange rule and the foot's contacts.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "contacts/contacts_forms.h"
#include "contacts/phone_chain.h"
#include "core/kontakte/kontakte.h"
#include "core/training/uebung.h"
#include "core/tests/liga_testdaten.h"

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
        hauptfenster().ereignisAusloesen(Hauptereignis::Telefonkette_Click);
        return Forms::of<TelefonketteDruckFenster>();
    }
    static QStringList ketteDatei() {
        QStringList v;
        RecordReader r = readRecords(pfad(kKetteDatei));
        while (!r.atEnd()) v << r.next().toText();
        return v;
    }
    static QColor farbe(const TelefonketteDruckFenster& f, int i) { return f.Combo1(i)->property("hintergrund").value<QColor>(); }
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
    for (int i = 12; i < 35; ++i) erwartet << QStringLiteral("Combo1");
    EXPECT_EQ(ketteDatei(), erwartet);
    EXPECT_EQ(lesen(kJetztDatei), QByteArray("1\r\n"));
    EXPECT_TRUE(f.Combo1(11)->isVisibleTo(&f));
    EXPECT_FALSE(f.Combo1(12)->isVisibleTo(&f));
    EXPECT_EQ(f.Combo1(0)->listCount(), 13);
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("Trainer"));
    EXPECT_EQ(f.List1->listCount(), 2);

    // Place 3 picks place 7's player: place 7 takes place 3's former one.
    f.Combo1(2)->setText(QStringLiteral("P7"));
    f.Combo1(2)->click();
    erwartet[2] = QStringLiteral("P7");
    erwartet[6] = QStringLiteral("P3");
    EXPECT_EQ(ketteDatei(), erwartet);
    EXPECT_EQ(farbe(f, 2), QColor(255, 0, 0));
    EXPECT_EQ(farbe(f, 6), QColor(0, 255, 0));
    EXPECT_EQ(farbe(f, 0), QColor(Qt::white));

    // "Kein Eintrag" where it stands nowhere else: no exchange; then a second place moves
    // its player into the emptied one.
    f.Combo1(4)->setText(kKeinEintrag);
    f.Combo1(4)->click();
    EXPECT_EQ(farbe(f, 4), QColor(Qt::white));
    f.Combo1(5)->setText(kKeinEintrag);
    f.Combo1(5)->click();
    EXPECT_EQ(f.Combo1(4)->text(), QStringLiteral("P6"));

    // The foot: a double click adds (twice is twice), one in the selection empties it.
    f.List1->setText(QStringLiteral("Betreuer"));
    f.List1->dblClick();
    f.List1->dblClick();
    EXPECT_EQ(namensliste_lesen(pfad(kJetzt2Datei)), (QStringList{"Betreuer", "Betreuer"}));
    f.List2->dblClick();
    EXPECT_EQ(f.List2->listCount(), 0);
    EXPECT_EQ(lesen(kJetzt2Datei), QByteArray("0\r\n"));

    // Without the active mark (the match plan wrote 0) a click changes nothing else.
    writeRecords(pfad(kJetztDatei), RecordWriter().number(0));
    const QStringList vorher = ketteDatei();
    f.Combo1(0)->setText(QStringLiteral("P2"));
    f.Combo1(0)->click();
    EXPECT_EQ(ketteDatei(), vorher);
}

TEST_F(KetteTest, MehrAls35SpielerFuellenNur35Plaetze) {
    kaderSchreiben(QStringLiteral("erste"), spieler(45));
    TelefonketteDruckFenster& f = kette();
    const QStringList k = ketteDatei();
    ASSERT_EQ(k.size(), 35);
    EXPECT_EQ(k.back(), QStringLiteral("P35"));
    EXPECT_EQ(f.Combo1(34)->listCount(), 46) << "every place offers all players";
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("Combo2")) << "no contacts";

    meldungen_->antworte(Antwort::Nein);
    f.Command2->click();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Wollen Sie wirklich die Telefonkette drucken?"));
}

}  // namespace
}  // namespace pwk::test
