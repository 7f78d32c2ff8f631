// The league statistics windows: result distribution, cross table and current match day.
#include "core/tests/liga_testdaten.h"
#include "league/cross_table_window.h"
#include "league/current_matchday_window.h"
#include "league/league_forms.h"
#include "league/result_distribution_window.h"
#include "league/tests/ansichten_testhilfe.h"
#include "mainwindow/ereignisse.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

using Befehle = std::vector<ZeichenBefehl>;

// The filled boxes of this fill colour, from the first drawing command on.
Befehle kaesten(const PictureBox& b, const QColor& fuellung, std::size_t ab = 0) {
    Befehle r;
    const auto& l = b.anzeigeliste();
    for (std::size_t i = ab; i < l.size(); ++i)
        if (l[i].art == ZeichenBefehl::Art::Rechteck && l[i].gefuellt && l[i].fuellFarbe == fuellung) r.push_back(l[i]);
    return r;
}

const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& t, std::size_t ab = 0) {
    const auto& l = b.anzeigeliste();
    for (std::size_t i = ab; i < l.size(); ++i)
        if (l[i].art == ZeichenBefehl::Art::Text && l[i].text == t) return &l[i];
    return nullptr;
}

std::vector<QString> texteAb(const PictureBox& b, std::size_t ab) {
    std::vector<QString> r;
    const auto& l = b.anzeigeliste();
    for (std::size_t i = ab; i < l.size(); ++i)
        if (l[i].art == ZeichenBefehl::Art::Text) r.push_back(l[i].text);
    return r;
}

constexpr double kToleranz = 2.0;  // twips

class LigastatistikFensterTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        ligastatistik_fenster_registrieren();
        fenster();
    }

    // A league of these teams whose match days hold the fixtures given (results as text),
    // day d dated d - 3 weeks from today, the spare rows in the wizard's form.
    void ligaMit(const QString& liga, const QStringList& teams, const std::map<int, std::vector<Begegnung>>& tage,
                 Date (*datum)(int) = nullptr) {
        ligadateiSchreiben(liga, teams);
        for (int d = 1; d <= 38; ++d) {
            const auto it = tage.find(d);
            spieltagSchreiben(liga, d, it == tage.end() ? std::vector<Begegnung>{} : it->second,
                              datum ? datum(d) : spieltagDatum(d), QStringLiteral("[Mannschaft eingeben]"));
        }
    }

    static QString druckSchluessel() { return readRecords(pfad("\\temp\\druck_aktuell")).next().toText(); }
};

// --- Result distribution -------------------------------------------------------------------

TEST_F(LigastatistikFensterTest, ErgebnisverteilungZaehltTeiltUndMittelt) {
    ligaMit("Kreisliga", {"A", "B", "C", "D"},
            {{1, {{"A", "B", "1", "0"}, {"C", "D", "0", "0"}}},
             {2, {{"A", "C", "0", "0"}, {"B", "D", "0", "0"}}},
             {3, {{"A", "D", "0", "1"}, {"B", "C", "0", "1"}}},
             {4, {{"B", "A", "0", "1"}, {"D", "C", "0", "1"}}}});
    fenster().ereignisAusloesen(Hauptereignis::Ergebnisverteilung);
    ASSERT_TRUE(Forms::isLoaded<ErgebnisverteilungFenster>());
    EXPECT_TRUE(Forms::of<ErgebnisverteilungFenster>().isVisible());
    EXPECT_EQ(druckSchluessel(), "Ergebnisverteilung");

    const PictureBox& b = *Forms::of<ErgebnisverteilungFenster>().statistikBild;
    const double W = b.breite();
    const double H = b.hoehe();
    const auto t = b.texte();
    for (const char* s : {" 1 ", " 3 ", " 4 ", " 12 %", " 38 %", " 50 %", " 5 ( 0,62 )", " 0,12 : 0,5 "})
        EXPECT_TRUE(enthaelt(t, QString::fromUtf8(s))) << s;
    const Befehle balken = kaesten(b, RGB(235, 0, 0));  // the bar of "0:1"
    ASSERT_EQ(balken.size(), 1u);
    EXPECT_NEAR(balken[0].p2.y() - balken[0].p1.y(), 0.5 * H, kToleranz);
    const Befehle anteile = kaesten(b, kBlau);
    const auto heim = std::find_if(anteile.begin(), anteile.end(),
                                   [&](const ZeichenBefehl& k) { return std::abs(k.p1.y() - 0.81 * H) < kToleranz; });
    ASSERT_NE(heim, anteile.end());
    EXPECT_NEAR(heim->p2.x(), 0.3 * W, kToleranz);
}

