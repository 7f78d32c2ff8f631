// The training assignment dialog: the unit list and preview, the grid of planned days with
// its presses, the plan spread, the plan preview and what closing does.
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/uebung.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "platform/tests/zellen_pruefung.h"
#include "training/assignment_dialog.h"
#include "training/tests/planung_testdaten.h"
#include "training/training_forms.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace pwk {
namespace {

Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }
const QString k = kOhneKategorie;

class EintragDialogTest : public test::HauptfensterOrdnerTest {
protected:
    EintragDialogTest() : HauptfensterOrdnerTest(T(2025, 10, 1)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
        for (const char* o : {"liga/trainingsplanung", "liga/uebungen", "liga/trainingseinheiten"}) {
            ASSERT_TRUE(QDir::current().mkpath(QString::fromLatin1(o)));
        }
        schreibeUnten(QStringLiteral("liga/trainingsplanung/training_plan.txt"), QByteArray("0\r\n"));
        // Planned days: 1 to 30 October 2025 (today is the 1st).
        QByteArray tage("30\r\n");
        for (int i = 1; i <= 30; ++i) tage += QStringLiteral("#2025-10-%1#\r\n").arg(i, 2, 10, QChar(u'0')).toLatin1();
        schreibeUnten(QStringLiteral("liga/trainingsplanung/trainingstage.txt"), tage);
        schreibeUnten(QStringLiteral("liga/trainingsplanung/trainingsplanung_verplant.txt"), QByteArray("0\r\n"));
        trainingsdaten_laden();
    }
    static void einheiten_liste(const QStringList& namen) { namensliste_schreiben(einheitenindex_pfad(), namen); }
    // A weekly plan of the given units in week 1 (and, past 7, the following weeks), saved and listed.
    static void plan(const QString& name, const QStringList& einheiten, const QString& farbe) {
        wochenplan_zuruecksetzen();
        Wochenplan& p = wochenplan_daten();
        p.wochen = Item::text(QStringLiteral("4"));
        p.einheiten = Item::text(QStringLiteral("3"));
        p.farbe = Item::text(farbe);
        for (int i = 0; i < einheiten.size(); ++i) {
            p.kategorie[static_cast<std::size_t>(i + 1)] = Item::text(einheiten[i].section(u'_', 0, 0));
            p.einheit[static_cast<std::size_t>(i + 1)] = Item::text(einheiten[i]);
        }
        ASSERT_TRUE(trainingsplan_speichern(name).erledigt);
        wochenplan_zuruecksetzen();
    }
    static int anzahl(const std::vector<QString>& t, const QString& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
    // A press in row r of the grid at x = anteil w.
    static void druecken(TrainingEintragenDialog& f, double anteil, int r) {
        PictureBox& b = *f.rasterUndUebungsBilder(0);
        const double h = b.scaleHeight();
        f.raster_zeichnen(anteil * b.scaleWidth(), 0.1 * h + (r - 0.5) * 0.04 * h);
    }
    static const VerplantDaten& v() { return daten().verplant_daten; }
};

TEST_F(EintragDialogTest, UnitsInCharacterCodeOrderFirstOneShown) {
    test::uebung_anlegen(QStringLiteral("Spiel_ABCDEFGH_3_2_1"), {k, k, k, k, k}, 1, 1, 1);
    test::uebung_anlegen(QStringLiteral("Technik_ABCDEFGH_3_2_1"), {k, k, k, k, k}, 1, 1, 1);
    test::uebung_anlegen(QStringLiteral("_ABCDEFGH_3_2_1"), {k, k, k, k, k}, 1, 1, 1);
    test::uebung_anlegen(QStringLiteral("technik_klein"), {k, k, k, k, k}, 1, 1, 1);
    test::einheit_anlegen(QStringLiteral("A_Y"), {"Spiel_ABCDEFGH_3_2_1", "Technik_ABCDEFGH_3_2_1", kLeererPlatz,
                                    "_ABCDEFGH_3_2_1", "Technik_klein"});
    test::einheit_anlegen(QStringLiteral("a_Z"), {"Technik_ABCDEFGH_3_2_1", k, k, k, k});
    einheiten_liste({"b_X", "A_Y", "a_Z"});

    TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
    ASSERT_EQ(f.einheitAuswahl->listCount(), 3);
    EXPECT_EQ(f.einheitAuswahl->list(0), QStringLiteral("A_Y"));
    EXPECT_EQ(f.einheitAuswahl->list(1), QStringLiteral("a_Z"));
    EXPECT_EQ(f.einheitAuswahl->list(2), QStringLiteral("b_X"));
    EXPECT_EQ(f.einheitAuswahl->text(), QStringLiteral("A_Y"));
    EXPECT_EQ(f.vorschauBeschriftung->text(), QStringLiteral("Trainingseinheit"));
    // Row 3 holds the placeholder, row 5 an exercise under another letter case: both hidden.
    const bool sichtbar[] = {true, true, false, true, false};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(f.datumUndKategorieBeschriftungen(r)->isVisibleTo(&f), sichtbar[r - 1]) << r;
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(1)->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(1)->palette().color(QPalette::Window), QColor(210, 210, 255));
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(2)->text(), QStringLiteral("Technik"));
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(2)->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(4)->text(), QStringLiteral("_ABCDEFGH_3_2_1"));
    EXPECT_EQ(f.beschreibungBeschriftungen(1)->text(), QStringLiteral("Text Technik_ABCDEFGH_3_2_1"));
    EXPECT_FALSE(f.rasterUndUebungsBilder(2)->anzeigeliste().empty());

    // A unit file only under another letter case counts as missing: the rows stay.
    f.einheitAuswahl->addItem(QStringLiteral("a_y"));
    f.einheitAuswahl->setListIndex(3);
    EXPECT_EQ(f.datumUndKategorieBeschriftungen(1)->text(), QStringLiteral("Spiel"));
}

