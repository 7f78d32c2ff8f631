// The training-unit composer: its list and tabs, the preview and the slots, the overview
// of the unit, the save dialog and the exercise filter.
#include "core/training/inhalt_zaehlung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/tests/editor_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "training/exercise_filter.h"
#include "training/training_forms.h"
#include "training/unit_composer.h"
#include "training/unit_save_dialog.h"
#include "training/unit_slots.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// An exercise file with these categories and ratings and one player on a half pitch.
void uebungAnlegen(const QString& name, const std::array<const char*, 5>& kategorien, int i, int u, int s,
                   const QString& beschreibung = QStringLiteral("Beschreibung")) {
    // Writes the exercise's own file and nothing else. The index is left alone, so a test that
    // wants the composer to list the exercise must also call indexSchreiben. Calling it again with
    // the same name replaces the content, which UebersichtZaehltUndOrdnet relies on.
    Uebung ue;
    for (std::size_t k = 0; k < 5; ++k) ue.kategorien[k] = Item::text(QString::fromUtf8(kategorien[k]));
    ue.bewertungen = {Item::number(i), Item::number(u), Item::number(s)};
    ue.beschreibung = Item::text(beschreibung);
    ue.feldart = Item::text(QStringLiteral("halb"));
    // These two elements are the source of the labels "S" and "1" that
    // ListeUndReiterNachZeichencode expects in the first preview. Adding an element with a label
    // changes that expectation.
    ue.elemente = {UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText),
                   UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.1, 0.1, 0.3, 0.1)};
    writeRecords(uebung_pfad(name), uebungDatei(ue));
}

// Five placeholders, so the exercise names no category. Whatever a category tab then finds must
// come from the exercise's name.
const std::array<const char*, 5> kLeer = {"[Kategorisierung]", "[Kategorisierung]", "[Kategorisierung]",
                                          "[Kategorisierung]", "[Kategorisierung]"};

class ComposerTest : public test::UebungsfensterTest {
protected:
    // The drawing environment is set up before the base fixture, and the training forms are
    // registered last, once the base has succeeded.
    void SetUp() override {
        test::zeichenUmgebung();
        UebungsfensterTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // registration would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
    }
    // Takes down in reverse: the windows go first, then the training state, then the base fixture.
    // The slots are read through the free function te_uebungen() and not through a window, so
    // unloading the forms is not relied on to clear them for the next test.
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        UebungsfensterTest::TearDown();
    }

    // Keeps the order given and does not sort, so a test can hand the composer an unsorted index.
    void indexSchreiben(const QStringList& namen) { namensliste_schreiben(uebungsindex_pfad(), namen); }

    // Copies the visible entries in list order, so a comparison checks order and duplicates as
    // well as content.
    static QStringList eintraege(const ListBox* l) {
        QStringList e;
        for (int i = 0; i < l->listCount(); ++i) e << l->list(i);
        return e;
    }
};