TEST_F(LigastatistikFensterTest, ErgebnisverteilungOhneTeamsOderOhneTabellenergebnis) {
    struct Fall {
        QStringList teams;
        std::map<int, std::vector<Begegnung>> tage;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{}, {}, "[Keine Daten vorhanden]"},
        {{"A", "B", "C", "D"}, {{1, {{"A", "B", "4", "0"}}}}, "[Keine Spiele vorhanden]"},
    };
    for (const Fall& f : faelle) {
        ligaMit("Kreisliga", f.teams, f.tage);
        oeffnen<ErgebnisverteilungFenster>();
        const PictureBox& b = *Forms::of<ErgebnisverteilungFenster>().statistikBild;
        EXPECT_TRUE(enthaelt(b.texte(), QString::fromUtf8(f.meldung))) << f.meldung;
        EXPECT_TRUE(kaesten(b, RGB(0, 235, 0)).empty());  // no bar
        EXPECT_TRUE(enthaelt(b.texte(), "4:4"));  // the frame with the labels stays
        Forms::of<ErgebnisverteilungFenster>().Hide();
    }
}

// --- Cross table ---------------------------------------------------------------------------

TEST_F(LigastatistikFensterTest, KreuztabelleZelleUndArbeitsdatei) {
    auswahlSchreiben("Kreisliga", "C");
    ligaMit("Kreisliga", {"A", "B", "C", "D"},
            {{1, {{"A", "B", "2", "1"}, {"C", "D", "", ""}}}, {2, {{"B", "A", "", ""}}}},
            [](int d) { return Date::fromYmd(2024, 8, 10).addDays(7 * (d - 1)); });
    fenster().ereignisAusloesen(Hauptereignis::Kreuztabelle);
    EXPECT_EQ(druckSchluessel(), "Kreuztabelle");
    const PictureBox& b = *Forms::of<KreuztabelleFenster>().statistikBild;
    const double W = b.breite();
    const double H = b.hoehe();
    const ZeichenBefehl* ergebnis = textBefehl(b, "2:1");
    ASSERT_TRUE(ergebnis);
    EXPECT_NEAR(ergebnis->p1.x(), 0.41 * W, kToleranz);
    // In its row, 0.15 H to 0.3375 H, below the first 0.15 of it.
    EXPECT_GT(ergebnis->p1.y(), 0.15 * H + 0.15 * 0.1875 * H);
    EXPECT_LT(ergebnis->p1.y(), 0.3375 * H);
    EXPECT_TRUE(ergebnis->fett);
    const ZeichenBefehl* offen = textBefehl(b, "10. Aug.");
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->farbe, kSchwarz);  // the own team's open game
    const ZeichenBefehl* fremd = textBefehl(b, "17. Aug.");
    ASSERT_TRUE(fremd);
    // Another team's open game in a grey that reads on the darker stripe (3:1 and more).
    EXPECT_EQ(fremd->farbe, RGB(80, 80, 80));
    // Results and dates in one size, on one baseline in a row.
    EXPECT_EQ(ergebnis->schriftGroesse, offen->schriftGroesse);
    EXPECT_EQ(ergebnis->schriftGroesse, fremd->schriftGroesse);
    EXPECT_LE(ergebnis->schriftGroesse, 8);

    const QList<QByteArray> zeilen = lesen("\\liga\\spiele\\alle_spiele").split('\n');
    ASSERT_EQ(zeilen.size(), 451);
    EXPECT_EQ(zeilen[0], "#2024-08-10#,\"A\",\"B\",\"2\",\"1\"\r");
    EXPECT_EQ(zeilen[2], "#2024-08-10#,\"[Mannschaft eingeben]\",\"[Mannschaft eingeben]\",,\r");
    EXPECT_EQ(zeilen[59], "#2024-09-14#,\"[Mannschaft eingeben]\",\"[Mannschaft eingeben]\",,\r");
    EXPECT_EQ(zeilen[60], "#1899-12-30#,,,,\r");
    EXPECT_EQ(zeilen[449], "#1899-12-30#,,,,\r");
}

