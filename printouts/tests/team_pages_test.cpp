// The printed team pages: the short info's places after every day (teams that swap places
// without a new result), its bars, curve and form files, the last and next five games with
// their colours, a failure that leaves the form files alone; the fixture list with its
// no-data page on a page drawn before.
#include "printouts/team_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/saison/matchplan_daten.h"
#include "drawings/titelschild.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zellen_pruefung.h"
#include "printouts/tests/druckseiten_testhilfe.h"
#include "quickinfo/team_info_view.h"

#include <QFile>
#include <set>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = kDruckW;
constexpr double H = kDruckH;
const Date kHeute = Date::fromYmd(2024, 3, 17);
const QColor kGruen = RGB(0, 255, 0);
const QColor kGelb = RGB(255, 255, 0);

// A match day of ten rows: the fixtures given, then empty rows dated in the past.
void tag(int d, std::vector<DatierteBegegnung> zeilen) {
    while (zeilen.size() < 10) zeilen.push_back({kHeute.addDays(-30), "", "", "", ""});
    spieltagZeilenSchreiben(kLiga, d, std::move(zeilen));
}

class MannschaftsseitenTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        auswahldateienSchreiben(kLiga, "A");
        schreiben(dateien::aufsteiger, RecordWriter().line({N(1), N(1)}));
        schreiben(dateien::menu, RecordWriter().text(QStringLiteral("Kalender")));
    }

    static void waehlen(const QString& t) {
        ListBox& l = *hauptfenster().mannschaftsListe;
        l.clear();
        if (!t.isEmpty()) {
            l.addItem(t);
            l.setText(t);
        }
    }

    SeitenErgebnis zeichnen(const QString& schluessel) {
        schreiben(dateien::druck_aktuell, RecordWriter().text(schluessel));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker});
    }

    // The blue bars of the season chart (they reach down to 0.945 H), in drawing order.
    std::vector<QRectF> balken() const {
        std::vector<QRectF> r;
        for (const QRectF& k : kaesten(seite_, kBlau))
            if (nahe(k.bottom(), 0.945 * H)) r.push_back(k);
        return r;
    }
    int kurvenstuecke() const {
        int n = 0;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3 && z.farbe == kRot) ++n;
        return n;
    }
    // The texts at x between y1 and y2, top to bottom.
    QStringList texteSpalte(double x, double y1, double y2) const {
        QStringList r;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && z.p1.y() > y1 && z.p1.y() < y2) r << z.text;
        return r;
    }
    // The fill of the last filled box over a point.
    QColor fuellungBei(double x, double y) const {
        QColor f;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(x, y))
                f = z.fuellFarbe;
        return f;
    }

    // Four teams: day 1 A-C 1:0 and B-D 1:0; days 2 and 3 unplayed, dated today; day 4 one
    // unplayed fixture tomorrow; days 5 and 6 later still.
    static void vierTeams() {
        ligadateiSchreiben(kLiga, {"A", "B", "C", "D"});
        tag(1, {{kHeute.addDays(-7), "A", "C", "1", "0"}, {kHeute.addDays(-7), "B", "D", "1", "0"}});
        tag(2, {{kHeute, "A", "B", "", ""}, {kHeute, "C", "D", "", ""}});
        tag(3, {{kHeute, "A", "D", "", ""}, {kHeute, "B", "C", "", ""}});
        tag(4, {{kHeute.addDays(1), "C", "A", "", ""}});
        for (int d = 5; d <= 6; ++d) tag(d, {{kHeute.addDays(7 * d), "B", "A", "", ""}});
    }

    PictureBox seite_;
};

