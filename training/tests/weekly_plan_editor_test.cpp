// The weekly plan editor: its boxes and tabs after the load, the grid with its presses and
// unit figures, the unit preview, saving, loading, deleting and printing plans.
#include "core/dateien/store.h"
#include "core/training/uebung.h"
#include "core/training/wochenplan.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/plan_print.h"
#include "printouts/printouts_forms.h"
#include "training/tests/planung_testdaten.h"
#include "training/training_forms.h"
#include "training/weekly_plan_editor.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// A short name keeps the category lists below readable. The test of the readable cell name also
// uses it to fill the places of a unit that hold no exercise.
const QString k = kOhneKategorie;

// Every test starts on the fixed day 1 October 2025 with the same small stock: five like
// exercises, one game exercise, two stored units and a unit index of three names. The figures
// expected below are sums over this stock, so a changed rating or category here changes them too.
class WochenplanEditorTest : public test::HauptfensterOrdnerTest {
protected:
    WochenplanEditorTest() : HauptfensterOrdnerTest(Date::fromYmd(2025, 10, 1)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        HauptfensterOrdnerTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // set-up would go on writing files after a failed start.
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
        for (const char* o : {"liga/trainingsplanung", "liga/uebungen", "liga/trainingseinheiten"}) {
            ASSERT_TRUE(QDir::current().mkpath(QString::fromLatin1(o)));
        }
        // The index of plans starts with a lone 0. It does not show up as a plan later: after one
        // save the plan box holds one entry.
        schreibeUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt"), QByteArray("0\r\n"));
        for (int i = 1; i <= 5; ++i) {
            // Each of the five exercises has one filled category and the three ratings 10, so a
            // unit of all five gives 5 x 10 = 50 three times and Flachpass five times.
            test::uebung_anlegen(QStringLiteral("Technik_%1").arg(i), {"Flachpass", k, k, k, k}, 10, 10, 10);
        }
        // Abschluss stands here twice and Flachpass once, which lets the tests see both the
        // counting of a repeated category and the order by count.
        test::uebung_anlegen(QStringLiteral("Spiel_1"), {"Flachpass", "Abschluss", "Abschluss", k, k}, 2, 2, 2);
        test::einheit_anlegen(QStringLiteral("Technik_A"),
                              {"Technik_1", "Technik_2", "Technik_3", "Technik_4", "Technik_5"});
        // Three kinds of place meet in this unit: a stored exercise, empty places, and Fehlt_1, a
        // name for which no exercise is created.
        test::einheit_anlegen(QStringLiteral("Spiel_B"),
                              {"Spiel_1", kLeererPlatz, "Fehlt_1", kLeererPlatz, kLeererPlatz});
        // Flanken_C stands in the index without a unit being created for it, so lists and tab
        // counts that include it must come from the names in the index.
        namensliste_schreiben(einheitenindex_pfad(), {"Technik_A", "Spiel_B", "Flanken_C"});
        // The plan behind the editor is shared data outside the window, so slots filled by one
        // test would otherwise still be set in the next.
        wochenplan_zuruecksetzen();
    }
    // Counts exact matches, so the leading blank of a figure such as " 50" is part of what is
    // compared.
    static int anzahl(const std::vector<QString>& t, const QString& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
    // A press in week i, unit j of the grid at x = anteil w (4 weeks of 3 units).
    static void druecken(WochenplanEditorFenster& f, double anteil, int i, int j) {
        // The grid begins at 0.05 h and gives each of the 4 weeks 0.9 h / 4 = 0.225 h, split into
        // 3 units of 0.075 h. The 0.5 aims at the middle of a unit: week 2, unit 1 is pressed at
        // 0.05 + 0.225 + 0.0375 = 0.3125 h. i and j count from 1, and with another number of weeks
        // or units the press would land in a different row.
        const double h = f.rasterBild->scaleHeight();
        const double R = 0.9 * h / 4;
        f.rasterGedrueckt(anteil * f.rasterBild->scaleWidth(), 0.05 * h + R * (i - 1) + R / 3 * (j - 0.5));
    }
    // Selects by name, because the order of the list depends on how it was last filled. A name
    // that is not in the list leaves the selection as it was.
    static void waehlen(WochenplanEditorFenster& f, const QString& einheit) {
        for (int i = 0; i < f.einheitenListe->listCount(); ++i) {
            if (f.einheitenListe->list(i) == einheit) f.einheitenListe->setListIndex(i);
        }
    }
};

TEST_F(WochenplanEditorTest, BoxesTabsAndGridAfterTheLoad) {
    // This test opens the editor through the main window's menu, which checks the menu entry as
    // well; the other tests open the window directly.
    hauptfenster().menue(Hauptereignis::TrainingsplaeneVerwalten)->trigger();
    ASSERT_TRUE(Forms::isLoaded<WochenplanEditorFenster>());
    WochenplanEditorFenster& f = Forms::of<WochenplanEditorFenster>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Trainingsplanung Neu"));
    EXPECT_EQ(f.wochenAuswahl->text(), QStringLiteral("4"));
    EXPECT_EQ(f.wochenAuswahl->listCount(), 8);
    EXPECT_EQ(f.einheitenAuswahl->text(), QStringLiteral("3"));
    EXPECT_EQ(f.einheitenAuswahl->listCount(), 7);
    EXPECT_EQ(f.farbeAuswahl->text(), QStringLiteral("Rot"));
    EXPECT_TRUE(f.planAuswahl->text().isEmpty());
    EXPECT_EQ(f.planNameFeld->text(), QStringLiteral("[Name des Trainingsplans]"));
    // The grid fills its picture: what is drawn reaches across most of it.
    const QRectF inhalt = f.rasterBild->zeichnung().inhalt();
    const QSize bild = f.rasterBild->innenPixel();
    EXPECT_GT(inhalt.width(), 0.8 * bild.width()) << inhalt.width() << " of " << bild.width();
    EXPECT_GT(inhalt.height(), 0.8 * bild.height()) << inhalt.height() << " of " << bild.height();
    ASSERT_EQ(f.kategorienReiter->tabCount(), 17);
    // Three is the number of names in the index, Flanken_C included. The blank before the digit
    // belongs to the caption.
    EXPECT_EQ(f.kategorienReiter->caption(1), QStringLiteral("alle Trainingseinheiten ( 3)"));
    EXPECT_EQ(f.kategorienReiter->caption(2), QStringLiteral("Flanken ( 1)"));
    // A category without units keeps its tab and shows zero, so the tab numbers used below do not
    // depend on the stock.
    EXPECT_EQ(f.kategorienReiter->caption(3), QStringLiteral("Kondition ( 0)"));
    // The print page finds the plan box by name.
    EXPECT_EQ(Forms::get(QStringLiteral("WochenplanEditorFenster"))->findChild<ComboBox*>(QStringLiteral("planAuswahl")), f.planAuswahl);

    EXPECT_EQ(f.einheitenListe->listCount(), 3);
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Flanken_C"));  // the first in character-code order
    const std::vector<QString> t = f.rasterBild->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("Woche  1")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Woche  4")), 1);
    // Four weeks of three units are all empty after the reset, and an empty slot shows this mark:
    // 4 x 3 = 12.
    EXPECT_EQ(anzahl(t, QStringLiteral("[TE]")), 12);

    // A category tab lists its units, with nothing selected; the first tab all again.
    f.kategorienReiter->setSelectedIndex(12);  // "Technik"
    EXPECT_EQ(f.kategorienReiter->caption(12), QStringLiteral("Technik ( 1)"));
    ASSERT_EQ(f.einheitenListe->listCount(), 1);
    EXPECT_EQ(f.einheitenListe->listIndex(), -1);
    f.kategorienReiter->setSelectedIndex(1);
    EXPECT_EQ(f.einheitenListe->listCount(), 3);

    // Counts outside 1 to 8 and 1 to 7 give way to the last valid ones.
    f.wochenAuswahl->setText(QStringLiteral("2"));
    // In the first round 2 is accepted and becomes the week count to fall back on, while 0 gives
    // way to 3. In the second round 9 falls back to that 2, not to the 4 of the load, and x falls
    // back to 3. That leaves 2 x 3 = 6 empty slots.
    f.einheitenAuswahl->setText(QStringLiteral("0"));
    f.zeichnen();
    f.wochenAuswahl->setText(QStringLiteral("9"));
    f.einheitenAuswahl->setText(QStringLiteral("x"));
    f.zeichnen();
    EXPECT_EQ(f.wochenAuswahl->text(), QStringLiteral("2"));
    EXPECT_EQ(f.einheitenAuswahl->text(), QStringLiteral("3"));
    EXPECT_EQ(wochenplan_daten().wochen.toText(), QStringLiteral("2"));
    EXPECT_EQ(anzahl(f.rasterBild->texte(), QStringLiteral("[TE]")), 6);
}

TEST_F(WochenplanEditorTest, GridPressesSetClearAndShowSlots) {
    WochenplanEditorFenster& f = oeffnen<WochenplanEditorFenster>();
    waehlen(f, QStringLiteral("Technik_A"));
    druecken(f, 0.3, 1, 2);
    waehlen(f, QStringLiteral("Spiel_B"));
    druecken(f, 0.26, 2, 1);  // the free strip before the unit cell sets too
    // Held as a reference to the shared plan, so the checks after the later presses see the slots
    // as they are then.
    const Wochenplan& p = wochenplan_daten();
    // Slots lie in one row with seven places per week, however many units are shown: week 1, unit
    // 2 is 2, and week 2, unit 1 is 7 + 1 = 8.
    EXPECT_EQ(p.einheit[2].toText(), QStringLiteral("Technik_A"));
    EXPECT_EQ(p.kategorie[2].toText(), QStringLiteral("Technik"));
    EXPECT_EQ(p.einheit[8].toText(), QStringLiteral("Spiel_B"));
    std::vector<QString> t = f.rasterBild->texte();
    // Two of the twelve slots are filled, so ten keep the mark of an empty slot, and the two
    // filled ones show the X of their clear cell.
    EXPECT_EQ(anzahl(t, QStringLiteral("[TE]")), 10);
    EXPECT_EQ(anzahl(t, QStringLiteral("X")), 2);
    // Five exercises rated 10 with one value each: sums 50, the value with 5.
    EXPECT_EQ(anzahl(t, QStringLiteral(" 50")), 3);
    const auto fp = std::find(t.begin(), t.end(), QStringLiteral("Flachpass"));
    ASSERT_NE(fp, t.end());
    // The texts come in drawing order, so the entry after a category's name is its count. The
    // first Flachpass belongs to week 1, which holds the unit with five of them.
    EXPECT_EQ(*(fp + 1), QStringLiteral(" 5"));
    // The game unit: its missing exercise adds nothing; Abschluss twice before Flachpass.
    EXPECT_EQ(anzahl(t, QStringLiteral(" 2")), 4);  // three sums and Abschluss' count
    const auto ab = std::find(t.begin(), t.end(), QStringLiteral("Abschluss"));
    ASSERT_NE(ab, t.end());
    // Two places on from the first name, past its count, stands the next category. Abschluss with
    // 2 comes before Flachpass with 1.
    EXPECT_EQ(*(ab + 2), QStringLiteral("Flachpass"));

    // "[Anzeigen]" lists all units in file order and shows the slot's unit.
    f.kategorienReiter->setSelectedIndex(2);
    druecken(f, 0.6, 1, 2);
    ASSERT_EQ(f.einheitenListe->listCount(), 3);
    EXPECT_EQ(f.einheitenListe->list(0), QStringLiteral("Technik_A"));
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Technik_A"));
    EXPECT_EQ(f.kategorieBeschriftungen(0)->text(), QStringLiteral("Technik"));
    druecken(f, 0.6, 3, 3);  // an empty slot: nothing to show
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Technik_A"));

    // The clear cell empties a slot to the empty text; a press with no unit chosen sets nothing.
    druecken(f, 0.51, 1, 2);
    // A cleared slot must still hold a text, if an empty one, and not an item of another kind;
    // both halves are checked.
    EXPECT_TRUE(p.einheit[2].isText());
    EXPECT_TRUE(p.einheit[2].toText().isEmpty());
    // Without a selection the press on a free slot must leave it free, so the slot is asked
    // directly instead of reading the picture.
    f.einheitenListe->setListIndex(-1);
    druecken(f, 0.3, 4, 3);
    EXPECT_FALSE(p.belegt(Wochenplan::zelle(4, 3)));
}

TEST_F(WochenplanEditorTest, UnitPreviewShowsExercisesAndTheContentChart) {
    WochenplanEditorFenster& f = oeffnen<WochenplanEditorFenster>();
    waehlen(f, QStringLiteral("Technik_A"));
    // Rows count from 0 and the exercises from 1, so row 0 describes Technik_1.
    for (int i = 0; i < 5; ++i) {
        // Visibility is asked relative to the window, so the answer concerns the row itself and
        // not whether the window is on the screen.
        EXPECT_TRUE(f.kategorieBeschriftungen(i)->isVisibleTo(&f));
        EXPECT_EQ(f.beschreibungBeschriftungen(i)->text(), QStringLiteral("Text Technik_%1").arg(i + 1));
        EXPECT_FALSE(f.uebungsBilder(i)->anzeigeliste().empty());
    }
    std::vector<QString> t = f.inhaltBild->texte();
    EXPECT_EQ(t.front(), QStringLiteral("Trainingsinhalt"));
    // Five exercises share this category, yet the chart names it once, because it gathers the
    // exercises by category.
    EXPECT_EQ(anzahl(t, QStringLiteral("Flachpass")), 1);
    // The game unit: placeholders and the missing exercise hide their rows.
    waehlen(f, QStringLiteral("Spiel_B"));
    EXPECT_EQ(f.kategorieBeschriftungen(0)->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(f.kategorieBeschriftungen(0)->palette().color(QPalette::Window), QColor(210, 210, 255));
    // Row 1 is an empty place and row 2 the exercise that cannot be found; both have to disappear
    // after the five rows of the unit before were visible.
    EXPECT_FALSE(f.kategorieBeschriftungen(1)->isVisibleTo(&f));
    EXPECT_FALSE(f.kategorieBeschriftungen(2)->isVisibleTo(&f));
    EXPECT_FALSE(f.uebungsBilder(2)->isVisibleTo(&f));
    t = f.inhaltBild->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("Abschluss")), 1);
}

