// The match plan's print page: one page with the frames, headings, notes and the board's
// drawings; every confirmed "Ausdrucken" prints, an activation alone does not.
#include "printouts/matchplan_print.h"

#include "core/laden/loaders.h"
#include "core/spiel/taktik.h"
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

TEST_F(MatchplanDruckTest, JedesJaDrucktDenPlanUndDieNichtAufgestellten) {
    MatchplanFenster& f = oeffnen<MatchplanFenster>();
    f.notizenTaktik->setText(QStringLiteral("Viererkette halten"));
    f.notizenSonstiges->setText(QStringLiteral("Treffpunkt 13 Uhr"));
    meldungen_->antworte(Antwort::Ja);
    f.planAusdrucken();
    ASSERT_EQ(pdfs().size(), 1);
    // The plan, then the squad without a place on a sheet of its own.
    EXPECT_EQ(pdfSeitenzahl(), 2);
    const QString text = pdfText();
    for (const char* t : {"Schematische Aufstellung", "Gegner-Info", "Notizen/Bemerkungen", "Taktik", "Gegner",
                          "Sonstiges", "Viererkette halten", "Treffpunkt 13 Uhr", "Reservebank", "Heimstärke:",
                          "Nicht aufgestellt"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    }

    // The boxes print once each, at their places, not again as part of the page's copy.
    for (const char* t : {"Reservebank", "Heimstärke:", "Offensive:"})
        EXPECT_EQ(text.count(QString::fromUtf8(t)), 1) << t;

    // Activated again: drawn anew, nothing printed.
    MatchplanDruckSeite& seite = Forms::of<MatchplanDruckSeite>();
    const int vorher = seite.zeichnungen();
    seite.seiteNeuZeichnen();
    EXPECT_EQ(seite.zeichnungen(), vorher + 1);
    EXPECT_EQ(pdfs().size(), 1);

    // A second "Ja" while the page is open prints again.
    meldungen_->antworte(Antwort::Ja);
    f.planAusdrucken();
    EXPECT_EQ(pdfs().size(), 2);
}

// Each printed box lies inside its frame and below the frame's heading tab, so it covers
// neither the heading nor a neighbouring frame.
TEST_F(MatchplanDruckTest, JederKastenLiegtInSeinemRahmen) {
    const double W = 12240, H = 27360;
    const std::vector<Druckflaeche> f = matchplan_druckflaechen(W, H);
    ASSERT_EQ(f.size(), 4u);
    for (const Druckflaeche& d : f) {
        SCOPED_TRACE(d.box);
        EXPECT_TRUE(d.rahmen.contains(d.kasten));
        EXPECT_GE(d.kasten.top(), d.rahmen.top() + 0.004 * H);
        for (const Druckflaeche& andere : f) {
            if (andere.box == d.box) continue;
            EXPECT_FALSE(d.kasten.intersects(andere.rahmen)) << andere.box;
        }
    }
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