TEST_F(MannschaftsseitenTest, KurzinfoPlaetzeBalkenKurveUndFormdateien) {
    vierTeams();
    schreiben(QStringLiteral("\\liga\\tendenz\\X"), formBytes({3, 3}));
    waehlen("A");
    seite_.fontSize = 13;  // what the page before left
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);

    // A and B are equal after day 1; the passes swap them on every day: B A, A B, B A.
    const std::vector<QRectF> b = balken();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(b[0].top(), 10071.9, 0.5);
    EXPECT_NEAR(b[1].top(), 8874.9, 0.5);
    EXPECT_NEAR(b[2].top(), 10071.9, 0.5);
    EXPECT_NEAR(b[0].left(), 2091, 0.5);
    EXPECT_NEAR(b[0].right(), 3179, 0.5);
    EXPECT_EQ(kurvenstuecke(), 2);

    EXPECT_EQ(formdateiBytes("A"), formBytes({1}));
    EXPECT_EQ(formdateiBytes("B"), formBytes({1}));
    EXPECT_EQ(formdateiBytes("C"), formBytes({6}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({6}));
    EXPECT_EQ(formdateiBytes("X"), formBytes({3, 3}));
    EXPECT_EQ(dateien::wert_lesen(dateien::menu), "Tabelle");
    EXPECT_EQ(dateien::wert_lesen(dateien::druck_aktuell), "ligauber");

    // Bands, the title in the size the page before left, the team in 16 points.
    EXPECT_EQ(texte(seite_, "Kurzinfo - Mannschaften").front()->schriftGroesse, 13);
    ASSERT_FALSE(texte(seite_, "A").empty());
    const ZeichenBefehl& name = *texte(seite_, "A").front();
    EXPECT_EQ(name.schriftGroesse, 16);
    EXPECT_TRUE(mittigInZelle(name, 0.1 * W, 0.1 * H, 1.2 * W, 0.15 * H));
    // The bands end one pixel inside the paper's edge, so that their outline is printed and
    // they do not look as if they ran off the page.
    for (const QColor& band : {RGB(210, 210, 210), RGB(190, 190, 190), kBlau}) {
        bool gefunden = false;
        for (const QRectF& k : kaesten(seite_, band)) {
            if (k.left() != 0) continue;
            gefunden = true;
            EXPECT_LT(k.right(), bild_rechts(seite_) - 0.5 * kTwipsProPixel) << band.name().toStdString();
            EXPECT_GT(k.right(), bild_rechts(seite_) - 1.5 * kTwipsProPixel) << band.name().toStdString();
        }
        EXPECT_TRUE(gefunden) << band.name().toStdString();
    }
    EXPECT_TRUE(kastenDa(seite_, RGB(210, 210, 210), 0.905 * W, 0.605 * H + 0.35 * H / 4 - 0.7 * 0.35 * H / 4 + 0.0025 * H,
                         0.99 * W, 0.605 * H + 0.35 * H / 4 + 0.7 * 0.35 * H / 4 - 0.0025 * H));
    EXPECT_EQ(texte(seite_, "Aufstieg").front()->farbe, kSchwarz);
    // The place number in its box, the first row's.
    EXPECT_EQ(textInZeile(seite_, 0.165 * W, 0.605 * H + 0.0025 * H, 0.605 * H + 0.35 * H / 4 - 0.0025 * H), " 1 ");
    EXPECT_EQ(texte(seite_, "Die letzten 5 Spiele:").size(), 1u);
    EXPECT_EQ(texte(seite_, "Die nächsten 5 Spiele:").size(), 1u);
}

// The full refresh draws the first team's short info, then refills the team list with none
// selected: the page still prints the team the view shows, not an empty one.
TEST_F(MannschaftsseitenTest, KurzinfoDrucktDieGezeigteMannschaftOhneAuswahl) {
    vierTeams();
    waehlen("B");
    mannschaft_kurzinfo_anzeigen();
    waehlen("");
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);
    bool genannt = false;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("B  : Saisonverlauf"))) genannt = true;
    EXPECT_TRUE(genannt);
}

