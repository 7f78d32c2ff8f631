// The plan system window: the first opening, the exercise selection, slot clicks, the unit
// page with its paging, the statistics and save, load and print.
#include "core/training/tplan.h"
#include "core/training/uebung.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/plan_print.h"
#include "printouts/printouts_forms.h"
#include "training/plan_system.h"
#include "training/tests/planung_testdaten.h"
#include "training/training_forms.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Drives the plan system window through its controls and compares the widgets with the shared plan
// in tplan_daten() and with the files in liga/trainingsplanung. The exercise chosen in the list is
// what a click on a slot label enters; the click changes the plan, and the labels, the unit page
// and the statistics must follow. Saving, loading and printing ask a question first, so a test
// sets the answer before it clicks. The plan lives outside the window, which is why the fixture
// resets it before and after each test.
const QString k = kOhneKategorie;

class PlanSystemFensterTest : public test::HauptfensterOrdnerTest {
protected:
    PlanSystemFensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2025, 10, 1)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        HauptfensterOrdnerTest::SetUp();
        // ASSERT in the base SetUp returns only from there; going on would create files in a
        // folder that was never set up.
        if (HasFatalFailure()) return;
        tplan_zuruecksetzen();
        training_formulare_registrieren();
        // Both folders must exist before anything is written: the exercises go into one, the saved
        // plans and the print hand-over into the other.
        for (const char* o : {"liga/trainingsplanung", "liga/uebungen"}) {
            ASSERT_TRUE(QDir::current().mkpath(QString::fromLatin1(o)));
        }
        // The first part of the name is the kind that labels and tabs show, and its last three
        // numbers repeat the ratings passed at the end. Keep the two in step when adding
        // exercises.
        test::uebung_anlegen(QStringLiteral("Sprint_AAAAAAAA_4_5_6"), {"Tempo", k, k, k, k}, 4, 4, 4);
        test::uebung_anlegen(QStringLiteral("Spiel_BBBBBBBB_9_9_9"), {"Tempo", "Spass", k, k, k}, 9, 9, 9);
        test::uebung_anlegen(QStringLiteral("Technik_CCCCCCCC_2_2_2"), {k, k, k, k, k}, 2, 2, 2);
        // The index is deliberately not in sorted order, so a list that opens with "Spiel" shows
        // that the window sorts the names itself.
        namensliste_schreiben(uebungsindex_pfad(),
                              {"Technik_CCCCCCCC_2_2_2", "Sprint_AAAAAAAA_4_5_6", "Spiel_BBBBBBBB_9_9_9"});
    }
    void TearDown() override {
        HauptfensterOrdnerTest::TearDown();
        // Comes after the base class has finished, so nothing it does on the way down can leave
        // entries for the next test.
        tplan_zuruecksetzen();
    }
    // Chooses an exercise by name on the tab with all exercises. The list is refilled by an
    // explicit call, so this works even when tab 1 is already selected and its index does not
    // change. An unknown name is not reported here; it shows only in the checks that follow.
    static void waehlen(TrainingsplanSystemFenster& f, const QString& name) {
        f.kategorienReiter->setSelectedIndex(1);
        f.kategorieWechseln();
        for (int i = 0; i < f.uebungenListe->listCount(); ++i) {
            if (f.uebungenListe->list(i) == name) f.uebungenListe->setListIndex(i);
        }
    }
    static int anzahl(const std::vector<QString>& t, const QString& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
};

