// The printed team statistics: the page with the window never opened, a squad of more than
// 25 players, the no-data panel on the printer and in the preview, and the printed PDF.
#include "printouts/team_statistics_page.h"

#include "core/tests/spieldatei_testdaten.h"
#include "match/team_statistics_window.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

class MannschaftsseiteTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        Forms::registerForm<MannschaftsstatistikFenster>();  // the match folder registers it in the program
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        spiellisteSchreiben(QStringLiteral("Kreisliga"), {});
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("Mannschaftsstatistik")));
    }
    SeitenErgebnis zeichnen(DruckFensterArt art = DruckFensterArt::Drucker) {
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, art}, &grund_);
    }
    PictureBox seite_;
    QString grund_;
};

// Printed before a category is chosen (the window never opened): the page says what is
// missing and prints nothing, neither a blank title nor empty rows.
TEST_F(MannschaftsseiteTest, OhneKategorieNurDerHinweis) {
    Forms::of<AnsichtDruckSeite>();  // loading prints
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_FALSE(meldungen_->texte().empty());
    EXPECT_EQ(meldungen_->texte().front(), QStringLiteral("Bitte wählen Sie zuerst eine Kategorie."));
    EXPECT_TRUE(Forms::isLoaded<MannschaftsstatistikFenster>());
    EXPECT_FALSE(Forms::of<MannschaftsstatistikFenster>().isVisible());
    meldungen_->gezeigt.clear();
    EXPECT_EQ(zeichnen(), SeitenErgebnis::Fehler);
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Bitte wählen Sie zuerst eine Kategorie.")});
    EXPECT_TRUE(texte(seite_, QStringLiteral("Statistik: ")).empty());
}

TEST_F(MannschaftsseiteTest, MehrAls25Spieler) {
    QStringList kader;
    for (int i = 1; i <= 27; ++i) kader << QStringLiteral("Spieler%1").arg(i);
    kaderSchreiben(QStringLiteral("erste"), kader);
    spieldateiSchreiben("A2024_(Heim)", {tor("Spieler27")}, {"Spieler27"});
    spiellisteSchreiben(QStringLiteral("Kreisliga"), {"A2024_(Heim)"});
    Forms::of<MannschaftsstatistikFenster>().kategorienListe->setText(QStringLiteral("Tore"));
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    for (const QString& n : kader) EXPECT_EQ(texte(seite_, n).size(), 1u) << n.toStdString();
    const double h = 0.85 / 27;
    // The scorer leads: place, name and goals of the first row on one baseline inside the
    // row, the figure no lower than the name.
    const std::vector<const ZeichenBefehl*> name = texte(seite_, QStringLiteral("Spieler27"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0]->p1.x(), 0.08 * kDruckW, 1);
    EXPECT_GE(name[0]->p1.y(), 0.1 * kDruckH - 1);
    EXPECT_LE(name[0]->p2.y(), (0.1 + h) * kDruckH + 1);
    int ersteZeile = 0;
    for (const ZeichenBefehl* z : texte(seite_, QStringLiteral(" 1 "))) {
        if (z->p1.y() > (0.1 + h) * kDruckH) continue;
        ++ersteZeile;
        EXPECT_NEAR(z->p1.y(), name[0]->p1.y(), 0.5) << z->p1.x();
    }
    EXPECT_EQ(ersteZeile, 2);  // the place and the goals
    const std::vector<const ZeichenBefehl*> letzte = texte(seite_, QStringLiteral(" 27 "));
    ASSERT_EQ(letzte.size(), 1u);
    EXPECT_NEAR(letzte[0]->p1.x(), 0.02 * kDruckW, 1);
    EXPECT_GE(letzte[0]->p1.y(), (0.1 + 26 * h) * kDruckH - 1);
    EXPECT_TRUE(kastenDa(seite_, kBlau, 0.41 * kDruckW, (0.1 + 0.008 * 25 / 27) * kDruckH, 0.9 * kDruckW,
                         (0.1 + h - 0.008 * 25 / 27) * kDruckH));
}

TEST_F(MannschaftsseiteTest, KeineDatenAufDemDruckerUndInDerVorschau) {
    Forms::of<MannschaftsstatistikFenster>().kategorienListe->setText(QStringLiteral("Trainingsbeteiligung - alle"));
    ASSERT_EQ(zeichnen(DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 0.3 * kSeitenBreite, 0.47 * kSeitenHoehe));
    EXPECT_TRUE(textAn(seite_, "Trainingsplan", 0.1 * kSeitenBreite, 0.11 * kSeitenHoehe));
    // The badges' centre line at 0.03 of the height: the first badge's upper rule.
    bool regel = false;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && nahe(z.p1.y(), 0.03 * kSeitenHoehe - 150 + 1) &&
            nahe(z.p1.x(), 0.1 * kSeitenBreite))
            regel = true;
    EXPECT_TRUE(regel);

    Forms::of<AnsichtDruckSeite>();
    const QString text = pdfText();
    for (const char* t : {"Trainingsplan", "Überblick über die letzten 10 Trainingseinheiten", "[Keine Daten vorhanden]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

}  // namespace
}  // namespace pwk
