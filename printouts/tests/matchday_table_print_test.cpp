// The table and match-day printout: the dialog's list, chosen day and preview, the question
// and the printing, the page's match-day block, table and season course chart, and the
// page of a league without teams.
#include "printouts/matchday_table_print.h"

#include "core/liga/saisonverlauf.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/tests/text_tinte.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRectF>
#include "platform/picture_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
const QColor kBlauF(0, 0, 255);
const QColor kRotF(255, 0, 0);

constexpr double W = kSeitenBreite / 1.25;  // 9792
constexpr double H = kSeitenHoehe / 2.25;  // 12160

QStringList teams(int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i) t.append(QStringLiteral("Team %1").arg(i));
    return t;
}

class TabelleSpieltagTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }
    void zeichnen(const QString& combo = QStringLiteral("Spieltag 01")) { tabelle_spieltag_zeichnen(seite_, combo); }

    // The width-3 red lines of the course, as their end points.
    std::vector<QLineF> verlauf() const {
        std::vector<QLineF> l;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3 && z.farbe == kRotF) l.emplace_back(z.p1, z.p2);
        return l;
    }
    // The bars of the course (blue boxes inside the plot area).
    std::vector<QRectF> balken() const {
        std::vector<QRectF> b;
        for (const QRectF& r : kaesten(seite_, kBlauF))
            if (r.left() > 0.2 * W && r.top() >= 1.0 * H) b.push_back(r);
        return b;
    }

    // Whether the blue place cell of the row from oben to unten stands inside the row, as far
    // above its bottom as below its top and no further than 0.005 H, and holds a line at 6 pt.
    bool platzzelleIn(double oben, double unten) {
        const double zeile = zeilen_mindestabstand(seite_, 1.0, Zellenlage::AnfangInnen);
        for (const QRectF& r : kaesten(seite_, kBlauF)) {
            const double rand = r.top() - oben;
            if (nahe(r.left(), 0.095 * W) && nahe(r.right(), 0.125 * W) && rand > -0.5 && rand < 0.005 * H + 0.5 &&
                nahe(unten - r.bottom(), rand) && r.height() >= zeile - 0.5)
                return true;
        }
        return false;
    }
    // Whether the text's ink lies inside the box from (x1, y1) to (x2, y2) (twips).
    bool tinteIn(const ZeichenBefehl& z, double x1, double y1, double x2, double y2) const {
        return QRectF(seite_.nachPixel(x1, y1), seite_.nachPixel(x2, y2)).contains(textTinte(z));
    }

    PictureBox seite_;
};

TEST_F(TabelleSpieltagTest, GewaehlterSpieltagUndZeilenzahl) {
    const std::pair<QString, int> tage[] = {{"Spieltag 01", 0}, {"x07", 0},  {"x 7", 7}, {"Spieltag Nr. 12", 12},
                                            {"Spieltag Nr. 5", 5}, {"7", 0}, {"", 0},   {"Spieltag Nr. 38", 38}};
    for (const auto& [text, tag] : tage) EXPECT_EQ(gewaehlter_spieltag(text), tag) << text.toStdString();
    const std::pair<int, int> zeilen[] = {{20, 10}, {18, 9}, {7, 4}, {9, 4}, {11, 6}, {13, 6}, {19, 10}, {24, 10}};
    for (const auto& [n, r] : zeilen) EXPECT_EQ(paarungszeilen(n), r) << n;
    EXPECT_EQ(druck_spieltage(18), 34);
    EXPECT_EQ(druck_spieltage(17), 34);
    EXPECT_EQ(druck_spieltage(24), 38);
}

