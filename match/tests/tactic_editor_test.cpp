// The tactic editor and the line-up board: zone labels of the presets, saving, refused
// names, and the board's boxes.
#include "match/lineup_board.h"
#include "match/tactic_editor.h"
#include "spiel_testhilfe.h"

namespace pwk {
namespace {

using test::SpielFensterTest;

class Taktikeditor : public SpielFensterTest {
protected:
    void SetUp() override {
        SpielFensterTest::SetUp();
        // A failed ASSERT in the base's SetUp leaves only that function, hence the check before
        // the zone file is written.
        if (HasFatalFailure()) return;
        // The zones the first start writes.
        RecordWriter w;
        // The first record is the number of zones and must match the table below, which has nine
        // entries.
        w.number(9);
        // Corners are shares of the pitch's width and height, with y growing down towards the "TW"
        // zone at 0.8 to 1. The point (0.5, 0.7) lies in "IV", which spans 0.3 to 0.7 across and
        // 0.6 to 0.8 down.
        const struct {
            const char* code;
            double x1, y1, x2, y2;
        } zonen[] = {{"TW", 0, 0.8, 1, 1},     {"LV", 0, 0.6, 0.3, 0.8},     {"IV", 0.3, 0.6, 0.7, 0.8},
                     {"RV", 0.7, 0.6, 1, 0.8}, {"LM", 0, 0.3, 0.3, 0.6},     {"RM", 0.7, 0.3, 1, 0.6},
                     {"OM", 0.3, 0.3, 0.7, 0.45}, {"DM", 0.3, 0.45, 0.7, 0.6}, {"ST", 0, 0.01, 1, 0.3}};
        for (const auto& z : zonen)
            w.line({Item::text(QString::fromLatin1(z.code)), Item::number(z.x1), Item::number(z.y1),
                    Item::number(z.x2), Item::number(z.y2)});
        test::schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), w);
    }
    // Picks the labels that carry a zone, in drawing order: "IV P 3" has a blank before the P,
    // while the plain "P3" of a pointer move has none and is left out.
    static std::vector<QString> marken(const PictureBox& b) {
        std::vector<QString> m;
        for (const QString& t : b.texte())
            if (t.contains(QStringLiteral(" P"))) m.push_back(t);
        return m;
    }
};

TEST_F(Taktikeditor, VorgabenTragenDieZonenImNamen) {
    struct Fall {
        // Index into knoepfe below; its first three entries are null, so a case must use 3 to 9.
        int knopf;
        std::vector<QString> marken;
    };
    const Fall faelle[] = {
        {8, {"LM P 6", "RM P 7", "OM P 8", "DM P 9"}},
        {5, {"LV P 2", "RV P 3", "DM P 4", "IV P 5"}},
        {3, {"TW P 1"}},
        {9, {"ST P 10", "ST P 11"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // The placed positions are kept in this work file. Removing it before each round keeps a
        // preset's labels from mixing with those of the round before.
        QFile::remove(pfad(QStringLiteral("\\temp\\takt")));
        TaktikEditorFenster& e = oeffnen<TaktikEditorFenster>();
        QPushButton* knoepfe[] = {nullptr,
                                  nullptr,
                                  nullptr,
                                  e.torwartKnopf,
                                  e.viererketteKnopf,
                                  e.liberoZweiManndeckerKnopf,
                                  e.vierVierZweiKnopf,
                                  e.viererMittelfeldKnopf,
                                  e.defensivesMittelfeldKnopf,
                                  e.zweiStuermerKnopf};
        knoepfe[f.knopf]->click();
        EXPECT_EQ(marken(*e.spielfeld), f.marken);
    }
}

TEST_F(Taktikeditor, VierVierZweiSetztAlleElfPlaetze) {
    TaktikEditorFenster& e = oeffnen<TaktikEditorFenster>();
    e.vierVierZweiKnopf->click();
    // Reads the work file, not the form, so this shows that the preset was written there. Slots
    // count from 0: p[10] is position 11, and its y of 0.25 puts it in the "ST" zone.
    const Taktslots p = takt_lesen();
    for (const Taktikposition& t : p) EXPECT_TRUE(t.gesetzt());
    EXPECT_EQ(p[0], Taktikposition::bei(0.5, 0.9));
    EXPECT_EQ(p[10], Taktikposition::bei(0.61, 0.25));
    EXPECT_EQ(marken(*e.spielfeld).size(), 11u);
}

TEST_F(Taktikeditor, NachAllePositionenLoeschenSpeichertJedePositionLeer) {
    TaktikEditorFenster& e = oeffnen<TaktikEditorFenster>();
    e.vierVierZweiKnopf->click();
    e.allePositionenLoeschenKnopf->click();
    EXPECT_TRUE(marken(*e.spielfeld).empty());
    // The chosen number decides how many records the file gets: nine, although the preset had
    // placed eleven positions. An empty position is a record of two empty fields, hence the lone
    // comma.
    e.positionenAnzahlListe->setText(QStringLiteral("9"));
    e.taktiknameFeld->setText(QStringLiteral("Leer"));
    meldungen.antworte(Antwort::Ja);
    e.speichernKnopf->click();
    QByteArray erwartet = "9\r\n";
    for (int i = 0; i < 9; ++i) erwartet += ",\r\n";
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\taktiken\\TK_Leer")), erwartet);
    EXPECT_EQ(taktiken_alle_lesen().last(), QStringLiteral("Leer"));
    EXPECT_EQ(meldungen.texte().back(), kMeldungTaktikGespeichert);
}

TEST_F(Taktikeditor, UnbrauchbareNamenSchreibenNichts) {
    const QByteArray liste = test::lesen(QStringLiteral("\\liga\\taktiken\\taktiken_alle"));
    TaktikEditorFenster& e = oeffnen<TaktikEditorFenster>();
    e.taktiknameFeld->setText(QStringLiteral("a\\b"));
    e.speichernKnopf->click();
    e.taktiknameFeld->setText(QStringLiteral("4/4/2"));
    e.speichernKnopf->click();
    // The exact comparison allows one message per refused name and no question about saving. A
    // backslash and a slash each have their own text.
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kMeldungTaktikname, kMeldungKeinSchraegstrich}));
    EXPECT_EQ(e.taktiknameFeld->text(), QStringLiteral("[Ändern]"));
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\taktiken\\taktiken_alle")), liste);
    EXPECT_EQ(QDir(pfad(QStringLiteral("\\liga\\taktiken"))).entryList({QStringLiteral("TK_*")}, QDir::Files).size(), 2);
}