TEST_F(LigastatistikFensterTest, KreuztabelleOhneTeamsLaesstDieArbeitsdatei) {
    ligaMit("Kreisliga", {}, {});
    schreiben("\\liga\\spiele\\alle_spiele", QByteArray("alt\r\n"));
    oeffnen<KreuztabelleFenster>();
    EXPECT_TRUE(enthaelt(Forms::of<KreuztabelleFenster>().statistikBild->texte(), "[Keine Daten vorhanden]"));
    EXPECT_EQ(lesen("\\liga\\spiele\\alle_spiele"), QByteArray("alt\r\n"));
}

// --- Current match day ---------------------------------------------------------------------

// Day d three weeks apart, day 3 one week after today (01.10.2024).
Date umHeute(int d) { return Date::fromYmd(2024, 10, 1).addDays(7 * (d - 3) + 7); }

class AktuellerSpieltagTest : public LigastatistikFensterTest {
protected:
    void SetUp() override {
        LigastatistikFensterTest::SetUp();
        if (HasFatalFailure()) return;
        ligaMit("Kreisliga", {"A", "B", "C", "D", "E", "F", "G", "H"},
                {{3, {{"A", "B", "10", "9"}, {"C", "D", "2", "2"}, {"E", "F", "0", "3"}, {"G", "H", "1", ""}}}},
                &umHeute);
    }
    AktuellerSpieltagFenster& f() { return Forms::of<AktuellerSpieltagFenster>(); }
    // The team boxes (from 0.2 W) of this colour drawn from command ab on.
    std::size_t teamkaesten(const QColor& farbe, std::size_t ab) {
        const Befehle k = kaesten(bild(), farbe, ab);
        return static_cast<std::size_t>(std::count_if(k.begin(), k.end(), [&](const ZeichenBefehl& z) {
            return std::abs(z.p1.x() - 0.2 * bild().breite()) < kToleranz;
        }));
    }
    PictureBox& bild() { return *f().spieltagBild; }
};

