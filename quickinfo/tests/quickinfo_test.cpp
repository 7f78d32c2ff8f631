// The quick-info views in the main window: the team short info and its last and next
// games, the fixture list from the button and the right click, the monitor box's switch
// and rotation, and the player list's clicks.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/saison/kurzinfo.h"
#include "core/spiel/noten.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "match/match_forms.h"
#include "match/team_statistics_window.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "quickinfo/match_report_view.h"
#include "quickinfo/monitor_box.h"
#include "quickinfo/quickinfo_forms.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pwk::test {
namespace {

using Befehle = std::vector<ZeichenBefehl>;
constexpr double kToleranz = 2.0;  // twips
const QString kLiga = QStringLiteral("Kreisliga");
const Date kHeute = Date::fromYmd(2025, 3, 1);

Befehle kaesten(const PictureBox& b, const QColor& fuellung) {
    Befehle r;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == fuellung) r.push_back(z);
    return r;
}

const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& t) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
    return nullptr;
}

bool enthaelt(const PictureBox& b, const QString& t) { return textBefehl(b, t) != nullptr; }

// Whether the picture shows t in its cell: whole, without the blanks around it, or cut
// with "…" where its cell is too narrow for it.
bool zeigtInZelle(const PictureBox& b, const QString& t) {
    for (const QString& s : b.texte()) {
        if (s == t || s == t.trimmed()) return true;
        if (s.endsWith(QStringLiteral("…")) && t.trimmed().startsWith(s.chopped(1)) && s.size() > 1) return true;
    }
    return false;
}

// The last filled box drawn over a point.
const ZeichenBefehl* kastenBei(const PictureBox& b, double x, double y) {
    const ZeichenBefehl* r = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        const QRectF q = QRectF(z.p1, z.p2).normalized();
        if (q.contains(x, y)) r = &z;
    }
    return r;
}

using Zeile = DatierteBegegnung;

void tagSchreiben(int tag, std::vector<Zeile> zeilen) { spieltagZeilenSchreiben(kLiga, tag, std::move(zeilen)); }