TEST_F(PlanSystemFensterTest, FirstOpeningShowsOneUnit) {
    // Opens the window through the main menu, so the link from the menu entry to the window is
    // covered as well; the other tests open it directly.
    hauptfenster().menue(Hauptereignis::NeuerTrainingsplan)->trigger();
    ASSERT_TRUE(Forms::isLoaded<TrainingsplanSystemFenster>());
    TrainingsplanSystemFenster& f = Forms::of<TrainingsplanSystemFenster>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Trainingsplan"));
    EXPECT_EQ(f.einheitenAnzahlBeschriftung->text(), QStringLiteral("1"));
    EXPECT_EQ(f.einheitNummerFeld->text(), QStringLiteral("Einheit  1/ 1"));
    // The first index is the slot within a unit, 0 to 4, the second the unit, 0 to 9. With one
    // unit only column 0 shows. isVisibleTo asks whether the control would show inside f, whether
    // or not f itself is on screen.
    EXPECT_TRUE(f.platzBeschriftungen[0](0)->isVisibleTo(&f));
    EXPECT_FALSE(f.platzBeschriftungen[0](1)->isVisibleTo(&f));
    EXPECT_FALSE(f.platzBilder[4](9)->isVisibleTo(&f));
    ASSERT_EQ(f.kategorienReiter->tabCount(), 21);
    EXPECT_EQ(f.kategorienReiter->caption(1), QStringLiteral("alle Übungen (3)"));
    // Tabs count from 1 and carry the number of exercises of their kind. A kind without exercises
    // keeps its tab, with (0).
    EXPECT_EQ(f.kategorienReiter->caption(13), QStringLiteral("Sprint (1)"));
    EXPECT_EQ(f.kategorienReiter->caption(5), QStringLiteral("Flanken (0)"));
    // The list opens with every exercise of the tab shown, in character-code order, none
    // chosen yet.
    EXPECT_EQ(f.kategorienReiter->selectedIndex(), 1);
    ASSERT_EQ(f.uebungenListe->listCount(), 3);
    // "Spiel" comes before "Sprint" because the third letters differ and i has the lower code.
    EXPECT_EQ(f.uebungenListe->list(0), QStringLiteral("Spiel_BBBBBBBB_9_9_9"));
    EXPECT_EQ(f.uebungenListe->list(2), QStringLiteral("Technik_CCCCCCCC_2_2_2"));
    EXPECT_EQ(f.uebungenListe->listIndex(), -1);
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("[Beschreibung der Übung]"));
    // The statistics page shows only the statistics on the right.
    f.seitenReiter->setSelectedIndex(3);
    EXPECT_TRUE(f.statistikBild->isVisibleTo(&f));
    EXPECT_FALSE(f.uebungenListe->isVisibleTo(&f));
    EXPECT_FALSE(f.planNameAuswahl->isVisibleTo(&f));
    EXPECT_EQ(anzahl(f.statistikBild->texte(), QStringLiteral("TE1")), 1);
}