// The window opens on the day the main window's match-day panel shows as current: the first
// day whose first two fixtures have no result (here day 4, though day 3 is the first by
// date), with its own heading band over whatever the picture held before.
TEST_F(AktuellerSpieltagTest, ZeigtDenTagDesSpieltagsPanelsMitEigenemKopf) {
    ligaMit("Kreisliga", {"A", "B", "C", "D", "E", "F", "G", "H"},
            {{1, {{"A", "C", "1", "0"}, {"B", "D", "0", "0"}}},
             {2, {{"C", "A", "2", "1"}}},
             {3, {{"A", "B", "10", "9"}, {"C", "D", "2", "2"}, {"E", "F", "0", "3"}, {"G", "H", "1", ""}}}},
            &umHeute);
    angezeigter_spieltag_setzen(std::nullopt);
    hauptfenster_prozeduren().spieltag_zeichnen(0);
    ASSERT_EQ(angezeigter_spieltag(), std::optional<int>(4));

    oeffnen<AktuellerSpieltagFenster>();
    bild().clear();
    bild().print("Spielerprofil - Details");
    f().Hide();
    fenster().ereignisAusloesen(Hauptereignis::AktuellerSpieltag);
    ASSERT_TRUE(f().isVisible());
    EXPECT_TRUE(enthaelt(bild().texte(), "4. Spieltag"));
    EXPECT_FALSE(enthaelt(bild().texte(), "Spielerprofil - Details"));
    EXPECT_EQ(f().angezeigterTagFeld->text(), "4");
    EXPECT_EQ(kaesten(bild(), RGB(150, 150, 255)).size(), 1u);

    // Day 3's result boxes.
    const std::size_t ab = bild().anzeigeliste().size();
    f().spieltageListe->setText("Spieltag Nr. 3");
    const double W = bild().breite();
    const std::pair<QColor, double> kaestenErwartet[] = {
        {RGB(0, 255, 0), 0.85}, {RGB(255, 255, 0), 0.87}, {kRot, 0.89}};
    for (const auto& [farbe, x] : kaestenErwartet) {
        const Befehle k = kaesten(bild(), farbe, ab);
        ASSERT_EQ(k.size(), 1u) << farbe.name().toStdString();
        EXPECT_NEAR(k[0].p1.x(), x * W, kToleranz);
    }
    const auto tag3 = texteAb(bild(), ab);
    EXPECT_TRUE(enthaelt(tag3, "10:9"));
    EXPECT_FALSE(enthaelt(tag3, "1:"));  // home goal without away goal: open
    EXPECT_EQ(f().spieltageListe->listCount(), 14);
    EXPECT_EQ(f().hervorhebenListe->text(), "[Keine]");
}

TEST_F(AktuellerSpieltagTest, BlaetternUndTagesliste) {
    oeffnen<AktuellerSpieltagFenster>();
    f().angezeigterTagFeld->setText("1");
    f().spieltagZurueck();
    EXPECT_EQ(f().angezeigterTagFeld->text(), "1");  // no wrap-around
    std::size_t ab = bild().anzeigeliste().size();
    f().spieltageListe->setText("Spieltag Nr. 12");
    EXPECT_EQ(f().angezeigterTagFeld->text(), "12");
    const QString datum12 = umHeute(12).toString() + " (" + Date::weekdayName(umHeute(12).weekday()) + ")";
    const ZeichenBefehl* fett = textBefehl(bild(), datum12, ab);
    ASSERT_TRUE(fett);
    EXPECT_TRUE(fett->fett);
    ab = bild().anzeigeliste().size();
    f().spieltagVor();
    EXPECT_EQ(f().angezeigterTagFeld->text(), "13");
    const QString datum13 = umHeute(13).toString() + " (" + Date::weekdayName(umHeute(13).weekday()) + ")";
    const ZeichenBefehl* normal = textBefehl(bild(), datum13, ab);
    ASSERT_TRUE(normal);
    EXPECT_FALSE(normal->fett);
    EXPECT_TRUE(datum13.endsWith("(Dienstag)"));
}

// The number strip of a 14-team league's 26 days: every number of one size stands on one
// baseline, whatever its digits' ink (a "6" reaches higher than a "5").
TEST_F(AktuellerSpieltagTest, TagesnummernStehenAufEinerGrundlinie) {
    zeichenUmgebung();
    QStringList teams;
    for (char c = 'A'; c < 'A' + 14; ++c) teams << QString(QChar(c));
    ligaMit("Kreisliga", teams, {}, &umHeute);
    oeffnen<AktuellerSpieltagFenster>();
    std::map<double, double> oben;  // size: the top of the numbers' lines
    int nummern = 0;
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        // White on the strip's blue, the shown day's black on its light box.
        if (z.art != ZeichenBefehl::Art::Text || (z.farbe != kWeiss && z.farbe != kSchwarz) ||
            z.p1.y() < 0.15 * bild().hoehe() ||
            z.p1.y() > 0.2 * bild().hoehe())
            continue;
        bool zahl = false;
        z.text.trimmed().toInt(&zahl);
        if (!zahl) continue;
        ++nummern;
        const auto [it, neu] = oben.emplace(z.schriftGroesse, z.p1.y());
        if (!neu) {
            EXPECT_NEAR(z.p1.y(), it->second, 0.5) << z.text.toStdString();
        }
    }
    EXPECT_EQ(nummern, 26);
}