class KurzinfoAnsichtTest : public HauptfensterOrdnerTest {
protected:
    KurzinfoAnsichtTest() : HauptfensterOrdnerTest(kHeute) {}
    void SetUp() override {
        quickinfo_zuruecksetzen();  // the frame's reset below pins the clock after it
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        quickinfo_registrieren();
        ASSERT_TRUE(datenordnerAnlegen(kLiga, QStringLiteral("A")));
        schreiben(dateien::druck_aktuell, RecordWriter().text(QStringLiteral("vorher")));
        schreiben(dateien::menu, RecordWriter().text(QStringLiteral("Kalender")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\aufsteiger"), RecordWriter().line({N(1), N(1)}));
    }
    void TearDown() override {
        quickinfo_zuruecksetzen();
        HauptfensterOrdnerTest::TearDown();
    }
    static HauptFenster& fenster() { return hauptfenster(); }
    static PictureBox& bild() { return *fenster().hauptbild; }
    static QString druckSchluessel() { return dateien::wert_lesen(dateien::druck_aktuell); }
    static QString menue() { return dateien::wert_lesen(dateien::menu); }
    static void mannschaftWaehlen(const QString& t) {
        fenster().mannschaftsListe->clear();
        fenster().mannschaftsListe->addItem(t);
        fenster().mannschaftsListe->setText(t);  // selects and clicks
    }

    // Four teams; day 1 A-D, B-D, C-D each 2:1; days 2 to 6 past and unplayed except one
    // day-2 fixture today and one day-3 fixture tomorrow.
    static void vierTeams() { vierTeamsUmHeuteSchreiben(kLiga, kHeute); }
};

// --- Team short info ---------------------------------------------------------------------

TEST_F(KurzinfoAnsichtTest, KlickZeichnetSaisonkurveUndSchreibtSchluessel) {
    vierTeams();
    mannschaftWaehlen("A");
    EXPECT_EQ(druckSchluessel(), "ligauber");
    EXPECT_EQ(menue(), "Tabelle");
    EXPECT_EQ(lesen("\\liga\\tendenz\\D"), formBytes({6, 6, 6}));
    EXPECT_TRUE(enthaelt(bild(), "A  : Saisonverlauf - alle Spieltage"));
    EXPECT_TRUE(enthaelt(bild(), "Aufstieg"));
    EXPECT_TRUE(enthaelt(bild(), "Abstieg"));

    // Next match day 3: bars for days 1 and 2 (places 3 and 2), one curve segment.
    const double W = bild().breite();
    const double H = bild().hoehe();
    const double sy = 0.35 * H / 4;
    Befehle balken;
    for (const ZeichenBefehl& k : kaesten(bild(), kBlau))
        if (std::abs(k.p2.y() - 0.945 * H) < kToleranz) balken.push_back(k);
    ASSERT_EQ(balken.size(), 2u);
    EXPECT_NEAR(balken[0].p1.y(), 0.605 * H + 2.5 * sy, kToleranz);
    EXPECT_NEAR(balken[1].p1.y(), 0.605 * H + 1.5 * sy, kToleranz);
    EXPECT_NEAR(balken[0].p1.x(), 0.2 * W + 0.005 * W, kToleranz);
    int kurve = 0;
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3 && z.farbe == kRot) ++kurve;
    EXPECT_EQ(kurve, 1);
}

TEST_F(KurzinfoAnsichtTest, AchtzehnTeamsBeschriftenJedenFuenftenTagEinGespielterTagOhneKurve) {
    QStringList teams;
    for (int k = 1; k <= 18; ++k) teams << QStringLiteral("T%1").arg(k);
    ligadateiSchreiben(kLiga, teams);
    tagSchreiben(1, {{kHeute.addDays(-7), "T1", "T2", "1", "0"}});
    tagSchreiben(2, {{kHeute.addDays(7), "T1", "T3", "", ""}});
    for (int d = 3; d <= 34; ++d) tagSchreiben(d, {});
    mannschaftWaehlen("T1");
    for (int j : {5, 10, 15, 20, 25, 30}) EXPECT_TRUE(enthaelt(bild(), QStringLiteral(" %1 ").arg(j))) << j;
    EXPECT_FALSE(textBefehl(bild(), " 35 "));
    int balken = 0;
    for (const ZeichenBefehl& k : kaesten(bild(), kBlau))
        if (std::abs(k.p2.y() - 0.945 * bild().hoehe()) < kToleranz) ++balken;
    EXPECT_EQ(balken, 1);
    for (const ZeichenBefehl& z : bild().anzeigeliste()) EXPECT_FALSE(z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3);
}

TEST_F(KurzinfoAnsichtTest, LetzteUndNaechsteSpieleUmHeute) {
    // 14 teams, A plays once a day: 6 past, 1 today, 7 future.
    QStringList teams = {"A"};
    for (int k = 1; k <= 13; ++k) teams << QStringLiteral("G%1").arg(k);
    ligadateiSchreiben(kLiga, teams);
    for (int d = 1; d <= 26; ++d) {
        const int versatz = d <= 14 ? d - 7 : 30 + d;
        QString th, tg;
        if (d == 5) th = tg = "1";  // draw
        if (d == 6) th = "2", tg = "1";  // A away: home win is A's loss
        if (d == 4) th = "0", tg = "3";  // A at home: loss
        const bool aHeim = d % 2 == 0;
        const QString g = teams[(d - 1) % 13 + 1];
        tagSchreiben(d, {{kHeute.addDays(versatz), aHeim ? "A" : g, aHeim ? g : "A", th, tg}});
    }
    mannschaftWaehlen("A");
    const double W = bild().breite();
    const double H = bild().hoehe();
    const auto zeilenMitte = [&](int i) { return (0.2 + (i - 0.5) / 30.0) * H; };
    // Row 1: the fifth next game (day 12), row 6: today's game (day 7); the match day
    // stands at 0.07 W, within its row.
    const auto spieltagIn = [&](int zeile) {
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - 0.07 * W) < kToleranz &&
                z.p1.y() >= (0.2 + (zeile - 1) / 30.0) * H && z.p1.y() < (0.2 + zeile / 30.0) * H)
                return z.text;
        return QString();
    };
    EXPECT_EQ(spieltagIn(1), " 12 ");
    EXPECT_EQ(spieltagIn(6), " 7 ");
    EXPECT_EQ(spieltagIn(10), " 3 ");
    EXPECT_EQ(kastenBei(bild(), 0.2 * W, zeilenMitte(6))->fuellFarbe, kRot);
    EXPECT_EQ(textBefehl(bild(), kHeute.toString())->farbe, kWeiss);
    EXPECT_EQ(kastenBei(bild(), 0.3 * W, zeilenMitte(6))->fuellFarbe, kWeiss);
    EXPECT_EQ(kastenBei(bild(), 0.2 * W, zeilenMitte(7))->fuellFarbe, RGB(160, 160, 160));
    EXPECT_EQ(kastenBei(bild(), 0.3 * W, zeilenMitte(7))->fuellFarbe, RGB(250, 250, 250));
    // Day 6 (row 7): a home win; day 5 a draw; day 4 a home loss.
    EXPECT_EQ(kastenBei(bild(), 0.97 * W, zeilenMitte(7))->fuellFarbe, RGB(0, 255, 0));
    EXPECT_EQ(kastenBei(bild(), 0.97 * W, zeilenMitte(8))->fuellFarbe, RGB(255, 255, 0));
    EXPECT_EQ(kastenBei(bild(), 0.97 * W, zeilenMitte(9))->fuellFarbe, kRot);
    // Each score readable on its box, as on the printed page: white on the loss's red.
    EXPECT_EQ(textBefehl(bild(), QStringLiteral("0:3"))->farbe, kWeiss);
    EXPECT_EQ(textBefehl(bild(), QStringLiteral("1:1"))->farbe, kSchwarz);
    EXPECT_TRUE(enthaelt(bild(), "2:1"));
    EXPECT_TRUE(enthaelt(bild(), "Die letzten und nächsten Spiele"));
}