TEST_F(PlanSystemFensterTest, SelectionPreviewAndSlotClicks) {
    TrainingsplanSystemFenster& f = oeffnen<TrainingsplanSystemFenster>();
    // Changing the tab must refill the list without further help; kategorieWechseln() is not
    // called here.
    f.kategorienReiter->setSelectedIndex(13);  // Sprint
    ASSERT_EQ(f.uebungenListe->listCount(), 1);
    f.kategorienReiter->setSelectedIndex(1);
    ASSERT_EQ(f.uebungenListe->listCount(), 3);
    EXPECT_EQ(f.uebungenListe->list(0), QStringLiteral("Spiel_BBBBBBBB_9_9_9"));  // character-code order
    waehlen(f, QStringLiteral("Spiel_BBBBBBBB_9_9_9"));
    EXPECT_EQ(f.kategorieUndBewertungsFelder(2)->text(), QStringLiteral("Tempo"));
    EXPECT_EQ(f.kategorieUndBewertungsFelder(3)->text(), QStringLiteral("Spass"));
    // Category fields start at 2, so field 4 belongs to the third category. The exercise has only
    // two, and an unused one is hidden instead of showing the placeholder.
    EXPECT_FALSE(f.kategorieUndBewertungsFelder(4)->isVisibleTo(&f));
    EXPECT_EQ(f.kategorieUndBewertungsFelder(7)->text(), QStringLiteral("Int. 9"));
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("Text Spiel_BBBBBBBB_9_9_9"));

    // A click on a label puts the exercise in; a second takes it out; another replaces it.
    f.platzBeschriftungen[1](0)->click();
    // Controls count from 0 and plan entries from 1: slot index 1 of the first unit is entry 2.
    EXPECT_EQ(tplan_daten().uebung(2), QStringLiteral("Spiel_BBBBBBBB_9_9_9"));
    EXPECT_EQ(f.platzBeschriftungen[1](0)->text(), QStringLiteral(" Spiel"));
    EXPECT_EQ(f.platzBeschriftungen[1](0)->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_FALSE(f.platzBilder[1](0)->anzeigeliste().empty());
    f.platzBeschriftungen[1](0)->click();
    EXPECT_EQ(tplan_daten().uebung(2), QString());
    // An emptied label goes back to a single blank and white, and its plan entry to an empty
    // string.
    EXPECT_EQ(f.platzBeschriftungen[1](0)->text(), QStringLiteral(" "));
    EXPECT_EQ(f.platzBeschriftungen[1](0)->palette().color(QPalette::Window), QColor(255, 255, 255));
    // Third click: the game goes in again and stays. After the clicks below, unit 1 holds Sprint,
    // Spiel, Sprint, Technik and an empty fifth slot, which the statistics and the unit page both
    // build on.
    f.platzBeschriftungen[1](0)->click();
    waehlen(f, QStringLiteral("Sprint_AAAAAAAA_4_5_6"));
    f.platzBeschriftungen[0](0)->click();
    f.platzBeschriftungen[2](0)->click();
    waehlen(f, QStringLiteral("Technik_CCCCCCCC_2_2_2"));
    f.platzBeschriftungen[3](0)->click();
    EXPECT_EQ(f.platzBeschriftungen[0](0)->palette().color(QPalette::Window), QColor(100, 100, 255));

    // Statistics: Sprint 2, Spiel 1, Technik 1 of 4; Tempo 3 and Spass 1 of 4.
    const std::vector<QString> t = f.statistikBild->texte();
    // The texts of a row are drawn one after the other as name, count and share, so the count is
    // one step after the name and the share two. The share is of the four filled slots, not of all
    // five: 2 of 4 gives 50 %.
    const auto sprint = std::find(t.begin(), t.end(), QStringLiteral("Sprint"));
    ASSERT_NE(sprint, t.end());
    EXPECT_EQ(*(sprint + 1), QStringLiteral(" 2"));
    EXPECT_EQ(*(sprint + 2), QStringLiteral("50 %"));
    const auto tempo = std::find(t.begin(), t.end(), QStringLiteral("Tempo"));
    ASSERT_NE(tempo, t.end());
    EXPECT_EQ(*(tempo + 2), QStringLiteral("75 %"));
    // The three are Spiel, Technik and Spass, each at 1 of 4.
    EXPECT_EQ(anzahl(t, QStringLiteral("25 %")), 3);

    // The unit page: the panel of the game shows its two values; the empty fifth slot the
    // grey placeholder.
    f.seitenReiter->setSelectedIndex(2);
    EXPECT_EQ(f.einheitKategorieFelder(1)->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(f.einheitBeschreibungFelder(1)->text(), QStringLiteral("Text Spiel_BBBBBBBB_9_9_9"));
    // The placeholder counts from 1: index 4 is exercise 5 of unit 1. The list must match exactly,
    // so an empty slot may draw no other text.
    EXPECT_EQ(f.einheitBilder(4)->texte(), (std::vector<QString>{"Trainingseinheit  1", "Übung  5"}));
    EXPECT_EQ(anzahl(f.einheitWerteBilder(1)->texte(), QStringLiteral("Spass")), 1);
    EXPECT_FALSE(f.einheitWerteBilder(0)->isVisibleTo(&f));
    // Switches the panels from the text fields to the pictures with the values; slot 0 shows the
    // change both ways, picture in and category field out.
    f.einheitAnsichtUmschalten();
    EXPECT_TRUE(f.einheitWerteBilder(0)->isVisibleTo(&f));
    EXPECT_FALSE(f.einheitKategorieFelder(0)->isVisibleTo(&f));
}

// The first tab reads "Auswahl Übungen" and its page shows the category tabs and the
// exercises of the tab picked.
TEST_F(PlanSystemFensterTest, FirstTabShowsItsCaptionAndExercises) {
    TrainingsplanSystemFenster& f = oeffnen<TrainingsplanSystemFenster>();
    // The caption may carry blanks around it, so only the wording is compared.
    EXPECT_EQ(f.seitenReiter->caption(1).trimmed(), QStringLiteral("Auswahl Übungen"));
    EXPECT_EQ(f.seitenReiter->selectedIndex(), 1);
    EXPECT_TRUE(f.kategorienReiter->isVisibleTo(&f));
    EXPECT_TRUE(f.uebungenListe->isVisibleTo(&f));
    EXPECT_TRUE(f.beschreibungFeld->isVisibleTo(&f));
    waehlen(f, QStringLiteral("Spiel_BBBBBBBB_9_9_9"));
    EXPECT_EQ(f.uebungenListe->listCount(), 3);
    EXPECT_EQ(f.kategorieUndBewertungsFelder(7)->text(), QStringLiteral("Int. 9"));
}

// The list of stored plans holds the plan files only, at the first opening as after a save.
TEST_F(PlanSystemFensterTest, PlanListIsTheSameAtLoadAndAfterASave) {
    const QString ordner = QStringLiteral("liga/trainingsplanung/");
    // Two files that share only the letters "TP" show that the filter goes by the full "TPlan_"
    // prefix. They have to exist before the window opens, because the first check is on the list
    // filled at opening. Prefix and ending are removed for display: "TPlan_Alt.txt" becomes "Alt".
    schreibeUnten(ordner + QStringLiteral("TPlan_Alt.txt"), QByteArray("1\r\n"));
    schreibeUnten(ordner + QStringLiteral("TPnotiz_Woche.txt"), QByteArray("0\r\n"));
    TrainingsplanSystemFenster& f = oeffnen<TrainingsplanSystemFenster>();
    // Reads the box anew on each call, so the same check serves before and after the save.
    const auto liste = [&f] {
        QStringList l;
        for (int i = 0; i < f.planNameAuswahl->listCount(); ++i) l << f.planNameAuswahl->list(i);
        return l;
    };
    EXPECT_EQ(liste(), QStringList{QStringLiteral("Alt")});
    f.planNameAuswahl->setText(QStringLiteral("Neu"));
    // The answer must be waiting before the click, since the question comes up while the click is
    // being handled.
    meldungen_->antworte(Antwort::Ja);
    f.speichernKnopf->click();
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("Alt"), QStringLiteral("Neu")}));
}