// The list names every day in one form; "aktueller Spieltag" starts ticked and chooses the
// current match day (the first whose first two fixtures are still open) with its preview.
TEST_F(TabelleSpieltagTest, DialogListeUndVorschau) {
    ligaSchreiben(kLiga, teams(18), 34);
    auswahldateienSchreiben(kLiga, "Team 1");
    TabelleSpieltagDruckFenster& f = Forms::of<TabelleSpieltagDruckFenster>();
    ASSERT_EQ(f.spieltagAuswahl->listCount(), 34);
    EXPECT_EQ(f.spieltagAuswahl->list(0), "Spieltag Nr. 1");
    EXPECT_EQ(f.spieltagAuswahl->list(33), "Spieltag Nr. 34");
    EXPECT_EQ(f.spieltagAuswahl->text(), "Spieltag Nr. 1");
    EXPECT_EQ(f.bemerkungFeld->text(), "");
    EXPECT_EQ(f.aktuellerSpieltagHaken->value(), 1);
    EXPECT_EQ(f.tabelleSpieltagRahmen->title(), "Tabelle und Spieltag drucken");
    Forms::unloadAll();

    ligaSchreiben(kLiga, teams(7), 14,
                  {{1, {{"Team 1", "Team 2", "1", "1"}, {"Team 3", "Team 4", "0", "0"}}},
                   {2, {{"Team 2", "Team 3", "3", "0"}, {"Team 4", "Team 5", "1", "2"}}},
                   {5, {{"Team 1", "Team 2", "2", "1"}, {"Team 3", "Team 4", "", ""}}}});
    TabelleSpieltagDruckFenster& g = Forms::of<TabelleSpieltagDruckFenster>();
    ASSERT_EQ(g.spieltagAuswahl->listCount(), 14);
    EXPECT_EQ(g.spieltagAuswahl->text(), "Spieltag Nr. 3");
    EXPECT_EQ(g.vorschauBild->anzeigeliste().empty(), false);
    g.spieltagAuswahl->setListIndex(4);
    const PictureBox& p = *g.vorschauBild;
    const auto laeufe = p.textLaeufe();
    // Four rows of home team, away team and result, none over another.
    std::vector<QString> ergebnisse;
    for (const auto& l : laeufe)
        if (l.text.contains(u':')) ergebnisse.push_back(l.text);
    EXPECT_EQ(ergebnisse, (std::vector<QString>{"2:1", ":", ":", ":"}));
    ASSERT_EQ(laeufe.size(), 8u);  // rows 3 and 4 have no teams
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        EXPECT_TRUE(QRectF(p.image().rect()).contains(laeufe[i].rahmen)) << laeufe[i].text.toStdString();
        for (std::size_t j = i + 1; j < laeufe.size(); ++j)
            EXPECT_FALSE(laeufe[i].rahmen.intersects(laeufe[j].rahmen))
                << laeufe[i].text.toStdString() << " / " << laeufe[j].text.toStdString();
    }

    // Unticking leaves the choice; ticking again chooses the current day once more.
    g.aktuellerSpieltagHaken->setValue(0);
    EXPECT_EQ(g.spieltagAuswahl->text(), "Spieltag Nr. 5");
    g.aktuellerSpieltagHaken->setValue(1);
    EXPECT_EQ(g.spieltagAuswahl->text(), "Spieltag Nr. 3");

    // A long name makes the whole preview smaller, not just its own column: one size for
    // every row's names and result.
    ligaSchreiben(kLiga, {"SV Germania Bietigheim-Bissingen II", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6", "Team 7"},
                  14, {{5, {{"SV Germania Bietigheim-Bissingen II", "Team 2", "2", "1"}}}});
    g.spieltagAuswahl->setListIndex(3);
    g.spieltagAuswahl->setListIndex(4);
    std::set<double> groessen;
    for (const ZeichenBefehl& z : p.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) groessen.insert(z.schriftGroesse);
    EXPECT_EQ(groessen.size(), 1u);
}

