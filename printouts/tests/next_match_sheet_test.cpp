// The next-match sheet: the match line and date from the match plan window, the bench and
// the players not available, and the flags read before the plan window's load clears them.
#include "printouts/next_match_sheet.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/nummern.h"
#include "core/saison/verfuegbarkeit.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "match/matchplan_window.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

class NaechstesSpielTest : public PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        matchplan_zuruecksetzen();
        matchplan_registrieren();
        naechstes_spiel_registrieren();
        ligadateiSchreiben(QStringLiteral("Kreisliga"), {"Nord", "TSV"});
        auswahldateienSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("TSV"));
        kaderSchreiben(QStringLiteral("erste"), {"Anna", "Ben", "Cem", "Dora"});
        rueckennummern_anlegen(QStringLiteral("erste"));
        RecordWriter pass;
        for (int k = 1; k <= 25; ++k) pass.text(QStringLiteral("P%1").arg(k));
        schreiben(QStringLiteral("\\passnummern_erste"), pass);
    }
    void TearDown() override {
        matchplan_zuruecksetzen();
        PdfDruckTest::TearDown();
    }
    static Verfuegbarkeit benUndSieben() {
        Verfuegbarkeit v{};
        v[1] = 1;
        v[6] = 2;
        return v;
    }
    // The positions of the texts in the PDF's text, in the order given; -1 for a text missing.
    static std::vector<qsizetype> stellen(const QString& text, const QStringList& teile) {
        std::vector<qsizetype> s;
        qsizetype ab = 0;
        for (const QString& t : teile) {
            const qsizetype i = text.indexOf(t, ab);
            s.push_back(i);
            if (i >= 0) ab = i + t.size();
        }
        return s;
    }
};

TEST_F(NaechstesSpielTest, SpielzeileBankUndNichtVerfuegbar) {
    MatchplanFenster& plan = Forms::of<MatchplanFenster>();
    plan.spielortAuswahl->setText(QStringLiteral("Ausw"));
    plan.gegnerAuswahl->setText(QStringLiteral("Nord"));
    plan.spieldatumFeld->setText(QStringLiteral("So 10.03."));
    verfuegbarkeit_schreiben(benUndSieben());
    oeffnen<KommendesSpielDruckSeite>();
    const QString t = pdfText();
    EXPECT_TRUE(t.contains(QStringLiteral("Nord - TSV"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("So 10.03.")));
    for (qsizetype s : stellen(t, {"Ersatzbank", "Anna", "Cem", "Dora", "Nicht Verfügbar", "Ben", "P2", "7", "P7"}))
        EXPECT_GE(s, 0) << t.toStdString();
    // Ben is not on the bench.
    const qsizetype bank = t.indexOf(QStringLiteral("Ersatzbank"));
    const qsizetype nicht = t.indexOf(QStringLiteral("Nicht Verfügbar"));
    EXPECT_FALSE(t.mid(bank, nicht - bank).contains(QStringLiteral("Ben")));
    // The header's first band in the page's units, 9792 and 12160 twips on the page picture
    // (its outer size / 1.25 and / 2.25): 0.09 to 1.11 across, 0.11 to 0.12 down.
    bool band = false;
    for (const ZeichenBefehl& z : Forms::of<KommendesSpielDruckSeite>().seitenBild->anzeigeliste())
        band = band || (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt &&
                        QRectF(z.p1, z.p2) == QRectF(QPointF(881.28, 1337.6), QPointF(10869.12, 1459.2)));
    EXPECT_TRUE(band);

    // Any other side text than "Heim" or "Ausw" gives no match line.
    plan.spielortAuswahl->setText(QStringLiteral("heim"));
    Forms::of<KommendesSpielDruckSeite>().seiteNeuZeichnen();
    const auto texte = Forms::of<KommendesSpielDruckSeite>().seitenBild->texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral("Nord - TSV")), 0);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral("TSV - Nord")), 0);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral("Spiel:")), 1);
}

TEST_F(NaechstesSpielTest, PlanfensterNieGeoeffnetFlagsVorDemLaden) {
    verfuegbarkeit_schreiben(benUndSieben());
    ASSERT_FALSE(Forms::isLoaded<MatchplanFenster>());
    oeffnen<KommendesSpielDruckSeite>();
    const QString t = pdfText();
    // The plan window's load: "Heim", the first team, today's date.
    EXPECT_TRUE(t.contains(QStringLiteral("TSV - Nord"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("17.03.2024"))) << t.toStdString();
    const qsizetype nicht = t.indexOf(QStringLiteral("Nicht Verfügbar"));
    ASSERT_GE(nicht, 0);
    EXPECT_TRUE(t.mid(nicht).contains(QStringLiteral("Ben"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("30.12.1899")));  // row 7 has no birthday
    EXPECT_EQ(verfuegbarkeit_lesen(), Verfuegbarkeit{});
}

}  // namespace
}  // namespace pwk::test
