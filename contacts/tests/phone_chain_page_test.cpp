// The printed phone chain: places, head and foot, and a print at every confirmed press.
#include "mainwindow/tests/druck_testhilfe.h"

#include "contacts/contacts_forms.h"
#include "contacts/phone_chain.h"
#include "core/kontakte/kontakte.h"
#include "core/tests/liga_testdaten.h"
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
    for (int i = 1; i <= 35; ++i)
        kette.text(i == 5 || i == 6 ? kKeinEintrag : i <= 12 ? QStringLiteral("P%1").arg(i) : QStringLiteral("Combo1"));
    schreiben(kKetteDatei, kette);
    schreiben(kJetzt2Datei, RecordWriter().number(2).text("Arzt").text("Niemand"));
    PictureBox b;
    b.setBorder(false);
    b.setzeLage(0, 0, 12240, 27360);
    b.scaleTwips();
    telefonkette_zeichnen(b, QStringLiteral("Trainer"));
    const ZeichenBefehl* p7 = textBei(b, 5881.92, 4633.6);
    ASSERT_NE(p7, nullptr) << b.scaleWidth() << " x " << b.scaleHeight();
    EXPECT_EQ(p7->text, QStringLiteral("P7"));
    EXPECT_TRUE(p7->fett);
    EXPECT_FALSE(gedruckt(b, QStringLiteral("P5")));
    EXPECT_FALSE(gedruckt(b, QStringLiteral("[Strasse]")));
    EXPECT_TRUE(gedruckt(b, QStringLiteral("Hauptweg 1"))) << "the head contact";
    EXPECT_TRUE(gedruckt(b, QStringLiteral("112"))) << "phone II of the foot";
    EXPECT_TRUE(gedruckt(b, QStringLiteral("Wichtige Rufnummern:")));
}

TEST_F(KettenseiteTest, JedesJaDruckt) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TelefonketteDrucken);
    TelefonketteDruckFenster& f = Forms::of<TelefonketteDruckFenster>();
    meldungen_->standard = Antwort::Ja;
    f.druckenKnopf->click();
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Telefonkette SV Nord"))) << pdfText().toStdString();
    f.druckenKnopf->click();
    EXPECT_EQ(pdfs().size(), 2) << "an open page prints again";
}

}  // namespace
}  // namespace pwk::test