// Character code order puts capitals before the underscore and the underscore before small
// letters. 'X' (88) comes before '_' (95), so SprintX_B precedes Sprint_A; '_' comes before 's'
// (115), so Tor_C precedes Torschuss_F; and _E precedes aufwaermen_D. A locale-aware sort would
// give another order.
TEST_F(ComposerTest, ListeUndReiterNachZeichencode) {
    const QStringList namen = {QStringLiteral("Sprint_A"), QStringLiteral("SprintX_B"), QStringLiteral("Tor_C"),
                               QStringLiteral("Torschuss_F"), QStringLiteral("_E"), QStringLiteral("aufwaermen_D")};
    for (const QString& n : namen) uebungAnlegen(n, kLeer, 5, 5, 5);
    indexSchreiben(namen);
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    // The temp file holds the count first, then one quoted name per line, each line ended by CR
    // LF. The index was written with Sprint_A first, so the sorting happens when the window opens.
    const QByteArray sortiert =
        "6\r\n\"SprintX_B\"\r\n\"Sprint_A\"\r\n\"Tor_C\"\r\n\"Torschuss_F\"\r\n\"_E\"\r\n\"aufwaermen_D\"\r\n";
    EXPECT_EQ(liesUnten(QStringLiteral("temp/ube_temp")), sortiert);
    EXPECT_EQ(f.uebungenListe->text(), QStringLiteral("SprintX_B"));
    EXPECT_EQ(f.kategorienReiter->tabCount(), 21);
    EXPECT_EQ(f.kategorienReiter->caption(1), QStringLiteral("alle Übungen (6)"));
    // Captions and lists follow different rules. The captions fit a count of names that begin with
    // the category: SprintX_B and Sprint_A give 2 for Sprint, and Tor_C adds nothing to Torwart.
    EXPECT_EQ(f.kategorienReiter->caption(13), QStringLiteral("Sprint (2)"));
    EXPECT_EQ(f.kategorienReiter->caption(18), QStringLiteral("Torwart (0)"));
    EXPECT_EQ(f.kategorienReiter->caption(17), QStringLiteral("Torschuss (1)"));
    EXPECT_EQ(f.kategorienReiter->selectedIndex(), 1);
    // The first preview carries the labels (the pass number, written without its sign blanks
    // so that it fits its small box), the slots are empty.
    EXPECT_EQ(f.vorschauBild->texte(), (std::vector<QString>{QStringLiteral("S"), QStringLiteral("1")}));
    EXPECT_EQ(te_uebungen()[0], kLeererPlatz);

    // The lists fit the reverse test: the part of the name before the first underscore must occur
    // in the category. "SprintX" does not occur in "Sprint", so SprintX_B drops out, while the
    // empty part of _E occurs in every category. Changing the tab also rewrites the temp file with
    // the narrowed list.
    f.kategorienReiter->setSelectedIndex(13);
    EXPECT_EQ(eintraege(f.uebungenListe), (QStringList{QStringLiteral("Sprint_A"), QStringLiteral("_E")}));
    EXPECT_EQ(liesUnten(QStringLiteral("temp/ube_temp")), QByteArray("2\r\n\"Sprint_A\"\r\n\"_E\"\r\n"));
    // "Tor" occurs in "Torwart", so two exercises are listed here although the caption counted 0.
    f.kategorienReiter->setSelectedIndex(18);  // Torwart: Tor_C and _E
    EXPECT_EQ(eintraege(f.uebungenListe), (QStringList{QStringLiteral("Tor_C"), QStringLiteral("_E")}));
    f.kategorienReiter->setSelectedIndex(17);  // Torschuss: not SprintX_B-like longer words
    EXPECT_EQ(eintraege(f.uebungenListe),
              (QStringList{QStringLiteral("Tor_C"), QStringLiteral("Torschuss_F"), QStringLiteral("_E")}));
    f.kategorienReiter->setSelectedIndex(2);  // Aufwaermen: only _E (aufwaermen_D is lower case)
    EXPECT_EQ(eintraege(f.uebungenListe), QStringList{QStringLiteral("_E")});
    // Going back to the first tab must restore all six names, so narrowing the list may not lose
    // the full set.
    f.kategorienReiter->setSelectedIndex(1);
    EXPECT_EQ(f.uebungenListe->listCount(), 6);
}

// No index is written here. The window must still open without a message, show zero counts and
// leave a temp file that holds just the count line.
TEST_F(ComposerTest, LeererIndex) {
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    EXPECT_EQ(f.uebungenListe->listCount(), 0);
    EXPECT_TRUE(f.vorschauBild->anzeigeliste().empty());
    EXPECT_EQ(f.kategorienReiter->caption(12), QStringLiteral("Spiel (0)"));
    EXPECT_EQ(liesUnten(QStringLiteral("temp/ube_temp")), QByteArray("0\r\n"));
    // A slot click without a chosen exercise.
    f.platzBilder(2)->click();
    // Messages are recorded as text, a bar and the kind. Comparing the whole vector also proves
    // that opening the window reported nothing.
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungUebungWaehlen + QStringLiteral("|Info")});
}

TEST_F(ComposerTest, BeschaedigterIndexWirdGemeldet) {
    // The first line is a quoted word where a well-formed index has its count.
    schreibeUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"), QByteArray("\"viele\"\r\n"));
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_TRUE(meldungen()[0].contains(QStringLiteral("alle_uebungen")));
    EXPECT_EQ(f.uebungenListe->listCount(), 0);
    // The damaged index must keep its bytes: opening the window reports it but does not replace it
    // with an empty one.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), QByteArray("\"viele\"\r\n"));
}