TEST_F(Taktikeditor, KlickSetztDiePositionUndBewegungSchreibtNichts) {
    TaktikEditorFenster& e = oeffnen<TaktikEditorFenster>();
    e.positionListe->setText(QStringLiteral("3"));
    const double w = e.spielfeld->breite(), h = e.spielfeld->hoehe();
    e.positionSetzen(2, 0, 0.5 * w, 0.7 * h);  // any button places
    // Taken after the click has placed position 3, so the comparison at the end covers just the
    // pointer's move.
    const QByteArray takt = test::lesen(QStringLiteral("\\temp\\takt"));
    EXPECT_EQ(takt_lesen()[2], Taktikposition::bei(0.5, 0.7));
    e.markeMitfuehren(0, 0, 0.2 * w, 0.2 * h);
    EXPECT_TRUE(test::enthaeltText(*e.spielfeld, QStringLiteral("P3")));
    EXPECT_TRUE(test::enthaeltText(*e.spielfeld, QStringLiteral("IV P 3")));
    EXPECT_EQ(test::lesen(QStringLiteral("\\temp\\takt")), takt);
}

TEST_F(Taktikeditor, BrettZeigtKaderInAllenBoxenUndHaeltUngelisteteTaktik) {
    AufstellungFenster& b = oeffnen<AufstellungFenster>();
    int sichtbar = 0;
    for (ComboBox* c : b.spielerAuswahlen) {
        EXPECT_EQ(c->listCount(), 3);
        EXPECT_EQ(c->text(), kSpielerPlatzhalter);
        sichtbar += c->isVisibleTo(b.spielfeld) ? 1 : 0;
    }
    EXPECT_EQ(sichtbar, 11);  // the first tactic "4-4-2" has 11 positions
    b.taktikenListe->setText(QStringLiteral("3er"));
    // Taken while "3er" is active, so the later comparison shows the box still where the last
    // listed tactic put it.
    const QPoint lage = b.spielerAuswahlen(0)->pos();
    std::array<QString, kAufstellungGroesse> namen;
    namen.fill(QStringLiteral("X"));
    b.aufstellung_setzen(namen, QStringLiteral("Geheim"));
    EXPECT_EQ(b.taktikenListe->listIndex(), -1);
    EXPECT_EQ(b.spielerAuswahlen(0)->pos(), lage);  // no box moved
    EXPECT_EQ(b.taktik(), QStringLiteral("Geheim"));
    // Index 10 is read back although "3er" has only three positions, so names are kept for slots
    // the tactic does not use.
    EXPECT_EQ(b.aufstellung()[10], QStringLiteral("X"));
    b.taktikenListe->setText(QStringLiteral("4-4-2"));
    EXPECT_EQ(b.taktik(), QStringLiteral("4-4-2"));
    EXPECT_EQ(b.aufstellung()[10], QStringLiteral("X"));  // texts stay
}

}  // namespace
}  // namespace pwk
