// The recorder's drawings: the event list's strip, rows and running score; the pickers'
// markers and lines; and the menu entries that open the match windows.
#include "mainwindow/main_window.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_drawings.h"
#include "match/match_forms.h"
#include "match/match_recorder.h"
#include "match/tactic_editor.h"
#include "platform/tests/text_tinte.h"
#include "spiel_testhilfe.h"

#include <QLineF>

#include <cmath>

namespace pwk {
namespace {

std::vector<Spielereignis> ereignisse(const QStringList& arten) {
    std::vector<Spielereignis> e;
    for (const QString& a : arten) e.push_back(Spielereignis::neu(a));
    return e;
}

std::unique_ptr<PictureBox> bild() {
    auto b = std::make_unique<PictureBox>();
    b->setzeLage(0, 0, 6000, 4000);
    return b;
}

std::vector<QString> texteMit(const PictureBox& b, const QString& teil) {
    std::vector<QString> t;
    for (const QString& s : b.texte())
        if (s.contains(teil)) t.push_back(s);
    return t;
}

// The title box over the list, on the picture of a 1024 x 768 screen and of a larger one: a
// long title's letters, umlauts and tails included, lie inside the box's outline, not on it.
TEST(Ereignisliste, TitelStehtGanzInSeinemKasten) {
    const QString titel =
        QStringLiteral("TSV Schwäbisch Hall-Hessental - SpVgg Unterrot-Oberrot 1921 (Ü) 12.12.2011 2:1");
    for (const auto& [breite, hoehe] : {std::pair{338, 276}, std::pair{300, 200}, std::pair{640, 500}}) {
        SCOPED_TRACE(breite);
        PictureBox b;
        b.setzeLage(0, 0, breite * 15.0, hoehe * 15.0);
        ereignisliste_zeichnen(b, titel, QStringLiteral("Liga"), ereignisse({QStringLiteral("Tor")}), 1);
        const ZeichenBefehl* text = nullptr;
        const ZeichenBefehl* kasten = nullptr;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (!kasten && z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) kasten = &z;
            if (!text && z.art == ZeichenBefehl::Art::Text) text = &z;
        }
        ASSERT_TRUE(text && kasten);
        const QRectF ink = test::textTinte(*text);
        const QRectF k(kasten->skala.nachPixel(kasten->p1.x(), kasten->p1.y()),
                       kasten->skala.nachPixel(kasten->p2.x(), kasten->p2.y()));
        EXPECT_GE(ink.top(), k.top() + 0.75) << text->text.toStdString();
        EXPECT_LE(ink.bottom(), k.bottom() - 0.75) << text->text.toStdString();
        EXPECT_GE(k.top(), 0);
    }
}

TEST(Ereignisliste, StreifenZeilenUndSpielstand) {
    auto b = bild();
    // Four events: greys 115, 140, 165, 190 except the current (third) in the type colour.
    ereignisliste_zeichnen(*b, QStringLiteral("K"), QStringLiteral("Pokal"),
                           ereignisse({QStringLiteral("Gegentor"), QStringLiteral("Tor"), QStringLiteral("Karten"),
                                       QStringLiteral("Auswechslungen")}),
                           3);
    std::vector<int> grau;
    for (const ZeichenBefehl& z : b->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.y() - 0.06 * b->hoehe()) < 1e-6)
            grau.push_back(z.fuellFarbe == RGB(255, 255, 0) ? 0 : z.fuellFarbe.red());
    EXPECT_EQ(grau, (std::vector<int>{115, 140, 0, 190}));
    EXPECT_EQ(texteMit(*b, QStringLiteral(":")), (std::vector<QString>{QStringLiteral("0:1"), QStringLiteral("1:1")}));
    EXPECT_EQ(texteMit(*b, QStringLiteral("[")),
              (std::vector<QString>{QStringLiteral("[Geg]"), QStringLiteral("[Tor]"), QStringLiteral("[Kar]"),
                                    QStringLiteral("[Aus]")}));
    EXPECT_EQ(texteMit(*b, QStringLiteral(".Min")).front(), QStringLiteral(" 1.Min"));
    // The current row is yellow for a cup game.
    EXPECT_EQ(test::gefuellteKaesten(*b, RGB(255, 255, 0)).size(), 4u);  // type, strip cell, row, minute cell

    // Twelve goals, current 12: rows show events 3 to 12, the score counted from event 1.
    QStringList zwoelf;
    for (int i = 0; i < 12; ++i) zwoelf << QStringLiteral("Tor");
    ereignisliste_zeichnen(*b, QStringLiteral("K"), QStringLiteral("Liga"), ereignisse(zwoelf), 12);
    const std::vector<QString> stand = texteMit(*b, QStringLiteral(":"));
    ASSERT_EQ(stand.size(), 10u);
    EXPECT_EQ(stand.front(), QStringLiteral("3:0"));
    EXPECT_EQ(stand.back(), QStringLiteral("12:0"));

    // A card shows its kind and the player's surname; a card without a kind shows nobody.
    std::vector<Spielereignis> karten = ereignisse({QStringLiteral("Karten"), QStringLiteral("Karten")});
    karten[0].angabe[0] = QStringLiteral("Gelb");
    karten[0].angabe[1] = QStringLiteral("Ede Wolf");
    ereignisliste_zeichnen(*b, QStringLiteral("K"), QStringLiteral("Liga"), karten, 1);
    EXPECT_EQ(texteMit(*b, QStringLiteral("(")), std::vector<QString>{QStringLiteral("Gelb (Wolf)")});