// The remark typed in the dialog is printed below the table; without one the table keeps
// its whole height.
TEST_F(TabelleSpieltagTest, BemerkungStehtUnterDerTabelle) {
    ligaSchreiben(kLiga, teams(20), 38, {{1, {{"Team 1", "Team 2", "2", "1"}}}});
    auswahldateienSchreiben(kLiga, "Team 1");
    tabelle_spieltag_zeichnen(seite_, QStringLiteral("Spieltag Nr. 1"), QStringLiteral("Treffpunkt 13:30 am Sportplatz"));
    const auto t = texte(seite_, "Treffpunkt 13:30 am Sportplatz");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_GT(t[0]->p1.y(), 0.96 * H);
    EXPECT_LT(t[0]->p1.y(), 1.02 * H);
    EXPECT_EQ(texte(seite_, "Bemerkung:").size(), 1u);
    // The last row of the table ends above the remark; its cells keep less than 0.005 H
    // inside it, so that they hold the line of their text.
    EXPECT_TRUE(platzzelleIn(H * (0.5 + 19 * 0.46 / 20), H * 0.96));

    // In the low rows of 20 teams each match day stands inside its form square, in the size
    // of the team names beside it.
    double namensGroesse = 0;
    for (const ZeichenBefehl* z : texte(seite_, "Team 1"))
        if (z->p1.y() > 0.5 * H && std::abs(z->p1.x() - 0.15 * W) < 0.01 * W) namensGroesse = z->schriftGroesse;
    ASSERT_GT(namensGroesse, 0);
    int tage = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.5 * H || z.p1.y() > 0.96 * H || z.p1.x() < 0.375 * W ||
            z.p1.x() > 0.53 * W)
            continue;
        EXPECT_EQ(z.schriftGroesse, namensGroesse);
        const QRectF tinte = textTinte(z);
        bool drin = false;
        for (const QRectF& q : kaesten(seite_, QColor(0, 255, 0)))
            drin = drin || (tinte.top() >= seite_.nachPixel(0, q.top()).y() && tinte.bottom() <= seite_.nachPixel(0, q.bottom()).y() &&
                            q.left() <= z.p1.x() && q.right() > z.p1.x());
        for (const QRectF& q : kaesten(seite_, kRotF))
            drin = drin || (tinte.top() >= seite_.nachPixel(0, q.top()).y() && tinte.bottom() <= seite_.nachPixel(0, q.bottom()).y() &&
                            q.left() <= z.p1.x() && q.right() > z.p1.x());
        EXPECT_TRUE(drin) << z.text.toStdString() << " " << z.p1.y();
        ++tage;
    }
    EXPECT_EQ(tage, 2);

    zeichnen(QStringLiteral("Spieltag Nr. 1"));
    EXPECT_TRUE(texte(seite_, "Bemerkung:").empty());
    EXPECT_TRUE(platzzelleIn(H * (0.5 + 19 * 0.5 / 20), H));
}

// Printing from the dialog prints what is typed in its remark box while "Bemerkung" is ticked.
TEST_F(TabelleSpieltagTest, DruckNimmtDieBemerkungDesDialogs) {
    ligaSchreiben(kLiga, teams(4), 6);
    auswahldateienSchreiben(kLiga, "Team 1");
    TabelleSpieltagDruckFenster& f = oeffnen<TabelleSpieltagDruckFenster>();
    f.bemerkungFeld->setText(QStringLiteral("Abfahrt 12 Uhr"));
    meldungen_->standard = Antwort::Ja;
    f.druckenKnopf->click();
    const PictureBox& seite = *Forms::of<TabelleSpieltagDruckSeite>().seitenBild;
    EXPECT_EQ(texte(seite, "Abfahrt 12 Uhr").size(), 1u);
    f.bemerkungHaken->setValue(0);
    f.druckenKnopf->click();
    EXPECT_TRUE(texte(seite, "Abfahrt 12 Uhr").empty());
}

TEST_F(TabelleSpieltagTest, JedesJaDruckt) {
    ligaSchreiben(kLiga, teams(4), 6);
    auswahldateienSchreiben(kLiga, "Team 1");
    TabelleSpieltagDruckFenster& f = oeffnen<TabelleSpieltagDruckFenster>();
    meldungen_->antworte(Antwort::Nein);
    f.druckenKnopf->click();
    EXPECT_EQ(meldungen_->gezeigt.back().text, "Wollen Sie wirklich die Tabelle drucken?");
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "Info");
    EXPECT_FALSE(Forms::isLoaded<TabelleSpieltagDruckSeite>());
    EXPECT_TRUE(pdfs().isEmpty());

    for (int i = 0; i < 2; ++i) {
        meldungen_->antworte(Antwort::Ja);
        meldungen_->antworte(Antwort::Ok);
        f.druckenKnopf->click();
    }
    EXPECT_TRUE(Forms::isLoaded<TabelleSpieltagDruckSeite>());
    EXPECT_EQ(pdfs().size(), 2);
}