TEST_F(MannschaftsseitenTest, LetzteUndNaechsteFuenfUmDenNaechstenSpieltag) {
    ligadateiSchreiben(kLiga, {"A", "B", "C", "D", "E", "F"});
    const Date vorher = kHeute.addDays(-3);
    tag(1, {{vorher, "A", "B", "1", "0"}});
    tag(2, {{vorher, "C", "A", "0", "1"}});
    tag(3, {{vorher, "D", "A", "10", "9"}});  // away loss
    tag(4, {{vorher, "A", "E", "2", ""}});  // one goal entered, at home
    tag(5, {{vorher, "F", "A", "2", ""}});  // one goal entered, away
    tag(6, {{vorher, "A", "B", "1", "1"}});
    tag(7, {{vorher, "C", "A", "", ""}});  // not entered
    tag(8, {{vorher, "A", "D", "3", "0"}, {kHeute.addDays(1), "B", "C", "", ""}});
    tag(9, {{kHeute.addDays(8), "E", "A", "", ""}});
    tag(10, {{kHeute.addDays(15), "A", "F", "", ""}});
    waehlen("A");
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);

    // The last five games played: day 7, past and without a result, is none of them; day 8's
    // game is played, though another of its fixtures makes it the next match day.
    EXPECT_EQ(texteSpalte(0.165 * W, 0.19 * H, 0.35 * H), QStringList({"3", "4", "5", "6", "8"}));
    EXPECT_EQ(texteSpalte(0.87 * W, 0.19 * H, 0.35 * H), QStringList({"10:9", "2:", "2:", "1:1", "3:0"}));
    const auto zeile = [](double basis, int i) { return basis + (i - 0.5) * 0.03 * H; };
    const std::vector<QColor> farben{kRot, kGruen, kRot, kGelb, kGruen};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(fuellungBei(0.9 * W, zeile(0.2 * H, i)), farben[i - 1]) << i;
    // Every text of a row in the middle of its box, not at its top, all in one size.
    const double oben1 = 0.2 * H + 0.003 * H, unten1 = 0.2 * H + 0.027 * H;
    EXPECT_EQ(textInZeile(seite_, 0.345 * W, oben1, unten1), "D - A");
    EXPECT_EQ(textInZeile(seite_, 0.21 * W, oben1, unten1), vorher.toString());
    std::set<double> groessen;
    for (const auto& [x, rechts] : {std::pair{0.165, 0.19}, {0.21, 0.33}, {0.345, 0.85}, {0.87, 0.92}}) {
        for (const ZeichenBefehl* z : spaltenTexte(seite_, x * W, 0.19 * H)) {
            // The two lists, not the chart's place numbers below them; a lone "-" has its
            // ink at the line's middle height, so it is measured by its line alone.
            if (z->p1.y() > 0.55 * H) continue;
            groessen.insert(z->schriftGroesse);
            if (z->text == QStringLiteral("-")) continue;
            const double basis = z->p1.y() < 0.39 * H ? 0.2 * H : 0.39 * H;
            const int reihe = static_cast<int>((z->p1.y() - basis) / (0.03 * H));
            const double o = basis + reihe * 0.03 * H + 0.003 * H;
            EXPECT_TRUE(mittigInZelle(*z, x * W, o, rechts * W, o + 0.024 * H));
        }
    }
    EXPECT_EQ(groessen, std::set<double>{8});
    // Readable on their cells: the dates black on the grey, a loss's score white on its red.
    for (const ZeichenBefehl* z : texte(seite_, vorher.toString())) EXPECT_EQ(z->farbe, kSchwarz);
    for (const ZeichenBefehl* z : texte(seite_, QStringLiteral("10:9"))) EXPECT_EQ(z->farbe, kWeiss);
    for (const ZeichenBefehl* z : texte(seite_, QStringLiteral("1:1"))) EXPECT_EQ(z->farbe, kSchwarz);

    // From day 8 on: its result not shown, two rows with "-" alone, every result cell white.
    EXPECT_EQ(texteSpalte(0.165 * W, 0.38 * H, 0.54 * H), QStringList({"8", "9", "10"}));
    EXPECT_EQ(texteSpalte(0.345 * W, 0.38 * H, 0.54 * H), QStringList({"A - D", "E - A", "A - F", "-", "-"}));
    EXPECT_TRUE(texteSpalte(0.87 * W, 0.38 * H, 0.54 * H).isEmpty());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(fuellungBei(0.9 * W, zeile(0.39 * H, i)), kWeiss) << i;
}

// The last five are the games played, latest last by date, as the match plan's opponent
// info lists them: a past match day still without a result and the unplayed next one are
// passed over, a postponed game stands at its date.
TEST_F(MannschaftsseitenTest, LetzteFuenfSindDieGespieltenNachDatum) {
    ligadateiSchreiben(kLiga, {"A", "B", "C", "D", "E", "F"});
    const auto vor = [](int tage) { return kHeute.addDays(-tage); };
    tag(1, {{vor(40), "A", "B", "1", "0"}});
    tag(2, {{vor(2), "C", "A", "0", "2"}});  // postponed, played after day 5
    tag(3, {{vor(26), "D", "A", "3", "3"}});
    tag(4, {{vor(19), "A", "E", "0", "1"}});
    tag(5, {{vor(12), "F", "A", "1", "4"}});
    tag(6, {{vor(5), "A", "B", "", ""}});  // past, not entered
    tag(7, {{kHeute.addDays(2), "C", "A", "", ""}});
    for (int d = 8; d <= 10; ++d) tag(d, {{kHeute.addDays(7 * d), "A", "D", "", ""}});
    waehlen("A");
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(texteSpalte(0.165 * W, 0.19 * H, 0.35 * H), QStringList({"1", "3", "4", "5", "2"}));
    EXPECT_EQ(texteSpalte(0.87 * W, 0.19 * H, 0.35 * H), QStringList({"1:0", "3:3", "0:1", "1:4", "0:2"}));
    // The match plan's opponent info lists the same games, in the same order.
    QStringList plan;
    for (const Paarung& p : gegner_spiele_lesen(kLiga, "A").spiele) plan << p.heim + " - " + p.gast;
    EXPECT_EQ(texteSpalte(0.345 * W, 0.19 * H, 0.35 * H), plan);
    EXPECT_EQ(texteSpalte(0.165 * W, 0.38 * H, 0.54 * H), QStringList({"7", "8", "9", "10"}));
}

