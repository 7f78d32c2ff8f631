// The team's match statistics in the centre picture, the goal timing window and the
// statistics menu entries.
#include "core/tests/spieldatei_testdaten.h"
#include "league/tests/ansichten_testhilfe.h"
#include "mainwindow/ereignisse.h"
#include "match/goal_timing_window.h"
#include "match/match_forms.h"
#include "match/team_statistics.h"
#include "platform/fonts.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

using Befehle = std::vector<ZeichenBefehl>;
constexpr double kToleranz = 2.0;  // twips

// Picks the filled boxes of one exact colour in the order they were drawn; outlines without a fill
// are left out. The tests rely on this order when they take gruen[0] or rot[2] as a certain row or
// period.
Befehle kaesten(const PictureBox& b, const QColor& fuellung) {
    Befehle r;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == fuellung) r.push_back(z);
    return r;
}

// Finds the first text that equals t as a whole and gives nullptr when there is none, so callers
// check the pointer before using it. It points at an entry of the display list: use it before the
// picture is drawn again.
const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& t) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
    return nullptr;
}

// Gives each test a league of four teams with its matchday files and an empty game list, so a test
// writes only the games, squad and pairings it needs and then fires a menu event. The results are
// read from the display list of the main window's picture.
class StatistikTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        // A fatal assertion in the base set-up ends only that function, so this one has to stop by
        // itself.
        if (HasFatalFailure()) return;
        spiel_formulare_registrieren();
        // "SV Nord" is the beginning of "SV Nordheim", so a view that compared names by their
        // start would mix up the two clubs. The season mirror test depends on this pair.
        ligadateiSchreiben("Kreisliga", {"SV Nord", "Borna", "SV Nordheim", "Zwickau"}, "2024/2025");
        // There are 38 matchday files without a pairing, although four teams need only 6
        // matchdays. Tests write single days anew.
        for (int d = 1; d <= 38; ++d) spieltagSchreiben("Kreisliga", d, {}, Date(), "[Mannschaft eingeben]");
        spiellisteSchreiben("Kreisliga", {});
        fenster();
    }
    PictureBox& bild() { return *fenster().hauptbild; }
    void waehle(Hauptereignis e) { fenster().ereignisAusloesen(e); }
    // The substitution bars: blue boxes standing on the third chart's bottom line.
    Befehle wechselbalken() {
        Befehle r;
        // Bars of different heights share only their lower edge, so p2.y is compared, not p1.y; y
        // grows downwards.
        for (const ZeichenBefehl& k : kaesten(bild(), kBlau))
            if (std::abs(k.p2.y() - 0.65 * bild().hoehe()) < kToleranz) r.push_back(k);
        return r;
    }
    // The first record of this file is the keyword that tells which view was shown last. The tests
    // use it to see whether an event has set it or left it alone.
    static QString druckSchluessel() { return readRecords(pfad("\\temp\\druck_aktuell")).next().toText(); }
};

// --- Goal timing -----------------------------------------------------------------------------

TEST_F(StatistikTest, TorzeitenOhneSpiel) {
    // The fixture's game list is empty here. The keyword is still written and the heading drawn,
    // but the charts are replaced by the no-data band, which is why the substitution chart's
    // heading must be missing.
    waehle(Hauptereignis::Torzeiten);
    EXPECT_EQ(druckSchluessel(), "wanntore");
    const auto t = bild().texte();
    EXPECT_TRUE(enthaelt(t, "[KEINE DATEN VORHANDEN]"));
    EXPECT_TRUE(enthaelt(t, "Wann fielen die Tore?"));
    EXPECT_FALSE(enthaelt(t, "Wann wurde gewechselt?"));
    EXPECT_EQ(readRecords(pfad("\\liga\\menu")).next().toText(), "Kalender");  // left as it was
}