// A slot's unit with a generated file name shows its category and the first words of its
// exercise, cut between words to the unit cell (0.275 w to 0.5 w) at the grid's size.
TEST_F(WochenplanEditorTest, GridCellShowsTheUnitsReadableNameWithinTheCell) {
    Uebung u;
    u.beschreibung = Item::text(QStringLiteral("Doppelpass Dreieck Steilpass Flanke Kopfball Abschluss Nachschuss"));
    // The exercise is written as a record of its own because the test needs a long description,
    // far wider than the cell, under a generated file name.
    writeRecords(pfad(QStringLiteral("\\liga\\uebungen\\"), QStringLiteral("Passen_QWRTZPSD_3_2_1")), uebungDatei(u));
    test::einheit_anlegen(QStringLiteral("Passen_HJKLMNBV"), {"Passen_QWRTZPSD_3_2_1", k, k, k, k});
    // The index now names this unit alone. It has to be written before the window opens and fills
    // its list from it.
    namensliste_schreiben(einheitenindex_pfad(), {"Passen_HJKLMNBV"});
    WochenplanEditorFenster& f = oeffnen<WochenplanEditorFenster>();
    waehlen(f, QStringLiteral("Passen_HJKLMNBV"));
    druecken(f, 0.3, 1, 1);
    ASSERT_EQ(wochenplan_daten().einheit[1].toText(), QStringLiteral("Passen_HJKLMNBV"));
    const PictureBox& b = *f.rasterBild;
    const std::vector<QString> texte = b.texte();
    const auto zelle = std::find_if(texte.begin(), texte.end(), [](const QString& t) { return t.startsWith(u"Passen: "); });
    ASSERT_NE(zelle, texte.end()) << QStringList(texte.begin(), texte.end()).join(u'|').toStdString();
    // Both file names end in or contain a run of eight capitals; no such run may reach the cell.
    EXPECT_FALSE(zelle->contains(QRegularExpression(QStringLiteral("[B-Z]{8}")))) << zelle->toStdString();
    ASSERT_TRUE(zelle->endsWith(QStringLiteral(" …"))) << zelle->toStdString();
    // Only the ellipsis is chopped off, so the text left ends in a blank and must match the full
    // name up to a word's end: "Passen: Doppelpass " would pass, "Passen: Doppel " would not.
    EXPECT_TRUE((QStringLiteral("Passen: ") + u.beschreibung.toText() + u' ').startsWith(zelle->chopped(1)));
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        // The display list holds the same text with its coordinates, which makes the cell's limit
        // of 0.5 w measurable in the picture's own scale.
        if (z.art == ZeichenBefehl::Art::Text && z.text == *zelle) {
            EXPECT_LE(z.p2.x(), 0.5 * b.scaleWidth());
        }
    }
}

