// The printed phone chain: places, head and foot, and a print at every confirmed press.
#include "mainwindow/tests/druck_testhilfe.h"

#include "contacts/contacts_forms.h"
#include "contacts/phone_chain.h"
#include "core/kontakte/kontakte.h"
#include "core/tests/liga_testdaten.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/phone_chain_page.h"
#include "printouts/printouts_forms.h"

#include <set>

namespace pwk::test {
namespace {

class KettenseiteTest : public PdfDruckTest {
protected:
    KettenseiteTest() : PdfDruckTest(Date::fromYmd(2026, 5, 10)) {}
    void SetUp() override {
        // The program's own fonts, measured before anything is drawn: the names' sizes
        // follow from their widths.
        zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        druckseiten_registrieren();
        kontakte_registrieren();
        (void)hauptfenster();
        QStringList spieler;
        for (int i = 1; i <= 12; ++i) spieler << QStringLiteral("P%1").arg(i);
        kaderSchreiben(QStringLiteral("erste"), spieler);
        RecordWriter k;
        k.number(2);
        k.line({T("Trainer"), T("Hauptweg 1"), T("Ort"), T("0421"), T("0"), T("0"), Item::date(Date::fromYmd(1970, 2, 3))});
        k.line({T("Arzt"), T("Klinik"), T("Ort"), T("110"), T("112"), T("0"), Item::date(Date::fromYmd(1960, 1, 1))});
        schreiben(kKontaktDatei, k);
        meldungen_->gezeigt.clear();
    }
    static const ZeichenBefehl* textBei(const PictureBox& b, double x, double y) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - x) < 0.5 && std::abs(z.p1.y() - y) < 0.5)
                return &z;
        return nullptr;
    }
    // The squad of these records, the chain in the order of these names, and the page drawn
    // on the paper's size with "Trainer" at its head.
    void zeichnen(PictureBox& b, const RecordWriter& kader, const QStringList& kette) {
        schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), kader);
        RecordWriter k;
        for (const QString& n : kette) k.text(n);
        schreiben(kKetteDatei, k);
        b.setBorder(false);
        b.setzeLage(0, 0, 12240, 27360);
        b.scaleTwips();
        telefonkette_zeichnen(b, QStringLiteral("Trainer"));
    }
    static bool gedruckt(const PictureBox& b, const QString& t) {
        return std::any_of(b.anzeigeliste().begin(), b.anzeigeliste().end(),
                           [&](const ZeichenBefehl& z) { return z.art == ZeichenBefehl::Art::Text && z.text == t; });
    }
};

TEST_F(KettenseiteTest, LeerePlaetzeBehaltenIhreRasterstellen) {
    RecordWriter kette;
    for (int i = 1; i <= kKettenPlaetze; ++i)
        kette.text(i == 5 || i == 6 ? kKeinEintrag : i <= 12 ? QStringLiteral("P%1").arg(i) : QStringLiteral("Combo1"));
    schreiben(kKetteDatei, kette);
    schreiben(kJetzt2Datei, RecordWriter().number(2).text("Arzt").text("Niemand"));
    PictureBox b;
    b.setBorder(false);
    b.setzeLage(0, 0, 12240, 27360);
    b.scaleTwips();
    telefonkette_zeichnen(b, QStringLiteral("Trainer"));
    // P7 in the second card of the second row.
    const ZeichenBefehl* p7 = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("P7")) p7 = &z;
    ASSERT_NE(p7, nullptr);
    const double w = b.scaleWidth() / 1.25, h = b.scaleHeight() / 2.25;
    const double cp = 0.75 * h / kKettenSpalten, rp = 0.85 * w / 9;
    EXPECT_GT(p7->p1.x(), 0.12 * w + cp);
    EXPECT_LT(p7->p1.x(), 0.12 * w + 2 * cp);
    EXPECT_GT(p7->p1.y(), 0.3 * h + rp);
    EXPECT_LT(p7->p1.y(), 0.3 * h + 2 * rp);
    EXPECT_TRUE(p7->fett);
    EXPECT_FALSE(gedruckt(b, QStringLiteral("P5")));
    EXPECT_FALSE(gedruckt(b, QStringLiteral("[Strasse]")));
    EXPECT_TRUE(gedruckt(b, QStringLiteral("Hauptweg 1"))) << "the head contact";
    EXPECT_TRUE(gedruckt(b, QStringLiteral("112"))) << "phone II of the foot";
    EXPECT_TRUE(gedruckt(b, QStringLiteral("Wichtige Rufnummern:")));
}