// --- Fixture list ---------------------------------------------------------------------------

TEST_F(KurzinfoAnsichtTest, SpielplanFuenfTeamsZaehltSpieleNichtSpieltage) {
    const QStringList teams = {"A", "B", "C", "D", "E"};
    ligadateiSchreiben(kLiga, teams);
    // A round robin of five: each day one team has a bye.
    for (int d = 1; d <= 10; ++d) {
        const int frei = (d - 1) % 5;
        std::vector<Zeile> z;
        QStringList spielend;
        for (int k = 0; k < 5; ++k)
            if (k != frei) spielend << teams[k];
        z.push_back({kHeute, spielend[0], spielend[1], d == 2 ? "2" : "", d == 2 ? "1" : ""});
        z.push_back({kHeute, spielend[2], spielend[3], "", ""});
        tagSchreiben(d, z);
    }
    fenster().mannschaftsListe->clear();
    fenster().ereignisAusloesen(Hauptereignis::Spielplan);  // own team A
    EXPECT_EQ(menue(), "Spielplan");
    EXPECT_EQ(druckSchluessel(), "keine Druckseite");  // the button's list has no print page
    const double W = bild().breite();
    const double H = bild().hoehe();
    const double r = 0.75 * H / 5;
    for (int k = 1; k <= 8; ++k) {
        const ZeichenBefehl* t = textBefehl(bild(), QStringLiteral("%1. Spieltag").arg(k));
        ASSERT_TRUE(t) << k;
        const int zeile = k <= 5 ? k : k - 5;
        EXPECT_NEAR(t->p1.x(), (0.085 + (k > 5 ? 0.5 : 0)) * W, kToleranz) << k;
        // Its letters within the blue box of its row's upper half.
        const QRectF tinte = test::textTinte(*t);
        const double oben = 0.25 * H + (zeile - 1) * r;
        EXPECT_GE(tinte.top(), bild().nachPixel(0, oben).y() - 1) << k;
        EXPECT_LE(tinte.bottom(), bild().nachPixel(0, oben + r / 2).y() + 1) << k;
    }
    EXPECT_FALSE(textBefehl(bild(), "9. Spieltag"));
    EXPECT_TRUE(enthaelt(bild(), "Spielplan [A]"));
    // A's first game is on day 2 (a bye on day 1): at home against C, 2:1.
    EXPECT_TRUE(enthaelt(bild(), "C (H)"));
    EXPECT_EQ(kastenBei(bild(), 0.45 * W, 0.25 * H + 0.75 * r)->fuellFarbe, RGB(0, 255, 0));
}