// A team without a place draws no bar; a damaged or missing match day fails the page
// before any form file changes; an empty date item is the zero date, an empty cell.
TEST_F(MannschaftsseitenTest, OhnePlatzKeinBalkenUndFehlerLaesstFormdateien) {
    vierTeams();
    waehlen("Z");
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(balken().empty());
    EXPECT_EQ(kurvenstuecke(), 0);

    struct Fall {
        const char* name;
        std::function<void()> beschaedigen;
    };
    const std::vector<Fall> faelle{
        {"fehlender Spieltag", [] { QFile::remove(pfad(spieltagDatei(kLiga, 3))); }},
        {"leerer Datumstext",
         [] {
             RecordWriter w;
             for (int r = 0; r < 10; ++r) w.line({T(""), T("A"), T("B"), Item(), Item()});
             schreiben(spieltagDatei(kLiga, 3), w);
         }},
    };
    for (const Fall& f : faelle) {
        vierTeams();
        schreiben(QStringLiteral("\\liga\\tendenz\\A"), formBytes({3, 3}));
        schreiben(QStringLiteral("\\liga\\tendenz\\C"), formBytes({2}));
        f.beschaedigen();
        waehlen("A");
        EXPECT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Fehler) << f.name;
        EXPECT_EQ(formdateiBytes("A"), formBytes({3, 3})) << f.name;
        EXPECT_EQ(formdateiBytes("C"), formBytes({2})) << f.name;
    }

    vierTeams();
    RecordWriter w;
    w.line({Item(), T("C"), T("A"), T("0"), T("2")});
    for (int r = 1; r < 10; ++r) w.line({Item::date(kHeute), T(""), T(""), Item(), Item()});
    schreiben(spieltagDatei(kLiga, 3), w);
    waehlen("A");
    ASSERT_EQ(zeichnen(druck::ligauber), SeitenErgebnis::Gezeichnet);
    // Row 1: day 3's game, whose zero date comes before every other game's.
    const double oben = 0.2 * H + 0.003 * H;
    EXPECT_EQ(textInZeile(seite_, 0.345 * W, oben, oben + 0.024 * H), "C - A");
    EXPECT_EQ(textBei(seite_, 0.21 * W, oben), "<keiner>");
}

// Width-3 lines in a colour, in drawing order.
std::vector<const ZeichenBefehl*> dickeLinien(const PictureBox& b, const QColor& farbe) {
    std::vector<const ZeichenBefehl*> r;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3 && z.farbe == farbe) r.push_back(&z);
    return r;
}

// A league of Nord, A, B and C whose days before `offen` are played (dated last week) and
// whose day `offen` has a fixture tomorrow without result (none when offen is 0).
void nordLiga(const QString& liga, int offen) {
    ligadateiSchreiben(liga, {"Nord", "A", "B", "C"});
    for (int d = 1; d <= 6; ++d) {
        const bool gespielt = offen == 0 || d < offen;
        const Date datum = gespielt ? kHeute.addDays(-7) : kHeute.addDays(d == offen ? 1 : 7 * d);
        std::vector<DatierteBegegnung> z{{datum, "Nord", d % 2 ? "A" : "B", gespielt ? "2" : "", gespielt ? "1" : ""},
                                         {datum, "C", d % 2 ? "B" : "A", gespielt ? "0" : "", gespielt ? "0" : ""}};
        while (z.size() < 10) z.push_back({kHeute.addDays(-30), "", "", "", ""});
        spieltagZeilenSchreiben(liga, d, z);
    }
}

