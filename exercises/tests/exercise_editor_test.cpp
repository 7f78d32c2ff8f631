// The exercise editor: its load and activation, placing points and paths, redraw and undo,
// the pitch buttons, reset, a new exercise and the save.
#include "exercises/exercise_editor.h"
#include "exercises/tests/editor_testhilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

// Drives the editor through its controls and the drawing box's mouse signal, then compares the
// work file, the display list and the recorded messages. Clicks are given in twips, while the work
// file holds fractions of the drawing box.
class EditorTest : public test::UebungsfensterTest {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        UebungsfensterTest::SetUp();
    }

    // The editor shown, its drawing box 3975 x 3000 twips.
    UebungErstellenFenster& editor() {
        UebungErstellenFenster& f = oeffnen<UebungErstellenFenster>();
        // The fixed size makes the stored fractions predictable: x 795 of 3975 is 0.2, y 900 of
        // 3000 is 0.3.
        f.zeichenfeld->setzeLage(0, 0, 3975, 3000);
        return f;
    }
    static void klick(UebungErstellenFenster& f, double x, double y, int knopf = 1) {
        // The signal is emitted directly, so the coordinates reach the editor exactly as given,
        // without a conversion from pixels. Button 1 is the left one, 2 the right.
        emit f.zeichenfeld->mouseDown(knopf, 0, x, y);
    }
    static void waehle(UebungErstellenFenster& f, const char* art) {
        // The kinds include "Hütchen", so the literal has to be read as UTF-8.
        f.elementArtListe->setText(QString::fromUtf8(art));
    }
    QByteArray arbeitsdatei() const { return liesUnten(QStringLiteral("Liga/temp_trainn")); }
};

TEST_F(EditorTest, LadenLeertDieArbeitsdateiUndSetztDieFelder) {
    // The work file starts with the element count, followed by one record of seven fields per
    // element: kind, colour, x and y, a second x and y, and the text. A point leaves the second
    // pair empty, a path leaves the text empty.
    schreibeUnten(QStringLiteral("Liga/temp_trainn"), QByteArray("1\r\n\"Ball\",\"Rot\",0.5,0.5,,,\"\"\r\n"));
    schreibeUnten(QStringLiteral("Liga/tempspielf"), QByteArray("\"\"\r\n"));
    UebungErstellenFenster& f = editor();
    EXPECT_EQ(arbeitsdatei(), QByteArray("0\r\n"));
    // An empty pitch kind shows the quarter pitch; the file keeps the empty text.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/tempspielf")), QByteArray("\"\"\r\n"));
    ASSERT_FALSE(f.zeichenfeld->anzeigeliste().empty());
    EXPECT_EQ(f.zeichenfeld->anzeigeliste().size(), 7u);  // the seven steps of "viertel"
    EXPECT_EQ(f.dateizusatzFeld->text(), QStringLiteral("_BZFPKUCD"));
    // No kind is selected after loading, so a click on the pitch has no effect until one is
    // chosen.
    EXPECT_EQ(f.elementArtListe->listIndex(), -1);
    EXPECT_EQ(f.farbeListe->text(), QStringLiteral("Rot"));
    EXPECT_EQ(f.hauptkategorieListe->text(), QStringLiteral("Vorbereitung"));
    EXPECT_EQ(f.kategorieAuswahlen(4)->text(), kOhneKategorie);
    EXPECT_EQ(f.kategorieAuswahlen(0)->list(0), QStringLiteral("Abschluss"));
    EXPECT_EQ(f.kategorieAuswahlen(0)->list(11), QStringLiteral("Schnelligkeit"));
    // Entries 11 and 12 share the beginning "Schnell", so they pin the order of the list where a
    // mix-up is easiest.
    EXPECT_EQ(f.kategorieAuswahlen(0)->list(12), QStringLiteral("Schnellkraft"));
    EXPECT_EQ(f.hauptkategorieListe->list(0), QStringLiteral("Aufwaermen"));
    EXPECT_EQ(f.hauptkategorieListe->list(19), QStringLiteral("Zweikampf"));
    EXPECT_EQ(f.umfangRegler->value(), 5);
    EXPECT_EQ(f.umfangRegler->max(), 10);
    EXPECT_EQ(f.beschreibungFeld->text(), kOhneBeschreibung);
    EXPECT_EQ(f.elementTextFeld->text(), kOhneText);
    EXPECT_EQ(f.linienLegende->texte(), (std::vector<QString>{QStringLiteral("Passweg"), QStringLiteral("Laufweg"),
                                                              QStringLiteral("Sprint"), QStringLiteral("Dribbling")}));
    // The legend draws its entries in the order of its texts, so the last command belongs to
    // "Dribbling".
    EXPECT_EQ(f.linienLegende->anzeigeliste().back().linienStil, LinienStil::StrichPunkt);

    // A kind in another case draws no pitch.
    Forms::unloadAll();
    // The pitch kind is read when the editor loads. The window was unloaded first, so the next
    // editor() call builds it anew and sees this file.
    schreibeUnten(QStringLiteral("Liga/tempspielf"), QByteArray("\"Halb\"\r\n"));
    EXPECT_TRUE(editor().zeichenfeld->anzeigeliste().empty());
}

