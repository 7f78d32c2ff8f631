// The match-day panel: the current match day at the first drawing, stepping by mouse
// clicks within the league's days, the result boxes of a fixture and its other leg, and
// the no-data band.
#include "league/tests/ansichten_testhilfe.h"

#include "core/dateien/numbers.h"
#include "league/matchday_panel.h"

#include <QFile>

namespace pwk::test {
namespace {

const QStringList kSechs = {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS West"),
                            QStringLiteral("VfB Ost"), QStringLiteral("SC Mitte"), QStringLiteral("BSV Rand")};
const QStringList kVier = {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS West"),
                           QStringLiteral("VfB Ost")};

QString ueberschrift(int tag) {
    return QString::number(tag) + QStringLiteral(". Spieltag (") + ersterSpieltag().addDays(7 * (tag - 1)).toString() +
           QStringLiteral(")");
}

const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& text) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == text) return &z;
    return nullptr;
}

// The fill of the last filled box drawn before the text that holds its top left corner.
std::optional<QColor> fuellungUnter(const PictureBox& b, const ZeichenBefehl* text) {
    std::optional<QColor> farbe;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == text) return farbe;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(text->p1))
            farbe = z.fuellFarbe;
    }
    return std::nullopt;
}

long anzahl(const PictureBox& b, const QString& text) {
    const auto t = b.texte();
    return std::count(t.begin(), t.end(), text);
}

class SpieltagPanelTest : public LigaAnsichtTest {
protected:
    // Writes the league "Kreisliga" and draws the panel as the main window's refresh does.
    PictureBox& zeichnen(const QStringList& teams, const Spielplan& plan) {
        ligaSchreiben(QStringLiteral("Kreisliga"), teams, plan);
        HauptFenster& f = fenster();
        hauptfenster_prozeduren().spieltag_zeichnen(0);
        return *f.spieltagstafel;
    }

    static QString erster(const PictureBox& b) { return b.texte().empty() ? QString() : b.texte().front(); }

    static void klicken(int knopf) {
        hauptfenster().mausEreignisAusloesen(MausEreignis::SpieltagstafelGedrueckt, knopf, 0, 10, 10);
    }
};

TEST_F(SpieltagPanelTest, ZeigtBeimStartDenErstenTagOhneErgebnis) {
    Spielplan plan = rundenplan(kSechs);
    ergebnisseBis(plan, 4);
    PictureBox& p = zeichnen(kSechs, plan);

    EXPECT_EQ(angezeigter_spieltag(), 5);
    EXPECT_EQ(fenster().spieltagFeld->text(), QStringLiteral("5"));
    EXPECT_EQ(erster(p), QStringLiteral("5. Spieltag (30.08.2024)"));
    EXPECT_EQ(erster(p), ueberschrift(5));
    // The season of the league file went into the data store.
    EXPECT_EQ(datenbestand().liga_kopf.liga_saison.toText(), QStringLiteral("2024/2025"));
    EXPECT_EQ(datenbestand().liga_kopf.liga_spieltage, 10);
}

