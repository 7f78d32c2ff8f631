// The player overview: the day-position rule shared by the marks and the hit test, the
// calendar's labels and legend, the marks of the chosen player's league games, the year
// buttons and a game's details on a press.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "core/saison/spieleruebersicht.h"
#include "core/spiel/noten.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "platform/picture_box.h"
#include "squad/player_overview.h"
#include "squad/squad_forms.h"

#include <QScrollBar>

#include <algorithm>

namespace pwk::test {
namespace {

bool enthaelt(const std::vector<QString>& v, const QString& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

// The filled boxes of a picture in a colour.
std::vector<ZeichenBefehl> kaesten(const PictureBox& b, const QColor& farbe) {
    // Keeps the order of the display list, so a test can tell legend samples from game marks by
    // their index.
    std::vector<ZeichenBefehl> r;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe) r.push_back(z);
    return r;
}

TEST(UebersichtTageszelle, TagespositionUndZeile) {
    const double W = 9000, H = 4000;
    // Width of one day: 8640 / 182.5, about 47.3 units here. Both half-year rows use the same
    // width.
    const double c = 0.96 * W / 182.5;
    struct Fall {
        Date tag;
        int jahr;
        int slot;  // 0: no cell
        bool unten;
        double x;
    };
    // Slots count on from 2 on 1 July, so the 184 days to 31 December end at 185 and 1 January is
    // 186. The upper row places a day at 0.02 W + (slot - 2) * c, the lower one at 0.02 W + (slot
    // - 186) * c, starting again at the left. Slot 365 is the last with a cell, which leaves out
    // the season's final day, or its final two when February has 29 days.
    const Fall faelle[] = {
        {Date::fromYmd(2024, 7, 1), 2024, 2, false, 0.02 * W},
        {Date::fromYmd(2024, 12, 31), 2024, 185, false, 0.02 * W + 183 * c},
        {Date::fromYmd(2025, 1, 1), 2024, 186, true, 0.02 * W},
        {Date::fromYmd(2025, 6, 29), 2024, 365, true, 0.02 * W + 179 * c},
        {Date::fromYmd(2024, 6, 30), 2024, 0, false, 0},
        {Date::fromYmd(2025, 6, 30), 2024, 0, false, 0},
        // February 2024 has 29 days: the season of 2023 ends on 28 June.
        {Date::fromYmd(2024, 6, 28), 2023, 365, true, 0.02 * W + 179 * c},
        {Date::fromYmd(2024, 6, 29), 2023, 0, false, 0},
    };
    for (const Fall& f : faelle) {
        const auto z = uebersicht_tageszelle(f.jahr, f.tag, W, H);
        if (f.slot == 0) {
            EXPECT_FALSE(z) << f.tag.toString().toStdString();
            continue;
        }
        ASSERT_TRUE(z) << f.tag.toString().toStdString();
        EXPECT_EQ(z->slot, f.slot);
        EXPECT_EQ(z->untere_reihe, f.unten);
        EXPECT_NEAR(z->position, f.x, 1e-9);
        EXPECT_DOUBLE_EQ(z->oben, f.unten ? 0.532 * H : 0.181 * H);
        EXPECT_DOUBLE_EQ(z->unten, f.unten ? 0.799 * H : 0.449 * H);
    }
    // A picture without width yields no cell instead of one with meaningless edges.
    EXPECT_FALSE(uebersicht_tageszelle(2024, Date::fromYmd(2024, 7, 1), 0, H));
}

TEST(UebersichtTageszelle, TrefferStrengInnerhalb) {
    // Several widths, because the right edge is a rounded floating-point value and the strict
    // comparison has to hold for each of them.
    for (const double W : {9000.0, 10365.0, 7777.0}) {
        const double H = 4000;
        const auto z = uebersicht_tageszelle(2024, Date::fromYmd(2024, 7, 1), W, H);
        ASSERT_TRUE(z);
        const double y = 0.3 * H;
        // A day is only about 0.0053 W wide, so this point, 0.009 W right of the day's position,
        // shows that the hit area is wider than the day itself.
        EXPECT_TRUE(z->trifft(0.029 * W, y));
        EXPECT_FALSE(z->trifft(z->rechts, y));  // on the edge
        // The next representable number above the edge, the smallest possible step outside.
        EXPECT_FALSE(z->trifft(std::nextafter(z->rechts, 1e9), y));
        // The x value is within the cell; the point misses because y is exactly the upper edge.
        EXPECT_FALSE(z->trifft(0.02 * W, 0.181 * H));
        EXPECT_FALSE(z->trifft(0.02 * W, 0.6 * H));  // lower row
    }
}

class SpieleruebersichtTest : public HauptfensterOrdnerTest {
protected:
    // Today is fixed at 15 September 2024, so the window opens on the season from July 2024
    // whatever the real date is.
    SpieleruebersichtTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 9, 15)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be
        // checked here before files are written.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Liga1"), QStringLiteral("Heim")));
        kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Ali"), QStringLiteral("Ben")});
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Liga1")}));
        // Four teams: six match days of two fixtures each.
        ligadateiSchreiben(QStringLiteral("Liga1"), {"Heim", "Nord", "Ost", "West"});
        // The own team's two games fall on the first day of each calendar row: a home win on 1
        // July and, below, an away game without a result on 1 January.
        spieltagZeilenSchreiben(QStringLiteral("Liga1"), 1,
                                {{Date::fromYmd(2024, 7, 1), "Heim", "Nord", "2", "1"},
                                 {Date::fromYmd(2024, 7, 1), "Ost", "West", "0", "0"}});
        spieltagZeilenSchreiben(QStringLiteral("Liga1"), 2,
                                {{Date::fromYmd(2025, 1, 1), "Ost", "Heim", "", ""},
                                 {Date::fromYmd(2025, 1, 1), "Nord", "West", "", ""}});
        // The remaining match days have no fixtures, but their files must exist: with one of them
        // gone, no game is marked at all, as FehlendeDateien shows.
        for (int d = 3; d <= 6; ++d) spieltagZeilenSchreiben(QStringLiteral("Liga1"), d, {});
        // Ali scores and collects two cards, which gives the 1 July cell marks for playing, goal
        // and card.
        spieldateiSchreiben(QStringLiteral("G1_(Heim)"),
                            {tor(QStringLiteral("Ali")),
                             {QStringLiteral("Karten"), 30, {QStringLiteral("Gelb"), QStringLiteral("Ali")}},
                             {QStringLiteral("Karten"), 80, {QStringLiteral("Gelb/Rot"), QStringLiteral("Ali")}}},
                            {QStringLiteral("Ali")}, QStringLiteral("Nord"));
        // Here Ali is not in the line-up and only comes on for X, so the substitution alone makes
        // him a participant.
        spieldateiSchreiben(QStringLiteral("G2(Ausw)"), {wechsel(QStringLiteral("X"), QStringLiteral("Ali"))}, {},
                            QStringLiteral("Ost"));
        spiellisteSchreiben(QStringLiteral("Liga1"), {QStringLiteral("G1_(Heim)"), QStringLiteral("G2(Ausw)")});
        // Only the home game gets a grade file; the press test relies on the away game being
        // ungraded.
        notendatei_schreiben(QStringLiteral("G1_(Heim)"), {{QStringLiteral("Ali"), Item::number(3), QStringLiteral("stark")}});
        kader_formulare_registrieren();
    }
};

