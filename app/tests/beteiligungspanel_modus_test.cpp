// The attendance side panel keeps the form the coach chose (percentages or head counts)
// through every save and after a new league is saved; only a click on it switches.
#include "app/tests/programm_testhilfe.h"
#include "league/league_wizard.h"
#include "league/league_wizard_data.h"
#include "platform/picture_box.h"
#include "training/attendance_chart.h"
#include "training/training_forms.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class BeteiligungspanelTest : public test::SaisonProgrammTest {
protected:
    BeteiligungspanelTest() : SaisonProgrammTest(test::kSaison) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster().Show();
        hauptfenster_starten();
    }
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        SaisonProgrammTest::TearDown();
    }

    // "%" when the panel shows percentages, "Anzahl" for head counts, "" for neither.
    static QString form() {
        bool prozent = false, anzahl = false;
        for (const QString& t : hauptfenster().beteiligungTafel->texte()) {
            prozent = prozent || t == QStringLiteral("75%");
            anzahl = anzahl || t == QStringLiteral("30");
        }
        return prozent == anzahl ? QString() : prozent ? QStringLiteral("%") : QStringLiteral("Anzahl");
    }
    static void klick() {
        hauptfenster().mausEreignisAusloesen(MausEreignis::BeteiligungTafelGedrueckt, 1, 0, 0, 0);
    }

    // A new league of four teams through the four steps of the wizard, as the menu opens it.
    static void neueLigaSpeichern(const QString& name) {
        hauptfenster().ereignisAusloesen(Hauptereignis::NeueLiga);
        NeueLigaFenster& d = Forms::of<NeueLigaFenster>();
        d.liganameFeld->setText(name);
        d.teamanzahlFeld->setText(QStringLiteral("4"));
        const QStringList teams{QStringLiteral("Nord"), QStringLiteral("Süd"), QStringLiteral("Ost"), QStringLiteral("West")};
        for (int i = 0; i < teams.size(); ++i) d.teamnamenFelder(i)->setText(teams[i]);
        for (int s = 2; s <= 4; ++s) d.schrittWeiter();
        Forms::of<LigaSpeichernFenster>().ligaSpeichern();
    }
};

TEST_F(BeteiligungspanelTest, FormBleibtBisZumKlick) {
    ASSERT_EQ(form(), QStringLiteral("%"));
    const std::pair<QString, QString> faelle[] = {{QStringLiteral("%"), QStringLiteral("Bezirksliga")},
                                                  {QStringLiteral("Anzahl"), QStringLiteral("Kreisklasse")}};
    for (const auto& [gewaehlt, liga] : faelle) {
        SCOPED_TRACE(gewaehlt.toStdString());
        if (form() != gewaehlt) klick();
        ASSERT_EQ(form(), gewaehlt);
        // A save's refresh and the next activation draw the chosen form again.
        hauptfenster_nach_speichern();
        EXPECT_EQ(form(), gewaehlt);
        hauptfenster_starten();
        EXPECT_EQ(form(), gewaehlt);
        // So does a new league saved through the wizard, and the activation after it.
        neueLigaSpeichern(liga);
        const std::vector<QString> m = meldungen_->texte();
        EXPECT_EQ(m.back(), kMeldungLigaGespeichert) << QStringList(m.begin(), m.end()).join(u'|').toStdString();
        EXPECT_EQ(form(), gewaehlt);
        hauptfenster_starten();
        EXPECT_EQ(form(), gewaehlt);
    }
    klick();
    EXPECT_EQ(form(), QStringLiteral("%"));
}

}  // namespace
}  // namespace pwk