TEST_F(SpieltagPanelTest, SuchtDenTagDessenErsteZweiPaarungenOffenSind) {
    struct Fall {
        const char* name;
        std::function<void(Spielplan&)> ergebnisse;
        int tag;
        QString feldText;
    };
    const std::vector<Fall> faelle = {
        {"nichts gespielt", [](Spielplan&) {}, 1, QStringLiteral("1")},
        {"nur Paarung 1 von Tag 1", [](Spielplan& p) { p[0][0].tore = std::make_pair(0, 0); }, 2,
         QStringLiteral("2")},
        {"nur Paarung 2 von Tag 1", [](Spielplan& p) { p[0][1].tore = std::make_pair(3, 3); }, 2,
         QStringLiteral("2")},
        {"alles gespielt", [](Spielplan& p) { ergebnisseBis(p, 10); }, 10, QStringLiteral("spieltagFeld")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        angezeigter_spieltag_setzen(std::nullopt);
        fenster().spieltagFeld->setText(QStringLiteral("spieltagFeld"));
        Spielplan plan = rundenplan(kSechs);
        f.ergebnisse(plan);
        PictureBox& p = zeichnen(kSechs, plan);
        EXPECT_EQ(angezeigter_spieltag(), f.tag);
        EXPECT_EQ(fenster().spieltagFeld->text(), f.feldText);
        EXPECT_EQ(erster(p), ueberschrift(f.tag));
    }
}

TEST_F(SpieltagPanelTest, KlicksBleibenInnerhalbDerSpieltage) {
    Spielplan plan = rundenplan(kSechs);
    ergebnisseBis(plan, 4);
    PictureBox& p = zeichnen(kSechs, plan);
    ASSERT_EQ(angezeigter_spieltag(), 5);

    // Button 1 left (+1), 2 right (-1), 4 middle (same day).
    struct Schritt {
        int knopf;
        int mal;
        int tag;
    };
    const std::vector<Schritt> schritte = {
        {1, 1, 6}, {2, 1, 5}, {4, 1, 5}, {1, 12, 10}, {2, 1, 9}, {2, 20, 1}, {1, 1, 2},
    };
    for (const Schritt& s : schritte) {
        for (int k = 0; k < s.mal; ++k) klicken(s.knopf);
        EXPECT_EQ(angezeigter_spieltag(), s.tag) << "Knopf " << s.knopf << " x" << s.mal;
        EXPECT_EQ(erster(p), ueberschrift(s.tag));
    }
    // The main window's match-day box keeps the day of the first search.
    EXPECT_EQ(fenster().spieltagFeld->text(), QStringLiteral("5"));
}

TEST_F(SpieltagPanelTest, ErgebnisseDieserUndDerAnderenBegegnung) {
    // Days 1 to 3 played, the first-named team winning 2:1; day 4 holds the return
    // matches of day 1 (SV Nord - VfB Ost and FC Süd - TuS West) without results.
    Spielplan plan = rundenplan(kVier);
    ergebnisseBis(plan, 3);
    PictureBox& p = zeichnen(kVier, plan);
    ASSERT_EQ(angezeigter_spieltag(), 4);

    // Only the boxes of the other legs, lost from the side of this day's home teams.
    EXPECT_EQ(anzahl(p, QStringLiteral("(1:2)")), 2);
    EXPECT_EQ(anzahl(p, QStringLiteral("2:1")), 0);
    EXPECT_EQ(fuellungUnter(p, textBefehl(p, QStringLiteral("(1:2)"))), QColor(255, 125, 125));
    // The own team plays away: blue cell, bold white name.
    const ZeichenBefehl* eigen = textBefehl(p, QStringLiteral("SV Nord"));
    ASSERT_NE(eigen, nullptr);
    EXPECT_TRUE(eigen->fett);
    EXPECT_EQ(eigen->farbe, QColor(255, 255, 255));
    EXPECT_EQ(fuellungUnter(p, eigen), QColor(0, 0, 255));
    const ZeichenBefehl* fremd = textBefehl(p, QStringLiteral("TuS West"));
    ASSERT_NE(fremd, nullptr);
    EXPECT_FALSE(fremd->fett);
    EXPECT_EQ(fuellungUnter(p, fremd), QColor(255, 255, 255));

    // Day 1: the results themselves, won by the home teams; the other legs are not played.
    for (int k = 0; k < 3; ++k) klicken(2);
    ASSERT_EQ(angezeigter_spieltag(), 1);
    EXPECT_EQ(anzahl(p, QStringLiteral("2:1")), 2);
    EXPECT_EQ(fuellungUnter(p, textBefehl(p, QStringLiteral("2:1"))), QColor(0, 255, 0));
    EXPECT_EQ(anzahl(p, QStringLiteral("(1:2)")), 0);
    // 02.08.2024 is a Friday: a yellow date cell ("02.08. (Fr)", cut with "…" where the
    // panel is too narrow for it at 6 pt, as on this test's small screen).
    const ZeichenBefehl* datum = nullptr;
    for (const ZeichenBefehl& z : p.anzeigeliste())
        if (!datum && z.art == ZeichenBefehl::Art::Text && QStringLiteral("02.08. (Fr)").startsWith(z.text.chopped(1)) &&
            (z.text == QStringLiteral("02.08. (Fr)") || z.text.endsWith(u'…')))
            datum = &z;
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(fuellungUnter(p, datum), QColor(255, 255, 0));
}

// A league of fewer than 20 teams: its rows share the panel's whole height (the last row
// ends near the panel's foot, as the tenth of a full day does), not its upper part; a day of
// ten rows keeps the elevenths.
TEST_F(SpieltagPanelTest, ZeilenNutzenDieGanzeTafel) {
    for (const int teams : {6, 14, 20}) {
        SCOPED_TRACE(teams);
        QStringList namen;
        for (int i = 1; i <= teams; ++i) namen << QStringLiteral("Team %1").arg(i);
        PictureBox& p = zeichnen(namen, rundenplan(namen));
        const double H = p.hoehe();
        double unten = 0;
        for (const ZeichenBefehl& z : p.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck) unten = std::max({unten, z.p1.y(), z.p2.y()});
        EXPECT_NEAR(unten, (0.9 * 10.6 / 11 + 0.11) * H, 0.005 * H);
    }
}

TEST_F(SpieltagPanelTest, EineLigaMitWenigerSpieltagenHoltDenTagZurueck) {
    Spielplan plan = rundenplan(kSechs);
    ergebnisseBis(plan, 10);
    zeichnen(kSechs, plan);
    ASSERT_EQ(angezeigter_spieltag(), 10);

    ligaSchreiben(QStringLiteral("Bezirksliga"), kVier, rundenplan(kVier));
    auswahlSchreiben(QStringLiteral("Bezirksliga"), QStringLiteral("SV Nord"));
    hauptfenster_prozeduren().spieltag_zeichnen(0);
    EXPECT_EQ(angezeigter_spieltag(), 6);
    EXPECT_EQ(erster(*fenster().spieltagstafel), ueberschrift(6));
}

TEST_F(SpieltagPanelTest, OhneSpieltageNurDasKeineDatenBand) {
    RecordWriter kopf;
    kopf.line({T(QStringLiteral("default")), T(QStringLiteral("1998/1999")), N(0)});
    schreiben(QStringLiteral("\\liga\\default"), kopf);
    auswahlSchreiben(QStringLiteral("default"), QStringLiteral("default"));
    HauptFenster& f = fenster();
    hauptfenster_prozeduren().spieltag_zeichnen(0);

    EXPECT_TRUE(enthaelt(f.spieltagstafel->texte(), QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_EQ(angezeigter_spieltag(), std::nullopt);
    EXPECT_EQ(f.spieltagFeld->text(), QStringLiteral("spieltagFeld"));
    EXPECT_TRUE(meldungen_->gezeigt.empty());

    // A league with match days chosen later still gets its current match day.
    Spielplan plan = rundenplan(kVier);
    ergebnisseBis(plan, 2);
    ligaSchreiben(QStringLiteral("Kreisliga"), kVier, plan);
    auswahlSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord"));
    hauptfenster_prozeduren().spieltag_zeichnen(-1);
    EXPECT_EQ(angezeigter_spieltag(), 3);
    EXPECT_EQ(f.spieltagFeld->text(), QStringLiteral("3"));
}

TEST_F(SpieltagPanelTest, BeschaedigteSpieltagsdateiZeigtKeineDatenUndBehaeltDenTag) {
    Spielplan plan = rundenplan(kVier);
    ergebnisseBis(plan, 2);
    PictureBox& p = zeichnen(kVier, plan);
    ASSERT_EQ(angezeigter_spieltag(), 3);

    QFile datei(pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag_zweiKreisliga")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("#2024-08-09#,\"SV Nord");
    datei.close();
    klicken(1);

    EXPECT_TRUE(enthaelt(p.texte(), QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_FALSE(enthaelt(p.texte(), QStringLiteral("SV Nord")));
    EXPECT_EQ(angezeigter_spieltag(), 3);
}

}  // namespace
}  // namespace pwk::test