TEST_F(PlanSystemFensterTest, UnitPagingAndTheCount) {
    TrainingsplanSystemFenster& f = oeffnen<TrainingsplanSystemFenster>();
    // Twelve clicks from 1 would give 13; the count stops at 10.
    for (int i = 0; i < 12; ++i) f.mehrEinheitenKnopf->click();
    EXPECT_EQ(f.einheitenAnzahlBeschriftung->text(), QStringLiteral("10"));
    EXPECT_TRUE(f.platzBeschriftungen[0](9)->isVisibleTo(&f));
    for (int i = 0; i < 4; ++i) f.naechsteEinheitKnopf->click();
    EXPECT_EQ(f.einheitNummerFeld->text(), QStringLiteral("Einheit  5/ 10"));
    for (int i = 0; i < 7; ++i) f.wenigerEinheitenKnopf->click();
    // Ten less seven leaves 3 units, but the unit on show is not pulled back, so the number can
    // exceed the count. Both paging buttons then do nothing, because their targets 6 and 4 are
    // beyond 3.
    EXPECT_EQ(f.einheitNummerFeld->text(), QStringLiteral("Einheit  5/ 3"));
    EXPECT_FALSE(f.platzBeschriftungen[0](3)->isVisibleTo(&f));
    f.naechsteEinheitKnopf->click();
    EXPECT_EQ(f.einheitNummerFeld->text(), QStringLiteral("Einheit  5/ 3"));
    f.vorigeEinheitKnopf->click();
    EXPECT_EQ(f.einheitNummerFeld->text(), QStringLiteral("Einheit  5/ 3"));  // 4 is beyond the count too
    // Five clicks from 3 would go below zero; the count stops at 1.
    for (int i = 0; i < 5; ++i) f.wenigerEinheitenKnopf->click();
    EXPECT_EQ(f.einheitenAnzahlBeschriftung->text(), QStringLiteral("1"));
}