TEST_F(TabelleSpieltagTest, SpieltagsblockMitTorenWieGespeichert) {
    const QStringList t = teams(20);
    ligaSchreiben(kLiga, t, 38, {{12, {{"Team 1", "Team 2", "2", "1"}, {"Team 3", "Team 4", "", ""}}}});
    auswahldateienSchreiben(kLiga, "Team 1");
    zeichnen("Spieltag Nr. 12");
    EXPECT_TRUE(textAn(seite_, "12. Spieltag", 1860.48, 1398.4));
    EXPECT_EQ(texte(seite_, "12. Spieltag").size(), 1u);
    // The rows close up a little to end above the league's band: 0.295 H / 10 apart; each
    // name inside its box.
    const double rh = 0.0295 * H;
    const ZeichenBefehl* team1 = nullptr;
    for (const ZeichenBefehl* z : texte(seite_, "Team 1"))
        if (z->p1.y() < 0.445 * H) team1 = z;
    ASSERT_NE(team1, nullptr);
    EXPECT_NEAR(team1->p1.x(), 0.11 * W, 0.5);
    EXPECT_TRUE(tinteIn(*team1, 0.10 * W, 0.15 * H + 0.1 * rh, 0.45 * W, 0.15 * H + 0.9 * rh));
    EXPECT_FALSE(texte(seite_, "2 : 1").empty());
    EXPECT_FALSE(texte(seite_, " : ").empty());
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.p1.y() > 0.11 * H && z.p1.y() < 0.445 * H) {
            EXPECT_EQ(z.farbe, QColor(0, 0, 0)) << z.text.toStdString();
        }

    // A text naming no day, or a day beyond the league's, leaves the block out.
    for (const QString& combo : {QStringLiteral("Spieltag 01"), QStringLiteral("Spieltag Nr. 39")}) {
        zeichnen(combo);
        for (const ZeichenBefehl& z : seite_.anzeigeliste()) EXPECT_FALSE(z.text.endsWith(". Spieltag")) << z.text.toStdString();
    }
}

// Ten pairings (20 teams) keep every box, their last row's lower edges too, above the
// league's band: the rows close up where 0.03 H each would reach under it.
TEST_F(TabelleSpieltagTest, ZehnPaarungenEndenUeberDemLigaband) {
    const QStringList t = teams(20);
    std::vector<Begegnung> zeilen;
    for (int i = 0; i < 10; ++i) zeilen.push_back({t[2 * i], t[2 * i + 1], "1", "0"});
    ligaSchreiben(kLiga, t, 38, {{12, zeilen}});
    auswahldateienSchreiben(kLiga, "Team 1");
    zeichnen("Spieltag Nr. 12");
    std::vector<QRectF> paarungskaesten;
    for (const QRectF& k : kaesten(seite_, kWeiss))
        if (k.top() > 0.15 * H && k.top() < 0.445 * H && k.left() >= 0.1 * W - 0.5 && k.right() <= 0.99 * W + 0.5)
            paarungskaesten.push_back(k);
    ASSERT_EQ(paarungskaesten.size(), 30u);
    for (const QRectF& k : paarungskaesten) EXPECT_LT(k.bottom(), 0.445 * H - 0.5) << k.top();
    // The tenth pairing's away team stands in its box.
    const ZeichenBefehl* zwanzig = nullptr;
    for (const ZeichenBefehl* z : texte(seite_, "Team 20"))
        if (z->p1.y() < 0.445 * H) zwanzig = z;
    ASSERT_NE(zwanzig, nullptr);
    EXPECT_TRUE(tinteIn(*zwanzig, 0.5 * W, paarungskaesten.back().top(), 0.85 * W, paarungskaesten.back().bottom()));
}

