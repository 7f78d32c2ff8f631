// The contacts book on the contacts file: adding, stepping, changing and the date check.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "contacts/contacts_book.h"
#include "contacts/contacts_forms.h"
#include "core/tests/liga_testdaten.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "platform/tests/zellen_pruefung.h"

namespace pwk::test {
namespace {

class KontakteTest : public HauptfensterOrdnerTest {
protected:
    // The fixed day is what the birthday box falls back to, which is why the tests expect
    // 10.05.2026 in the box and #2026-05-10# in the file.
    KontakteTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 5, 10)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before building on its folder.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("default"), QStringLiteral("SV Nord")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        // Has to come before buch(), which raises the menu event whose handler is set here.
        kontakte_registrieren();
    }

    // Writes a book of n contacts, K1 to Kn. The day i % 28 + 1 stays between 1 and 28, so each
    // birthday is a real date: contact 1 has 2 January, contact 20 has 21 January, contact 28 has
    // 1 January.
    static void kontakte(int n) {
        RecordWriter w;
        w.number(n);
        for (int i = 1; i <= n; ++i)
            w.line({T(QStringLiteral("K%1").arg(i)), T("Weg"), T("Ort"), T("1"), T("0"), T("0"),
                    Item::date(Date::fromYmd(1980, 1, i % 28 + 1))});
        schreiben(kKontaktDatei, w);
    }
    // The book opened from the menu; the messages of the main window's start are dropped.
    TelefonnummernFenster& buch() {
        hauptfenster().ereignisAusloesen(Hauptereignis::WichtigeTelefonnummern);
        meldungen_->gezeigt.clear();
        return Forms::of<TelefonnummernFenster>();
    }
    // The number texts of the list's rows, top to bottom, and the rows filled red.
    static QStringList nummern(const PictureBox& b) {
        // The numbers are told from the other columns by their white colour alone; any further
        // white text in the list would break the exact comparisons below.
        QStringList v;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.farbe == QColor(Qt::white)) v << z.text.trimmed();
        return v;
    }
    // A selected row is drawn as five red cells, so 5 means one row is marked and 0 means none.
    static int roteZellen(const PictureBox& b) {
        return static_cast<int>(std::count_if(b.anzeigeliste().begin(), b.anzeigeliste().end(), [](const auto& z) {
            return z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(255, 0, 0);
        }));
    }
};

TEST_F(KontakteTest, HinzufuegenInsLeereBuch) {
    schreiben(kKontaktDatei, RecordWriter().number(0));
    TelefonnummernFenster& f = buch();
    // An empty book still shows its fourteen numbered rows.
    EXPECT_EQ(nummern(*f.kontaktListe).size(), 14);
    EXPECT_EQ(roteZellen(*f.kontaktListe), 5) << "contact 1 is the selection";
    f.neuerEintragKnopf->click();
    EXPECT_TRUE(meldungen_->gezeigt.empty()) << "\"[Name]\" is not added";
    f.nameFeld->setText(QStringLiteral("Anna"));
    f.telefon1Feld->setText(QStringLiteral("0421"));
    f.neuerEintragKnopf->click();
    // Boxes left untouched are stored with their default texts, the two unused phone numbers as 0
    // and the birthday as today's date. The leading 1 is the new count.
    EXPECT_EQ(lesen(kKontaktDatei),
              QByteArray("1\r\n\"Anna\",\"[Strassennamen]\",\"[Ort]\",\"0421\",\"0\",\"0\",#2026-05-10#\r\n"));
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Die Daten wurden gespeichert...")});
    // After saving, the boxes are back at their defaults and no row is marked, ready for the next
    // entry.
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("[Name]"));
    EXPECT_EQ(f.geburtstagFeld->text(), QStringLiteral("10.05.2026"));
    EXPECT_EQ(roteZellen(*f.kontaktListe), 0);

    // "Änderungen speichern" with the boxes at their defaults, or beyond the book, writes nothing.
    const QByteArray vorher = lesen(kKontaktDatei);
    f.aenderungenSpeichernKnopf->click();
    f.auswahlNummer->setText(QStringLiteral("2"));
    f.nameFeld->setText(QStringLiteral("Bert"));
    f.aenderungenSpeichernKnopf->click();
    EXPECT_EQ(lesen(kKontaktDatei), vorher);
    // Neither press gave a message: the one counted is still that of the add, as the list was not
    // cleared in between.
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);
}

