// The match plan's print page: one page with the frames, headings, notes and the board's
// drawings; every confirmed "Ausdrucken" prints, an activation alone does not.
#include "printouts/matchplan_print.h"

#include "core/loaders.h"
#include "core/taktik.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "match/matchplan_window.h"
#include "platform/msgbox.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

class MatchplanDruckTest : public PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        matchplan_zuruecksetzen();
        matchplan_registrieren();
        matchplan_druck_registrieren();
        ligaSchreiben(QStringLiteral("Kreisliga"), {"Nord", "TSV"}, 2);
        auswahldateienSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("TSV"));
        kaderSchreiben(QStringLiteral("erste"), {"Anna", "Ben"});
        taktiken_alle_schreiben({QStringLiteral("Elf")});
        taktik_schreiben(QStringLiteral("Elf"), {Taktikposition::bei(0.5, 0.85), Taktikposition::bei(0.3, 0.6)});
        ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());
    }
    void TearDown() override {
        matchplan_zuruecksetzen();
        PdfDruckTest::TearDown();
    }
};

TEST_F(MatchplanDruckTest, JedesJaDrucktEineSeite) {
    Form48& f = oeffnen<Form48>();
    f.Text3->setText(QStringLiteral("Viererkette halten"));
    f.Text5->setText(QStringLiteral("Treffpunkt 13 Uhr"));
    meldungen_->antworte(Antwort::Ja);
    f.Command2_Click();
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(pdfSeitenzahl(), 1);
    const QString text = pdfText();
    for (const char* t : {"Schematische Aufstellung", "Gegner-Info", "Notizen/Bemerkungen", "Taktik", "Gegner",
                          "Sonstiges", "Viererkette halten", "Treffpunkt 13 Uhr", "Reservebank", "Heimstärke:"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    }

    // Activated again: drawn anew, nothing printed.
    Form92& seite = Forms::of<Form92>();
    const int vorher = seite.zeichnungen();
    seite.seiteNeuZeichnen();
    EXPECT_EQ(seite.zeichnungen(), vorher + 1);
    EXPECT_EQ(pdfs().size(), 1);

    // A second "Ja" while the page is open prints again.
    meldungen_->antworte(Antwort::Ja);
    f.Command2_Click();
    EXPECT_EQ(pdfs().size(), 2);
}

// A long note breaks at the box's width and stops at its bottom edge.
TEST_F(MatchplanDruckTest, NotizfeldBrichtUmUndSchneidetAb) {
    PictureBox b;
    b.setzeLage(0, 0, 6000, 6000);
    const QString wort = QStringLiteral("Wort ");
    notizfeld_zeichnen(b, 0, 0, 3000, 3 * b.textHeight() + 40, wort.repeated(200));
    const std::vector<QString> t = b.texte();
    ASSERT_EQ(t.size(), 3u);
    for (const QString& z : t) EXPECT_LE(b.textWidth(z), 3000 - 80);
}

}  // namespace
}  // namespace pwk::test