    // No events: title and type only.
    ereignisliste_zeichnen(*b, QStringLiteral("K"), QStringLiteral("Liga"), {}, 1);
    EXPECT_EQ(b->texte(), (std::vector<QString>{QStringLiteral("K"), QStringLiteral("Liga")}));
}

TEST(Punktwahl, MarkenUndLinienNachGesetztenPunkten) {
    struct Fall {
        std::array<double, 8> punkte;
        std::vector<QString> marken;
        int punktlinien;  // dotted lines: connections and the shot line
    };
    const Fall faelle[] = {
        {{0, 0, 0, 0, 0.5, 0.5, 0, 0}, {"V2"}, 0},
        {{0.5, 0.5, 0, 0, 0.3, 0.6, 0, 0}, {"T", "V2"}, 1},
        {{0.5, 0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}, {"T", "V1", "V2", "V3"}, 4},
        {{0.5, 0, 0, 0, 0, 0, 0, 0}, {}, 1},  // y = 0: no marker, still a line
    };
    auto b = bild();
    for (const Fall& f : faelle) {
        feldbild_zeichnen(*b, f.punkte);
        EXPECT_EQ(b->texte(), f.marken);
        int punktiert = 0;
        for (const ZeichenBefehl& z : b->anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && z.linienStil == LinienStil::Punkt) ++punktiert;
        EXPECT_EQ(punktiert, f.punktlinien);
    }
    torbild_zeichnen(*b, false);
    EXPECT_TRUE(test::gefuellteKaesten(*b, kBlau).empty());
    torbild_zeichnen(*b, true, 3000, 2000);
    ASSERT_EQ(test::gefuellteKaesten(*b, kBlau).size(), 1u);
    EXPECT_NEAR(test::gefuellteKaesten(*b, kBlau)[0].left(), 3000 - 0.02 * b->breite(), 1e-6);
}

// The pitch's lines leave out what runs under the boxes drawn over them, and only that.
TEST(Spielfeldlinien, LassenDieFreienFlaechenAus) {
    auto b = bild();
    const double W = b->breite(), H = b->hoehe();
    // The whole length of the lines: outer line, both penalty areas, halfway line.
    const double ganz = 2 * (0.9 * W + 0.9 * H) + 2 * 2 * (0.4 * W + 0.15 * H) + 0.9 * W;
    struct Fall {
        std::vector<QRectF> frei;
        double ausgelassen;  // line length under the areas
    };
    const Fall faelle[] = {
        {{}, 0},
        // Over the middle of the halfway line.
        {{QRectF(QPointF(0.4 * W, 0.45 * H), QPointF(0.6 * W, 0.55 * H))}, 0.2 * W},
        // Over the lower left corner: 0.05 W of the goal line and 0.05 H of the touch line.
        {{QRectF(QPointF(0, 0.9 * H), QPointF(0.1 * W, H))}, 0.05 * W + 0.05 * H},
        // Away from every line.
        {{QRectF(QPointF(0.1 * W, 0.6 * H), QPointF(0.2 * W, 0.7 * H))}, 0},
    };
    for (const Fall& f : faelle) {
        b->clear();
        spielfeld_linien(*b, W, H, kWeiss, 2, f.frei);
        double laenge = 0;
        for (const ZeichenBefehl& z : b->anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck)
                laenge += 2 * (std::abs(z.p2.x() - z.p1.x()) + std::abs(z.p2.y() - z.p1.y()));
            if (z.art != ZeichenBefehl::Art::Linie) continue;
            laenge += QLineF(z.p1, z.p2).length();
            const QPointF mitte = (z.p1 + z.p2) / 2;
            for (const QRectF& r : f.frei) EXPECT_FALSE(r.adjusted(1, 1, -1, -1).contains(mitte));
        }
        EXPECT_NEAR(laenge, ganz - f.ausgelassen, 1e-6);
        EXPECT_EQ(b->drawWidth, 1);
    }
}

class SpielMenues : public test::SpielFensterTest {};

TEST_F(SpielMenues, EintraegeOeffnenDieFenster) {
    HauptFenster& h = hauptfenster();
    h.menue(Hauptereignis::SpielErfassen)->trigger();
    EXPECT_TRUE(Forms::of<SpielErfassungFenster>().isVisible());
    h.menue(Hauptereignis::NeueTaktik)->trigger();
    EXPECT_TRUE(Forms::of<TaktikEditorFenster>().isVisible());
    aufstellung_zeigen();
    EXPECT_TRUE(Forms::of<AufstellungFenster>().isVisible());
    Forms::of<AufstellungFenster>().aufstellung_ausblenden();
    EXPECT_FALSE(Forms::of<AufstellungFenster>().isVisible());
    // The grade window's game reader keeps nothing and writes nothing.
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("K"), spiel({QStringLiteral("Tor")}));
    Forms::of<SpielErfassungFenster>().spielenamen(QStringLiteral("Liga"));
    Forms::of<SpielErfassungFenster>().spielAuswahl->setListIndex(0);
    const QByteArray vorher = test::lesen(QStringLiteral("\\liga\\spiele\\SP106_K"));
    EXPECT_NO_THROW(Forms::of<NotenErfassungFenster>().spieler_eintragen());
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\spiele\\SP106_K")), vorher);
}

}  // namespace
}  // namespace pwk