// A full squad with long names and full addresses: every line of a card stands inside its
// card and on a line of its own, none over another text.
TEST_F(KettenseiteTest, VolleKarteUeberlapptNicht) {
    RecordWriter w;
    w.number(45);
    QStringList namen;
    for (int i = 1; i <= 45; ++i) {
        namen << QStringLiteral("Maximilian-Alexander Schönberger-Großmann %1").arg(i);
        w.line({T(namen.back()), T(QStringLiteral("Hauptstraße 123a")), T(QStringLiteral("Schwäbisch Hall")),
                T(QStringLiteral("0791 1234567")), T(QString()), T(QStringLiteral("0171 12345678")),
                Item::date(Date::fromYmd(2000, 5, 9)), Item()});
    }
    PictureBox b;
    zeichnen(b, w, namen);
    std::vector<QRectF> tinte;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) tinte.push_back(textTinte(z));
    for (std::size_t i = 0; i < tinte.size(); ++i)
        for (std::size_t j = i + 1; j < tinte.size(); ++j)
            EXPECT_FALSE(tinte[i].intersects(tinte[j])) << i << " " << j;
    int karten = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Max"))) ++karten;
    EXPECT_EQ(karten, 45);
}

// A long name beside four short ones, all at one size: on two lines where its card can give
// up a line (the birthday then beside the mobile, or a field left empty), all names a little
// smaller where two lines need it; else cut at its end at the page's size: a name that
// cannot stand whole does not make the others smaller.
TEST_F(KettenseiteTest, LangerNameZweizeiligOderGekuerztInDerGroesseDerAnderen) {
    const QString lang = QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann");
    const QString riesig = QStringLiteral("Maximilian-Alexander Friedrich von Hohenlohe-Langenburg-Schillingsfürst");
    const struct {
        const char* fall;
        QString name, strasse, handy;
        bool ganz, geburtstagNebenHandy;
    } faelle[] = {
        {"all four lines", lang, QStringLiteral("Am Sportplatz 10"), QStringLiteral("0171 5573757"), true, true},
        {"a mobile too long to share its line", lang, QStringLiteral("Am Sportplatz 10"),
         QStringLiteral("0171 5573757 (nur abends)"), false, false},
        {"no street", lang, QStringLiteral("[Strasse]"), QStringLiteral("0171 5573757"), true, false},
        {"a name too long for two lines", riesig, QStringLiteral("Am Sportplatz 10"), QStringLiteral("0171 5573757"),
         false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        RecordWriter w;
        w.number(5);
        QStringList namen{QStringLiteral("Jonas Schmidt"), QStringLiteral("Paul Wagner"), QStringLiteral("Ömer Öztürk"),
                          QStringLiteral("Till König"), f.name};
        for (const QString& n : namen)
            w.line({T(n), T(n == f.name ? f.strasse : QStringLiteral("Hauptstraße 1")), T(QStringLiteral("Ort")),
                    T(QStringLiteral("07971 913711")), T(QString()), T(n == f.name ? f.handy : QStringLiteral("0171 1")),
                    Item::date(Date::fromYmd(1988, 4, 22)), Item()});
        PictureBox b;
        zeichnen(b, w, namen);
        // The long name stands in the fifth card of the first row.
        const double fuenfteSpalte = 0.12 * b.scaleWidth() / 1.25 + 4 * 0.75 * b.scaleHeight() / 2.25 / kKettenSpalten;
        std::vector<const ZeichenBefehl*> teile;
        std::set<double> groessen;
        const ZeichenBefehl *handy = nullptr, *geburtstag = nullptr;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            if (z.fett && namen.contains(z.text)) groessen.insert(z.schriftGroesse);
            if (z.p1.x() < fuenfteSpalte) continue;
            if (z.fett && !namen.contains(z.text)) teile.push_back(&z);
            if (z.text.startsWith(f.handy.left(12))) handy = &z;
            if (z.text == QStringLiteral("22.04.1988")) geburtstag = &z;
        }
        ASSERT_FALSE(teile.empty());
        QStringList text;
        for (const ZeichenBefehl* z : teile) {
            groessen.insert(z->schriftGroesse);
            text << z->text;
        }
        ASSERT_EQ(groessen.size(), 1u) << *groessen.begin() << " to " << *groessen.rbegin() << " pt";
        if (f.ganz) {
            EXPECT_EQ(text.join(u' '), f.name);
            EXPECT_GE(*groessen.begin(), 7);
            EXPECT_LT(*groessen.begin(), 8);
        } else {
            EXPECT_TRUE(text.last().endsWith(u'…')) << text.join(u'|').toStdString();
            EXPECT_TRUE(f.name.startsWith(text.join(u' ').chopped(1))) << text.join(u'|').toStdString();
            EXPECT_GE(text.join(u' ').size(), 4 + 1) << "four letters at the least";
            EXPECT_EQ(*groessen.begin(), 8);
        }
        ASSERT_NE(handy, nullptr);
        ASSERT_NE(geburtstag, nullptr);
        EXPECT_EQ(handy->p1.y() == geburtstag->p1.y(), f.geburtstagNebenHandy);
    }
}