TEST_F(StatistikTest, TorzeitenPeriodenSkalenUndSchnitt) {
    // Game 1: a goal in each of the minutes; game 2: none. Goals against 4 in period 1,
    // substitutions 8 in period 6.
    std::vector<TestEreignis> e;
    // The minutes sit on both edges of the 15-minute periods: 15 still belongs to period 1 and 16
    // to period 2. Minute 0 falls into the first period and 130 into the last, so each of the six
    // gets exactly 2 goals.
    for (int m : {15, 16, 30, 31, 45, 46, 60, 61, 75, 76, 0, 130}) e.push_back(tor("X", m));
    for (int k = 0; k < 4; ++k) e.push_back(gegentor(3));
    for (int k = 0; k < 8; ++k) e.push_back(wechsel("X", "Y", 80));
    spieldateiSchreiben("Borna2024_(Heim)", e);
    // A listed game without events adds no goals but counts as a game, which makes the average 12
    // / 2 = 6.
    spieldateiSchreiben("Zwickau2024_(Ausw)", {});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)", "Zwickau2024_(Ausw)"});
    waehle(Hauptereignis::Torzeiten);
    const double W = bild().breite();
    const double H = bild().hoehe();
    // Goals per period: 2, 2, 2, 2, 2, 2 (0 in period 1, 130 in period 6).
    const Befehle gruen = kaesten(bild(), RGB(0, 255, 0));
    ASSERT_EQ(gruen.size(), 6u);
    // Goals for and against share one scale. The 4 goals against in period 1 are the maximum and
    // fill 0.085 W, so 2 goals reach half of that. The bars' height is a share of the picture's
    // width, not of its height.
    for (const ZeichenBefehl& k : gruen) EXPECT_NEAR(k.p2.y() - k.p1.y(), 2 * 0.085 * W / 4, kToleranz);
    const Befehle rot = kaesten(bild(), kRot);
    ASSERT_EQ(rot.size(), 6u);
    EXPECT_NEAR(rot[0].p2.y() - rot[0].p1.y(), 0.085 * W, kToleranz);  // 4 goals against: the goal maximum
    const Befehle blau = wechselbalken();
    // Takes the tallest bar instead of a fixed index, so the check does not depend on how periods
    // without a substitution are drawn.
    const auto hoechster = std::max_element(blau.begin(), blau.end(), [](const auto& a, const auto& b) {
        return a.p2.y() - a.p1.y() < b.p2.y() - b.p1.y();
    });
    // The substitutions have their own maximum here: 8 of them are as tall as 4 goals. The next
    // test has the larger number on the goals' side, and there the substitutions are measured by
    // the goals' maximum.
    EXPECT_NEAR(hoechster->p2.y() - hoechster->p1.y(), 0.085 * W, kToleranz);  // 8 substitutions
    EXPECT_NEAR(hoechster->p2.y(), 0.65 * H, kToleranz);
    const auto t = bild().texte();
    EXPECT_TRUE(enthaelt(t, "Schnitt: bei Spielen x  2 "));
    EXPECT_TRUE(enthaelt(t, " 6 "));  // 12 goals / 2 games
    EXPECT_TRUE(enthaelt(t, " 1 .- 15 ."));
    EXPECT_TRUE(enthaelt(t, " 76 .- 90 ."));
}

TEST_F(StatistikTest, TorzeitenGetauschteMaximaUndHalberSchnitt) {
    std::vector<TestEreignis> e;
    for (int k = 0; k < 8; ++k) e.push_back(tor("X", 20));
    for (int k = 0; k < 4; ++k) e.push_back(wechsel("X", "Y", 50));
    spieldateiSchreiben("Borna2024_(Heim)", e);
    spieldateiSchreiben("Zwickau2024_(Ausw)", {});
    // This game file exists but is not in the game list, and the list decides what counts. If it
    // were counted, the average further down would be 3 / 3 = 1 and not 1,5.
    spieldateiSchreiben("SV Nordheim2024_(Heim)", {});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)", "Zwickau2024_(Ausw)"});
    waehle(Hauptereignis::Torzeiten);
    const double W = bild().breite();
    const Befehle blau = wechselbalken();
    const auto hoechster = std::max_element(blau.begin(), blau.end(), [](const auto& a, const auto& b) {
        return a.p2.y() - a.p1.y() < b.p2.y() - b.p1.y();
    });
    EXPECT_NEAR(hoechster->p2.y() - hoechster->p1.y(), 4 * 0.085 * W / 8, kToleranz);  // all three by 8
    // Minute 20 lies in the second period, so its bar has index 1; 8 goals are the maximum and
    // fill the whole 0.085 W.
    EXPECT_NEAR(kaesten(bild(), RGB(0, 255, 0))[1].p2.y() - kaesten(bild(), RGB(0, 255, 0))[1].p1.y(), 0.085 * W,
                kToleranz);

    // 3 goals in 2 games.
    spieldateiSchreiben("Borna2024_(Heim)", {tor("X"), tor("X"), tor("X")});
    // The game file has been rewritten since the last drawing, so the event must read it again.
    // The average is shown with a decimal comma.
    waehle(Hauptereignis::Torzeiten);
    EXPECT_TRUE(enthaelt(bild().texte(), " 1,5 "));
}