TEST_F(PlanSystemFensterTest, SaveLoadAndPrintAskFirst) {
    TrainingsplanSystemFenster& f = oeffnen<TrainingsplanSystemFenster>();
    waehlen(f, QStringLiteral("Sprint_AAAAAAAA_4_5_6"));
    f.platzBeschriftungen[0](0)->click();
    f.planNameAuswahl->setText(QStringLiteral("Woche1"));
    // Refused first: the question is asked, but no file may appear. The same click with "Ja" then
    // writes it.
    meldungen_->antworte(Antwort::Nein);
    f.speichernKnopf->click();
    EXPECT_FALSE(QFile::exists(unten(QStringLiteral("liga/trainingsplanung/TPlan_Woche1.txt"))));
    meldungen_->antworte(Antwort::Ja);
    f.speichernKnopf->click();
    ASSERT_EQ(f.planNameAuswahl->listCount(), 1);
    EXPECT_EQ(f.planNameAuswahl->list(0), QStringLiteral("Woche1"));

    f.platzBeschriftungen[0](0)->click();  // taken out again
    // Together with the emptied slot this makes the plan differ from the file in both its entries
    // and its unit count, so the load has to restore both.
    f.mehrEinheitenKnopf->click();
    meldungen_->antworte(Antwort::Ja);
    // The name box is not touched after the save, so the load depends on it still naming Woche1.
    f.ladenKnopf->click();
    EXPECT_EQ(tplan_daten().uebung(1), QStringLiteral("Sprint_AAAAAAAA_4_5_6"));
    EXPECT_EQ(f.einheitenAnzahlBeschriftung->text(), QStringLiteral("1"));
    EXPECT_EQ(f.platzBeschriftungen[0](0)->text(), QStringLiteral(" Sprint"));

    // "Ja" prints the plan: hand-over file, then the print page's job (a PDF here).
    druckseiten_registrieren();
    // Target and folder are settings of the class, not of one job. They are put back below so that
    // later tests do not print into this folder.
    DruckAuftrag::setZiel(DruckZiel::Pdf);
    DruckAuftrag::setAusgabeOrdner(QDir::current().filePath(QStringLiteral("Ausdrucke")));
    meldungen_->antworte(Antwort::Ja);
    f.druckenKnopf->click();
    // The unit count, then five lines per unit: the name in quotes for a filled slot, an empty
    // line for an empty one.
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/temp_tp_drucken.txt")),
              QByteArray("1\r\n\"Sprint_AAAAAAAA_4_5_6\"\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(Forms::of<TrainingsplanDruckSeite>().einheiten_anzahl(), 1);
    ASSERT_FALSE(meldungen_->texte().empty());
    EXPECT_TRUE(meldungen_->texte().back().startsWith(QStringLiteral("Der Ausdruck wurde als PDF gespeichert")));
    // The PDF message was compared by its beginning only, so it is removed before the exact
    // comparison of the others.
    meldungen_->gezeigt.pop_back();
    DruckAuftrag::setAusgabeOrdner(QString());
    DruckAuftrag::setZiel(DruckZiel::Automatisch);
    // Six messages in order: the refused save leaves only its question, the confirmed save and the
    // load a question and a confirmation each, the print its question.
    EXPECT_EQ(meldungen_->texte(),
              (std::vector<QString>{"Wollen Sie wirklich den aktuellen Trainingsplan speichern?",
                                    "Wollen Sie wirklich den aktuellen Trainingsplan speichern?",
                                    "Plan wurde gespeichert.", "Wollen Sie wirklich diesen Trainingsplan laden?",
                                    "Trainingplan wurde geladen.",
                                    "Wollen Sie wirklich den aktuellen Trainingsplan drucken?"}));
}

}  // namespace
}  // namespace pwk