TEST_F(ComposerTest, VorschauUndPlaetze) {
    // The ratings 10 and 0 are the two ends of the gauges, and 4 is the fun value that the sums
    // further down are built from.
    uebungAnlegen(QStringLiteral("Spiel_A_1_1_1"), {"Technik", "Passen", "[Kategorisierung]", "[Kategorisierung]",
                                                    "[Kategorisierung]"},
                  10, 0, 4, QStringLiteral("Ein Spiel"));
    uebungAnlegen(QStringLiteral("Sprint_B_1_1_1"), kLeer, 3, 3, 3, QStringLiteral("Laufen"));
    // Zfehlt_C is listed but has no file. The window opens without complaint all the same; the
    // message comes when the exercise is used.
    indexSchreiben({QStringLiteral("Sprint_B_1_1_1"), QStringLiteral("Spiel_A_1_1_1"), QStringLiteral("Zfehlt_C")});
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    // Setting the list's text selects the entry and runs the same handling as a click, which fills
    // the description, the preview and the gauges.
    f.uebungenListe->setText(QStringLiteral("Spiel_A_1_1_1"));
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("Ein Spiel"));
    EXPECT_TRUE(f.vorschauBild->texte().empty());  // no labels after a click
    // The table: five rows, two of them named; the gauges: intensity 10 to the top.
    EXPECT_EQ(f.kategorisierungBild->texte(),
              (std::vector<QString>{QStringLiteral("Technik"), QStringLiteral("Passen"), QStringLiteral("In"),
                                    QStringLiteral(" 10 "), QStringLiteral("Um"), QStringLiteral(" 0 "),
                                    QStringLiteral("Sp"), QStringLiteral(" 4 ")}));
    const auto& g = f.bewertungenBild->anzeigeliste();
    const double H = f.bewertungenBild->hoehe();
    // Guards the access to g[2] below, which depends on the order in which the gauge picture is
    // drawn.
    ASSERT_GE(g.size(), 5u);
    EXPECT_NEAR(g[2].p1.y(), 0.1 * H, 1e-6);  // the blue bar of 10 reaches the white box's top

    // Slots count from 0, and the same exercise may fill several of them.
    f.platzBilder(1)->click();
    f.platzBilder(3)->click();
    EXPECT_EQ(te_uebungen()[1], QStringLiteral("Spiel_A_1_1_1"));
    EXPECT_EQ(te_uebungen()[3], QStringLiteral("Spiel_A_1_1_1"));
    // The name box shows the part before the first underscore, while te_uebungen() keeps the full
    // name that leads to the file.
    EXPECT_EQ(f.platzNamenFelder(1)->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(f.platzNamenFelder(1)->einzeilig()->palette().color(QPalette::Base), RGB(210, 210, 255));
    EXPECT_EQ(f.platzBeschreibungFelder(1)->text(), QStringLiteral("Ein Spiel"));
    EXPECT_FALSE(f.platzBilder(1)->anzeigeliste().empty());
    EXPECT_TRUE(f.platzBilder(1)->texte().empty());
    f.uebungenListe->setText(QStringLiteral("Sprint_B_1_1_1"));
    f.platzBilder(3)->click();  // replaces
    EXPECT_EQ(f.platzNamenFelder(3)->text(), QStringLiteral("Sprint"));
    EXPECT_EQ(f.platzNamenFelder(3)->einzeilig()->palette().color(QPalette::Base), kBlau);
    // The overview: two counted slots.
    const std::vector<QString> texte = f.inhaltBild->texte();
    EXPECT_EQ(texte[0], QStringLiteral("Trainingsinhalt"));
    // The last text of the overview is the fun sum. It was 4 + 4 while both slots held Spiel_A;
    // replacing slot 3 makes it 4 + 3 = 7, so the replaced exercise must no longer count.
    EXPECT_EQ(texte.back(), QStringLiteral(" 7 "));  // fun: 4 + 3

    // The name box empties its slot.
    emit f.platzNamenFelder(1)->click();
    EXPECT_EQ(te_uebungen()[1], kLeererPlatz);
    EXPECT_EQ(f.platzNamenFelder(1)->text(), kLeererPlatz);
    EXPECT_EQ(f.platzBeschreibungFelder(1)->text(), QStringLiteral("[Beschreibung]"));
    EXPECT_TRUE(f.platzBilder(1)->anzeigeliste().empty());
    // Emptying slot 1 takes its 4 away again: 7 - 4 = 3.
    EXPECT_EQ(f.inhaltBild->texte().back(), QStringLiteral(" 3 "));

    // A listed exercise whose file is missing: preview and slot report it, the slot stays.
    EXPECT_TRUE(meldungen().empty());
    f.uebungenListe->setText(QStringLiteral("Zfehlt_C"));
    f.platzBilder(0)->click();
    EXPECT_EQ(meldungen().size(), 2u);
    EXPECT_TRUE(meldungen()[0].contains(QStringLiteral("Zfehlt_C")));
    EXPECT_EQ(te_uebungen()[0], kLeererPlatz);
}