TEST_F(KontakteTest, BlaetternZeigtVierzehnZeilenBisZurAuswahl) {
    kontakte(30);
    TelefonnummernFenster& f = buch();
    // Sets the hidden number directly instead of stepping there twenty times.
    f.auswahlNummer->setText(QStringLiteral("21"));
    f.zurueckKnopf->click();
    EXPECT_EQ(f.auswahlNummer->text(), QStringLiteral("20"));
    QStringList erwartet;
    // Fourteen rows ending at the selection: 20 - 14 + 1 = 7 is the first.
    for (int k = 7; k <= 20; ++k) erwartet << QString::number(k);
    EXPECT_EQ(nummern(*f.kontaktListe), erwartet);
    EXPECT_EQ(roteZellen(*f.kontaktListe), 5);
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("K20"));
    EXPECT_EQ(f.geburtstagFeld->text(), QStringLiteral("21.01.1980"));
    f.auswahlNummer->setText(QStringLiteral("30"));
    f.weiterKnopf->click();
    EXPECT_EQ(f.auswahlNummer->text(), QStringLiteral("30")) << "not past the count";
    f.auswahlNummer->setText(QStringLiteral("1"));
    f.zurueckKnopf->click();
    // At the lower end the window does not slide below the first contact; the rows start at 1.
    EXPECT_EQ(nummern(*f.kontaktListe).front(), QStringLiteral("1"));
}

TEST_F(KontakteTest, FalschesDatumSchreibtNichtsUndEinAltesBlockiertNichts) {
    kontakte(2);
    // Contact 1's stored birthday is no date: it is written back as it stands.
    QByteArray b = lesen(kKontaktDatei);
    // Contact 1 was given 2 January and contact 2 has 3 January, so this hits contact 1 only.
    b.replace("#1980-01-02#", "\"[Geb.Datum]\"");
    schreiben(kKontaktDatei, b);
    TelefonnummernFenster& f = buch();
    f.weiterKnopf->click();
    // Fatal, because everything that follows assumes contact 2 is the selected one.
    ASSERT_EQ(f.nameFeld->text(), QStringLiteral("K2"));
    f.geburtstagFeld->setText(QStringLiteral("31.02.2020"));
    f.aenderungenSpeichernKnopf->click();
    // Typed in again because a refused date is replaced by today's, so the second button would
    // otherwise find a valid one.
    f.geburtstagFeld->setText(QStringLiteral("31.02.2020"));
    f.neuerEintragKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>(2, kKontaktDatumFehler));
    EXPECT_EQ(f.geburtstagFeld->text(), QStringLiteral("10.05.2026"));
    // Neither button touched the file, not even to write the same contacts in another form.
    EXPECT_EQ(lesen(kKontaktDatei), b);

    f.strasseFeld->setText(QStringLiteral("Neuer Weg"));
    f.aenderungenSpeichernKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Die Daten wurden geändert..."));
    // Built from the bytes on file, so anything else that changed would show. Contact 2 gets the
    // new street and today's date, which the refusal left in the box; contact 1 keeps its text in
    // place of a birthday.
    QByteArray erwartet = b;
    erwartet.replace("\"K2\",\"Weg\"", "\"K2\",\"Neuer Weg\"");
    erwartet.replace("#1980-01-03#", "#2026-05-10#");
    EXPECT_EQ(lesen(kKontaktDatei), erwartet);
}