// The same charts in a window of their own, where they sit higher: the third one ends at 0.55 H,
// while in the main picture it ends at 0.65 H.
TEST_F(StatistikTest, TorzeitenfensterOhneSpiel) {
    oeffnen<TorzeitenFenster>();
    const PictureBox& b = *Forms::of<TorzeitenFenster>().statistikBild;
    const double H = b.hoehe();
    EXPECT_TRUE(enthaelt(b.texte(), "Wann fielen die Tore? "));
    // The two light greys are counted together, so the test fixes the number of boxes but not
    // which shade each of them has.
    EXPECT_EQ(kaesten(b, RGB(200, 200, 200)).size() + kaesten(b, RGB(210, 210, 210)).size(), 25u);
    const Befehle diagramme = kaesten(b, RGB(190, 190, 190));
    ASSERT_EQ(diagramme.size(), 3u);
    EXPECT_NEAR(diagramme[0].p1.y(), 0.15 * H, kToleranz);
    EXPECT_NEAR(diagramme[2].p2.y(), 0.55 * H, kToleranz);
    // Without a game no line with a number of goals or an average may appear, neither as a zero
    // nor as a division by zero games.
    for (const QString& t : b.texte()) EXPECT_FALSE(t.startsWith("Anzahl") || t.startsWith("Schnitt")) << t.toStdString();
    // Opening this window leaves the print keyword as it stood, unlike the menu event for the main
    // picture, which sets "wanntore".
    EXPECT_EQ(druckSchluessel(), "vorher");
}

// --- Scorer list -----------------------------------------------------------------------------

TEST_F(StatistikTest, TorschuetzenRangfolge) {
    // A, B and C score once each, yet the expected order from the top is B, C, A. Neither the
    // squad's order nor the earliest minute gives this result: A is first in the squad and C
    // scores first. D has no goal and gets no row.
    kaderSchreiben({"A", "B", "C", "D"});
    spieldateiSchreiben("Borna2024_(Heim)",
                        {tor("A", 45, "direkter Freistoss"), tor("B", 46, "Kopfball"), tor("C", 10, "Schuss mit rechts"),
                         tor("[Spielername]", 12, "Elfmeter")});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    waehle(Hauptereignis::Torschuetzenliste);
    EXPECT_EQ(druckSchluessel(), "Torjager");
    const PictureBox& b = bild();
    const double H = b.hoehe();
    const ZeichenBefehl* a = textBefehl(b, "A");
    const ZeichenBefehl* bb = textBefehl(b, "B");
    const ZeichenBefehl* c = textBefehl(b, "C");
    ASSERT_TRUE(a && bb && c);
    EXPECT_LT(bb->p1.y(), c->p1.y());
    EXPECT_LT(c->p1.y(), a->p1.y());
    // Exactly one row height lies between B and C, so no row, not even an empty one, stands
    // between them.
    EXPECT_NEAR(c->p1.y() - bb->p1.y(), 0.06 * H, kToleranz);
    EXPECT_FALSE(textBefehl(b, "D"));
    EXPECT_TRUE(enthaelt(b.texte(), "Torjäger"));
}