// Slots 0 and 3 are filled and the ones between stay empty, which shows that the saved file keeps
// positions and does not close gaps.
TEST_F(ComposerTest, EinheitSpeichern) {
    uebungAnlegen(QStringLiteral("Passen_A"), kLeer, 5, 5, 5);
    uebungAnlegen(QStringLiteral("Passen_B"), kLeer, 5, 5, 5);
    indexSchreiben({QStringLiteral("Passen_A"), QStringLiteral("Passen_B")});
    // An entry already in the index shows that saving appends to it and raises the count.
    namensliste_schreiben(einheitenindex_pfad(), {QStringLiteral("Alt__X")});
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    f.uebungenListe->setText(QStringLiteral("Passen_A"));
    f.platzBilder(0)->click();
    f.uebungenListe->setText(QStringLiteral("Passen_B"));
    f.platzBilder(3)->click();
    f.einheitSpeichernKnopf->click();
    EinheitSpeichernDialog& d = Forms::of<EinheitSpeichernDialog>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.namenszusatzFeld->text(), QStringLiteral("_BZFPKUCD"));
    EXPECT_EQ(d.kategorienListe->list(0), QStringLiteral("Flanken"));
    EXPECT_EQ(d.kategorienListe->list(15), QStringLiteral("Zweikampf"));

    // Without a chosen category the dialog reports and stops before it touches the index.
    d.speichernKnopf->click();
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungKategorieWaehlen + QStringLiteral("|Info")});
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")), QByteArray("1\r\n\"Alt__X\"\r\n"));

    d.kategorienListe->setText(QStringLiteral("Passen"));
    d.namenszusatzFeld->setText(QStringLiteral("_KQWTBZMD"));
    d.speichernKnopf->click();
    // The category comes first, then one line for each of the five slots, with the placeholder for
    // an empty one. The file name joins category and suffix with an underscore; as the suffix
    // brings its own, there are two: Passen__KQWTBZMD.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/Passen__KQWTBZMD")),
              QByteArray("\"Passen\"\r\n\"Passen_A\"\r\n\"[Name der Übung]\"\r\n\"[Name der Übung]\"\r\n"
                         "\"Passen_B\"\r\n\"[Name der Übung]\"\r\n"));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")),
              QByteArray("2\r\n\"Alt__X\"\r\n\"Passen__KQWTBZMD\"\r\n"));
    EXPECT_EQ(meldungen().back(), kMeldungEinheitGespeichert + QStringLiteral("|Info"));
    EXPECT_FALSE(d.isVisible());

    // The same name again, and a name no file can carry: refused, nothing written.
    d.namenszusatzFeld->setText(QStringLiteral("_KQWTBZMD"));
    d.speichernKnopf->click();
    EXPECT_EQ(meldungen().back(), kMeldungEinheitVorhanden + QStringLiteral("|Info"));
    // The slash would act as a path separator in the file name.
    d.namenszusatzFeld->setText(QStringLiteral("_a/b"));
    d.speichernKnopf->click();
    EXPECT_EQ(meldungen().back(), kMeldungEinheitName + QStringLiteral("|Info"));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")),
              QByteArray("2\r\n\"Alt__X\"\r\n\"Passen__KQWTBZMD\"\r\n"));
    // "Abbrechen" hides and writes nothing.
    d.abbrechenKnopf->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ComposerTest, Filter) {
    // Passen is named twice on purpose: the filter adds an exercise once per matching category
    // field, so A_1 turns up twice in the results.
    uebungAnlegen(QStringLiteral("A_1"), {"Passen", "Technik", "Passen", "[Kategorisierung]", "[Kategorisierung]"}, 7,
                  2, 2);
    uebungAnlegen(QStringLiteral("B_1"), {"Technik", "[Kategorisierung]", "[Kategorisierung]", "[Kategorisierung]",
                                          "[Kategorisierung]"},
                  6, 9, 9);
    uebungAnlegen(QStringLiteral("C_1"), {"Passen", "", "", "", ""}, 10, 0, 0);
    // Three index entries yield no exercise: D_1 has unreadable content, "fehlt" has no file, and
    // "../x" points out of the folder. The filter must pass over them and still return the others.
    schreibeUnten(QStringLiteral("Liga/Uebungen/D_1"), QByteArray("kaputt"));
    const QStringList index = {QStringLiteral("A_1"), QStringLiteral("B_1"), QStringLiteral("C_1"),
                               QStringLiteral("D_1"), QStringLiteral("fehlt"), QStringLiteral("../x")};
    // The filter is filled by position: category tick and category, then a tick and a minimum each
    // for intensity, volume and fun. The name is printed when a case fails.
    struct Fall {
        const char* name;
        UebungsFilter filter;
        QStringList erwartet;
    };
    // Minimums are inclusive: A_1 has intensity 7, so it passes at 7 and fails at 8, where C_1
    // with 10 remains. A minimum whose tick is off is ignored: B_1 passes with intensity 6
    // although 10 is entered. Without the category tick nothing is found, whatever the other ticks
    // say.
    const Fall faelle[] = {
        {"ohne Kategorie nichts", {false, "Passen", true, 0, false, 0, false, 0}, {}},
        {"zweimal genannt zweimal gelistet", {true, "Passen", false, 0, false, 0, false, 0},
         {"A_1", "A_1", "C_1"}},
        {"Intensitaet ab 7", {true, "Passen", true, 7, false, 0, false, 0}, {"A_1", "A_1", "C_1"}},
        {"Intensitaet ab 8", {true, "Passen", true, 8, false, 0, false, 0}, {"C_1"}},
        {"alle Regler auf 0 wie nur Kategorie", {true, "Technik", true, 0, true, 0, true, 0}, {"A_1", "B_1"}},
        {"Umfang und Spass", {true, "Technik", false, 10, true, 3, true, 9}, {"B_1"}},
        {"unbekannte Kategorie", {true, "Torwart", false, 0, false, 0, false, 0}, {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(uebungen_filtern(index, f.filter), f.erwartet) << f.name;
    }

    // The dialog: a run refills the composer's list and counts; unticked empties it.
    namensliste_schreiben(uebungsindex_pfad(), index.mid(0, 3));
    EinheitZusammenstellenFenster& c = oeffnen<EinheitZusammenstellenFenster>();
    c.uebungSuchenKnopf->click();
    UebungsfilterFenster& d = Forms::of<UebungsfilterFenster>();
    EXPECT_EQ(d.kategorieAuswahl->text(), QStringLiteral("Abschluss"));
    EXPECT_EQ(d.umfangSchieber->value(), 5);
    d.kategorieHaken->setValue(1);
    d.kategorieAuswahl->setText(QStringLiteral("Passen"));
    d.suchenKnopf->click();
    EXPECT_EQ(eintraege(c.uebungenListe), (QStringList{QStringLiteral("A_1"), QStringLiteral("A_1"), QStringLiteral("C_1")}));
    EXPECT_EQ(d.trefferAnzahlFeld->text(), QStringLiteral("3"));
    EXPECT_FALSE(d.isVisible());
    // The refilled list has no selection, so a new exercise must be chosen before a slot can be
    // filled.
    EXPECT_EQ(c.uebungenListe->listIndex(), -1);
    d.kategorieHaken->setValue(0);
    // Runs the search directly, as the dialog is already hidden. With the category unticked the
    // hit field is emptied and does not show 0.
    d.uebungen_filtern();
    EXPECT_EQ(c.uebungenListe->listCount(), 0);
    EXPECT_EQ(d.trefferAnzahlFeld->text(), QString());
}

TEST_F(ComposerTest, UebersichtZaehltUndOrdnet) {
    // Ties in the exchange sort, as one table: categories in order of first appearance.
    struct Fall {
        std::vector<std::array<const char*, 5>> uebungen;
        QStringList reihenfolge;
    };
    const char* k = "[Kategorisierung]";
    // The orders fit a sort that runs both i and j over the whole list and swaps when entry i
    // counts more than entry j. For A2 B2 C1: i=0 gives C B A, i=1 gives B C A, i=2 gives B A C.
    // Equal counts alone never swap, so A B C stays. A stable sort would fail the first, second
    // and fourth case.
    const Fall faelle[] = {
        {{{"A", "B", "C", "C", k}}, {"C", "B", "A"}},
        {{{"A", "A", "B", "B", "C"}}, {"B", "A", "C"}},
        {{{"A", "B", "C", k, k}}, {"A", "B", "C"}},
        {{{"A", "B", "B", "C", "D"}, {"D", k, k, k, k}}, {"B", "D", "C", "A"}},
    };
    for (const Fall& f : faelle) {
        std::array<QString, 5> plaetze;
        // The calculation takes all five slots, so those without an exercise must hold the
        // placeholder.
        plaetze.fill(kLeererPlatz);
        for (std::size_t i = 0; i < f.uebungen.size(); ++i) {
            // Each case reuses U_0, and the fourth also U_1, with new content. The calculation
            // must therefore read the files anew and not remember them by name.
            const QString name = QStringLiteral("U_%1").arg(i);
            uebungAnlegen(name, f.uebungen[i], 1, 1, 1);
            plaetze[i] = name;
        }
        QStringList ist;
        // The loop keeps the returned object alive because kategorien is a data member of it. An
        // accessor returning a reference would leave the loop with a dangling one.
        for (const auto& e : zusammenstellung_berechnen(plaetze).kategorien) ist << e.first;
        EXPECT_EQ(ist, f.reihenfolge);
    }

    // Ratings 6, 4, 8: sums and bars of 0.6, 0.4 and 0.8 of the 0.29 W box.
    uebungAnlegen(QStringLiteral("T_1"), {"Technik", "Passen", k, k, k}, 6, 4, 8);
    EinheitZusammenstellenFenster& f = oeffnen<EinheitZusammenstellenFenster>();
    // The entry is added to the list by hand; the preview and the slot need the exercise file but
    // no index entry.
    f.uebungenListe->addItem(QStringLiteral("T_1"));
    f.uebungenListe->setText(QStringLiteral("T_1"));
    f.platzBilder(2)->click();
    const Zusammenstellung z = zusammenstellung_berechnen(te_uebungen());
    EXPECT_EQ(z.anzahl, 1);
    EXPECT_EQ(z.summen, (std::array<int, 3>{6, 4, 8}));
    ASSERT_EQ(z.kategorien.size(), 2u);
    // Technik and Passen both count 1, so they stay in order of appearance.
    EXPECT_EQ(z.kategorien[0], std::make_pair(QStringLiteral("Technik"), 1));
    const double W = f.inhaltBild->breite();
    std::vector<double> balken;
    for (const ZeichenBefehl& b : f.inhaltBild->anzeigeliste()) {
        // The fill colours pick the three rating bars out of the other filled rectangles. Dividing
        // by the box width makes the result independent of the picture's size, and the drawing
        // order gives intensity, volume, fun.
        if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt &&
            (b.fuellFarbe == kRot || b.fuellFarbe == RGB(0, 255, 0) || b.fuellFarbe == RGB(255, 255, 0))) {
            balken.push_back((b.p2.x() - b.p1.x()) / (0.29 * W));
        }
    }
    ASSERT_EQ(balken.size(), 3u);
    EXPECT_NEAR(balken[0], 0.6, 1e-9);
    EXPECT_NEAR(balken[1], 0.4, 1e-9);
    EXPECT_NEAR(balken[2], 0.8, 1e-9);
    const std::vector<QString> texte = f.inhaltBild->texte();
    EXPECT_EQ(texte, (std::vector<QString>{QStringLiteral("Trainingsinhalt"), QStringLiteral("Technik"),
                                           QStringLiteral(" 1 "), QStringLiteral("Passen"), QStringLiteral(" 1 "),
                                           QStringLiteral("Intensität:"), QStringLiteral(" 6 "),
                                           QStringLiteral("Umfang:"), QStringLiteral(" 4 "), QStringLiteral("Spaß:"),
                                           QStringLiteral(" 8 ")}));

    // All slots empty: no bars, sums 0.
    emit f.platzNamenFelder(2)->click();
    const std::vector<QString> leer = f.inhaltBild->texte();
    EXPECT_EQ(leer.back(), QStringLiteral(" 0 "));
    // The title, three rating labels and three zeros make 7 texts; the four category texts of the
    // filled overview are gone.
    EXPECT_EQ(leer.size(), 7u);
}

TEST_F(ComposerTest, MenueUndKnoepfe) {
    hauptfenster().menue(Hauptereignis::NeueTrainingseinheit)->trigger();
    EinheitZusammenstellenFenster& f = Forms::of<EinheitZusammenstellenFenster>();
    EXPECT_TRUE(f.isVisible());
    f.uebersichtKnopf->click();  // no overview window in this program yet: nothing happens
    // Closing hides the window and does not destroy it, so the reference may still be used in the
    // next line.
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace pwk