TEST_F(WochenplanEditorTest, SaveLoadDeleteAndPrintThroughTheButtons) {
    WochenplanEditorFenster& f = oeffnen<WochenplanEditorFenster>();
    waehlen(f, QStringLiteral("Technik_A"));
    druecken(f, 0.3, 2, 2);
    // The untouched name field still reads "[Name des Trainingsplans]", so this click must be
    // refused and leave the window open for the next two.
    f.speichernKnopf->click();  // the initial name holds blanks
    f.planNameFeld->setText(QStringLiteral("a\\b"));
    f.speichernKnopf->click();
    f.planNameFeld->setText(QStringLiteral("Basis"));
    f.speichernKnopf->click();
    // A successful save hides the window without destroying it, so f stays usable and the next
    // opening shows the same window.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(meldungen_->texte(),
              (std::vector<QString>{"Keine Leerzeichen im Namen benutzen.", "Keine Schrägstriche im Namen benutzen.",
                                    "Der Trainingsplan wurde gespeichert."}));

    oeffnen<WochenplanEditorFenster>();
    ASSERT_EQ(f.planAuswahl->listCount(), 1);
    EXPECT_TRUE(f.planAuswahl->text().isEmpty());
    // The slots are emptied and the week count is set to 1, so the 4 weeks and the unit found
    // after the choice can only come from the stored plan.
    wochenplan_zuruecksetzen();
    f.wochenAuswahl->setText(QStringLiteral("1"));
    f.planAuswahl->setListIndex(0);
    EXPECT_EQ(f.wochenAuswahl->text(), QStringLiteral("4"));
    // Week 2, unit 2 is slot 7 + 2 = 9.
    EXPECT_EQ(wochenplan_daten().einheit[9].toText(), QStringLiteral("Technik_A"));
    EXPECT_EQ(anzahl(f.rasterBild->texte(), QStringLiteral("Technik: A")), 1);  // the unit as the coach reads it

    // "Ja" prints the plan chosen in planAuswahl, which the print page reads by name.
    druckseiten_registrieren();
    // Target and folder are settings shared by all print jobs. They are set before the click and
    // put back after the print, so that later jobs do not inherit them.
    DruckAuftrag::setZiel(DruckZiel::Pdf);
    DruckAuftrag::setAusgabeOrdner(QDir::current().filePath(QStringLiteral("Ausdrucke")));
    meldungen_->gezeigt.clear();
    // The answer has to be ready before the click, because the question is asked while click()
    // runs.
    meldungen_->antworte(Antwort::Ja);
    f.druckenKnopf->click();
    EXPECT_GT(Forms::of<WochenplanDruckSeite>().einheiten_anzahl(), 0);
    EXPECT_EQ(Forms::of<WochenplanDruckSeite>().uebersicht().titel, QStringLiteral("Trainingsplan Basis"));
    ASSERT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_TRUE(meldungen_->texte().back().startsWith(QStringLiteral("Der Ausdruck wurde als PDF gespeichert")));
    // The report of the print is known here by its beginning alone, so it is taken out before the
    // whole list is compared below.
    meldungen_->gezeigt.pop_back();
    DruckAuftrag::setAusgabeOrdner(QString());
    DruckAuftrag::setZiel(DruckZiel::Automatisch);
    meldungen_->antworte(Antwort::Ja);
    f.planLoeschenKnopf->click();
    EXPECT_EQ(meldungen_->texte(),
              (std::vector<QString>{"Wollen Sie wirklich diesen Wochenplan drucken?",
                                    "Wollen Sie wirklich den Trainingsplan Basis löschen",
                                    "Der Trainingsplan wurde herausgenommen."}));
    EXPECT_EQ(f.planAuswahl->listCount(), 0);
    // Taking out the last plan leaves a bare line end in the index, not a file of zero bytes.
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt")), QByteArray("\r\n"));
    meldungen_->gezeigt.clear();
    // With no plan chosen, both buttons stop at the message before any question is asked, so no
    // answer is prepared.
    f.planLoeschenKnopf->click();
    f.druckenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{"Kein Plan ausgewählt.", "Kein Plan ausgewählt."}));
}

}  // namespace
}  // namespace pwk
