// The goal overview window: the marks, joining lines, labels and shares of its views over a
// fixture of two recorded league games, the player filter, and its opening and failures.
#include "core/spiel/spieldatei.h"
#include "core/tests/spieldatei_testdaten.h"
#include "league/tests/ansichten_testhilfe.h"
#include "mainwindow/ereignisse.h"
#include "match/goal_overview_window.h"
#include "match/match_forms.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

Spielereignis ereignis(const QString& art, const QString& schuetze, int minute, std::array<double, 8> punkte,
                       const QString& vorlage = kSpielerPlatzhalter) {
    Spielereignis e = Spielereignis::neu(art);
    e.minute = minute;
    e.angabe[0] = schuetze;
    e.angabe[2] = vorlage;
    e.punkte = punkte;
    return e;
}

class ToruebersichtTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        spiel_formulare_registrieren();
        kaderSchreiben({"Anna", "Cem"});
        // Game 1: Anna's goal in minute 34 with the last pass from the left; a goal
        // against whose shot point has only its y set.
        Spieldatei a = Spieldatei::neu(QStringLiteral("SV Nord"));
        a.ereignisse = {ereignis("Tor", "Anna", 34, {0.5, 0.3, 0.1, 0.5}, "Bea"),
                        ereignis("Gegentor", kSpielerPlatzhalter, 50, {0, 0.3})};
        // Game 2: fifteen goals of Cem with the last pass from 0.27 to 0.73, ends included;
        // one of Anna's with V2 but no V1, and V3 set; a substitution with a shot point.
        Spieldatei b = Spieldatei::neu(QStringLiteral("FC Süd"));
        for (int i = 0; i < 15; ++i)
            b.ereignisse.push_back(ereignis("Tor", "Cem", 10 + i, {0.5, 0.25, 0.27 + 0.46 * i / 14, 0.5}));
        b.ereignisse.push_back(ereignis("Tor", "Anna", 80, {0.4, 0.3, 0, 0, 0.6, 0.5, 0.7, 0.6}));
        b.ereignisse.push_back(ereignis("Auswechslungen", "Cem", 85, {0.2, 0}));
        spieldatei_schreiben(QStringLiteral("SP106_A"), a);
        spieldatei_schreiben(QStringLiteral("SP106_B"), b);
        spiellisteSchreiben("Kreisliga", {"A", "B"});
        fenster();
        meldungen_->gezeigt.clear();  // the main window's own load messages
    }
    static TorUebersichtFenster& f() { return Forms::of<TorUebersichtFenster>(); }
    static const PictureBox& bild() { return *f().spielfeld; }
    // Sets the player's text and picks the view as a click does; a text that is no view is
    // typed and drawn by the procedure itself.
    static void zeigen(const QString& ansicht, const QString& spieler) {
        f().spielerAuswahl->setText(spieler);
        const int i = f().ansichtAuswahl->findText(ansicht);
        if (i >= 0) {
            f().ansichtAuswahl->setListIndex(i);
        } else {
            f().ansichtAuswahl->setText(ansicht);
            f().tore_anzeigen();
        }
    }
    static std::vector<QRectF> marken(const QColor& farbe) {
        std::vector<QRectF> r;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe) r.emplace_back(z.p1, z.p2);
        return r;
    }
    static std::vector<std::pair<QPointF, QPointF>> linien(const QColor& farbe) {
        std::vector<std::pair<QPointF, QPointF>> r;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && z.farbe == farbe) r.emplace_back(z.p1, z.p2);
        return r;
    }
    static bool text(const QString& t) { return enthaelt(bild().texte(), t); }
};

TEST_F(ToruebersichtTest, MenueOeffnetMitAnsichtenUndKaderOhnePunkte) {
    fenster().ereignisAusloesen(Hauptereignis::Toruebersicht);
    ASSERT_TRUE(Forms::isLoaded<TorUebersichtFenster>());
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().windowTitle(), "Torübersicht");
    EXPECT_EQ(f().ansichtAuswahl->listCount(), 4);
    EXPECT_EQ(f().ansichtAuswahl->list(3), "Vorlagen3");
    EXPECT_EQ(f().ansichtAuswahl->text(), "Torpositionen");
    ASSERT_EQ(f().spielerAuswahl->listCount(), 3);
    EXPECT_EQ(f().spielerAuswahl->list(0), "[Spielername]");
    EXPECT_EQ(f().spielerAuswahl->list(2), "Cem");
    EXPECT_EQ(f().spielerAuswahl->text(), "[Spielername]");
    // Only the empty pitch: its white lines, no mark, no heading.
    EXPECT_TRUE(marken(kRot).empty());
    EXPECT_TRUE(bild().texte().empty());
    EXPECT_EQ(linien(kWeiss).size(), 2u);
    EXPECT_NEAR(f().width() * kTwipsProPixel, 0.5 * hauptfenster_groesse_twips().width(), 2 * kTwipsProPixel);
    f().schliessenKnopf->click();
    EXPECT_FALSE(f().isVisible());
}