// A long club name: the title stands inside its grey band and the page's frame, whole. The
// title, the note under it and the foot box's head keep a quarter of their ink's height free
// of their bands' edges.
TEST_F(KettenseiteTest, LangerVereinsnameBleibtImTitelband) {
    const QString team = QStringLiteral("SV Großröhrsdorf-Bretnig 1919 e.V.");
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(team));
    RecordWriter w;
    w.number(1);
    w.line({T("P1"), T("Weg 1"), T("Ort"), T("0421"), T(QString()), T("0171"), Item::date(Date::fromYmd(2000, 5, 9)),
            Item()});
    PictureBox b;
    zeichnen(b, w, {QStringLiteral("P1")});
    const double ew = b.scaleWidth() / 1.25, eh = b.scaleHeight() / 2.25;
    const struct {
        const char* anfang;
        double oben, unten;
    } baender[] = {{"Telefonkette", 0.1, 0.15}, {"Hinweis:", 0.18, 0.2}, {"Wichtige Rufnummern:", 1.06, 1.08}};
    QStringList titel;
    for (const auto& band : baender) {
        SCOPED_TRACE(band.anfang);
        const QRectF r(b.nachPixel(0.1 * ew, band.oben * eh), b.nachPixel(1.1 * ew, band.unten * eh));
        int gefunden = 0;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || !z.text.startsWith(QString::fromUtf8(band.anfang))) continue;
            ++gefunden;
            if (band.oben == 0.1) titel << z.text;
            const QRectF t = textTinte(z);
            EXPECT_TRUE(r.contains(t)) << z.text.toStdString();
            EXPECT_GE(t.top() - r.top(), t.height() / 4 - 1) << z.text.toStdString();
            EXPECT_GE(r.bottom() - t.bottom(), t.height() / 4 - 1) << z.text.toStdString();
        }
        EXPECT_EQ(gefunden, 1);
    }
    EXPECT_EQ(titel.join(u' '), QStringLiteral("Telefonkette ") + team);
}

// A squad of 41 long names with full cards: a double name whose second part stands under a
// letter of the first that reaches below its line breaks at the blank as the others do,
// the surname whole on the second line, in the size of every other name.
TEST_F(KettenseiteTest, DoppelnameBrichtAmBlankStattGekuerzt) {
    const QString doppelname = QStringLiteral("Johann-Baptist Großhauser-Öttl");
    RecordWriter w;
    w.number(41);
    QStringList namen;
    for (int i = 1; i <= 41; ++i) {
        namen << (i == 7 ? doppelname : QStringLiteral("Maximilian Schmidtbauer %1").arg(i));
        w.line({T(namen.back()), T(QStringLiteral("Hauptstraße 123a")), T(QStringLiteral("Schwäbisch Hall")),
                T(QStringLiteral("0791 1234567")), T(QString()), T(QStringLiteral("0171 12345678")),
                Item::date(Date::fromYmd(2000, 5, 9)), Item()});
    }
    PictureBox b;
    zeichnen(b, w, namen);
    const ZeichenBefehl *vorname = nullptr, *nachname = nullptr, *anderer = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !z.fett) continue;
        EXPECT_FALSE(z.text.endsWith(u'…')) << z.text.toStdString();
        if (z.text == QStringLiteral("Johann-Baptist")) vorname = &z;
        if (z.text == QStringLiteral("Großhauser-Öttl")) nachname = &z;
        if (z.text == QStringLiteral("Maximilian")) anderer = &z;
    }
    ASSERT_TRUE(vorname && nachname && anderer);
    EXPECT_EQ(vorname->p1.x(), nachname->p1.x());
    EXPECT_GT(nachname->p1.y(), vorname->p1.y());
    EXPECT_EQ(vorname->schriftGroesse, anderer->schriftGroesse);
}

TEST_F(KettenseiteTest, JedesJaDruckt) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TelefonketteDrucken);
    TelefonketteDruckFenster& f = Forms::of<TelefonketteDruckFenster>();
    meldungen_->standard = Antwort::Ja;
    f.druckenKnopf->click();
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Telefonkette SV Nord"))) << pdfText().toStdString();
    // The first print already has the head contact chosen in the dialog.
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Hauptweg 1"))) << pdfText().toStdString();
    f.druckenKnopf->click();
    EXPECT_EQ(pdfs().size(), 2) << "an open page prints again";
}

}  // namespace
}  // namespace pwk::test