// The plan's label and combo stand below the unit's combo, none over another.
TEST_F(EintragDialogTest, PlanBeschriftungUnterDerEinheitenauswahl) {
    TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
    const QRect einheit = f.einheitAuswahl->geometry();
    const QRect beschriftung = f.planBeschriftung->geometry();
    const QRect plan = f.planAuswahl->geometry();
    EXPECT_GE(beschriftung.top(), einheit.bottom() + 1);
    EXPECT_GE(plan.top(), beschriftung.bottom() + 1);
    EXPECT_FALSE(beschriftung.intersects(einheit));
    EXPECT_FALSE(plan.intersects(beschriftung));
}

TEST_F(EintragDialogTest, GridPressesEnterAndClearDays) {
    einheiten_liste({"Technik_E"});
    test::einheit_anlegen(QStringLiteral("Technik_E"), {k, k, k, k, k});
    TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
    std::vector<QString> t = f.rasterUndUebungsBilder(0)->texte();
    // The day equal to the start date is not shown; 21 rows from the 2nd.
    EXPECT_EQ(anzahl(t, QStringLiteral("01.10.2025")), 0);
    EXPECT_EQ(anzahl(t, QStringLiteral("02.10.2025")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("22.10.2025")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("23.10.2025")), 0);
    EXPECT_EQ(anzahl(t, QStringLiteral("Do")), 3);  // the 2nd, 9th and 16th
    f.tagZurueckKnopf->click();
    EXPECT_EQ(anzahl(f.rasterUndUebungsBilder(0)->texte(), QStringLiteral("01.10.2025")), 1);
    f.tagVorKnopf->click();

    druecken(f, 0.45, 4);  // under "TE eintragen": the 5th
    ASSERT_EQ(v().verplant_anzahl, 1);
    EXPECT_EQ(v().verplant_datum[1].toDate(), T(2025, 10, 5));
    EXPECT_EQ(v().verplant_einheit[1].toText(), QStringLiteral("Technik_E"));
    t = f.rasterUndUebungsBilder(0)->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("Technik: E")), 1);  // the unit as the coach reads it
    EXPECT_EQ(anzahl(t, QStringLiteral("X")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral(" 1")), 1);  // the count box
    // The grey placeholders stand in the 20 days without an entry only, not under the unit.
    EXPECT_EQ(anzahl(t, QStringLiteral("Training")), 20);
    EXPECT_EQ(anzahl(t, QStringLiteral("Plan")), 20);
    EXPECT_TRUE(verplant_ungespeichert());

    // The clear zone: 0.92 w and 0.94 w clear, 0.945 w and 0.9 w do not.
    const struct {
        double x;
        bool leert;
    } faelle[] = {{0.9, false}, {0.945, false}, {0.92, true}, {0.94, true}};
    for (const auto& fall : faelle) {
        druecken(f, 0.45, 4);
        druecken(f, fall.x, 4);
        EXPECT_EQ(v().verplant_anzahl, fall.leert ? 0 : 1) << fall.x;
    }

    // A press with nothing chosen, or on no row, changes nothing.
    f.einheitAuswahl->setText(QString());
    druecken(f, 0.45, 6);
    druecken(f, 0.45, 22);
    EXPECT_EQ(v().verplant_anzahl, 0);
}