TEST_F(SpieleruebersichtTest, DatenDerSpiele) {
    const Spieleruebersicht u = spieleruebersicht_lesen(QStringLiteral("Ali"));
    ASSERT_TRUE(u.dateifehler.isEmpty()) << u.dateifehler.join('\n').toStdString();
    ASSERT_EQ(u.spiele.size(), 2u);
    EXPECT_EQ(u.spiele[0].datum, Date::fromYmd(2024, 7, 1));
    // The record holds a single card, so the yellow of minute 30 gives way to the yellow-red of
    // minute 80.
    EXPECT_EQ(u.spiele[0].spieler, (SpielerImSpiel{true, 1, 0, 0, 0, Spielkarte::GelbRot}));
    EXPECT_EQ(paarung_ergebniszeile(*u.spiele[0].paarung), "Heim-Nord   2: 1");
    EXPECT_EQ(u.spiele[1].datum, Date::fromYmd(2025, 1, 1));  // away at Ost
    // Without goals in the match-day row the line ends after the team names.
    EXPECT_EQ(paarung_ergebniszeile(*u.spiele[1].paarung), "Ost-Heim");
    EXPECT_EQ(u.spiele[1].spieler.eingewechselt, 1);
}

TEST_F(SpieleruebersichtTest, OeffnenZeigtLeerenKalender) {
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    ASSERT_EQ(f.spielerListe->listCount(), 2);
    EXPECT_EQ(f.spielerListe->list(0), "Ali");
    // No player is preselected, which is why the button stays hidden and the calendar carries
    // nothing but its month labels.
    EXPECT_EQ(f.spielerListe->listIndex(), -1);
    EXPECT_FALSE(f.spieleKnopf->isVisible());
    const auto texte = f.kalender->texte();
    EXPECT_EQ(texte.front(), "Jul/2024");
    EXPECT_EQ(texte.back(), "Jun/2025");
    EXPECT_EQ(texte.size(), 12u);  // no legend
    EXPECT_TRUE(kaesten(*f.kalender, QColor(180, 180, 180)).empty());
}

