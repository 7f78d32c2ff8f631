// The plain printed training unit: its rows, labels, footer and the print.
#include "core/einstellungen.h"
#include "core/uebung.h"
#include "exercises/exercises_forms.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/printouts_forms.h"
#include "printouts/unit_print_pages.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class EinheitDruckTest : public test::PdfDruckTest {
protected:
    EinheitDruckTest() : PdfDruckTest(Date::fromYmd(2026, 12, 16)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        uebungen_formulare_registrieren();
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
        QDir().mkpath(QStringLiteral("Liga/Trainingseinheiten"));
        einheit_druck_quelle_setzen([this] {
            EinheitDruckAngaben a;
            a.einheit = einheit_;
            return a;
        });
    }
    void TearDown() override {
        einheit_druck_quelle_setzen(nullptr);
        PdfDruckTest::TearDown();
    }

    static void uebungAnlegen(const QString& name, const QString& beschreibung) {
        Uebung u;
        for (auto& k : u.kategorien) k = Item::text(kOhneKategorie);
        u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
        u.beschreibung = Item::text(beschreibung);
        u.feldart = Item::text(QStringLiteral("halb"));
        u.elemente = {UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText)};
        writeRecords(uebung_pfad(name), uebungDatei(u));
    }
    static void einheitAnlegen(const QString& name, const std::array<QString, 5>& plaetze) {
        Einheit e;
        e.kategorie = Item::text(QStringLiteral("Kondition"));
        for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze[k]);
        writeRecords(einheit_pfad(name), einheitDatei(e));
    }

    QString einheit_;
};

TEST_F(EinheitDruckTest, ZeilenFusszeileUndDruck) {
    uebungAnlegen(QStringLiteral("Kondition_BZFPKUCD_5_5_5"), QStringLiteral("Laufen im Kreis"));
    uebungAnlegen(QStringLiteral("_Frei_X"), QStringLiteral("ohne Kategorie"));
    einheitAnlegen(QStringLiteral("Kondition_A"), {QStringLiteral("Kondition_BZFPKUCD_5_5_5"),
                                                   QStringLiteral("_Frei_X"), QStringLiteral("Weg_X"), kLeererPlatz,
                                                   kLeererPlatz});
    einheit_ = QStringLiteral("Kondition_A");
    Form90& f = oeffnen<Form90>();
    ASSERT_EQ(pdfs().size(), 1);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("16.12.2026 PWK Pitchwerk ") + einstellungen().produktWebadresse()))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Laufen im Kreis")));
    EXPECT_EQ(f.Label4(0)->text(), QStringLiteral(" Kondition"));
    EXPECT_EQ(f.Label4(1)->text(), QStringLiteral(" "));
    EXPECT_EQ(f.Label3(0)->text(), QStringLiteral("Beschreibung: \nLaufen im Kreis"));
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(f.Label4(k)->text(), QString()) << k;
        EXPECT_EQ(f.Label3(k)->text(), QStringLiteral("Beschreibung: \n \n")) << k;
        EXPECT_TRUE(f.Picture3(k)->anzeigeliste().empty()) << k;
    }
    EXPECT_FALSE(f.Picture3(0)->anzeigeliste().empty());

    // Each drawing lies inside its frame on the page picture.
    const double W = f.Picture1->scaleWidth();
    const double H = f.Picture1->scaleHeight();
    for (int k = 0; k < 5; ++k) {
        const QRectF bild = lageTwips(f.Picture3(k));
        const double t = 0.01 * H + 0.11 * k * H;
        EXPECT_GE(bild.left(), 0.01 * W - 15) << k;
        EXPECT_GE(bild.top(), t - 15) << k;
        EXPECT_LE(bild.right(), 0.49 * W + 15) << k;
        EXPECT_LE(bild.bottom(), t + 0.108 * H + 15) << k;
    }

    // Another unit with fewer exercises: the rows of the first are gone.
    einheitAnlegen(QStringLiteral("Kondition_B"), {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz,
                                                   kLeererPlatz});
    einheit_ = QStringLiteral("Kondition_B");
    f.seiteNeuZeichnen();
    EXPECT_TRUE(f.Picture3(0)->anzeigeliste().empty());
    EXPECT_EQ(f.Label4(0)->text(), QString());
    EXPECT_TRUE(meldungen_->gezeigt.size() <= 1u);  // where the PDF went
}

}  // namespace
}  // namespace pwk