// An entered unit with a generated file name stands in its day cell as the coach reads it:
// its category and the first words of its exercise, cut between two words where the cell is
// too narrow, and inside the cell.
TEST_F(EintragDialogTest, GridCellShowsTheUnitsReadableNameInsideTheCell) {
    const struct {
        const char* beschreibung;
        bool ganz;  // the whole readable name fits the cell
    } faelle[] = {
        {"Rondo", true},
        {"Doppelpass Dreieck Steilpass Flanke Kopfball Abschluss Nachschuss", false},
    };
    const QRegularExpression zufallsteil(QStringLiteral("[B-Z]{8}"));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        Uebung u;
        u.beschreibung = Item::text(QString::fromUtf8(fall.beschreibung));
        writeRecords(pfad(QStringLiteral("\\liga\\uebungen\\"), QStringLiteral("Technik_QWRTZPSD_3_2_1")), uebungDatei(u));
        test::einheit_anlegen(QStringLiteral("Technik_HJKLMNBV"), {"Technik_QWRTZPSD_3_2_1", k, k, k, k});
        einheiten_liste({"Technik_HJKLMNBV"});
        TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
        druecken(f, 0.45, 4);
        ASSERT_EQ(v().verplant_einheit[1].toText(), QStringLiteral("Technik_HJKLMNBV"));
        const PictureBox& b = *f.rasterUndUebungsBilder(0);
        const double w = b.scaleWidth();
        const double h = b.scaleHeight();
        const std::vector<const ZeichenBefehl*> texte = test::spaltenTexte(b, 0.31 * w, 0);
        const auto zelle = std::find_if(texte.begin(), texte.end(),
                                        [](const ZeichenBefehl* z) { return z->text.startsWith(u"Technik: "); });
        ASSERT_NE(zelle, texte.end());
        const QString gezeigt = (*zelle)->text;
        const QString ganz = QStringLiteral("Technik: ") + QString::fromUtf8(fall.beschreibung);
        EXPECT_FALSE(gezeigt.contains(zufallsteil)) << gezeigt.toStdString();
        if (fall.ganz) {
            EXPECT_EQ(gezeigt, ganz);
        } else {
            // Whole words of the name, then "…".
            ASSERT_TRUE(gezeigt.endsWith(QStringLiteral(" …"))) << gezeigt.toStdString();
            EXPECT_TRUE((ganz + u' ').startsWith(gezeigt.chopped(1))) << gezeigt.toStdString();
        }
        const double oben = 0.1 * h + 3 * 0.04 * h;
        EXPECT_TRUE(test::inZelle(**zelle, 0.31 * w, oben, 0.6 * w, oben + 0.04 * h));
        druecken(f, 0.92, 4);
        f.Unload();
    }
}

TEST_F(EintragDialogTest, PlanPressSpreadsThePlanWithMarkersAndPlaces) {
    einheiten_liste({});
    plan(QStringLiteral("Rotplan_langer_Name"), {"A_1", "A_2", "A_3", "A_4", "A_5"}, QStringLiteral("Rot"));
    TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
    ASSERT_EQ(f.planAuswahl->listCount(), 1);
    EXPECT_TRUE(f.planAuswahl->text().isEmpty());
    f.planAuswahl->setListIndex(0);
    druecken(f, 0.7, 2);  // the 3rd to the 7th
    ASSERT_EQ(v().verplant_anzahl, 5);
    EXPECT_EQ(v().verplant_datum[1].toDate(), T(2025, 10, 3));
    EXPECT_EQ(v().verplant_datum[5].toDate(), T(2025, 10, 7));
    const std::vector<QString> t = f.rasterUndUebungsBilder(0)->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("TP")), 5);
    EXPECT_EQ(anzahl(t, QStringLiteral("Rotplan_la")), 5);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(anzahl(t, QStringLiteral("%1/5").arg(n)), 1);
    int rot = 0;
    for (const ZeichenBefehl& z : f.rasterUndUebungsBilder(0)->anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(255, 0, 0)) ++rot;
    }
    EXPECT_EQ(rot, 5 * 3);  // TP marker, colour strip and clear marker of each day
    EXPECT_TRUE(meldungen_->gezeigt.empty());

    // After the 27th only three planned days are left.
    f.datumUndKategorieBeschriftungen(0)->setText(QStringLiteral("27.10.2025"));
    druecken(f, 0.7, 1);  // the 28th: 3 planned days left
    ASSERT_EQ(meldungen_->texte().size(), 1u);
    EXPECT_EQ(meldungen_->texte()[0],
              QStringLiteral("Es sind nicht genügend Trainingstage geplant. 3 von 5 Einheiten wurden eingetragen."));
}

