// The training-unit manager: its tabs and list, the date box, the delete and the preview
// of a unit's five exercises.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/training/beteiligung.h"
#include "core/training/te_auswahl.h"
#include "exercises/tests/editor_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/printouts_forms.h"
#include "training/training_forms.h"
#include "training/unit_manager.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Writes one exercise file at the path derived from its name. The numbers i, u and s become the
// three ratings in that order, and the description is built from the name so that a test can tell
// which file filled a field. The single player element matters too: it gives the drawing something
// to show, which the preview test checks for slot 0.
void uebungAnlegen(const QString& name, const std::array<const char*, 5>& kategorien, int i, int u, int s) {
    Uebung ue;
    for (std::size_t k = 0; k < 5; ++k) ue.kategorien[k] = Item::text(QString::fromUtf8(kategorien[k]));
    ue.bewertungen = {Item::number(i), Item::number(u), Item::number(s)};
    ue.beschreibung = Item::text(QStringLiteral("Beschreibung ") + name);
    ue.feldart = Item::text(QStringLiteral("halb"));
    ue.elemente = {UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText)};
    writeRecords(uebung_pfad(name), uebungDatei(ue));
}

// The unit's category is taken from its name through hauptkategorie, so callers control it by the
// prefix they choose. Only the unit file is written; the name must also go into the index with
// namensliste_schreiben before the window can list it.
void einheitAnlegen(const QString& name, const std::array<QString, 5>& plaetze) {
    Einheit e;
    e.kategorie = Item::text(hauptkategorie(name));
    for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze[k]);
    writeRecords(einheit_pfad(name), einheitDatei(e));
}

// Fills the category places an exercise does not use, since uebungAnlegen wants all five.
const char* const kK = "[Kategorisierung]";

