// The windows as they stack on a desktop, on the realistic season: the box that reports the
// result of work with a progress dialog is the top window and takes Return, the lists a
// window shows when it opens hold their items, a window opened from the main window stays in
// front of it after a click into the main window's menus, and every window is as wide as
// its title. These run on the offscreen platform and a second time on Xvfb under openbox
// (fenster_wm_test.sh), where the window manager decides what is on top.
#include "app/tests/programm_testhilfe.h"
#include "backup/backup_windows.h"
#include "core/laden/loaders.h"
#include "core/sicherung/sicherung.h"
#include "core/training/uebung.h"
#include "league/result_distribution_window.h"
#include "match/game_create.h"
#include "platform/controls.h"
#include "platform/tests/fenster_stapel.h"
#include "training/plan_system.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenuBar>
#include <QProcess>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class FensterStapelTest : public test::SaisonProgrammTest {
protected:
    FensterStapelTest() : SaisonProgrammTest(test::kSaison) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        aktuelle_daten_laden();
        hauptfenster().Show();
        hauptfenster_starten();
        test::warten(test::mitFensterverwalter() ? 500 : 0);
    }

    // The real boxes instead of the scripted ones, while it lives.
    struct EchteKaesten {
        EchteKaesten() { MeldungsDienst::install(nullptr); }
        ~EchteKaesten() { MeldungsDienst::install(vorher); }
        MeldungsDienst* vorher = &MeldungsDienst::current();
    };

    static void kaestenPruefen(const std::vector<test::KastenBefund>& befunde) {
        for (const test::KastenBefund& b : befunde) {
            SCOPED_TRACE(b.text.toStdString());
            EXPECT_TRUE(b.oben) << "the box is not the top window";
            EXPECT_FALSE(b.unterFortschritt) << "a progress dialog stands with the box";
            EXPECT_TRUE(b.nimmtReturn) << "Return does not answer the box";
        }
    }
};

// Datensicherung > "Daten sichern", then "Daten wiederherstellen": the question, and the
// result of each run, each on top and answered by Return.
TEST_F(FensterStapelTest, SicherungUndWiederherstellungMeldenObenUndNehmenReturn) {
    const QString ziel = wurzel_.filePath(QStringLiteral("pwk_Sicherung/"));
    ASSERT_TRUE(sicherungsbaum_anlegen(ziel));
    const EchteKaesten echt;
    {
        test::KastenPruefer pruefer;
        hauptfenster().menue(Hauptereignis::DatenSichern)->trigger();
        DatensicherungFenster& s = Forms::of<DatensicherungFenster>();
        s.ordnerAuswahl->setText(ziel);
        s.datenSichern();
        ASSERT_EQ(pruefer.befunde().size(), 1u);
        // The season keeps no shirt numbers, which the result names.
        EXPECT_TRUE(pruefer.befunde()[0].text.startsWith(QStringLiteral("Die Datensicherung ist unvollständig.")))
            << pruefer.befunde()[0].text.toStdString();
        kaestenPruefen(pruefer.befunde());
        EXPECT_FALSE(s.isVisible());
    }
    test::KastenPruefer pruefer;
    hauptfenster().menue(Hauptereignis::DatenWiederherstellen)->trigger();
    WiederherstellenFenster& w = Forms::of<WiederherstellenFenster>();
    w.ordnerAuswahl->setText(ziel);
    EXPECT_THROW(w.datenWiederherstellen(), ProgrammEnde);
    ASSERT_GE(pruefer.befunde().size(), 2u);
    EXPECT_TRUE(pruefer.befunde().front().text.startsWith(QStringLiteral("Wollen Sie wirklich")));
    EXPECT_EQ(pruefer.befunde().back().text,
              QStringLiteral("Daten eingelesen. Das Programm wird beendet, starten Sie es erneut."));
    kaestenPruefen(pruefer.befunde());
}

// Sonstiges > "EBook": the question, then the box naming the PDF, on top and answered by Return.
TEST_F(FensterStapelTest, EbookMeldetObenUndNimmtReturn) {
    const EchteKaesten echt;
    test::KastenPruefer pruefer;
    hauptfenster().menue(Hauptereignis::EBook)->trigger();
    ASSERT_EQ(pruefer.befunde().size(), 2u);
    EXPECT_TRUE(pruefer.befunde()[0].text.startsWith(QStringLiteral("Das E-Book hat ")));
    EXPECT_TRUE(pruefer.befunde()[1].text.contains(QStringLiteral("PDF"))) << pruefer.befunde()[1].text.toStdString();
    kaestenPruefen(pruefer.befunde());
    EXPECT_EQ(QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}).size(), 1);
}