// The name joins main category, random part and the three ratings: "Passen", "_BZFPKUCD", then 10,
// 1 and 10. A save writes the exercise file, appends the name to the index and raises its count
// from 1 to 2.
TEST_F(EditorTest, SpeichernErzeugtNameDateiUndIndex) {
    schreibeUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"), QByteArray("1\r\n\"Alt_X_1_1_1\"\r\n"));
    UebungErstellenFenster& f = editor();
    f.halbesSpielfeldKnopf->click();  // "halbes Spielfeld"
    f.hauptkategorieListe->setText(QStringLiteral("Passen"));
    f.intensitaetRegler->setValue(10);
    f.umfangRegler->setValue(1);
    f.spassFaktorRegler->setValue(10);
    f.farbeListe->setText(QStringLiteral("Blau"));
    waehle(f, "Spieler");
    // 1815 / 3975 is 0.4566, which is stored with two decimals as 0.46.
    klick(f, 1815, 1500);
    waehle(f, "Passweg");
    // A path takes two clicks, start and end, and enters the work file only when "Weg speichern"
    // is pressed.
    klick(f, 795, 900);
    klick(f, 2385, 900);
    f.wegSpeichernKnopf->click();
    f.uebungSpeichernKnopf->click();

    const QString name = QStringLiteral("Passen_BZFPKUCD_10_1_10");
    // The file holds five categories, the three ratings, the description, the pitch kind and the
    // element count, then the elements in the order they were stored. Categories, description and
    // label that were not filled in are saved with their placeholder texts.
    const QByteArray datei =
        "\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n"
        "\"[Kategorisierung]\"\r\n10,1,10\r\n\"[Beschreibung der Übung]\"\r\n\"halb\"\r\n2\r\n"
        "\"Spieler\",\"Blau\",0.46,0.5,,,\"[Text]\"\r\n\"Passweg\",\"Blau\",0.2,0.3,0.6,0.3,\r\n";
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/") + name), datei);
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")),
              QByteArray("2\r\n\"Alt_X_1_1_1\"\r\n\"Passen_BZFPKUCD_10_1_10\"\r\n"));
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Die Übung wurde gespeichert.|Info")});

    // The new random part is the same again here: the name is listed, nothing is written.
    ASSERT_EQ(f.dateizusatzFeld->text(), QStringLiteral("_BZFPKUCD"));
    f.beschreibungFeld->setText(QStringLiteral("anders"));
    f.uebungSpeichernKnopf->click();
    EXPECT_EQ(meldungen().back(),
              QStringLiteral("Dateiname bereits vorhanden. Bitte wählen Sie einen anderen Namen aus.|info"));
    // The changed description must not reach the file: the refusal comes before anything is
    // written, so the first save stays intact.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/") + name), datei);
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")),
              QByteArray("2\r\n\"Alt_X_1_1_1\"\r\n\"Passen_BZFPKUCD_10_1_10\"\r\n"));
}

// The index announces two names but holds one. The save has to stop with a message naming that
// file and leave both the index and the exercise folder untouched.
TEST_F(EditorTest, BeschaedigterIndexWirdGemeldetUndNichtsGeschrieben) {
    schreibeUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"), QByteArray("2\r\n\"A\"\r\n"));
    UebungErstellenFenster& f = editor();
    f.uebungSpeichernKnopf->click();
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_TRUE(meldungen()[0].contains(QStringLiteral("alle_uebungen"))) << meldungen()[0].toStdString();
    EXPECT_TRUE(meldungen()[0].endsWith(QStringLiteral("|Info")));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), QByteArray("2\r\n\"A\"\r\n"));
    // With nothing changed in the editor the name would be built from the defaults, "Vorbereitung"
    // and three ratings of 5. liesUnten reports a file that does not exist as "<fehlt>".
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/Vorbereitung_BZFPKUCD_5_5_5")), QByteArray("<fehlt>"));
}