TEST_F(EintragDialogTest, PlanPreviewRowsAndTallies) {
    test::uebung_anlegen(QStringLiteral("Technik_1"), {"A", k, k, k, k}, 2, 3, 4);
    test::uebung_anlegen(QStringLiteral("Technik_2"), {"B", "B", k, k, k}, 2, 3, 4);
    test::uebung_anlegen(QStringLiteral("Technik_3"), {"C", "C", "D", k, k}, 2, 3, 4);
    test::uebung_anlegen(QStringLiteral("Technik_4"), {"A", "Ein sehr langer Wert mit 25", k, k, k}, 2, 3, 4);
    test::einheit_anlegen(QStringLiteral("Technik_E"),
                          {"Technik_1", "Technik_2", "Technik_3", "Technik_4", kLeererPlatz});
    einheiten_liste({"Technik_E"});
    wochenplan_zuruecksetzen();
    Wochenplan& p = wochenplan_daten();
    p.wochen = Item::text(QStringLiteral("4"));
    p.einheiten = Item::text(QStringLiteral("3"));
    p.farbe = Item::text(QStringLiteral("Lila"));
    for (int zelle : {1, 2, 15}) {
        p.kategorie[static_cast<std::size_t>(zelle)] = Item::text(QStringLiteral("Technik"));
        p.einheit[static_cast<std::size_t>(zelle)] = Item::text(zelle == 2 ? QStringLiteral("Fehlt_E")
                                                                           : QStringLiteral("Technik_E"));
    }
    ASSERT_TRUE(trainingsplan_speichern(QStringLiteral("Drei")).erledigt);
    plan(QStringLiteral("Leer"), {}, QStringLiteral("Grün"));

    TrainingEintragenDialog& f = oeffnen<TrainingEintragenDialog>();
    f.planAuswahl->setListIndex(0);
    EXPECT_EQ(f.vorschauBeschriftung->text(), QStringLiteral("Trainingsplan"));
    EXPECT_TRUE(f.planvorschauBild->isVisibleTo(&f));
    for (int r = 1; r <= 5; ++r) EXPECT_FALSE(f.datumUndKategorieBeschriftungen(r)->isVisibleTo(&f));
    const std::vector<QString> t = f.planvorschauBild->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("Drei")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Lila")), 1);
    const auto te = std::find(t.begin(), t.end(), QStringLiteral("Anzahl TE:"));
    ASSERT_NE(te, t.end());
    EXPECT_EQ(*(te + 1), QStringLiteral(" 3"));
    for (const char* n : {" 1", " 2", " 3"}) EXPECT_GE(anzahl(t, QString::fromLatin1(n)), 1) << n;
    // Two rows with the unit's figures: sums 8, 12, 16; A, B and C twice each end as B, C, A.
    EXPECT_EQ(anzahl(t, QStringLiteral(" 8")), 2);
    EXPECT_EQ(anzahl(t, QStringLiteral(" 12")), 2);
    EXPECT_EQ(anzahl(t, QStringLiteral(" 16")), 2);
    EXPECT_EQ(anzahl(t, QStringLiteral("D")), 0);
    const auto b = std::find(t.begin(), t.end(), QStringLiteral("B"));
    ASSERT_NE(b, t.end());
    EXPECT_EQ(*(b + 1), QStringLiteral(" 2"));
    EXPECT_EQ(*(b + 2), QStringLiteral("C"));
    EXPECT_EQ(*(b + 4), QStringLiteral("A"));
    // A colour other than the three: grey boxes with black writing.
    for (const ZeichenBefehl& z : f.planvorschauBild->anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("Lila")) {
            EXPECT_EQ(z.farbe, kSchwarz);
        }
    }

    // A plan without filled slots: the heading only, "Anzahl TE:" 0; a missing file likewise.
    f.planAuswahl->setListIndex(1);
    EXPECT_EQ(f.planvorschauBild->texte().size(), 9u);
    for (const QString& name : {QStringLiteral("Leer"), QStringLiteral("Weg")}) {
        f.planAuswahl->setText(name);
        f.planZeigen();
        const std::vector<QString> leer = f.planvorschauBild->texte();
        EXPECT_EQ(leer.back(), QStringLiteral(" 0")) << name.toStdString();
    }
}

TEST_F(EintragDialogTest, SaveWritesCloseDiscardsAndTheMenuOpensIt) {
    einheiten_liste({"Technik_E"});
    hauptfenster().menue(Hauptereignis::TrainingEintragen)->trigger();
    ASSERT_TRUE(Forms::isLoaded<TrainingEintragenDialog>());
    TrainingEintragenDialog& f = Forms::of<TrainingEintragenDialog>();
    druecken(f, 0.45, 1);
    f.schliessenKnopf->click();
    EXPECT_FALSE(verplant_ungespeichert());
    EXPECT_FALSE(f.isVisible());
    oeffnen<TrainingEintragenDialog>();
    druecken(f, 0.45, 1);
    f.speichernKnopf->click();
    EXPECT_FALSE(verplant_ungespeichert());
    EXPECT_EQ(liesUnten(QStringLiteral("liga/trainingsplanung/trainingsplanung_verplant.txt")),
              QByteArray("1\r\n#2025-10-02#,\"Technik_E\",\"\",\"1\",\"1\",\"-\"\r\n"));
}

}  // namespace
}  // namespace pwk