// Sixteen clubs with names of up to 40 characters: the table's name cells take the page's
// room to the right, so every name stands whole, on one line inside its box, as it does in
// the pairings above; the columns right of it move along, the points still inside the frame.
TEST_F(TabelleSpieltagTest, LangeNamenStehenGanzInDerTabelle) {
    const QStringList t{"SpVgg Unterhaching-Taufkirchen 1925 e.V.", "SG Dynamo Hoyerswerda-Kühnicht 1948",
                        "FC Rot-Weiß Oberhaching-Deisenhofen e.V.", "SV Großröhrsdorf-Bretnig 1919 e.V.",
                        "TSV Schwabmünchen-Großaitingen 1863", "GSV Maichingen-Sindelfingen",
                        "TSF Ditzingen-Hirschlanden", "1. FC Kaiserslautern-Erfenbach",
                        "VfB Friedrichshafen-Ailingen 1908", "SC Borussia Lindenthal-Hohenlind",
                        "TuS Wörrstadt-Sulzheim 1861 e.V.", "FSV Hollenbach-Mulfingen 1927",
                        "SV Blau-Weiß Zorneding-Ingelsberg", "DJK Eintracht Coesfeld-Lette",
                        "SpVgg Greuther Fürth-Stadeln II", "TSG Backnang-Waldrems 1846"};
    std::vector<Begegnung> zeilen;
    for (int i = 0; i < 8; ++i) zeilen.push_back({t[2 * i], t[2 * i + 1], "2", "1"});
    ligaSchreiben(kLiga, t, 30, {{1, zeilen}});
    auswahldateienSchreiben(kLiga, t[3]);
    zeichnen("Spieltag Nr. 1");
    std::set<QString> ganz;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.5 * H || z.p1.y() > H || !nahe(z.p1.x(), 0.15 * W)) continue;
        EXPECT_TRUE(t.contains(z.text)) << z.text.toStdString();
        ganz.insert(z.text);
        // Inside its name box, which ends left of the form cell.
        const double links = 0.135 * W;
        const QRectF tinte = textTinte(z);
        EXPECT_GT(tinte.left(), seite_.nachPixel(links, 0).x()) << z.text.toStdString();
        bool inBox = false;
        for (const QColor& farbe : {kWeiss, kRotF})
            for (const QRectF& k : kaesten(seite_, farbe))
                if (nahe(k.left(), links) && k.top() < z.p1.y() + 1 && k.bottom() > z.p1.y() &&
                    QRectF(seite_.nachPixel(k.left(), k.top()), seite_.nachPixel(k.right(), k.bottom())).contains(tinte))
                    inBox = true;
        EXPECT_TRUE(inBox) << z.text.toStdString();
    }
    EXPECT_EQ(ganz.size(), 16u);
    // The pairings above: each name whole, inside its white box, and so each result.
    int paarungsnamen = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.15 * H || z.p1.y() > 0.445 * H || z.text.size() < 3)
            continue;
        if (z.text != QStringLiteral("2 : 1")) {
            ++paarungsnamen;
            EXPECT_TRUE(t.contains(z.text)) << z.text.toStdString();
        }
        const QRectF tinte = textTinte(z);
        bool inBox = false;
        for (const QRectF& k : kaesten(seite_, kWeiss))
            if (QRectF(seite_.nachPixel(k.left(), k.top()), seite_.nachPixel(k.right(), k.bottom())).contains(tinte))
                inBox = true;
        EXPECT_TRUE(inBox) << z.text.toStdString();
    }
    EXPECT_EQ(paarungsnamen, 16);
    // The points' boxes, moved right, end inside the page's frame.
    for (const QRectF& k : kaesten(seite_, kWeiss)) {
        if (k.top() < 0.5 * H || k.top() > H || k.left() < 0.5 * W) continue;
        EXPECT_LT(k.right(), 1.12 * W) << k.left();
    }
}

