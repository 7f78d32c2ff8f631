// The training statistics and attendance views on a season of 45 players, on the screens
// coaches use: every column of a list (place, name, grade, count, date) stands in one size,
// the size its longest entry needs, so no name or figure jumps between sizes.
#include "app/tests/programm_testhilfe.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"
#include "training/deployment_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace pwk {
namespace {

using Art = ZeichenBefehl::Art;

// The texts of a picture that pass the filter, gathered by their left edge in pixels as the
// eye sees a column; each column with texts of more than one size, as "x: text size, ...".
QStringList gemischte_spalten(const PictureBox& b, const std::function<bool(const ZeichenBefehl&)>& nimm) {
    std::map<long, std::vector<const ZeichenBefehl*>> spalten;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != Art::Text || z.text.trimmed().isEmpty() || !nimm(z)) continue;
        spalten[std::lround(z.skala.nachPixel(z.p1.x(), z.p1.y()).x())].push_back(&z);
    }
    QStringList gemischt;
    for (const auto& [x, texte] : spalten) {
        std::set<double> groessen;
        for (const ZeichenBefehl* t : texte) groessen.insert(t->schriftGroesse);
        if (groessen.size() < 2) continue;
        QStringList zeile;
        for (const ZeichenBefehl* t : texte) zeile << QStringLiteral("%1 %2").arg(t->text.trimmed()).arg(t->schriftGroesse);
        gemischt << QStringLiteral("%1: %2").arg(x).arg(zeile.join(u", "));
    }
    return gemischt;
}

std::set<double> groessen(const PictureBox& b, const std::function<bool(const ZeichenBefehl&)>& nimm) {
    std::set<double> g;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == Art::Text && !z.text.trimmed().isEmpty() && nimm(z)) g.insert(z.schriftGroesse);
    return g;
}

// The picture sizes of the screen decide how low the 45 rows are.
class TrainingsansichtenTest : public test::BildschirmSaisonTest {
protected:
    TrainingsansichtenTest() : BildschirmSaisonTest(test::kSaison) {}
};

// Training > Training-Statistik > Trainingsleistungen: the places, names and grades of 45
// players in one size, their headings no larger.
TEST_F(TrainingsansichtenTest, TrainingsleistungenInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    const PictureBox& b = *hauptfenster().hauptbild;
    const double H = b.hoehe();
    const auto zeilen = [&](const ZeichenBefehl& z) { return z.p1.y() >= 0.2 * H; };
    const auto koepfe = [&](const ZeichenBefehl& z) { return z.p1.y() >= 0.16 * H && z.p1.y() < 0.19 * H; };
    const std::set<double> g = groessen(b, zeilen);
    ASSERT_EQ(g.size(), 1u) << gemischte_spalten(b, zeilen).join(u'\n').toStdString();
    const std::set<double> k = groessen(b, koepfe);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(*k.begin(), *g.begin());
    // Under the heading band, no column of headings and rows mixes sizes.
    const auto tabelle = [&](const ZeichenBefehl& z) { return z.p1.y() >= 0.16 * H; };
    EXPECT_TRUE(gemischte_spalten(b, tabelle).isEmpty()) << gemischte_spalten(b, tabelle).join(u'\n').toStdString();
}

// "Training - Inhalt": the rows of the planned days (weekday, date, unit, plan, players,
// share) and the chart under them (bar figures, days, legend) in one size: the chart's
// columns begin where the rows' columns do.
TEST_F(TrainingsansichtenTest, TrainingInhaltInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingInhalt);
    const PictureBox& b = *hauptfenster().hauptbild;
    const double H = b.hoehe();
    const auto koerper = [&](const ZeichenBefehl& z) { return z.p1.y() >= 0.2 * H; };
    EXPECT_TRUE(gemischte_spalten(b, koerper).isEmpty()) << gemischte_spalten(b, koerper).join(u'\n').toStdString();
    EXPECT_EQ(groessen(b, koerper).size(), 1u);
}

// Training > Trainingsbeteiligung > Einsatzplanung with 45 players: the row numbers in one
// size, the names in one size.
TEST_F(TrainingsansichtenTest, EinsatzplanungNummernUndNamenInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Einsatzplanung);
    EinsatzplanungFenster& f = Forms::of<EinsatzplanungFenster>();
    ASSERT_TRUE(f.isVisible());
    const PictureBox& b = *f.gitterBild;
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    // The rows' numbers and names, above the game legend.
    const auto vorne = [&](const ZeichenBefehl& z) { return z.p1.x() < 0.2 * w && z.p1.y() >= 0.1 * h && z.p1.y() < 0.85 * h; };
    int texte = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) texte += z.art == Art::Text && vorne(z);
    EXPECT_EQ(texte, 90);
    EXPECT_TRUE(gemischte_spalten(b, vorne).isEmpty()) << gemischte_spalten(b, vorne).join(u'\n').toStdString();
}

}  // namespace
}  // namespace pwk