// A squad of 45 scorers: both lists show every player on a row of his own, inside the
// picture, with no row's name reaching into the next one's.
TEST_F(StatistikTest, LangerKaderZeigtJedeZeileGetrenntImBild) {
    QStringList kader;
    std::vector<TestEreignis> tore;
    for (int i = 1; i <= 45; ++i) {
        // The number has two digits for each player, so the first ten characters, such as "Spieler
        // 07", are unique. The search below compares just these ten, because a narrow cell may cut
        // the rest of the name.
        kader << QStringLiteral("Spieler %1 Gutmann").arg(i, 2, 10, QChar(u'0'));
        tore.push_back(tor(kader.back(), i));
    }
    kaderSchreiben(kader);
    // The season mirror needs a matchday with the own club's pairing to place the game; the scorer
    // list does without it.
    spieltagSchreiben("Kreisliga", 1, {{"SV Nord", "Borna", "", ""}});
    spieldateiSchreiben("Borna2024_(Heim)", tore, kader.mid(0, 11));
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    for (const Hauptereignis ansicht : {Hauptereignis::Torschuetzenliste, Hauptereignis::Saisonspiegel}) {
        SCOPED_TRACE(ereignis_name(ansicht).toStdString());
        waehle(ansicht);
        const PictureBox& b = bild();
        const double unten = b.innenPixel().height();
        std::vector<QRectF> zeilen;
        for (const QString& name : kader) {
            // The name, or its start where the cell cuts it.
            const ZeichenBefehl* z = nullptr;
            // There is no break, so if several texts match, the one drawn last is measured.
            for (const ZeichenBefehl& t : b.anzeigeliste())
                if (t.art == ZeichenBefehl::Art::Text && t.text.startsWith(name.left(10))) z = &t;
            ASSERT_TRUE(z) << name.toStdString();
            const QFont f = zeichenSchrift(z->schrift, z->schriftGroesse, z->fett);
            const QFontMetricsF m = schriftMetrik(f);
            const QPointF pos = z->skala.nachPixel(z->p1.x(), z->p1.y());
            // The tight rectangle is relative to the baseline, while p1 is the text's upper edge.
            // The baseline therefore lies at that edge plus the ascent plus the room for accents
            // that reach above it. Measuring the ink and not the line height lets rows stand close
            // as long as their letters do not touch.
            const QRectF tinte =
                m.tightBoundingRect(z->text).translated(pos.x(), pos.y() + m.ascent() + oberlaengenUeberstand(f));
            EXPECT_LE(tinte.bottom(), unten + 1) << name.toStdString();
            zeilen.push_back(tinte);
        }
        // The views order the players differently from the squad, so the rows are sorted from top
        // to bottom first. After that it is enough to compare each row with the one above it; one
        // pixel of overlap is allowed for rounding.
        std::sort(zeilen.begin(), zeilen.end(), [](const QRectF& a, const QRectF& c) { return a.top() < c.top(); });
        for (std::size_t i = 1; i < zeilen.size(); ++i) EXPECT_GE(zeilen[i].top(), zeilen[i - 1].bottom() - 1) << i;
    }
}

// Unlike the goal timing view, the scorer list shows no no-data band without a game: the player
// stays away, but the heading and nine sums of zero are drawn.
TEST_F(StatistikTest, TorschuetzenOhneSpielZeigtNullsummen) {
    kaderSchreiben({"A"});
    waehle(Hauptereignis::Torschuetzenliste);
    const auto t = bild().texte();
    EXPECT_FALSE(enthaelt(t, "[KEINE DATEN VORHANDEN]"));
    EXPECT_EQ(std::count(t.begin(), t.end(), QString(" 0 ")), 9);
    EXPECT_TRUE(enthaelt(t, "Elfm."));
}

// --- Finishes and assists ------------------------------------------------------------------------

TEST_F(StatistikTest, AbschlussBalkenTeilenDieSkala) {
    // The row labelled "Torschuss (rechts)" counts goals stored as "Schuss mit rechts". The third
    // goal is stored under the label itself and is not counted there, so the row has 2 goals. With
    // 3 its bar would be 0.1425 W long.
    std::vector<TestEreignis> e = {tor("X", 1, "Schuss mit rechts"), tor("X", 1, "Schuss mit rechts"),
                                   tor("X", 1, "Torschuss (rechts)")};
    // Four headers against set the maximum for both colours: 4 fill 0.19 W, so the 2 own goals
    // reach 2 / 4 of it, 0.095 W.
    for (int k = 0; k < 4; ++k) e.push_back(gegentor(1, "Kopfball"));
    spieldateiSchreiben("Borna2024_(Heim)", e);
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    waehle(Hauptereignis::Torarten);
    EXPECT_EQ(druckSchluessel(), "wiefielen");
    const double W = bild().breite();
    const double H = bild().hoehe();
    const Befehle gruen = kaesten(bild(), RGB(0, 255, 0));
    // Each row draws its green box even when it counts nothing, so the index of a box is the index
    // of its row.
    ASSERT_EQ(gruen.size(), 12u);
    EXPECT_NEAR(gruen[0].p2.x() - gruen[0].p1.x(), 0.095 * W, kToleranz);  // "Torschuss (rechts)": 2 own goals
    const Befehle rot = kaesten(bild(), kRot);
    EXPECT_NEAR(rot[2].p2.x() - rot[2].p1.x(), 0.19 * W, kToleranz);  // "Kopfball": 4 against
    const ZeichenBefehl* zeile = textBefehl(bild(), "Torschuss (rechts)");
    ASSERT_TRUE(zeile);
    EXPECT_NEAR(zeile->p1.y(), 0.24 * H + 0.01 * H, kToleranz);
    EXPECT_TRUE(enthaelt(bild().texte(), "Entfernung Abschluss"));
}