TEST_F(ToruebersichtTest, Vorlagen1AlleZaehltLinksMitteRechts) {
    zeigen("Vorlagen1", kSpielerPlatzhalter);
    EXPECT_TRUE(text("Alle Spieler"));
    EXPECT_EQ(marken(kRot).size(), 19u);  // every set T, whatever the kind
    EXPECT_EQ(marken(kBlau).size(), 16u);  // V1 only
    for (const char* t : {" 1 (6,3%)", " 15 (93,8%)", " 0 (0,0%)", "Vorlagen über links", "Vorlagen durch Mitte",
                          "Vorlagen über rechts"})
        EXPECT_TRUE(text(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(text("SV Nord (34.)"));  // no labels for all players
    const Vorlagenzonen z =
        toruebersicht_zeichnen(*f().spielfeld, "Vorlagen1", kSpielerPlatzhalter, {spieldatei_lesen("SP106_B")});
    EXPECT_EQ(z.links, 0);
    EXPECT_EQ(z.mitte, 15);
    EXPECT_EQ(z.rechts, 0);
}

TEST_F(ToruebersichtTest, EinSpielerMitBeschriftungGenauNachSchreibweise) {
    zeigen("Vorlagen1", "Anna");
    EXPECT_TRUE(text("Anna"));
    EXPECT_TRUE(text("SV Nord (34.)"));
    EXPECT_TRUE(text("FC Süd (80.)"));
    EXPECT_TRUE(text("Bea"));  // the assist giver at V1
    EXPECT_TRUE(text(" 1 (100,0%)"));
    EXPECT_EQ(marken(kRot).size(), 2u);
    // The label stands right of the mark, at its top.
    const double W = bild().breite(), H = bild().hoehe();
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == "SV Nord (34.)") {
            EXPECT_NEAR(z.p1.x(), 0.51 * W, 1);
            EXPECT_NEAR(z.p1.y(), 0.295 * H, 1);
            EXPECT_EQ(z.schriftGroesse, 6);
            EXPECT_TRUE(z.fett);
            EXPECT_EQ(z.farbe, RGB(210, 255, 210));
        }

    zeigen("Vorlagen1", "anna");
    EXPECT_TRUE(marken(kRot).empty());
    EXPECT_TRUE(marken(kBlau).empty());
    EXPECT_FALSE(text("SV Nord (34.)"));
    EXPECT_FALSE(text("Vorlagen über links"));  // nothing counted: no legend
}

TEST_F(ToruebersichtTest, VorlagenKetten) {
    zeigen("Vorlagen2", "Anna");
    const double w = bild().breite(), h = bild().hoehe(), k = 0.005;
    // V1 unset: V2 is joined to T's lower-right corner; V3 is not drawn; no legend.
    std::vector<std::pair<QPointF, QPointF>> l = linien(kSchwarz);
    const auto verbindet = [&](QPointF von, QPointF nach) {
        for (const auto& [a, b] : l)
            if (std::abs(a.x() - von.x()) < 1 && std::abs(a.y() - von.y()) < 1 && std::abs(b.x() - nach.x()) < 1 &&
                std::abs(b.y() - nach.y()) < 1)
                return true;
        return false;
    };
    const QPointF v2_oben_links((0.6 - k) * w, (0.5 - k) * h);
    EXPECT_TRUE(verbindet({(0.4 + k) * w, (0.3 + k) * h}, v2_oben_links));
    EXPECT_EQ(marken(kBlau).size(), 2u);  // V1 of game 1 and V2 of game 2
    EXPECT_FALSE(text("Vorlagen über links"));
    EXPECT_FALSE(text("FC Süd (80.)"));

    // "Vorlagen3": V3 joins V2's lower-left corner.
    zeigen("Vorlagen3", "Anna");
    l = linien(kSchwarz);
    EXPECT_EQ(marken(kBlau).size(), 3u);
    EXPECT_TRUE(verbindet({(0.6 - k) * w, (0.5 + k) * h}, {(0.7 - k) * w, (0.6 - k) * h}));
}

TEST_F(ToruebersichtTest, TorpositionenUndFremderText) {
    zeigen("Torpositionen", kSpielerPlatzhalter);
    // The goal against with only y set is not drawn; the substitution with x set is.
    EXPECT_EQ(marken(kRot).size(), 18u);
    EXPECT_TRUE(marken(kBlau).empty());
    EXPECT_TRUE(text("SV Nord (34.)"));
    EXPECT_TRUE(text("FC Süd (85.)"));
    EXPECT_FALSE(text("SV Nord (50.)"));
    EXPECT_FALSE(text("Vorlagen über links"));
    // The zone lines: zero-width boxes 3 wide.
    const auto grau = marken(RGB(210, 210, 210));
    ASSERT_EQ(grau.size(), 2u);
    EXPECT_NEAR(grau[1].left(), 0.73 * bild().breite(), 1);

    zeigen("Vorlagen9", kSpielerPlatzhalter);
    EXPECT_TRUE(marken(kRot).empty());
    EXPECT_EQ(marken(RGB(210, 210, 210)).size(), 2u);
}

TEST_F(ToruebersichtTest, FehlendeDateien) {
    // A listed game twice and one missing: drawn twice, the missing one named once.
    spiellisteSchreiben("Kreisliga", {"A", "A", "fehlt"});
    zeigen("Vorlagen1", "Anna");
    EXPECT_EQ(marken(kRot).size(), 2u);
    EXPECT_TRUE(text(" 2 (100,0%)"));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->texte()[0].contains("SP106_fehlt"));

    // An empty list: pitch, heading and zone lines only.
    spiellisteSchreiben("Kreisliga", {});
    zeigen("Vorlagen1", kSpielerPlatzhalter);
    EXPECT_TRUE(marken(kRot).empty());
    EXPECT_TRUE(text("Alle Spieler"));

    // A missing squad file: the reader's message, the picture stays.
    const std::size_t vorher = bild().anzeigeliste().size();
    QFile::remove(pfad("\\liga\\spielerkader\\erste"));
    zeigen("Torpositionen", kSpielerPlatzhalter);
    EXPECT_EQ(bild().anzeigeliste().size(), vorher);
    EXPECT_EQ(meldungen_->gezeigt.size(), 2u);
}

}  // namespace
}  // namespace pwk::test