// Follows a path through the four coordinate boxes: 0 and 1 hold the start, 2 and 3 the end. The
// boxes are the only place the pending path is kept, so storing, resetting and typing all act on
// them.
TEST_F(EditorTest, WegeUeberDieKoordinatenfelder) {
    UebungErstellenFenster& f = editor();
    // Nothing selected: a click does nothing.
    klick(f, 100, 100);
    EXPECT_EQ(arbeitsdatei(), QByteArray("0\r\n"));

    waehle(f, "Laufweg");
    klick(f, 795, 900);
    EXPECT_EQ(f.koordinatenFelder(0)->text(), QStringLiteral("795"));
    EXPECT_EQ(f.koordinatenFelder(2)->text(), QStringLiteral("0"));
    // Taken after the first click, so the growth checked below comes from the second click alone:
    // the path is drawn before it is stored.
    const auto vorher = f.zeichenfeld->anzeigeliste().size();
    klick(f, 2385, 1200);
    EXPECT_EQ(f.koordinatenFelder(3)->text(), QStringLiteral("1200"));
    EXPECT_GT(f.zeichenfeld->anzeigeliste().size(), vorher);
    // Stored after "Sprint" was chosen: stored as "Sprint" in the colour chosen now.
    waehle(f, "Sprint");
    f.farbeListe->setText(QStringLiteral("Gelb"));
    f.wegSpeichernKnopf->click();
    // Kind and colour are read when the path is stored, not when it is clicked. The fractions are
    // 795 / 3975 = 0.2, 900 / 3000 = 0.3, 2385 / 3975 = 0.6 and 1200 / 3000 = 0.4.
    EXPECT_EQ(arbeitsdatei(), QByteArray("1\r\n\"Sprint\",\"Gelb\",0.2,0.3,0.6,0.4,\r\n"));
    EXPECT_EQ(f.koordinatenFelder(0)->text(), QStringLiteral("0"));
    // A second press does nothing.
    f.wegSpeichernKnopf->click();
    EXPECT_EQ(arbeitsdatei(), QByteArray("1\r\n\"Sprint\",\"Gelb\",0.2,0.3,0.6,0.4,\r\n"));

    // A dribbling path is drawn dash-dot when its end is set.
    waehle(f, "Dribbling");
    klick(f, 100, 100);
    klick(f, 500, 100);
    const auto& liste = f.zeichenfeld->anzeigeliste();
    // The search runs from the back because the pitch's own lines come earlier in the list; the
    // newest line is the path.
    const auto linie = std::find_if(liste.rbegin(), liste.rend(),
                                    [](const ZeichenBefehl& b) { return b.art == ZeichenBefehl::Art::Linie; });
    // The check must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(linie, liste.rend());
    EXPECT_EQ(linie->linienStil, LinienStil::StrichPunkt);
    // The right button resets; a point kind makes "Weg speichern" do nothing.
    klick(f, 300, 300, 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.koordinatenFelder(k)->text(), QStringLiteral("0"));
    klick(f, 100, 100);
    klick(f, 500, 100);
    waehle(f, "Ball");
    f.wegSpeichernKnopf->click();
    // The end is still 500, so the press neither stored the path nor cleared the boxes. The same
    // pending path serves the next check.
    EXPECT_EQ(f.koordinatenFelder(2)->text(), QStringLiteral("500"));
    // A typed coordinate that is no number counts as 0: nothing is stored.
    waehle(f, "Laufweg");
    // Box 1 is the y of the start; the other three keep their numbers, so this one alone blocks
    // the path.
    f.koordinatenFelder(1)->setText(QStringLiteral("abc"));
    f.wegSpeichernKnopf->click();
    EXPECT_EQ(f.koordinatenFelder(2)->text(), QStringLiteral("500"));
    EXPECT_TRUE(meldungen().empty());
}