// The two views head their lists as their pages do, the pass kinds with "Art der Vorlage",
// and name a free kick "Freistoß" while its stored word keeps the old spelling.
TEST_F(StatistikTest, AbschlussUndVorlagenKoepfeUndFreistossWieAufDemPapier) {
    spieldateiSchreiben("Borna2024_(Heim)", {tor("X", 1, "direkter Freistoss", "Freistoss")});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    const struct {
        Hauptereignis ansicht;
        const char* kopf;
        const char* beschriftung;
    } faelle[] = {
        {Hauptereignis::Torarten, "Art des Abschlusses", "direkter Freistoß"},
        {Hauptereignis::Torvorlagen, "Art der Vorlage", "Freistoß"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kopf);
        waehle(f.ansicht);
        const auto t = bild().texte();
        EXPECT_TRUE(enthaelt(t, f.kopf));
        EXPECT_TRUE(enthaelt(t, f.beschriftung));
        // "Art des Abschlusses" begins with these very words, so this holds in the first case only
        // because enthaelt compares whole texts and not parts of them.
        EXPECT_FALSE(enthaelt(t, "Art des Abschluss"));
        // One own goal counted in the free kick's row: a green bar longer than a sliver.
        const ZeichenBefehl* zeile = textBefehl(bild(), f.beschriftung);
        ASSERT_TRUE(zeile);
        bool balken = false;
        // A bar belongs to the label when their vertical spans overlap; the width limit leaves out
        // boxes of rows that count nothing.
        for (const ZeichenBefehl& k : kaesten(bild(), RGB(0, 255, 0)))
            balken |= k.p1.y() <= zeile->p2.y() && k.p2.y() >= zeile->p1.y() && k.p2.x() - k.p1.x() > 0.05 * bild().breite();
        EXPECT_TRUE(balken);
    }
}

// The title depends on the data: a question while there is no game, "Vorlagenstatistik" as soon as
// one is listed. "Doppelpass" is drawn although the only goal came from a cross, since the rows
// are fixed.
TEST_F(StatistikTest, VorlagenTitelMitUndOhneDaten) {
    waehle(Hauptereignis::Torvorlagen);
    EXPECT_EQ(druckSchluessel(), "wasvorlagen");
    EXPECT_TRUE(enthaelt(bild().texte(), "Was für Vorlagen führen zu den Toren?"));
    EXPECT_TRUE(enthaelt(bild().texte(), "[KEINE DATEN VORHANDEN]"));
    spieldateiSchreiben("Borna2024_(Heim)", {tor("X", 1, "Kopfball", "Flanke")});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    waehle(Hauptereignis::Torvorlagen);
    EXPECT_TRUE(enthaelt(bild().texte(), "Vorlagenstatistik"));
    EXPECT_TRUE(enthaelt(bild().texte(), "Doppelpass"));
    EXPECT_EQ(kaesten(bild(), RGB(0, 255, 0)).size(), 7u);
}

// --- Season mirror -----------------------------------------------------------------------------