TEST_F(AktuellerSpieltagTest, MarkiertDieGewaehlteMannschaft) {
    oeffnen<AktuellerSpieltagFenster>();
    EXPECT_TRUE(kaesten(bild(), kBlau).size() > 0);
    const std::size_t vorher = kaesten(bild(), kBlau).size();
    f().hervorhebenListe->setText("C");
    EXPECT_EQ(kaesten(bild(), kBlau).size(), vorher);  // the choice alone draws nothing
    const std::size_t ab = bild().anzeigeliste().size();
    f().spieltageListe->setText("Spieltag Nr. 3");  // the entry ends in " 3"
    EXPECT_EQ(f().angezeigterTagFeld->text(), "3");
    EXPECT_EQ(teamkaesten(kBlau, ab), 1u);  // the one row of "C"
    EXPECT_EQ(teamkaesten(kWeiss, ab), 3u);
}

TEST_F(AktuellerSpieltagTest, OhneLigaVersteckteBedienung) {
    auswahlSchreiben("default", "default");
    ligadateiSchreiben("default", {});
    oeffnen<AktuellerSpieltagFenster>();
    EXPECT_TRUE(enthaelt(bild().texte(), "[KEINE DATEN VORHANDEN]"));
    EXPECT_TRUE(enthaelt(bild().texte(), "0. Spieltag"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{f().zurueckKnopf, f().weiterKnopf, f().spieltageListe, f().hervorhebenListe})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f().schliessenKnopf->isVisible());
    EXPECT_EQ(f().hervorhebenListe->listCount(), 1);

    // The stripes run above and below the info band (0.4 H to 0.52 H), none under it, so
    // its title stands on the band alone.
    const double H = bild().hoehe();
    bool darueber = false, darunter = false;
    for (const QColor& grau : {RGB(200, 200, 200), RGB(210, 210, 210)}) {
        for (const ZeichenBefehl& k : kaesten(bild(), grau)) {
            EXPECT_TRUE(k.p2.y() <= 0.4 * H + kToleranz || k.p1.y() >= 0.52 * H - kToleranz)
                << k.p1.y() / H << " - " << k.p2.y() / H;
            darueber = darueber || std::abs(k.p2.y() - 0.4 * H) < kToleranz;
            darunter = darunter || std::abs(k.p1.y() - 0.52 * H) < kToleranz;
        }
    }
    EXPECT_TRUE(darueber);
    EXPECT_TRUE(darunter);
}

TEST_F(AktuellerSpieltagTest, AndereLigaNachDemLadenMitTagUeberIhremEnde) {
    oeffnen<AktuellerSpieltagFenster>();
    f().spieltageListe->setText("Spieltag Nr. 12");
    ligaMit("Klein", {"A", "B", "C", "D"}, {}, &umHeute);  // 6 days
    auswahlSchreiben("Klein", "A");
    std::size_t ab = bild().anzeigeliste().size();
    f().spieltagVor();
    EXPECT_EQ(f().angezeigterTagFeld->text(), "12");
    f().spieltagZurueck();
    EXPECT_EQ(f().angezeigterTagFeld->text(), "11");
    const auto t = texteAb(bild(), ab);
    EXPECT_TRUE(enthaelt(t, "11. Spieltag"));
    EXPECT_TRUE(enthaelt(t, " 6 "));
    EXPECT_FALSE(enthaelt(t, " 7 "));
    EXPECT_TRUE(kaesten(bild(), RGB(150, 150, 255), ab).empty());
    EXPECT_EQ(teamkaesten(kWeiss, ab) + teamkaesten(kBlau, ab), 0u);  // no fixture row
}

}  // namespace
}  // namespace pwk::test
