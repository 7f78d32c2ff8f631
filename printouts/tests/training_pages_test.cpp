// The printed attendance pages: the all-time attendance history and the training-game
// ranking, drawn from the old attendance file and printed when the window is loaded.
#include "printouts/training_pages.h"

#include "core/tests/liga_testdaten.h"
#include "core/training/beteiligung.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace pwk::test {
namespace {

Date tag(int t) { return Date::fromYmd(2024, 3, t); }

// A session of the old layout: the eintraege given as (name, word), team empty, flag empty.
Beteiligungssitzung alt(int t, const std::vector<std::pair<QString, QString>>& eintraege) {
    Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(tag(t), {}));
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        s.zeilen[k].spieler = Item::text(eintraege[k].first);
        s.zeilen[k].anwesenheit = Item::text(eintraege[k].second);
    }
    return s;
}

class TrainingsseitenTest : public PdfDruckTest {
protected:
    TrainingsseitenTest() : PdfDruckTest(Date::fromYmd(2024, 3, 20), QStringLiteral("default")) {}

    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        trainingsseiten_registrieren();
    }
    static bool enthaelt(const std::vector<QString>& texte, const QString& t) {
        return std::find(texte.begin(), texte.end(), t) != texte.end();
    }
};

TEST_F(TrainingsseitenTest, GesamtseiteAusAltpaarUndAlterDatei) {
    RecordWriter paar;
    for (auto [t, da] : {std::pair{4, 3}, std::pair{11, 5}}) {
        paar.line({Item::date(tag(t)), Item::text(QStringLiteral("x"))});
        for (int k = 1; k <= 25; ++k) {
            paar.line({Item::text(k <= da ? QStringLiteral("S%1").arg(k) : QString()), Item::text(QStringLiteral("teilgenommen"))});
        }
    }
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\anzahl_te"), RecordWriter().number(2));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingseinheiten"), paar);
    beteiligung_schreiben(
        Beteiligungsdatei{BeteiligungsLayout::Alt,
                          {alt(8, {{"A", "teilgenommen"}}),
                           alt(18, {{"A", "teilgenommen"}, {"B", "teilgenommen"}, {"C", "zu spät"}, {"D", "krank"}})}},
        QStringLiteral("td"));

    TrainingsbeteiligungDruckSeite& f = Forms::of<TrainingsbeteiligungDruckSeite>();
    f.Show();
    const std::vector<QString> t = f.seitenBild->texte();
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 11  ( 3,67 )")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 5  (11.03.2024)")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 3  (04.03.2024)")));  // the first of the equal lowest
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 3 ")));  // sessions
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Mo")));
    const QString pdf = pdfText();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Gesamtteilnahme absolut (durchschnitt):"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("3,67")));
}

// Sessions of a squad of 45: the course and the weekday bars stay inside their charts, whose
// axis counts up to 50.
TEST_F(TrainingsseitenTest, GesamtseiteMitFuenfundvierzigSpielernBleibtInIhrenDiagrammen) {
    Trainingsreihe reihe;
    for (const auto& [t, n] : {std::pair{4, 40}, std::pair{11, 12}, std::pair{18, 38}})
        reihe.sitzungen.push_back({tag(t), n});
    PictureBox b;
    b.setzeLage(0, 0, 12240, 27360);
    const double W = 10000, H = 20000;
    trainingsuebersicht_zeichnen(b, W, H, reihe);
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Linie && z.farbe == kBlau) {
            EXPECT_GE(std::min(z.p1.y(), z.p2.y()), 0.15 * H - 1);
        }
        // The weekday bars stand in their grey box from 0.78 H down.
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.x() > 0.6 * W && z.p1.y() > 0.5 * H) {
            EXPECT_GE(std::min(z.p1.y(), z.p2.y()), 0.77 * H - 1);
        }
    }
    const std::vector<QString> t = b.texte();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.trimmed() == QStringLiteral("50"); }));
    // The weekday chart's axis counts to the same 50 at its top, left of the bars.
    const auto& liste = b.anzeigeliste();
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [&](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Text && z.text.trimmed() == QStringLiteral("50") && std::abs(z.p1.x() - 0.57 * W) < 1 &&
               z.p1.y() < 0.79 * H;
    }));
}

TEST_F(TrainingsseitenTest, GesamtseiteOhneSitzungUndMitBeschaedigterDatei) {
    TrainingsbeteiligungDruckSeite& f = Forms::of<TrainingsbeteiligungDruckSeite>();
    f.Show();  // no legacy pairs, no TDPWK_td: no session
    const std::vector<QString> t = f.seitenBild->texte();
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Trainingsplan")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("[Keine Daten vorhanden]")));
    EXPECT_EQ(pdfs().size(), 1);

    f.Unload();
    // The page reads the coded file, which holds the whole squad: its damage is named.
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), QByteArray("2\r\n#2024-03-01#,\"x\"\r\n"));
    meldungen_->gezeigt.clear();
    Forms::of<TrainingsbeteiligungDruckSeite>().Show();
    EXPECT_EQ(pdfs().size(), 1);  // nothing printed
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("trainingsbeteiligung_td")));
}

TEST_F(TrainingsseitenTest, RanglisteOhneSpielerZeigtDasLeerfeld) {
    TrainingsweltmeisterDruckSeite& f = Forms::of<TrainingsweltmeisterDruckSeite>();
    f.Show();
    const std::vector<QString> t = f.seitenBild->texte();
    EXPECT_TRUE(enthaelt(t, QStringLiteral("[Keine Daten vorhanden]")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Trainingsspiele")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Mannschaft")));
    EXPECT_EQ(pdfs().size(), 1);
}

}  // namespace
}  // namespace pwk::test