TEST_F(StatistikTest, SaisonspiegelZustaendeUndGenauerSchluessel) {
    kaderSchreiben({"P1", "P2", "P3", "P4", "P5"});
    // The own club plays Borna on day 1. The other pairing of the day begins with "SV Nordheim",
    // which must not be taken for "SV Nord".
    spieltagSchreiben("Kreisliga", 1, {{"SV Nord", "Borna", "", ""}, {"SV Nordheim", "Zwickau", "", ""}});
    spieltagSchreiben("Kreisliga", 2, {{"Zwickau", "SV Nord", "", ""}});
    // P2 and P4 are exchanged twice, yet each of them takes a single coloured cell. That is why 2
    // red and 2 yellow cells are expected from three substitutions, and not 3 of each.
    spieldateiSchreiben("Borna2024_(Heim)",
                        {wechsel("P1", "P3"), wechsel("P2", "P4"), wechsel("P4", "P2"), tor("P5"), tor("P5")},
                        {"P1", "P2", "P5"});
    // No matchday pairs the own club with SV Nordheim, so this game has no column, and P1's goal
    // and line-up in it must not show. It stands first in the list, where a loose comparison of
    // names would meet it before the right game.
    spieldateiSchreiben("SV Nordheim2024_(Heim)", {tor("P1")}, {"P1"});
    spiellisteSchreiben("Kreisliga", {"SV Nordheim2024_(Heim)", "Borna2024_(Heim)"});
    waehle(Hauptereignis::Saisonspiegel);
    EXPECT_EQ(druckSchluessel(), "Saisonspiegel");
    EXPECT_EQ(kaesten(bild(), kRot).size(), 2u + 1u);  // P1 off; P2 on then off; the legend
    EXPECT_EQ(kaesten(bild(), RGB(255, 255, 0)).size(), 2u + 1u);  // P3 on; P4 off then on; legend
    EXPECT_EQ(kaesten(bild(), RGB(0, 255, 0)).size(), 1u + 1u);  // P5 played through; legend
    EXPECT_TRUE(enthaelt(bild().texte(), " 2 "));
    EXPECT_EQ(datenbestand().kader_daten.kader_anzahl, 5);
    // Four teams playing each other twice need 2 * (4 - 1) = 6 matchdays, whatever number of
    // matchday files exists.
    EXPECT_EQ(datenbestand().liga_kopf.liga_spieltage, 6);
}

// The day numbers of the heading row stand on one baseline, whatever their digits' ink.
TEST_F(StatistikTest, SaisonspiegelTagesnummernAufEinerGrundlinie) {
    zeichenUmgebung();
    kaderSchreiben({"P1"});
    waehle(Hauptereignis::Saisonspiegel);
    std::vector<double> oben;
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        bool zahl = false;
        const int d = z.text.trimmed().toInt(&zahl);
        // No game is listed in this test, so a number from 1 to 6 with a leading blank cannot be a
        // goal count.
        if (z.art == ZeichenBefehl::Art::Text && zahl && d >= 1 && d <= 6 && z.text.startsWith(u' ')) oben.push_back(z.p1.y());
    }
    ASSERT_GE(oben.size(), 6u);
    for (double y : oben) EXPECT_NEAR(y, oben.front(), 0.5);
}

TEST_F(StatistikTest, SaisonspiegelTorOhneAufstellungUndKurzerName) {
    kaderSchreiben({"P1"});
    spieltagSchreiben("Kreisliga", 3, {{"Borna", "SV Nord", "", ""}});
    spieldateiSchreiben("Borna2024_(Ausw)", {tor("P1")});
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Ausw)"});
    waehle(Hauptereignis::Saisonspiegel);
    const double W = bild().breite();
    // The day columns share 0.75 W, which makes each of the 6 columns 0.125 W wide.
    const double c = 0.75 * W / 6;
    const auto& l = bild().anzeigeliste();
    // The text starts 0.15 of a column inside its cell. For day 3 this is 0.2555 W + 2.15 * 0.125
    // W = 0.52425 W, so a goal put in the column of another day would miss by at least a whole
    // column.
    const bool tor1 = std::any_of(l.begin(), l.end(), [&](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Text && z.text == " 1 " &&
               std::abs(z.p1.x() - (0.2555 * W + (3 - 0.85) * c)) < kToleranz;
    });
    EXPECT_TRUE(tor1);  // "Borna" (5 letters) is found; the goal in day 3's cell
    EXPECT_EQ(kaesten(bild(), RGB(0, 255, 0)).size(), 1u);  // the legend only: the goal stands on grey
}