// A full squad: the list shows several players at once and scrolls down only, never across;
// the calendar below it still ends where it was designed to, inside its frame.
TEST_F(SpieleruebersichtTest, VolleSpielerlisteZeigtMehrereZeilenOhneQuerleiste) {
    QStringList namen;
    // Names this long would call for a horizontal scroll bar if the list allowed one.
    for (int i = 1; i <= 45; ++i) namen << QStringLiteral("Maximilian-Alexander Spieler-Nummer %1").arg(i);
    kaderSchreiben(QStringLiteral("erste"), namen);
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    ASSERT_EQ(f.spielerListe->listCount(), 45);
    EXPECT_GE(f.spielerListe->viewport()->height(), 5 * f.spielerListe->sizeHintForRow(0));
    EXPECT_FALSE(f.spielerListe->horizontalScrollBar()->isVisible());
    // The policy is checked as well as the visibility, since a bar can be hidden merely because
    // nothing needs scrolling at the moment.
    EXPECT_EQ(f.spielerListe->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(f.spielerListe->geometry().bottom(), f.kalender->y());
    // A widget's geometry is relative to its parent, so the calendar's bottom is compared with the
    // frame's height, not with the frame's own position.
    EXPECT_LE(f.kalender->geometry().bottom(), f.uebersichtRahmen->height());
}

TEST_F(SpieleruebersichtTest, SpielerWahlMarkiertSpiele) {
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    // Setting the index stands in for the user's click and redraws the calendar with legend and
    // marks.
    f.spielerListe->setListIndex(0);
    const PictureBox& b = *f.kalender;
    EXPECT_TRUE(enthaelt(b.texte(), QStringLiteral("Karten")));
    const double W = b.breite(), H = b.hoehe();
    // Two game cells beside the legend's nine grey samples.
    EXPECT_EQ(kaesten(b, QColor(180, 180, 180)).size(), 9u + 2u);
    // The 1 July game: played, one goal, yellow-red card.
    const auto gruen = kaesten(b, QColor(0, 255, 0));
    // The legend is drawn before the games, so index 1 is the 1 July game and index 2 the one in
    // January.
    ASSERT_EQ(gruen.size(), 1u + 2u);  // legend sample, then both games
    EXPECT_NEAR(gruen[1].p1.x(), 0.01 * W, 1e-6);
    const auto rot = kaesten(b, QColor(255, 0, 0));
    ASSERT_FALSE(rot.empty());
    // The last red box is the card mark, not a legend sample. The upper cell spans 0.181 H to
    // 0.449 H, so the mark must start in its lowest fifth, below about 0.395 H.
    EXPECT_GT(rot.back().p1.y(), 0.181 * H + 0.8 * 0.268 * H);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("Spieleübersicht")).bytes());
    // The activation clears the marks and the legend although a player is still chosen.
    f.hide();
    // Opening again shows the same window, so f remains valid and is what the next line examines.
    oeffnen<SpielerUebersichtFenster>();
    EXPECT_EQ(f.kalender->texte().size(), 12u);
}

