// The printed phone chain: places, head and foot, and a print at every confirmed press.
#include "mainwindow/tests/druck_testhilfe.h"

#include "contacts/contacts_forms.h"
#include "contacts/phone_chain.h"
#include "core/kontakte/kontakte.h"
#include "core/tests/liga_testdaten.h"
#include "platform/tests/text_tinte.h"
#include "printouts/phone_chain_page.h"
#include "printouts/printouts_forms.h"

namespace pwk::test {
namespace {

class KettenseiteTest : public PdfDruckTest {
protected:
    KettenseiteTest() : PdfDruckTest(Date::fromYmd(2026, 5, 10)) {}
    void SetUp() override {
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
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    RecordWriter kette;
    for (const QString& n : namen) kette.text(n);
    schreiben(kKetteDatei, kette);
    PictureBox b;
    b.setBorder(false);
    b.setzeLage(0, 0, 12240, 27360);
    b.scaleTwips();
    telefonkette_zeichnen(b, QStringLiteral("Trainer"));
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