class UnitManagerTest : public test::UebungsfensterTest {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        UebungsfensterTest::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so control would come
        // back here and go on registering forms in a broken environment.
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
    }
    // Windows are unloaded first, while the state they work with still exists. The remembered unit
    // outlives a window, so without the reset it could preselect an entry in the next test.
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        te_auswahl_zuruecksetzen();
        UebungsfensterTest::TearDown();
    }

    static QStringList eintraege(const ListBox* l) {
        QStringList e;
        for (int i = 0; i < l->listCount(); ++i) e << l->list(i);
        return e;
    }

    // The old attendance file of the training file "td" with that many sessions.
    static void sitzungenAnlegen(int n) {
        // mkpath also succeeds when the folder already exists, which lets a test call this helper
        // a second time.
        QDir().mkpath(QStringLiteral("Liga/trainingsbeteiligung"));
        dateien::wert_schreiben(dateien::trainingsdatei, QStringLiteral("td"));
        Beteiligungsdatei d;
        d.layout = BeteiligungsLayout::Alt;
        for (int i = 0; i < n; ++i) {
            // Sessions fall on consecutive days from 1 May 2024, so n = 2 gives 1 and 2 May; n
            // must stay at 31 or below to give valid dates. The structure starts empty on each
            // call, so a later call with 2 describes two sessions, not two more.
            d.sitzungen.push_back(als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 5, 1 + i), {})));
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
    }

    // Deliberately unsorted, with "Technik_A" twice and one name in small letters, so that
    // sorting, counting and deleting are tested on awkward input.
    const QStringList kIndex = {QStringLiteral("Technik_B"), QStringLiteral("Kondition_A"),
                                QStringLiteral("Technik_A"), QStringLiteral("spiel_X"), QStringLiteral("Technik_A")};
    void indexAnlegen() {
        // The duplicate name writes the same path twice, so the five index entries share four unit
        // files.
        for (const QString& n : kIndex) einheitAnlegen(n, {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
        namensliste_schreiben(einheitenindex_pfad(), kIndex);
    }
};

TEST_F(UnitManagerTest, ReiterListeUndLoeschen) {
    indexAnlegen();
    // One session is the case in which the attendance option stays hidden; the end of the test
    // raises it to two.
    sitzungenAnlegen(1);
    hauptfenster().menue(Hauptereignis::TrainingseinheitenVerwalten)->trigger();
    EinheitenVerwaltungFenster& f = Forms::of<EinheitenVerwaltungFenster>();
    ASSERT_TRUE(f.isVisible());
    meldungen_->gezeigt.clear();  // the main window's own start-up messages
    EXPECT_EQ(f.kategorienReiter->tabCount(), 17);
    // The counts are index entries, not distinct units: "Technik_A" counts twice, giving 5 in
    // total and 3 for "Technik".
    EXPECT_EQ(f.kategorienReiter->caption(1), QStringLiteral("alle Trainingseinheiten ( 5)"));
    EXPECT_EQ(f.kategorienReiter->caption(3), QStringLiteral("Kondition ( 1)"));
    EXPECT_EQ(f.kategorienReiter->caption(12), QStringLiteral("Technik ( 3)"));
    // The order is case-sensitive, so "spiel_X" comes after all names with a capital letter.
    EXPECT_EQ(eintraege(f.einheitenListe), (QStringList{"Kondition_A", "Technik_A", "Technik_A", "Technik_B", "spiel_X"}));
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Kondition_A"));
    EXPECT_TRUE(f.einheitDruckenKnopf->isVisibleTo(&f));
    EXPECT_FALSE(f.trainingsbeteiligungHaken->isVisibleTo(&f));
    EXPECT_EQ(f.bemerkungenFeld->text(), kKeineAnmerkungen);

    // Tab "Technik": its three units, nothing selected; the buttons then only say so.
    f.kategorienReiter->setSelectedIndex(12);
    EXPECT_EQ(eintraege(f.einheitenListe), (QStringList{"Technik_A", "Technik_A", "Technik_B"}));
    EXPECT_EQ(f.einheitenListe->listIndex(), -1);
    // The raw bytes are kept to prove that clicking delete without a selection leaves the index
    // untouched.
    const QByteArray index = liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes"));
    f.einheitLoeschenKnopf->click();
    f.einheitDruckenKnopf->click();
    f.uebungenDruckenKnopf->click();
    EXPECT_EQ(meldungen(), std::vector<QString>(3, kMeldungKeineEinheit + QStringLiteral("|Info")));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")), index);

    // Delete "Technik_A": both entries go, the unit file stays.
    meldungen_->antworte(Antwort::Ja);
    f.einheitenListe->setText(QStringLiteral("Technik_A"));
    f.einheitLoeschenKnopf->click();
    // The remaining names keep their order from the file, not the sorted order of the list, and
    // the leading count drops from 5 to 3.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")),
              QByteArray("3\r\n\"Technik_B\"\r\n\"Kondition_A\"\r\n\"spiel_X\"\r\n"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("Liga/Trainingseinheiten/Technik_A")));
    EXPECT_EQ(meldungen().back(), kMeldungEinheitGeloescht + QStringLiteral("|Info"));
    // The "Technik" tab is still active after the delete, so the other two remaining units do not
    // appear.
    EXPECT_EQ(eintraege(f.einheitenListe), (QStringList{"Technik_B"}));

    // Two recorded sessions show the attendance option at the next activation.
    sitzungenAnlegen(2);
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
    // The reference f is read again after reopening, so the test relies on closing to hide the
    // window without destroying it.
    oeffnen<EinheitenVerwaltungFenster>();
    EXPECT_TRUE(f.trainingsbeteiligungHaken->isVisibleTo(&f));
}

// The print heading "… (links/rechts)" stands left of the print button, not under it.
TEST_F(UnitManagerTest, DruckangabenNebenDemDruckknopf) {
    EinheitenVerwaltungFenster& f = oeffnen<EinheitenVerwaltungFenster>();
    const QRect text = f.druckangabenBeschriftung->geometry();
    const QRect knopf = f.einheitDruckenKnopf->geometry();
    // Both rectangles are relative to the parent widget. QRect::right() is left + width - 1, so a
    // label at 10 with width 50 ends at 59 and may touch a button starting at 60.
    EXPECT_LT(text.right(), knopf.left());
    EXPECT_TRUE(f.druckangabenBeschriftung->wordWrap());
}