// A long club name keeps to its white box, left of the result: smaller, on two lines or cut.
TEST_F(KurzinfoAnsichtTest, SpielplanLangerNameBleibtInSeinemKasten) {
    const QString lang = QStringLiteral("SV Germania Bietigheim-Bissingen II");
    ligadateiSchreiben(kLiga, {"A", lang});
    tagSchreiben(1, {{kHeute, "A", lang, "2", "1"}});
    tagSchreiben(2, {{kHeute, lang, "A", "", ""}});
    fenster().mannschaftsListe->clear();
    fenster().ereignisAusloesen(Hauptereignis::Spielplan);
    const double W = bild().breite();
    int gesehen = 0;
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !z.text.contains(QStringLiteral("Germania"))) continue;
        ++gesehen;
        // The box ends at 0.4 W in the first half of the season, at 0.9 W in the second.
        const double rechts = (z.p1.x() > 0.5 * W ? 0.9 : 0.4) * W;
        EXPECT_LE(test::textTinte(z).right(), bild().nachPixel(rechts, 0).x() + 1) << z.text.toStdString();
    }
    EXPECT_EQ(gesehen, 2);
}

TEST_F(KurzinfoAnsichtTest, SpielplanOhneLigaUndNurRechterKnopf) {
    auswahldateienSchreiben(QStringLiteral("default"), QStringLiteral("A"));
    fenster().mannschaftsListe->clear();
    fenster().mannschaftsListe->addItem("T");
    fenster().mannschaftsListe->setListIndex(0);  // its click draws the short info
    schreiben(dateien::druck_aktuell, RecordWriter().text(QStringLiteral("vorher")));
    // The left button does nothing.
    fenster().mausEreignisAusloesen(MausEreignis::MannschaftsListeGedrueckt, 1, 0, 0, 0);
    EXPECT_EQ(druckSchluessel(), "vorher");

    fenster().ereignisAusloesen(Hauptereignis::Spielplan);
    EXPECT_TRUE(enthaelt(bild(), "[KEINE DATEN VORHANDEN]"));
    EXPECT_TRUE(enthaelt(bild(), "Spielplan [T]"));
    EXPECT_EQ(menue(), "Spielplan");

    // The right click draws the no-data panel over the picture and the capsule heading.
    const std::size_t vorher = bild().anzeigeliste().size();
    fenster().mausEreignisAusloesen(MausEreignis::MannschaftsListeGedrueckt, 2, 0, 0, 0);
    EXPECT_EQ(druckSchluessel(), "ligauber2");
    EXPECT_GT(bild().anzeigeliste().size(), vorher);
    EXPECT_TRUE(enthaelt(bild(), "Spielplan [T]"));  // not cleared
    const ZeichenBefehl* t = textBefehl(bild(), "[Keine Daten vorhanden]");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->farbe, kWeiss);
    EXPECT_NEAR(t->p1.x(), 0.3 * bild().breite(), kToleranz);
    EXPECT_TRUE(enthaelt(bild(), "Mannschaft"));
    EXPECT_TRUE(enthaelt(bild(), "Spielplan"));
}

// --- Monitor box ------------------------------------------------------------------------------

TEST_F(KurzinfoAnsichtTest, MonitorSchaltetUndRotiert) {
    HauptFenster& f = fenster();
    PictureBox& box = *f.monitorBild;
    EXPECT_FALSE(f.monitorTakt->enabled());  // the load leaves it off
    const auto druecken = [&] { f.mausEreignisAusloesen(MausEreignis::MonitorBildGedrueckt, 2, 0, 0, 0); };
    druecken();
    EXPECT_TRUE(f.monitorTakt->enabled());
    EXPECT_EQ(f.monitorTakt->interval(), 9000);
    EXPECT_EQ(textBefehl(box, "[an]")->farbe, kSchwarz);
    EXPECT_FALSE(kaesten(box, RGB(0, 255, 0)).empty());
    EXPECT_TRUE(enthaelt(box, "PWK-Monitor [Start - Klick]"));  // the idle box stays

    for (int k = 1; k <= 11; ++k) {
        f.ereignisAusloesen(Hauptereignis::MonitorTakt);
        const int nummer = k == 11 ? 1 : k;
        EXPECT_TRUE(enthaelt(box, monitor_titel(nummer))) << k;
        EXPECT_TRUE(enthaelt(box, QStringLiteral(" %1 ").arg(nummer))) << k;  // in the star
    }
    f.ereignisAusloesen(Hauptereignis::MonitorTakt);  // figure 2
    druecken();
    EXPECT_FALSE(f.monitorTakt->enabled());
    EXPECT_TRUE(enthaelt(box, "[aus]"));
    EXPECT_FALSE(kaesten(box, kRot).empty());
    EXPECT_TRUE(enthaelt(box, "PWK-Monitor [Start - Klick]"));
    druecken();
    EXPECT_TRUE(enthaelt(box, "[an]"));
    f.ereignisAusloesen(Hauptereignis::MonitorTakt);
    EXPECT_TRUE(enthaelt(box, monitor_titel(3)));
    EXPECT_EQ(monitor_nummer(), 3);
}

