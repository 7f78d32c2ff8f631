// The deployment grid: columns, legend, rows by surname, presses, save and carried marks.
#include "core/dateien/store.h"
#include "core/training/einsatzplanung.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "training/deployment_grid.h"
#include "training/training_forms.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Checks the deployment grid through what it draws, what its columns hold and the bytes it saves.
// The fixture fills the shared store with squad K1, three players and two training days before a
// window opens. The tests then press the grid by coordinates and read back the drawn texts, the
// width of the cross and the marks. Where a test changes the store while the window is open, it
// calls the drawing again itself, and the grid must take over the new days and players at that
// point.
Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }
const QString kDatei = QStringLiteral("liga/trainingsbeteiligung/einsatzplanung_K1");

class EinsatzGitterTest : public test::HauptfensterOrdnerTest {
protected:
    // Fixes today at 20 October 2025. The dates in the tests are chosen against it: 22 October is
    // two days ahead, 1 October lies 19 days back.
    EinsatzGitterTest() : HauptfensterOrdnerTest(T(2025, 10, 20)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        HauptfensterOrdnerTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // steps below would run on a half-built test folder.
        if (HasFatalFailure()) return;
        training_formulare_registrieren();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingsbeteiligung")));
        // The first number in this file counts the stored columns, so 0 starts each test without
        // saved marks.
        schreibeUnten(kDatei, QByteArray("0\r\n"));
        Datenbestand& ds = datenbestand();
        ds.aktuelle_auswahl.aktueller_kader = Item::text(QStringLiteral("K1"));
        ds.aktuelle_auswahl.aktuelle_mannschaft = Item::text(QStringLiteral("Nord"));
        spieler({"Tom Meier", "Jan de Vries", "Pele"});
        TrainingstageListe& tl = ds.trainingstage_liste;
        tl.trainingstage_anzahl = 2;
        tl.trainingstage_datum.slot(1) = Item::date(T(2025, 10, 22));
        tl.trainingstage_datum.slot(2) = Item::date(T(2025, 10, 1));  // older than 14 days
    }
    // Replaces the squad by restarting the count; slots count from 1. Slots past the new count
    // keep their old entry: after the two-name call below, slot 3 still holds "Pele", so readers
    // must go by kader_anzahl.
    static void spieler(std::initializer_list<const char*> namen) {
        KaderDaten& k = datenbestand().kader_daten;
        k.kader_anzahl = 0;
        for (const char* n : namen) k.kader_name.slot(++k.kader_anzahl) = Item::text(QString::fromUtf8(n));
    }
    static int anzahl(const std::vector<QString>& t, const QString& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
    // A press in the mark area of column i, row r.
    static void druecken(EinsatzplanungFenster& f, int i, int r) {
        const double w = f.gitterBild->scaleWidth();
        const double h = f.gitterBild->scaleHeight();
        // The 3 is the number of players in the fixture: three rows share 0.75 of the height,
        // below a heading of 0.1. Row 1 is hit at 0.225 h and column 1 at 0.216 w. With another
        // squad size the presses would land in other rows.
        const double zeile = 0.75 * h / 3;
        f.einsatzplanung_klick(0.21 * w + (i - 0.8) * 0.03 * w, 0.1 * h + (r - 0.5) * zeile);
    }
    // Returns the width of the last line in the drawing, or 0 if there is none. It therefore gives
    // the cross only while the cross is drawn after every other line.
    static int kreuzBreite(const EinsatzplanungFenster& f) {
        int breite = 0;
        for (const ZeichenBefehl& z : f.gitterBild->anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Linie) breite = z.linienBreite;
        }
        return breite;
    }
};