// Training > neu > Trainingsplan opens on "alle Übungen (N)" with the N exercises listed;
// "Spiele erstellen" opens on "Ligaspiele" with the league games still to create.
TEST_F(FensterStapelTest, ListenHabenBeimOeffnenIhreEintraege) {
    hauptfenster().menue(Hauptereignis::NeuerTrainingsplan)->trigger();
    TrainingsplanSystemFenster& plan = Forms::of<TrainingsplanSystemFenster>();
    const int uebungen = static_cast<int>(uebungsindex_lesen().size());
    ASSERT_GT(uebungen, 0);
    EXPECT_EQ(plan.kategorienReiter->caption(plan.kategorienReiter->selectedIndex()),
              QStringLiteral("alle Übungen (%1)").arg(uebungen));
    EXPECT_TRUE(plan.uebungenListe->isVisible());
    EXPECT_EQ(plan.uebungenListe->listCount(), uebungen);

    SpielAnlegenFenster& spiele = oeffnen<SpielAnlegenFenster>();
    EXPECT_EQ(spiele.spielartAuswahl->text(), QStringLiteral("Ligaspiele"));
    EXPECT_TRUE(spiele.ligaschluesselListe->isVisible());
    EXPECT_GT(spiele.ligaschluesselListe->listCount(), 0);
}

// Liga > "Ergebnisverteilung", then a click into the main window's menu bar: the window stays
// in front of the main window. Only a window manager stacks windows.
TEST_F(FensterStapelTest, NichtModalesFensterBleibtNachMenueklickVorDemHauptfenster) {
    if (!test::mitFensterverwalter()) GTEST_SKIP() << "needs a window manager (fenster_wm_test.sh)";
    HauptFenster& haupt = hauptfenster();
    haupt.menue(Hauptereignis::Ergebnisverteilung)->trigger();
    ErgebnisverteilungFenster& e = Forms::of<ErgebnisverteilungFenster>();
    test::warten(500);
    ASSERT_TRUE(e.isVisible());
    EXPECT_TRUE(test::stehtUeber(&e, &haupt));

    // The first menu's title, clicked as the user clicks it, and the menu closed again.
    QMenuBar* leiste = haupt.Menueleiste;
    ASSERT_FALSE(leiste->actions().isEmpty());
    const QPoint punkt = leiste->mapToGlobal(leiste->actionGeometry(leiste->actions().front()).center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(punkt.x()),
                                                  QString::number(punkt.y()), QStringLiteral("click"),
                                                  QStringLiteral("1")});
    test::warten(500);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    test::warten(500);
    EXPECT_TRUE(haupt.isActiveWindow()) << "the click did not reach the main window";
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(test::stehtUeber(&e, &haupt)) << "the window went behind the main window";
}

// Every window opened from the print menu and the backup menu is at least as wide as its
// title in the window manager's bold title font, with room for the title bar's buttons.
TEST_F(FensterStapelTest, JedesFensterIstSoBreitWieSeinTitel) {
    if (!test::mitFensterverwalter()) GTEST_SKIP() << "needs a window manager (fenster_wm_test.sh)";
    HauptFenster& haupt = hauptfenster();
    haupt.spielerListe->setListIndex(0);
    // The title font of openbox's default theme. Its title bar centres the title between the
    // icon and three buttons: "Tabellen drucken" (105 px in this font) is cut to
    // "Tabelle… rucken" at 210 px and whole at 225 px.
    QFont titelSchrift(QStringLiteral("Sans"), 8);
    titelSchrift.setBold(true);
    const QFontMetrics fm(titelSchrift);
    const int knoepfe = 120;
    const Hauptereignis eintraege[] = {
        Hauptereignis::TabelleSpieltagDrucken, Hauptereignis::SaisontabellenDrucken,
        Hauptereignis::SaisonergebnisseDrucken, Hauptereignis::KaderDrucken,
        Hauptereignis::TrainingsweltmeisterDrucken, Hauptereignis::DatenSichern,
        Hauptereignis::DatenWiederherstellen, Hauptereignis::Ergebnisverteilung,
    };
    int geprueft = 0;
    for (const Hauptereignis eintrag : eintraege) {
        meldungen_->standard = Antwort::Nein;  // opened, not printed
        haupt.menue(eintrag)->trigger();
        test::warten(300);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == &haupt || w->windowTitle().isEmpty()) continue;
            SCOPED_TRACE(w->windowTitle().toStdString());
            EXPECT_GE(w->frameGeometry().width(), fm.horizontalAdvance(w->windowTitle()) + knoepfe)
                << "window " << w->frameGeometry().width() << " px wide";
            ++geprueft;
            if (auto* f = qobject_cast<Form*>(w)) f->Hide();
        }
    }
    EXPECT_GE(geprueft, 5);
}

}  // namespace
}  // namespace pwk