TEST_F(KurzinfoAnsichtTest, MonitorTendenzZeigtSterneDerLetztenSpiele) {
    vierTeams();
    fenster().mannschaftsListe->clear();
    fenster().mannschaftsListe->addItem("D");
    fenster().mannschaftsListe->setListIndex(0);
    for (int k = 1; k <= 9; ++k) fenster().ereignisAusloesen(Hauptereignis::MonitorTakt);
    PictureBox& box = *fenster().monitorBild;
    EXPECT_TRUE(enthaelt(box, "D"));
    EXPECT_TRUE(enthaelt(box, "H"));
    // D lost three away games on day 1: three red stars with the match day.
    int eins = 0;
    for (const ZeichenBefehl& z : box.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == "1") ++eins;
    EXPECT_EQ(eins, 3);
}

// --- Player list ----------------------------------------------------------------------------

TEST_F(KurzinfoAnsichtTest, SpielerklickNachAnsicht) {
    QStringList aufrufe;
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen = [&](const QString& s) { aufrufe << "bet:" + s; };
    hauptfenster_prozeduren().saisonverlauf_zeichnen = [&] { aufrufe << "verlauf"; };
    hauptfenster_prozeduren().saisonverlauf_legende_zeichnen = [&] { aufrufe << "legende"; };
    fenster().spielerListe->addItem("Ali");
    fenster().spielerListe->setListIndex(0);
    aufrufe.clear();
    schreiben(dateien::druck_aktuell, RecordWriter().text(QStringLiteral("vorher")));

    schreiben(dateien::menu, RecordWriter().text(QStringLiteral("Trainingsbeteiligung")));
    fenster().ereignisAusloesen(Hauptereignis::SpielerGewaehlt);
    EXPECT_EQ(aufrufe, QStringList({"bet:Ali"}));
    EXPECT_EQ(druckSchluessel(), "vorher");

    aufrufe.clear();
    schreiben(dateien::menu, RecordWriter().text(QStringLiteral("trainingsbeteiligung")));
    fenster().ereignisAusloesen(Hauptereignis::SpielerGewaehlt);
    EXPECT_EQ(aufrufe, QStringList({"verlauf", "legende"}));
    EXPECT_EQ(druckSchluessel(), "Jahreskalender");
    EXPECT_EQ(menue(), "trainingsbeteiligung");

    aufrufe.clear();
    QFile::remove(pfad(dateien::menu));
    fenster().ereignisAusloesen(Hauptereignis::SpielerGewaehlt);
    EXPECT_EQ(aufrufe, QStringList({"verlauf", "legende"}));
}

TEST_F(KurzinfoAnsichtTest, RechtsklickAufSpielerFragtVorDemDruck) {
    fenster();
    meldungen_->gezeigt.clear();  // what the load reported
    fenster().mausEreignisAusloesen(MausEreignis::SpielerListeGedrueckt, 1, 0, 0, 0);
    EXPECT_TRUE(meldungen_->gezeigt.empty());
    meldungen_->antworte(Antwort::Nein);
    fenster().mausEreignisAusloesen(MausEreignis::SpielerListeGedrueckt, 2, 0, 0, 0);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->texte().front(), "Wollen Sie wirklich die Spielerübersicht drucken?");
    // "Ja" shows the season print page; where that page is not built, the print menu's
    // notice says so.
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    fenster().mausEreignisAusloesen(MausEreignis::SpielerListeGedrueckt, 2, 0, 0, 0);
    ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
    EXPECT_EQ(meldungen_->texte().back(), meldung_keine_druckseite());
}

}  // namespace
}  // namespace pwk::test

// --- Match report ------------------------------------------------------------------------------