TEST_F(EinsatzGitterTest, RowsBySurnameColumnsFromToday) {
    EinsatzplanungFenster& f = oeffnen<EinsatzplanungFenster>();
    ASSERT_EQ(f.spalten().size(), 1u);
    const std::vector<QString> t = f.gitterBild->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("Meier, Tom")), 1);
    // Only the first word counts as the given name and the rest as the surname. A single name such
    // as "Pele" gets no comma.
    EXPECT_EQ(anzahl(t, QStringLiteral("Vries, Jan de")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Pele")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Mi")), 1);
    // The date in its column's heading: whole, or on the small test screen, whose columns are
    // narrower than a date at 6 pt, cut at its end.
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const QString& s) {
                                return s == u"22.10" || (s.startsWith(u"22") && s.endsWith(u"…"));
                            }),
              1);
    EXPECT_FALSE(f.druckenKnopf->isEnabled());
}

TEST_F(EinsatzGitterTest, AwayGameGetsAColumnAndALegendLine) {
    LigaSpieltage& l = datenbestand().spieltage_daten->liga.slot(2);
    PaarungImSpeicher& p = l.spieltag.slot(5)[3];
    p.datum = Item::date(T(2025, 11, 2));
    p.heim = Item::text(QStringLiteral("Süd"));
    p.gast = Item::text(QStringLiteral("Nord"));
    PaarungImSpeicher& fern = l.spieltag.slot(6)[1];  // 40 days ahead: not in the grid
    fern.datum = Item::date(T(2025, 11, 29));
    fern.heim = Item::text(QStringLiteral("Nord"));
    fern.gast = Item::text(QStringLiteral("West"));
    EinsatzplanungFenster& f = oeffnen<EinsatzplanungFenster>();
    ASSERT_EQ(f.spalten().size(), 2u);
    // Index 0 stays the training day of 22 October; the game comes after it.
    EXPECT_EQ(f.spalten()[1].art, QStringLiteral("SP"));
    const std::vector<QString> t = f.gitterBild->texte();
    EXPECT_EQ(anzahl(t, QStringLiteral("02.11. Ligaspiel: Süd (A)")), 1);
    EXPECT_EQ(anzahl(t, QStringLiteral("Liga")), 1);
}

TEST_F(EinsatzGitterTest, ThreePressesThenSaveAndCarriedMarks) {
    EinsatzplanungFenster& f = oeffnen<EinsatzplanungFenster>();
    druecken(f, 1, 1);  // Meier
    EXPECT_EQ(kreuzBreite(f), 3);
    druecken(f, 1, 1);
    EXPECT_EQ(kreuzBreite(f), 1);
    druecken(f, 1, 1);
    // The third press clears the mark. This is read from the column because kreuzBreite would
    // still report some other line if one were drawn.
    EXPECT_EQ(einsatz_marke(f.spalten()[0], QStringLiteral("Tom Meier")), 0);
    // Row 3, although he is second in the squad: by surname the rows run Meier, Pele, Vries.
    druecken(f, 1, 3);  // Vries

    // An activation that adds a column keeps the unsaved mark.
    TrainingstageListe& tl = datenbestand().trainingstage_liste;
    // Overwrites the day that was too old with one inside the range, so the grid grows from one
    // column to two.
    tl.trainingstage_datum.slot(2) = Item::date(T(2025, 10, 24));
    f.einsatzplanung_zeichnen();
    ASSERT_EQ(f.spalten().size(), 2u);
    EXPECT_EQ(einsatz_marke(f.spalten()[0], QStringLiteral("Jan de Vries")), 1);

    f.speichernKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Daten sind gespeichert.")}));
    const QByteArray b = liesUnten(kDatei);
    // Each column is saved as its date followed by one line per squad slot, in squad order and not
    // in row order. Unused slots follow as empty names with 0. Only the first of the two columns
    // is compared here.
    EXPECT_TRUE(b.startsWith("2\r\n#2025-10-22#\r\n\"Tom Meier\",0\r\n\"Jan de Vries\",1\r\n\"Pele\",0\r\n\"\",0\r\n"));

    // A player who left: his unsaved mark is dropped.
    druecken(f, 2, 1);
    spieler({"Jan de Vries", "Pele"});
    f.einsatzplanung_zeichnen();
    EXPECT_EQ(einsatz_marke(f.spalten()[1], QStringLiteral("Tom Meier")), 0);
}

}  // namespace
}  // namespace pwk