// Two states are told apart here: without a squad the no-data band appears, while with a squad but
// no teams the player, the headings and the legend are drawn and only the day columns are missing.
TEST_F(StatistikTest, SaisonspiegelOhneLigaUndOhneKader) {
    auswahlSchreiben("default", "default");
    ligadateiSchreiben("default", {});
    waehle(Hauptereignis::Saisonspiegel);
    EXPECT_TRUE(enthaelt(bild().texte(), "[KEINE DATEN VORHANDEN]"));  // empty squad
    EXPECT_TRUE(enthaelt(bild().texte(), "Saisonspiegel"));
    kaderSchreiben({"P1"});
    waehle(Hauptereignis::Saisonspiegel);
    EXPECT_TRUE(enthaelt(bild().texte(), "P1"));
    EXPECT_TRUE(enthaelt(bild().texte(), "Spieltag"));
    EXPECT_FALSE(enthaelt(bild().texte(), " 1 "));  // no column
    EXPECT_TRUE(enthaelt(bild().texte(), "eingwechselt"));
}

// --- Menu entries -----------------------------------------------------------------------------

class Testfenster : public Form {
public:
    // Carries the name under which the menu event looks for the player overview, so the test can
    // see that window opened without building the real one.
    Testfenster() : Form(QStringLiteral("SpielerUebersichtFenster")) {}
};

TEST_F(StatistikTest, SpielerpassUndFremdeFensterLassenAnsichtUndSchluessel) {
    kaderSchreiben({"P1"});
    waehle(Hauptereignis::Saisonspiegel);
    // The number of drawing commands stands for the picture's content: an event that drew a view
    // of its own would change it.
    const std::size_t befehle = bild().anzeigeliste().size();
    waehle(Hauptereignis::Spielerpass);
    Forms::registerForm(QStringLiteral("SpielerUebersichtFenster"), [] { return new Testfenster; });
    waehle(Hauptereignis::Spieleruebersicht);
    EXPECT_TRUE(Forms::isLoaded(QStringLiteral("SpielerUebersichtFenster")));
    EXPECT_TRUE(Forms::get(QStringLiteral("SpielerUebersichtFenster"))->isVisible());
    waehle(Hauptereignis::Toruebersicht);  // its own window: the view stays
    EXPECT_EQ(bild().anzeigeliste().size(), befehle);
    EXPECT_EQ(druckSchluessel(), "Saisonspiegel");
}

TEST_F(StatistikTest, Saisonspiegel2ZeichnetWieDasMenue) {
    kaderSchreiben({"P1", "P2"});
    waehle(Hauptereignis::Saisonspiegel);
    const auto menue = bild().texte();
    // Empties the picture first, so the texts compared next can only come from saisonspiegel2().
    bild().clear();
    saisonspiegel2();
    EXPECT_EQ(bild().texte(), menue);
    // A missing squad file: the no-data band, and no message box.
    test::schreiben("\\liga\\WPK_aktuelle_spielerkadereinheit", RecordWriter().text("fehlt"));
    saisonspiegel2();
    EXPECT_TRUE(enthaelt(bild().texte(), "[KEINE DATEN VORHANDEN]"));
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(StatistikTest, FehlendeSpieldateiWirdEinmalGenannt) {
    // The game is listed, but its file is never written. One message has to name the file, and the
    // view is drawn all the same.
    spiellisteSchreiben("Kreisliga", {"Borna2024_(Heim)"});
    waehle(Hauptereignis::Torzeiten);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->texte()[0].contains("SP106_Borna2024_(Heim)"));
    EXPECT_TRUE(enthaelt(bild().texte(), "Schnitt: bei Spielen x  1 "));  // still one of n
}

TEST_F(StatistikTest, FehlenderKaderZeigtDieMeldungUndDasInfoband) {
    test::schreiben("\\liga\\WPK_aktuelle_spielerkadereinheit", RecordWriter().text("fehlt"));
    waehle(Hauptereignis::Torarten);
    EXPECT_EQ(druckSchluessel(), "wiefielen");  // the keyword comes first
    EXPECT_TRUE(enthaelt(bild().texte(), "[KEINE DATEN VORHANDEN]"));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, "Info");
    EXPECT_TRUE(meldungen_->texte()[0].contains("fehlt"));
    // A game key that cannot become a file name counts as a missing game file.
    meldungen_->gezeigt.clear();
    // Selects an existing squad again, so the one message expected below can only come from the
    // game key.
    test::schreiben("\\liga\\WPK_aktuelle_spielerkadereinheit", RecordWriter().text("erste"));
    spiellisteSchreiben("Kreisliga", {"../Borna2024_(Heim)"});
    waehle(Hauptereignis::Torarten);
    EXPECT_TRUE(enthaelt(bild().texte(), "Entfernung Abschluss"));
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);
}

}  // namespace
}  // namespace pwk::test