TEST_F(TabelleSpieltagTest, TabelleInTabellenordnungMitFormmarken) {
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                  {{1, {{"A", "B", "1", "0"}, {"C", "D", "1", "0"}}}, {2, {{"B", "A", "1", "0"}, {"D", "C", "0", "1"}}}});
    auswahldateienSchreiben(kLiga, "A");
    zeichnen();
    // Rows 0.5 H / 4 = 1520 high: C, B, A, D, each text standing in its row.
    const auto zeile = [&](double x, int i) {
        return textInZeile(seite_, x, H * (0.5 + (i - 1) * 0.125), H * (0.5 + i * 0.125));
    };
    std::vector<QString> namen;
    for (int i = 1; i <= 4; ++i) namen.push_back(zeile(0.15 * W, i));
    EXPECT_EQ(namen, (std::vector<QString>{"C", "B", "A", "D"}));
    ASSERT_EQ(zeile(930.24, 1), " 1 .");
    EXPECT_EQ(texte(seite_, " 1 .").front()->farbe, QColor(255, 255, 255));
    EXPECT_TRUE(kastenDa(seite_, kRotF, 0.135 * W, H * 0.75 + 0.005 * H, 0.365 * W, H * 0.875 - 0.005 * H));
    EXPECT_EQ(formdateiBytes("A"), formBytes({1, 6}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({6, 3}));
    // The heads stand in their band from 0.47 H, each over its column.
    ASSERT_EQ(texte(seite_, "TAB").size(), 1u);
    EXPECT_TRUE(nahe(texte(seite_, "TAB").front()->p1.x(), 0.095 * W));
    EXPECT_TRUE(tinteIn(*texte(seite_, "TAB").front(), 0.095 * W, 0.47 * H, 0.135 * W, 0.49 * H));
    EXPECT_EQ(zeile(0.85 * W, 4), "-2 ");  // D's difference
}

// The form squares run as on the table view: the oldest leftmost, each with its match day.
TEST_F(TabelleSpieltagTest, FormmarkenAeltesteLinksMitSpieltag) {
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                  {{1, {{"A", "B", "1", "0"}}}, {2, {{"A", "C", "1", "1"}}}, {3, {{"A", "D", "0", "1"}}}});
    auswahldateienSchreiben(kLiga, "A");
    zeichnen();
    // A: 4 points, 2:2, place 1 (D also 3 points, 1:0 ... A first by points).
    const double oben = 0.5 * H + 0.01 * H;
    const double unten = 0.625 * H - 0.01 * H;
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 255, 0), 0.38 * W, oben, 0.40 * W, unten));
    EXPECT_TRUE(kastenDa(seite_, QColor(255, 255, 0), 0.41 * W, oben, 0.43 * W, unten));
    EXPECT_TRUE(kastenDa(seite_, kRotF, 0.44 * W, oben, 0.46 * W, unten));
    std::vector<QString> tage;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.p1.y() > oben && z.p1.y() < unten && z.p1.x() > 0.375 * W &&
            z.p1.x() < 0.53 * W)
            tage.push_back(z.text.trimmed());
    EXPECT_EQ(tage, (std::vector<QString>{"1", "2", "3"}));

    // A home win on day 1 and an away draw on day 2: the form file holds 2, 1, 5.
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"B", "C", "1", "0"}}}, {2, {{"D", "B", "1", "1"}}}});
    zeichnen();
    EXPECT_EQ(formdateiBytes("B"), QByteArray("2\r\n1\r\n5\r\n"));
}

// Days 1 to 3 played, 4 to 6 ahead.
void saisonSchreiben(bool allesVorbei) {
    ligadateiSchreiben(kLiga, {"A", "B", "C", "D"});
    const std::map<int, std::vector<Begegnung>> spiele = {
        {1, {{"A", "B", "2", "0"}, {"C", "D", "1", "1"}}},
        {2, {{"A", "C", "0", "1"}, {"B", "D", "3", "0"}}},
        {3, {{"A", "D", "1", "0"}, {"B", "C", "0", "0"}}},
    };
    for (int d = 1; d <= 6; ++d) {
        const auto it = spiele.find(d);
        const Date datum = allesVorbei || d <= 3 ? Date::fromYmd(2024, 3, 1).addDays(7 * (d - 1) - 28)
                                                 : Date::fromYmd(2024, 3, 22).addDays(7 * (d - 4));
        spieltagSchreiben(kLiga, d, it == spiele.end() ? std::vector<Begegnung>{} : it->second, datum);
    }
    auswahldateienSchreiben(kLiga, "A");
}