TEST_F(UnitManagerTest, DatumUndWochentag) {
    EinheitenVerwaltungFenster& f = oeffnen<EinheitenVerwaltungFenster>();
    // The expected values need today to be 1 March 2024, a Friday. One day back then crosses into
    // the leap day, 29 February.
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("01.03.2024"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Freitag, den "));
    f.tagZurueckKnopf->click();
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Donnerstag, den "));
    // Typing a date rewrites the weekday; a date set from outside as well.
    f.datumFeld->einzeilig()->setText(QStringLiteral("05.09.2024"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Donnerstag, den "));
    f.datumFeld->setText(QStringLiteral("31.12.2012"));
    f.tagVorKnopf->click();
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("01.01.2013"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Dienstag, den "));
    // No date: the message, today.
    f.datumFeld->setText(QStringLiteral("kein Datum"));
    f.tagVorKnopf->click();
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungFalschesDatum + QStringLiteral("|Info")});
    // The button falls back to today itself and does not add its day, otherwise 02.03.2024 would
    // stand here.
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("01.03.2024"));
    EXPECT_EQ(f.wochentagFeld->text(), QStringLiteral("Freitag, den "));
}

// The unit covers each kind of slot: 0 and 2 hold exercises, 1 and 4 are empty, and 3 names an
// exercise that has no file.
TEST_F(UnitManagerTest, VorschauDerFuenfPlaetze) {
    uebungAnlegen(QStringLiteral("Technik_AB_4_6_8"), {"Technik", "Passen", kK, kK, kK}, 4, 6, 8);
    uebungAnlegen(QStringLiteral("Spiel_CD_2_2_2"), {"Technik", kK, kK, kK, kK}, 2, 2, 2);
    einheitAnlegen(QStringLiteral("Technik_E"), {QStringLiteral("Technik_AB_4_6_8"), kLeererPlatz,
                                                 QStringLiteral("Spiel_CD_2_2_2"), QStringLiteral("Fehlt_ZZ"),
                                                 kLeererPlatz});
    namensliste_schreiben(einheitenindex_pfad(), {QStringLiteral("Technik_E")});
    EinheitenVerwaltungFenster& f = oeffnen<EinheitenVerwaltungFenster>();
    ASSERT_EQ(f.einheitenListe->text(), QStringLiteral("Technik_E"));
    // The missing exercise in slot 3 is shown in the slot itself and must not raise a message.
    EXPECT_TRUE(meldungen().empty());

    for (int k : {1, 4}) {
        EXPECT_FALSE(f.platzBilder(k)->isVisibleTo(&f)) << k;
        EXPECT_FALSE(f.platzNamenFelder(k)->isVisibleTo(&f)) << k;
        EXPECT_FALSE(f.platzKategorisierungBilder(k)->isVisibleTo(&f)) << k;
    }
    auto farbe = [&](int k, QPalette::ColorRole r) { return f.platzNamenFelder(k)->einzeilig()->palette().color(r); };
    EXPECT_EQ(f.platzNamenFelder(0)->text(), QStringLiteral("Technik"));
    EXPECT_EQ(farbe(0, QPalette::Base), kBlau);
    EXPECT_EQ(farbe(0, QPalette::Text), kWeiss);
    // The shown name comes from the exercise name, not its stored category: this exercise has
    // "Technik" as its first category but is displayed as "Spiel".
    EXPECT_EQ(f.platzNamenFelder(2)->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(farbe(2, QPalette::Base), RGB(210, 210, 255));
    EXPECT_EQ(farbe(2, QPalette::Text), kSchwarz);
    EXPECT_EQ(f.platzBeschreibungFelder(0)->text(), QStringLiteral("Beschreibung Technik_AB_4_6_8"));
    EXPECT_EQ(f.platzNamenFelder(3)->text(), QStringLiteral("Nicht vorhanden"));
    EXPECT_EQ(f.platzBeschreibungFelder(3)->text(), QStringLiteral("Nicht vorhanden"));
    EXPECT_EQ(farbe(3, QPalette::Base), kWeiss);
    EXPECT_FALSE(f.platzKategorisierungBilder(3)->isVisibleTo(&f));
    EXPECT_TRUE(f.platzBilder(3)->anzeigeliste().empty());
    EXPECT_FALSE(f.platzBilder(0)->anzeigeliste().empty());
    EXPECT_EQ(f.platzKategorisierungBilder(0)->texte()[0], QStringLiteral("Technik"));

    const std::vector<QString> texte = f.inhaltBild->texte();
    ASSERT_GE(texte.size(), 5u);
    // Names and counts alternate from index 1. "Technik" occurs in slots 0 and 2, hence 2, while
    // "Passen" occurs only in slot 0.
    EXPECT_EQ(texte[1], QStringLiteral("Technik"));
    EXPECT_EQ(texte[2], QStringLiteral(" 2 "));
    EXPECT_EQ(texte[3], QStringLiteral("Passen"));
    EXPECT_EQ(texte[4], QStringLiteral(" 1 "));
    const double W = f.inhaltBild->breite();
    std::vector<double> balken;
    for (const ZeichenBefehl& b : f.inhaltBild->anzeigeliste()) {
        // The bars are recognised by their common left edge and fill colour. The edge is compared
        // exactly, so the window must compute it as the same product, 0.66 * W.
        if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt && b.p1.x() == 0.66 * W &&
            (b.fuellFarbe == kRot || b.fuellFarbe == RGB(0, 255, 0) || b.fuellFarbe == RGB(255, 255, 0))) {
            balken.push_back((b.p2.x() - b.p1.x()) / W);
        }
    }
    ASSERT_EQ(balken.size(), 3u);
    // The widths fit the mean ratings of the two existing exercises at 0.029 per point: (4+2)/2 =
    // 3 gives 0.087, (6+2)/2 = 4 gives 0.116 and (8+2)/2 = 5 gives 0.145. Empty and missing slots
    // do not lower the mean.
    EXPECT_NEAR(balken[0], 0.087, 1e-9);
    EXPECT_NEAR(balken[1], 0.116, 1e-9);
    EXPECT_NEAR(balken[2], 0.145, 1e-9);
}

TEST_F(UnitManagerTest, GemerkteEinheitUndDefekteDateien) {
    einheitAnlegen(QStringLiteral("Technik_A"), {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    einheitAnlegen(QStringLiteral("Technik_B"), {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    namensliste_schreiben(einheitenindex_pfad(), {QStringLiteral("Technik_B"), QStringLiteral("Technik_A")});
    // The unit must be remembered before the window opens. "Technik_B" is not first in the sorted
    // list, so its selection can only come from the remembered name.
    te_auswahl_merken(QStringLiteral("Technik_B"));
    EinheitenVerwaltungFenster& f = oeffnen<EinheitenVerwaltungFenster>();
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Technik_B"));
    // A remembered unit no longer listed: the first unit stays selected.
    f.schliessenKnopf->click();
    te_auswahl_merken(QStringLiteral("Weg_X"));
    oeffnen<EinheitenVerwaltungFenster>();
    EXPECT_EQ(f.einheitenListe->text(), QStringLiteral("Technik_A"));
    EXPECT_TRUE(meldungen().empty());

    // A damaged unit file: the reader's message, the slots hidden.
    writeBytes(einheit_pfad(QStringLiteral("Technik_A")), QByteArray("\"Technik\"\r\n\"x"));
    // "Technik_A" is already selected, so the selection is cleared first to make choosing it again
    // a real change that reads the damaged file.
    f.einheitenListe->setListIndex(-1);
    f.einheitenListe->setText(QStringLiteral("Technik_A"));
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_TRUE(meldungen()[0].contains(QStringLiteral("Technik_A")));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(f.platzBilder(k)->isVisibleTo(&f));

    // A damaged index: the message, nothing written.
    writeBytes(einheitenindex_pfad(), QByteArray("5\r\n\"a\"\r\n"));
    f.schliessenKnopf->click();
    oeffnen<EinheitenVerwaltungFenster>();
    // The total includes the message about the damaged unit, so the index adds exactly one. Its
    // count line promises five names but only one follows.
    EXPECT_EQ(meldungen().size(), 2u);
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")), QByteArray("5\r\n\"a\"\r\n"));
}

TEST_F(UnitManagerTest, JedesJaDrucktEineSeite) {
    druckseiten_registrieren();
    DruckAuftrag::setZiel(DruckZiel::Pdf);
    DruckAuftrag::setAusgabeOrdner(QDir::current().filePath(QStringLiteral("Ausdrucke")));
    einheitAnlegen(QStringLiteral("Technik_A"), {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    namensliste_schreiben(einheitenindex_pfad(), {QStringLiteral("Technik_A")});
    EinheitenVerwaltungFenster& f = oeffnen<EinheitenVerwaltungFenster>();
    // Sets the standing answer, so the prompts of all four clicks are confirmed.
    meldungen_->standard = Antwort::Ja;
    f.uebungenDruckenKnopf->click();
    f.uebungenDruckenKnopf->click();
    f.einheitDruckenKnopf->click();
    f.einheitDruckenKnopf->click();
    const QStringList pdfs = QDir(QStringLiteral("Ausdrucke")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Two clicks on each of two buttons must leave four files, so repeated prints need distinct
    // file names; an overwritten file would lower the count. A unit with only empty slots still
    // prints.
    EXPECT_EQ(pdfs.size(), 4);
    // Target and folder are static settings that outlive this test, so both are put back for the
    // tests that follow.
    DruckAuftrag::setAusgabeOrdner(QString());
    DruckAuftrag::setZiel(DruckZiel::Automatisch);
}

}  // namespace
}  // namespace pwk