// The label box is shared by all point kinds. A "Text" element needs a label other than the
// placeholder, while other kinds take whatever the box holds, as the cone below does with "A".
TEST_F(EditorTest, PunkteUndTexte) {
    UebungErstellenFenster& f = editor();
    waehle(f, "Text");
    klick(f, 400, 600);  // "[Text]": nothing at all
    EXPECT_EQ(arbeitsdatei(), QByteArray("0\r\n"));
    EXPECT_EQ(f.koordinatenFelder(0)->text(), QStringLiteral("0"));
    f.elementTextFeld->setText(QStringLiteral("A"));
    // 397.5 / 3975 gives 0.1 and 600 / 3000 gives 0.2; the box shows the twips unrounded, with a
    // decimal point.
    klick(f, 397.5, 600);
    EXPECT_EQ(f.koordinatenFelder(0)->text(), QStringLiteral("397.5"));
    waehle(f, "Hütchen");
    klick(f, 1987.5, 1500, 2);  // the right button places a point as well
    EXPECT_EQ(arbeitsdatei(), QByteArray("2\r\n\"Text\",\"Rot\",0.1,0.2,,,\"A\"\r\n"
                                         "\"Hütchen\",\"Rot\",0.5,0.5,,,\"A\"\r\n"));
}

TEST_F(EditorTest, NeuZeichnenNummeriertPaesse) {
    UebungErstellenFenster& f = editor();
    f.ganzesSpielfeldKnopf->click();  // "ganz"
    // The file is replaced behind the editor's back: a redraw takes its elements from the work
    // file, not from what was clicked.
    schreibeUnten(QStringLiteral("Liga/temp_trainn"),
                  QByteArray("3\r\n\"Passweg\",\"Rot\",0.1,0.1,0.2,0.1,\r\n\"Spieler\",\"Rot\",0.5,0.5,,,\"[Text]\"\r\n"
                             "\"Passweg\",\"Rot\",0.3,0.3,0.4,0.3,\r\n"));
    f.neuZeichnenKnopf->click();
    // The passes, numbered in their stored order, are drawn over the player.
    EXPECT_EQ(f.zeichenfeld->texte(),
              (std::vector<QString>{QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("2")}));
}

// The last record, the diagonal path, has to vanish from the file and the picture with one press,
// without a separate redraw.
TEST_F(EditorTest, LetztesElementLoeschenZeichnetSelbst) {
    UebungErstellenFenster& f = editor();
    f.halbesSpielfeldKnopf->click();
    schreibeUnten(QStringLiteral("Liga/temp_trainn"),
                  QByteArray("4\r\n\"Markierung\",\"Grün\",0.5,0.5,,,\"[Text]\"\r\n\"Text\",\"Rot\",0.2,0.2,,,\"Hallo\"\r\n"
                             "\"Spieler\",\"Grün\",0.6,0.6,,,\"[Text]\"\r\n\"Laufweg\",\"Rot\",0.1,0.1,0.9,0.9,\r\n"));
    f.letztesElementLoeschenKnopf->click();
    EXPECT_EQ(arbeitsdatei(), QByteArray("3\r\n\"Markierung\",\"Grün\",0.5,0.5,,,\"[Text]\"\r\n"
                                         "\"Text\",\"Rot\",0.2,0.2,,,\"Hallo\"\r\n"
                                         "\"Spieler\",\"Grün\",0.6,0.6,,,\"[Text]\"\r\n"));
    const auto& liste = f.zeichenfeld->anzeigeliste();
    // The marker as the renderer draws it, the text plain, the player in the editor's green.
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const ZeichenBefehl& b) {
        return b.art == ZeichenBefehl::Art::Kreis && b.farbe == RGB(100, 255, 100);
    }));
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const ZeichenBefehl& b) {
        return b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt && b.fuellFarbe == RGB(0, 160, 0);
    }));
    EXPECT_EQ(f.zeichenfeld->texte(), (std::vector<QString>{QStringLiteral("Hallo"), QStringLiteral("S")}));
    // On an empty list the count stays 0 and the bare pitch shows.
    schreibeUnten(QStringLiteral("Liga/temp_trainn"), QByteArray("0\r\n"));
    // With no element to remove, the count must not drop below 0; the pitch is still redrawn.
    f.letztesElementLoeschenKnopf->click();
    EXPECT_EQ(arbeitsdatei(), QByteArray("0\r\n"));
    EXPECT_EQ(f.zeichenfeld->anzeigeliste().size(), 6u);  // the six steps of "halb"
}