TEST_F(SpieleruebersichtTest, JahrKnoepfe) {
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    // No player is chosen in this test; the year buttons are expected to draw the legend all the
    // same.
    f.jahrZurueckKnopf->click();
    EXPECT_EQ(f.kalender->texte().front(), "Jul/2023");
    EXPECT_TRUE(enthaelt(f.kalender->texte(), QStringLiteral("Karten")));
    EXPECT_EQ(kaesten(*f.kalender, QColor(180, 180, 180)).size(), 9u);  // no game in that season
    // From 2023 five steps forward reach 2028 and four back end at 2024. A limit on the way up
    // would make the return land in an earlier season.
    for (int i = 0; i < 5; ++i) f.jahrVorKnopf->click();
    for (int i = 0; i < 4; ++i) f.jahrZurueckKnopf->click();
    EXPECT_EQ(f.kalender->texte().front(), "Jul/2024");
    EXPECT_EQ(kaesten(*f.kalender, QColor(180, 180, 180)).size(), 9u + 2u);
}

TEST_F(SpieleruebersichtTest, DruckAufSpieltagZeigtDetails) {
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    f.spielerListe->setListIndex(0);
    PictureBox& b = *f.kalender;
    const double W = b.breite(), H = b.hoehe();
    // Taken from the same function as the window's own hit test, so the miss below can be placed
    // just beyond the real edge.
    const auto zelle = uebersicht_tageszelle(2024, Date::fromYmd(2024, 7, 1), W, H);
    ASSERT_TRUE(zelle);
    // Choosing the player has already written the menu word. Resetting it proves that a press
    // writes it again, even one that hits no game.
    schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
    f.spielAnzeigen(1, 0, zelle->rechts + 0.01 * W, 0.3 * H);  // misses
    EXPECT_FALSE(enthaelt(b.texte(), QStringLiteral("Ligaspiel: 01.07.2024")));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("Spieleübersicht")).bytes());
    // Other values for the first two arguments than in the miss above: the hit depends on the
    // position alone.
    f.spielAnzeigen(2, 1, 0.029 * W, 0.3 * H);
    const auto texte = b.texte();
    EXPECT_TRUE(enthaelt(texte, QStringLiteral("Ligaspiel: 01.07.2024")));
    EXPECT_TRUE(enthaelt(texte, QStringLiteral("Heim-Nord   2: 1")));
    // The grade file holds the number 3, yet the text expected for it is 2; the stored number is
    // not the printed grade.
    EXPECT_TRUE(enthaelt(texte, QStringLiteral("Note: 2")));
    EXPECT_TRUE(enthaelt(texte, QStringLiteral("Leistung: stark")));
    // The away game on 1 January: not graded, so no grade band.
    const auto vorher = kaesten(b, QColor(210, 210, 210)).size();
    // The x value is the day position of 1 January and 0.6 H lies in the lower row, between 0.532
    // H and 0.799 H.
    f.spielAnzeigen(1, 0, 0.02 * W, 0.6 * H);
    EXPECT_TRUE(enthaelt(b.texte(), QStringLiteral("Ost-Heim")));
    EXPECT_EQ(kaesten(b, QColor(210, 210, 210)).size(), vorher);
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(SpieleruebersichtTest, FehlendeDateien) {
    // The game list still names this game, so the gap is noticed on reading: its cell is dropped,
    // the home game stays, and one message appears.
    QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_G2(Ausw)")));
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    f.spielerListe->setListIndex(0);
    EXPECT_EQ(kaesten(*f.kalender, QColor(180, 180, 180)).size(), 9u + 1u);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u) << meldungen_->texte().front().toStdString();
    // No match-day file: the calendar and legend are drawn empty.
    QFile::remove(pfad(spieltagDatei(QStringLiteral("Liga1"), 3)));
    // Moving to the other player makes the window read the files again; without this the removed
    // match day would go unnoticed.
    f.spielerListe->setListIndex(1);
    EXPECT_TRUE(enthaelt(f.kalender->texte(), QStringLiteral("Karten")));
    EXPECT_EQ(kaesten(*f.kalender, QColor(180, 180, 180)).size(), 9u);
}

TEST_F(SpieleruebersichtTest, OhneKaderLeereListeUndMeldung) {
    // Without the squad file the window still opens and draws its twelve month labels; the failure
    // is reported once.
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste")));
    SpielerUebersichtFenster& f = oeffnen<SpielerUebersichtFenster>();
    EXPECT_EQ(f.spielerListe->listCount(), 0);
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(f.kalender->texte().size(), 12u);
}

}  // namespace
}  // namespace pwk::test