TEST_F(TabelleSpieltagTest, SaisonverlaufMitBalkenLinieUndGrenzen) {
    saisonSchreiben(false);
    schreiben(QStringLiteral("\\liga\\aufsteiger"), RecordWriter().line({T("1"), T("1")}));
    zeichnen();
    const std::vector<QRectF> b = balken();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(b[0].top(), 13178.4, 0.5);
    EXPECT_NEAR(b[1].top(), 14333.6, 0.5);
    EXPECT_NEAR(b[2].top(), 13178.4, 0.5);
    EXPECT_NEAR(b[0].bottom(), 15200, 0.5);
    const std::vector<QLineF> l = verlauf();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(nahe(l[0].x1(), 2529.6) && nahe(l[0].y1(), 13178.4));
    EXPECT_TRUE(nahe(l[0].x2(), 3672) && nahe(l[0].y2(), 14333.6));
    EXPECT_TRUE(nahe(l[1].x2(), 4814.4) && nahe(l[1].y2(), 13178.4));
    // Each label in its box beside its boundary.
    for (const auto& [text, oben, unten] : {std::tuple{"Aufstieg", 13093.28, 14129.92}, std::tuple{"Abstieg", 14248.48, 15285.12}}) {
        ASSERT_EQ(texte(seite_, text).size(), 1u) << text;
        const ZeichenBefehl& z = *texte(seite_, text).front();
        EXPECT_TRUE(nahe(z.p1.x(), 8959.68)) << text;
        EXPECT_TRUE(tinteIn(z, 0.905 * W, oben, 0.99 * W, unten)) << text;
    }
    EXPECT_TRUE(textAn(seite_, " 5 ", 7474.56, 15260.8));
    EXPECT_TRUE(textAn(seite_, "A  : Saisonverlauf - alle Spieltage", 0.19 * W, 1.031 * H));

    // With no fixture ahead every day has its bar.
    saisonSchreiben(true);
    zeichnen();
    EXPECT_EQ(balken().size(), 6u);
    EXPECT_EQ(verlauf().size(), 5u);

    // An own team outside the league: no bars, no line.
    auswahldateienSchreiben(kLiga, "Z");
    zeichnen();
    EXPECT_TRUE(balken().empty());
    EXPECT_TRUE(verlauf().empty());
}

TEST_F(TabelleSpieltagTest, GrenzenDesSaisonverlaufs) {
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6);
    auswahldateienSchreiben(kLiga, "A");
    const double dy = 0.19 * H / 4;
    const auto y = [&](int p) { return 1.06 * H + (p - 1) * dy; };
    struct Fall {
        QString aufstieg, abstieg;
        std::optional<double> aufstiegY, abstiegY;  // the boundary's place, none when absent
    };
    const Fall faelle[] = {
        {"0", "5", y(1), std::nullopt},  // P = 0 on the top edge; R > N none
        {"4", "0", std::nullopt, std::nullopt},  // P >= N none; R = 0 none
        {"2", "4", y(3), y(1)},  // R = N on the top edge
        {"x", "2.5", std::nullopt, std::nullopt},  // no whole numbers: not drawn
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufstieg.toStdString() + "/" + f.abstieg.toStdString());
        schreiben(QStringLiteral("\\liga\\aufsteiger"), RecordWriter().line({T(f.aufstieg), T(f.abstieg)}));
        zeichnen();
        const auto pruefen = [&](const QString& text, const std::optional<double>& grenze) {
            const auto t = texte(seite_, text);
            ASSERT_EQ(t.size(), grenze ? 1u : 0u) << text.toStdString();
            if (grenze) {
                EXPECT_TRUE(tinteIn(*t.front(), 0.905 * W, *grenze - 0.7 * dy + 0.0025 * H, 0.99 * W,
                                    *grenze + 1.2 * dy - 0.0025 * H));
            }
        };
        pruefen("Aufstieg", f.aufstiegY);
        pruefen("Abstieg", f.abstiegY);
    }
    // Before any result the games cell shows 0.
    EXPECT_EQ(textInZeile(seite_, 0.55 * W, 0.5 * H, 0.625 * H), " 0 ");

    // 30 match days (15 teams): labels 5 to 25 only.
    ligaSchreiben(kLiga, teams(15), 30);
    zeichnen();
    for (int j : {5, 10, 15, 20, 25}) EXPECT_EQ(texte(seite_, QStringLiteral(" %1 ").arg(j)).size() >= 1, true) << j;
    int beschriftet = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.y(), 1.255 * H)) ++beschriftet;
    EXPECT_EQ(beschriftet, 5);
}