TEST_F(KontakteTest, LangeEintraegeBleibenInIhrenZellen) {
    // Long names and places on the main window of a 1024 x 768 screen: each text keeps to the
    // part of its cell that stays to be seen (the place ends where the phone number's cell
    // begins), and starts in its own row.
    zeichenUmgebung();
    hauptfenster().setGeometry(0, 0, 1024, 740);
    RecordWriter w;
    w.number(14);
    for (int i = 1; i <= 14; ++i)
        w.line({T(QStringLiteral("Schiedsrichterobmann Hoffmann-Lüdenscheidt %1").arg(i)),
                T(QStringLiteral("Friedrich-Ebert-Straße %1, Hinterhaus").arg(i)), T("74523 Schwäbisch Hall-Hessental"),
                T(QStringLiteral("07971 / 330170-%1").arg(i)), T(QStringLiteral("0791 / 120055-%1").arg(i)), T("0"),
                Item::date(Date::fromYmd(1980, 1, i))});
    schreiben(kKontaktDatei, w);
    TelefonnummernFenster& f = buch();
    const PictureBox& b = *f.kontaktListe;
    const double bw = b.scaleWidth();
    const double bh = b.scaleHeight();
    // Row height: 0.8 of the picture shared by 15. The fourteen rows start at 0.22 and end at 0.22
    // + 14 * 0.8 / 15, about 0.967, still inside the picture.
    const double r = 0.8 * bh / 15;
    struct Spalte {
        const char* name;
        double links, rechts;  // of the width
    };
    for (const Spalte& s : {Spalte{"Nummer", 0.02, 0.05}, Spalte{"Name", 0.055, 0.25}, Spalte{"Strasse", 0.25, 0.55},
                            Spalte{"Ort", 0.55, 0.7}, Spalte{"Telefon I", 0.7, 0.85}, Spalte{"Telefon II", 0.85, 1}}) {
        SCOPED_TRACE(s.name);
        // The 0.21 lies between the headings, which have to end by 0.2, and the first row at 0.22.
        const auto t = spaltenTexte(b, s.links * bw, 0.21 * bh);
        // Fatal, as the loop below reads fourteen entries without checking again.
        ASSERT_EQ(t.size(), 14U);
        for (std::size_t k = 0; k < 14; ++k) {
            const double o = 0.22 * bh + static_cast<double>(k) * r;
            EXPECT_TRUE(inZelle(*t[k], s.links * bw, o, s.rechts * bw, o + r)) << k + 1;
        }
    }
    for (const auto& [text, oben] : {std::pair{"Telefonbuch", 0.1}, std::pair{"Wichtige Kontaktinformationen:", 0.15}}) {
        const ZeichenBefehl* z = nullptr;
        for (const ZeichenBefehl* e : alleTexte(b))
            if (e->text == QString::fromUtf8(text)) z = e;
        // A heading that was not drawn leaves z null, so the test must stop before z is
        // dereferenced.
        ASSERT_NE(z, nullptr) << text;
        EXPECT_TRUE(inZelle(*z, 0.1 * bw, oben * bh, bw, (oben + 0.05) * bh));
    }
}

TEST_F(KontakteTest, FehlendeDateiIstEinLeeresBuch) {
    // No contacts file is written before opening, unlike in the other tests.
    TelefonnummernFenster& f = buch();
    f.weiterKnopf->click();
    // Stepping in a book without contacts leaves the name box empty rather than at "[Name]", while
    // the birthday still shows today.
    EXPECT_EQ(f.nameFeld->text(), QString());
    EXPECT_EQ(f.geburtstagFeld->text(), QStringLiteral("10.05.2026"));
    f.nameFeld->setText(QStringLiteral("Anna"));
    f.neuerEintragKnopf->click();
    // The first add creates the file with a count of 1; the rest of the line is compared in the
    // test for the empty book.
    EXPECT_TRUE(lesen(kKontaktDatei).startsWith("1\r\n\"Anna\""));
}

}  // namespace
}  // namespace pwk::test