TEST_F(MannschaftsseitenTest, EwigeBilanzJedeLigaAnIhremPlatzMitEigenemSpieltag) {
    schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(3).text("L3").text("L2").text("L1"));
    auswahldateienSchreiben("L3", "Nord");
    nordLiga("L3", 3);
    ligadateiSchreiben("L2", {"X", "Y"});
    nordLiga("L1", 0);
    waehlen("A");  // the page shows the own team, not the selected one
    ASSERT_EQ(zeichnen(druck::ewig), SeitenErgebnis::Gezeichnet);

    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.1 * H, 0.15 * H), "Nord");
    EXPECT_EQ(texte(seite_, "Nord").front()->schriftGroesse, 16);
    const double R = 0.4 * H / 3;
    // L3 runs: its black legend line, from its place box on (not under its place), and one
    // segment up to the day before its day 3.
    const auto schwarz = dickeLinien(seite_, kSchwarz);
    ASSERT_EQ(schwarz.size(), 2u);
    EXPECT_TRUE(nahe(schwarz[0]->p1.y(), 0.2 * H) && nahe(schwarz[0]->p1.x(), 0.12 * W) && nahe(schwarz[0]->p2.x(), 0.2 * W));
    // Each league's texts stand in its row, from its top to its middle.
    const auto inZeile = [&](double x, double oben) { return textInZeile(seite_, x, oben, oben + 0.5 * R); };
    EXPECT_EQ(inZeile(0.21 * W, 0.2 * H), "L3");
    // L2 without Nord: its slot stays empty.
    EXPECT_TRUE(texte(seite_, "L2").empty());
    // L1 finished: its own last day ends its curve, whatever L3's next day is.
    const auto rot = dickeLinien(seite_, RGB(170, 0, 0));
    ASSERT_EQ(rot.size(), 5u);
    EXPECT_TRUE(nahe(rot[0]->p1.y(), 0.2 * H + 2 * R));
    EXPECT_EQ(inZeile(0.21 * W, 0.2 * H + 2 * R), "L1");
    EXPECT_TRUE(kastenDa(seite_, kBlau, 0.08 * W, 0.19 * H + 2 * R, 0.12 * W, 0.19 * H + 2.5 * R));
    EXPECT_EQ(inZeile(0.08 * W, 0.19 * H + 2 * R), " 1 .");
    EXPECT_EQ(inZeile(0.511 * W, 0.2 * H + 2 * R), " 6 ");
    EXPECT_EQ(inZeile(0.70 * W, 0.2 * H + 2 * R), " 12 : 6 ");
    EXPECT_EQ(texte(seite_, "Spiele  (S U V)").front()->farbe, kSchwarz);

    // Without readable promotion places the page fails.
    QFile::remove(pfad(dateien::aufsteiger));
    EXPECT_EQ(zeichnen(druck::ewig), SeitenErgebnis::Fehler);
}