TEST_F(TabelleSpieltagTest, LigaOhneMannschaften) {
    ligadateiSchreiben(QStringLiteral("default"), {});
    auswahldateienSchreiben(QStringLiteral("default"), "SV Nord");
    zeichnen("Spieltag Nr. 1");
    EXPECT_TRUE(kastenDa(seite_, kBlauF, 0, 5472, bild_rechts(seite_), 6688));
    EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 2937.6, 5715.2));
    EXPECT_TRUE(textAn(seite_, "SV Nord  : Saisonverlauf - alle Spieltage", 0.19 * W, 1.031 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(255, 255, 255), 0.2 * W, 1.06 * H, 0.9 * W, 1.25 * H));
    EXPECT_TRUE(balken().empty());
    EXPECT_TRUE(QDir(QStringLiteral("Liga/Tendenz")).entryList(QDir::Files).isEmpty());

    auswahldateienSchreiben(QStringLiteral("default"), "SV Nord");
    oeffnen<TabelleSpieltagDruckFenster>();
    meldungen_->antworte(Antwort::Ja);
    Forms::of<TabelleSpieltagDruckFenster>().druckenKnopf->click();
    EXPECT_TRUE(pdfText().contains("[Keine Daten vorhanden]")) << pdfText().toStdString();
}

// A match-day file that is missing: the page is not printed and the reason is shown.
TEST_F(TabelleSpieltagTest, FehlenderSpieltagDruecktNichts) {
    ligaSchreiben(kLiga, teams(4), 6);
    QFile::remove(pfad(spieltagDatei(kLiga, 4)));
    auswahldateienSchreiben(kLiga, "Team 1");
    oeffnen<TabelleSpieltagDruckFenster>();
    meldungen_->antworte(Antwort::Ja);
    Forms::of<TabelleSpieltagDruckFenster>().druckenKnopf->click();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(meldungen_->gezeigt.back().text.contains("Es wurde nichts gedruckt."));
    EXPECT_TRUE(QDir(QStringLiteral("Liga/Tendenz")).entryList(QDir::Files).isEmpty());
}

// The season course after each day from the given starting order: tied teams change
// places on every day, as the exchange passes leave them; the next day to come.
TEST_F(TabelleSpieltagTest, SaisonverlaufBeiGleichstand) {
    ligadateiSchreiben(kLiga, {"A", "B", "C", "D"});
    for (int d = 1; d <= 6; ++d)
        spieltagSchreiben(kLiga, d, d == 1 ? std::vector<Begegnung>{{"A", "C", "1", "0"}, {"B", "D", "1", "0"}}
                                           : std::vector<Begegnung>{},
                          Date::fromYmd(2024, 3, 1).addDays(7 * (d - 1)));
    const Saisonverlauf v = saisonverlauf_berechnen(kLiga, "A", {"A", "B", "C", "D"}, Date::fromYmd(2024, 3, 17));
    EXPECT_EQ(v.platz_nach_spieltag, (std::vector<int>{2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(v.naechster_spieltag, 4);  // 22.03. is the first date after the 17th
    const Saisonverlauf fremd = saisonverlauf_berechnen(kLiga, "Z", {"A", "B", "C", "D"}, Date::fromYmd(2024, 3, 17));
    EXPECT_EQ(fremd.platz_nach_spieltag, (std::vector<int>(6, 0)));
    EXPECT_EQ(fremd.naechster_spieltag, 0);
    EXPECT_EQ(saisonverlauf_berechnen(kLiga, "A", {"A", "B", "C", "D"}, Date::fromYmd(2024, 4, 5)).naechster_spieltag,
              0);  // the last day, 05.04., is not after today
}

}  // namespace
}  // namespace pwk