namespace pwk::test {
namespace {

class SpielberichtTest : public KurzinfoAnsichtTest {
protected:
    void SetUp() override {
        KurzinfoAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        ligadateiSchreiben(kLiga, {"A", "B", "C", "D"}, "2024/2025");
        tagSchreiben(1, {{Date::fromYmd(2024, 8, 3), "A", "B", "2", "1"}});
        for (int d = 2; d <= 6; ++d) tagSchreiben(d, {});
        kaderSchreiben(QStringLiteral("erste"), {"Ali", "Ben", "Cem", "Dan", "Eva", "Max", "Tom"});
        spiellisteSchreiben(kLiga, {"B2024_(Heim)"});
        spieldateiSchreiben("B2024_(Heim)",
                            {tor("Max", 12, "Kopfball"), {"Karten", 30, {"Gelb", "Ben", ""}},
                             {"Karten", 40, {"Gelb/Rot", "Ben", ""}}, wechsel("Ali", "Dan", 67)},
                            {"Ali", "Ben", "Max"}, "B");
        // Tactic 4-4-2 with three positions; position 1 lies in two zones.
        schreiben(QStringLiteral("\\liga\\taktiken\\TK_4-4-2"),
                  RecordWriter().number(3).line({N(0.5), N(0.9)}).line({N(0.3), N(0.5)}).line({N(0.7), N(0.2)}));
        schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"),
                  RecordWriter().number(2).line({T("TW"), N(0), N(0.8), N(1), N(1)}).line({T("LIB"), N(0.4), N(0.85), N(0.6), N(1)}));
        notendatei_schreiben("B2024_(Heim)", {{"Ali", N(1), ""}, {"Ben", N(3), ""}});
    }
    void zeigen(const QString& schluessel) {
        fenster().spieleListe->clear();
        fenster().spieleListe->addItem(schluessel);
        fenster().spieleListe->setText(schluessel);
    }
};

TEST_F(SpielberichtTest, BerichtMitBrettNotenKartenUndKopf) {
    zeigen("B2024_(Heim)");  // there is no TDPWK_ file: the full report all the same
    EXPECT_TRUE(meldungen_->gezeigt.empty() || meldungen_->texte().back() != kMeldungSpielbericht);
    EXPECT_EQ(menue(), "Spieleübersicht");
    EXPECT_EQ(druckSchluessel(), "spiele");
    PictureBox& b = bild();
    // The test's game file fills the empty line-up places with "[Spielername]".
    EXPECT_TRUE(b.texte().at(2).startsWith("Ali (67. Dan), Ben, Max, [Spielername],"));
    EXPECT_TRUE(enthaelt(b, " 1:0 Max (12. Min, Kopfball)"));
    // The later of two zones, in the zone box of position 1, cut where the box is narrow.
    {
        const double W = b.breite(), H = b.hoehe();
        const double X = 0.8 * W * (0.5 - 0.05) + 0.01 * W, Y = 0.5 * H * 0.9 + 0.2 * H + 0.02 * H;
        QString code;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text && z.p1.x() >= X && z.p1.x() < X + 0.035 * W &&
                z.p1.y() > Y - 0.01 * H && z.p1.y() < Y + 0.02 * H)
                code = z.text;
        }
        EXPECT_TRUE(code == QStringLiteral("LIB") ||
                    (code.endsWith(QStringLiteral("…")) && QStringLiteral("LIB").startsWith(code.chopped(1))))
            << code.toStdString();
    }
    EXPECT_FALSE(enthaelt(b, "TW"));
    EXPECT_TRUE(zeigtInZelle(b, "Spielverlauf"));
    EXPECT_TRUE(enthaelt(b, "1. Spieltag - 03.08.2024"));
    EXPECT_TRUE(enthaelt(b, "A - B  1:0 (1:0)"));
    // Ali's "KB" (code 1) gives no grade box; Ben's code 3 shows grade 2.
    EXPECT_EQ(kaesten(b, RGB(255, 125, 0)).size(), 1u);
    EXPECT_TRUE(zeigtInZelle(b, " 2 "));
    // Ben's yellow-red card: the red card offset behind the yellow one, both in the free end
    // of his figures' row, below and clear of his name's box.
    const double W = b.breite();
    const double H = b.hoehe();
    const double X = 0.8 * W * (0.3 - 0.05) + 0.01 * W;
    const double Y = 0.5 * H * 0.5 + 0.2 * H;
    const QRectF zelle(QPointF(X + 0.13 * W, Y + 0.02 * H), QPointF(X + 0.17 * W, Y + 0.04 * H));
    const auto in_zelle = [&](const ZeichenBefehl& z) { return zelle.contains(QRectF(z.p1, z.p2).normalized()); };
    const Befehle rot = kaesten(b, kRot);
    const auto hinten = std::find_if(rot.begin(), rot.end(), in_zelle);
    ASSERT_NE(hinten, rot.end());
    const Befehle gelb = kaesten(b, RGB(255, 255, 0));
    const auto vorn = std::find_if(gelb.begin(), gelb.end(), in_zelle);
    ASSERT_NE(vorn, gelb.end());
    const QRectF r = QRectF(hinten->p1, hinten->p2).normalized(), g = QRectF(vorn->p1, vorn->p2).normalized();
    EXPECT_NEAR(r.left() - g.left(), 0.25 * g.width(), kToleranz);
    EXPECT_NEAR(g.top() - r.top(), 0.25 * g.height(), kToleranz);
    EXPECT_NEAR(g.width() / g.height(), 0.75, 1e-6);
}