TEST_F(EditorTest, HoechstensDreitausendElemente) {
    UebungErstellenFenster& f = editor();
    // The list is filled to the limit in one write, as thousands of clicks would be slow; the
    // content of the elements does not matter here.
    std::vector<UebungsElement> voll(kMaxElemente, UebungsElement::punkt(QStringLiteral("Ball"), QStringLiteral("Rot"),
                                                                         0.5, 0.5, kOhneText));
    arbeitselemente_schreiben(voll);
    const QByteArray vorher = arbeitsdatei();
    waehle(f, "Ball");
    klick(f, 100, 100);
    waehle(f, "Laufweg");
    klick(f, 100, 100);
    klick(f, 200, 200);
    f.wegSpeichernKnopf->click();
    EXPECT_EQ(arbeitsdatei(), vorher);
    // Two messages are expected, one for the refused point and one for the refused path, and the
    // work file keeps its exact bytes.
    EXPECT_EQ(meldungen(), std::vector<QString>(2, kMeldungElementeVoll + QStringLiteral("|Info")));
}

// Two resets with different reach: a new exercise empties the drawing and the descriptive fields,
// while "Alles zurücksetzen" restores the input controls and leaves the drawing alone. Every
// control is first moved off its default so that a reset shows.
TEST_F(EditorTest, ZuruecksetzenUndNeueUebung) {
    UebungErstellenFenster& f = editor();
    f.halbesSpielfeldKnopf->click();
    waehle(f, "Ball");
    klick(f, 100, 100);
    f.intensitaetRegler->setValue(8);
    f.farbeListe->setText(QStringLiteral("Gelb"));
    f.elementTextFeld->setText(QStringLiteral("X"));
    f.beschreibungFeld->setText(QStringLiteral("Beschreibung"));
    f.kategorieAuswahlen(2)->setText(QStringLiteral("Taktik"));
    f.hauptkategorieListe->setText(QStringLiteral("Spiel"));

    // "neue Ü-Datei": empty work file, half pitch, ratings, colour and label stay.
    f.neueUebungKnopf->click();
    EXPECT_EQ(arbeitsdatei(), QByteArray("0\r\n"));
    // Six steps are the bare half pitch, so the ball placed before is gone from the picture too.
    EXPECT_EQ(f.zeichenfeld->anzeigeliste().size(), 6u);
    EXPECT_EQ(f.intensitaetRegler->value(), 8);
    EXPECT_EQ(f.farbeListe->text(), QStringLiteral("Gelb"));
    EXPECT_EQ(f.elementTextFeld->text(), QStringLiteral("X"));
    EXPECT_EQ(f.hauptkategorieListe->text(), QStringLiteral("Vorbereitung"));
    EXPECT_EQ(f.kategorieAuswahlen(2)->text(), kOhneKategorie);
    EXPECT_EQ(f.beschreibungFeld->text(), kOhneBeschreibung);

    // "Alles zurücksetzen" leaves drawing and kind.
    klick(f, 100, 100);
    // Counted with the new ball on the pitch, so the comparison after the reset would notice a
    // redraw without it.
    const auto gezeichnet = f.zeichenfeld->anzeigeliste().size();
    f.allesZuruecksetzenKnopf->click();
    EXPECT_EQ(f.intensitaetRegler->value(), 5);
    EXPECT_EQ(f.farbeListe->text(), QStringLiteral("Rot"));
    EXPECT_EQ(f.elementTextFeld->text(), kOhneText);
    EXPECT_EQ(f.elementArtListe->text(), QStringLiteral("Ball"));
    EXPECT_EQ(f.zeichenfeld->anzeigeliste().size(), gezeichnet);
    // The ball was placed before the reset and keeps the colour and label of that moment. 100 /
    // 3975 is 0.025 and 100 / 3000 is 0.033; both are stored as 0.03.
    EXPECT_EQ(arbeitsdatei(), QByteArray("1\r\n\"Ball\",\"Gelb\",0.03,0.03,,,\"X\"\r\n"));

    // "Ecke" shows the bare corner pitch and keeps the elements.
    f.eckeKnopf->click();
    // Seven steps are the quarter pitch alone: the ball is not drawn on it.
    EXPECT_EQ(f.zeichenfeld->anzeigeliste().size(), 7u);
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/tempspielf")), QByteArray("\"viertel\"\r\n"));
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(EditorTest, MenueOeffnetDenEditor) {
    hauptfenster().menue(Hauptereignis::NeueUebung)->trigger();
    // isLoaded has to be asked first: Forms::of would load the window itself and hide a menu entry
    // that does nothing.
    ASSERT_TRUE(Forms::isLoaded<UebungErstellenFenster>());
    EXPECT_TRUE(Forms::of<UebungErstellenFenster>().isVisible());
}

}  // namespace
}  // namespace pwk