TEST_F(MannschaftsseitenTest, SpielplanMitErgebnisfarbenUndOhneMannschaften) {
    ligadateiSchreiben(kLiga, {"A", "B", "C", "D"});
    tag(1, {{kHeute, "A", "B", "2", "1"}});
    tag(2, {{kHeute, "C", "A", "2", ""}});
    for (int d = 3; d <= 6; ++d) tag(d, {{kHeute, "A", "D", "", ""}});
    tag(5, {{kHeute, "D", "A", "3", "1"}});  // an away loss in the second half
    waehlen("A");
    ASSERT_EQ(zeichnen(druck::ligauber2), SeitenErgebnis::Gezeichnet);
    const double r = 0.75 * H / 3;
    // The away loss's score box stands inside the second half's grey strip, its score white
    // on the red.
    EXPECT_TRUE(kastenDa(seite_, kRot, 0.96 * W, 0.25 * H + 1.5 * r, 1.02 * W, 0.25 * H + 2 * r));
    bool imStreifen = false;
    for (const QRectF& k : kaesten(seite_, RGB(200, 200, 200)))
        imStreifen |= k.left() <= 0.96 * W && k.right() >= 1.02 * W && k.top() <= 0.25 * H && k.bottom() >= H;
    EXPECT_TRUE(imStreifen);
    ASSERT_EQ(texte(seite_, "3:1").size(), 1u);
    EXPECT_EQ(texte(seite_, "3:1").front()->farbe, kWeiss);
    EXPECT_EQ(texte(seite_, "2:1").front()->farbe, kSchwarz);
    // Each text in its box, by the cell rule.
    EXPECT_EQ(textInZeile(seite_, 0.085 * W, 0.25 * H, 0.25 * H + r / 2), "1. Spieltag");
    EXPECT_EQ(textInZeile(seite_, 0.115 * W, 0.25 * H + r / 2, 0.25 * H + r), "B (H)");
    EXPECT_TRUE(kastenDa(seite_, kGruen, 0.42 * W, 0.25 * H + r / 2, 0.48 * W, 0.25 * H + r));
    // One goal only: the score stands in a white box.
    EXPECT_EQ(textInZeile(seite_, 0.47 * W, 0.25 * H + 1.5 * r, 0.25 * H + 2 * r), "2:");
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.46 * W, 0.25 * H + 1.5 * r, 0.52 * W, 0.25 * H + 2 * r));
    EXPECT_EQ(textInZeile(seite_, 0.585 * W, 0.25 * H, 0.25 * H + r / 2), "4. Spieltag");
    // The team's name inside the upper heading band, right of the badges drawn over its left part.
    EXPECT_EQ(textInZeile(seite_, kapselkopf_rechts(W) + 0.01 * W, 0.1 * H, 0.15 * H), "A");
    EXPECT_EQ(texte(seite_, "A").front()->schriftGroesse, 24);

    // Nothing selected: the heading without entries.
    waehlen("");
    ASSERT_EQ(zeichnen(druck::ligauber2), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(texte(seite_, "B (H)").empty());
    EXPECT_EQ(texte(seite_, "Hinrunde").size(), 1u);

    // A league without teams: no match day is read and nothing divides by zero.
    ligadateiSchreiben(kLiga, {});
    waehlen("A");
    ASSERT_EQ(zeichnen(druck::ligauber2), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(texte(seite_, "Rückrunde").size(), 1u);
    EXPECT_TRUE(texte(seite_, "B (H)").empty());
}

// A long club name stands whole or shrunk in the band right of the "Spielplan" badge; the
// badge drawn last covers none of its ink.
TEST_F(MannschaftsseitenTest, SpielplanLangerNameNebenDemSchild) {
    const char* lang = "SpVgg Unterrot-Oberrot 1921";
    ligadateiSchreiben(kLiga, {lang, "B", "C", "D"});
    tag(1, {{kHeute, lang, "B", "2", "1"}});
    for (int d = 2; d <= 6; ++d) tag(d, {{kHeute, "C", "D", "", ""}});
    waehlen(lang);
    ASSERT_EQ(zeichnen(druck::ligauber2), SeitenErgebnis::Gezeichnet);
    const std::vector<const ZeichenBefehl*> t = texte(seite_, QString::fromUtf8(lang));
    ASSERT_FALSE(t.empty());
    const ZeichenBefehl* name = nullptr;
    for (const ZeichenBefehl* z : t)
        if (z->p1.y() < 0.15 * H) name = z;
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(inZelle(*name, kapselkopf_rechts(W), 0.1 * H, 1.1 * W, 0.15 * H));
    const QRectF schild(QPointF(kKopfGrosseKapselX * W - kKopfGrosseKapselR, 0.115 * H - kKopfGrosseKapselR),
                        QPointF(kapselkopf_rechts(W), 0.115 * H + kKopfGrosseKapselR));
    EXPECT_FALSE(textTinte(*name).intersects(QRectF(name->skala.nachPixel(schild.left(), schild.top()),
                                                    name->skala.nachPixel(schild.right(), schild.bottom()))));
}

TEST_F(MannschaftsseitenTest, SpielplanOhneLigaUeberDerKurzinfoDruckt) {
    vierTeams();
    waehlen("A");
    schreiben(dateien::druck_aktuell, RecordWriter().text(druck::ligauber));
    Forms::of<AnsichtDruckSeite>();
    ASSERT_EQ(pdfs().size(), 1u);
    EXPECT_TRUE(pdfText().contains("Die nächsten 5 Spiele:")) << pdfText().toStdString();
    QFile::remove(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs().front()));

    auswahldateienSchreiben("default", "A");
    ligadateiSchreiben("default", {});
    schreiben(dateien::druck_aktuell, RecordWriter().text(druck::ligauber2));
    EXPECT_TRUE(Forms::of<AnsichtDruckSeite>().drucken().gedruckt);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains("[Keine Daten vorhanden]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Mannschaft"));
    EXPECT_TRUE(text.contains("Spielplan"));
    EXPECT_FALSE(text.contains("Kurzinfo"));
}

}  // namespace
}  // namespace pwk
