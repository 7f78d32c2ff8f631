// The attendance side panel keeps the form the coach chose (percentages or head counts)
// through every save and after a new league is saved; only a click on it switches.
#include "app/tests/programm_testhilfe.h"
#include "league/league_wizard.h"
#include "league/league_wizard_data.h"
#include "platform/picture_box.h"
#include "training/attendance_chart.h"
#include "training/training_forms.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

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
        hauptfenster().mausEreignisAusloesen(MausEreignis::BeteiligungTafelGeklickt, 1, 0, 0, 0);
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

// What reaches the panel from the pointer: its own press and release, the second press of a
// double click, and a press or release alone, as when a window over the panel closes
// between them (the press went to the window, the release lands on the panel; or the
// window closed on a press whose release went to it).
enum class Maus { Druck, Loslassen, LoslassenAusserhalb, Doppelklick };

void mausSenden(PictureBox& b, Maus m) {
    const QPointF innen(b.width() / 2.0, b.height() / 2.0);
    const QPointF punkt = m == Maus::LoslassenAusserhalb ? QPointF(b.width() + 40.0, innen.y()) : innen;
    const QEvent::Type art = m == Maus::Druck         ? QEvent::MouseButtonPress
                             : m == Maus::Doppelklick ? QEvent::MouseButtonDblClick
                                                      : QEvent::MouseButtonRelease;
    const Qt::MouseButtons danach = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, punkt, b.mapToGlobal(punkt), Qt::LeftButton, danach, Qt::NoModifier);
    QCoreApplication::sendEvent(&b, &e);
}

TEST_F(BeteiligungspanelTest, NurEinGanzerKlickSchaltetDieForm) {
    struct Fall {
        const char* was;
        std::vector<Maus> folge;
        QString danach;
    };
    const Fall faelle[] = {
        {"Klick", {Maus::Druck, Maus::Loslassen}, QStringLiteral("Anzahl")},
        {"Druck allein", {Maus::Druck}, QStringLiteral("%")},
        {"Loslassen allein", {Maus::Loslassen}, QStringLiteral("%")},
        {"Druck, losgelassen neben der Tafel", {Maus::Druck, Maus::LoslassenAusserhalb}, QStringLiteral("%")},
        {"danach ein Loslassen allein", {Maus::Druck, Maus::LoslassenAusserhalb, Maus::Loslassen}, QStringLiteral("%")},
        {"Doppelklick", {Maus::Druck, Maus::Loslassen, Maus::Doppelklick, Maus::Loslassen}, QStringLiteral("Anzahl")},
    };
    PictureBox& tafel = *hauptfenster().beteiligungTafel;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (form() != QStringLiteral("%")) klick();
        ASSERT_EQ(form(), QStringLiteral("%"));
        for (Maus m : f.folge) mausSenden(tafel, m);
        EXPECT_EQ(form(), f.danach);
        // A press left open is ended, so that it makes no click of the next case.
        mausSenden(tafel, Maus::LoslassenAusserhalb);
    }
}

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