TEST_F(SpielberichtTest, OhneAuswahlMeldungUndBildBleibt) {
    fenster();
    meldungen_->gezeigt.clear();
    bild().print(QStringLiteral("vorige Ansicht"));
    fenster().spieleListe->clear();
    fenster().ereignisAusloesen(Hauptereignis::SpielGewaehlt);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->texte().front(), kMeldungSpielbericht);
    EXPECT_TRUE(meldungen_->gezeigt.front().titel.isEmpty());
    EXPECT_TRUE(enthaelt(bild(), "vorige Ansicht"));
    EXPECT_EQ(menue(), "Spieleübersicht");
    EXPECT_EQ(druckSchluessel(), "spiele");
}

// A listed game whose file is missing: the team statistics click and then the report of
// another game name it in one box between them; the report shows no tactic message, since
// the shown game's tactic is there, and counts the games that can be read.
TEST_F(SpielberichtTest, FehlendesSpielEinmalGenanntUeberStatistikUndBericht) {
    spiel_formulare_registrieren();
    spiellisteSchreiben(kLiga, {"B2024_(Heim)", "C2024_(Ausw)"});
    fenster();
    meldungen_->gezeigt.clear();
    fenster().ereignisAusloesen(Hauptereignis::Mannschaftsstatistik);
    MannschaftsstatistikFenster& statistik = Forms::of<MannschaftsstatistikFenster>();
    statistik.kategorienListe->setText(QStringLiteral("Spiele"));
    zeigen("B2024_(Heim)");
    ASSERT_EQ(meldungen_->texte().size(), 1u);
    EXPECT_EQ(meldungen_->texte()[0],
              QStringLiteral("Die Datei „Liga/Spiele/SP106_C2024_(Ausw)“ fehlt; ihre Daten wurden nicht geladen."));
    EXPECT_TRUE(enthaelt(bild(), " 1:0 Max (12. Min, Kopfball)"));
    EXPECT_TRUE(zeigtInZelle(bild(), "Spielverlauf"));
    // The main window's own loader, which reads the games of the leagues listed, names the
    // file in the same words: no second box.
    schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(1).text(kLiga));
    hauptfenster_starten();
    zeigen("B2024_(Heim)");
    const std::vector<QString> texte = meldungen_->texte();
    int genannt = 0;
    for (const QString& t : texte) genannt += t.contains(QStringLiteral("SP106_C2024_(Ausw)")) ? 1 : 0;
    EXPECT_EQ(genannt, 1);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), kMeldungSpielbericht), 0);
}

TEST_F(SpielberichtTest, KartenSymbole) {
    PictureBox& b = bild();
    b.clear();
    karten_zeichnen(b, 3, 1000, 2000);
    const auto& l = b.anzeigeliste();
    ASSERT_EQ(l.size(), 4u);  // red box and outline, then yellow box and outline
    EXPECT_EQ(l[0].fuellFarbe, kRot);
    EXPECT_EQ(l[0].p1, QPointF(962.5, 1510));
    EXPECT_EQ(l[0].p2, QPointF(1112.5, 1710));
    EXPECT_EQ(l[2].fuellFarbe, RGB(255, 255, 0));
    EXPECT_EQ(l[2].p1, QPointF(925, 1560));
    b.clear();
    karten_zeichnen(b, 0, 1000, 2000);
    karten_zeichnen(b, 4, 1000, 2000);
    EXPECT_TRUE(b.anzeigeliste().empty());
}

}  // namespace
}  // namespace pwk::test
