// The shared page frame: the page units, the capsule band in its two backgrounds and its
// capsules, and the menu entries that open the table and season results printouts.
#include "printouts/page_frame.h"

#include "core/liga/tabelle.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "platform/picture_drawing.h"
#include "platform/tests/text_tinte.h"
#include "printouts/matchday_table_print.h"
#include "printouts/phone_chain_page.h"
#include "printouts/schedule_print.h"
#include "printouts/season_results_print.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace pwk {
namespace {

using namespace test;

class SeitenrahmenTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        bild_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }
    // Whether an arc about (x, y) is drawn in the colour.
    bool bogen(double x, double y, const QColor& farbe) const {
        for (const ZeichenBefehl& z : bild_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Kreis && nahe(z.p1.x(), x) && nahe(z.p1.y(), y) && z.farbe == farbe)
                return true;
        return false;
    }
    PictureBox bild_;
    const SeitenEinheiten e_{10200, 13680};
};

TEST_F(SeitenrahmenTest, KapselbandMitBeidenHintergruenden) {
    mannschaftsband_zeichnen(bild_, e_, QStringLiteral("Torjäger"));
    // The two bands reach to 1.25 b, cut at the page's right edge.
    const double rand = bis_bildrand(bild_, 1.25 * e_.b);
    EXPECT_EQ(rand, bild_.scaleLeft() + bild_.scaleWidth());
    EXPECT_LT(rand, 1.25 * e_.b);
    EXPECT_TRUE(kastenDa(bild_, QColor(170, 170, 170), 0, 0.1 * e_.h, rand, 0.15 * e_.h));
    EXPECT_TRUE(kastenDa(bild_, QColor(160, 160, 160), 0, 0.15 * e_.h, rand, 0.2 * e_.h));
    const double y0 = 0.115 * e_.h;
    EXPECT_TRUE(textAn(bild_, "Mannschaft", 0.11 * e_.b, y0 - 0.75 * 150));
    const auto titel = texte(bild_, "Torjäger");
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[0]->farbe, QColor(210, 210, 210));
    EXPECT_EQ(titel[1]->farbe, QColor(0, 0, 0));
    // The title stands at its place across, and in the middle of the large capsule's white
    // body down, so its letters stay inside the body; the shadow a little lower and left.
    EXPECT_TRUE(nahe(titel[1]->p1.x(), 0.344 * e_.b));
    const QRectF koerper = QRectF(bild_.abbildung().nachPixel(0.33 * e_.b, y0 - 0.9 * 200),
                                  bild_.abbildung().nachPixel(0.63 * e_.b, y0 + 0.9 * 200));
    for (const ZeichenBefehl* t : titel) {
        const QRectF tinte = textTinte(*t);
        EXPECT_GE(tinte.top(), koerper.top() - 1);
        EXPECT_LE(tinte.bottom(), koerper.bottom() + 1);
    }
    EXPECT_GT(titel[0]->p1.y(), titel[1]->p1.y());
    EXPECT_LT(titel[0]->p1.x(), titel[1]->p1.x());
    EXPECT_EQ(titel[1]->schriftGroesse, 13);
    EXPECT_TRUE(titel[1]->fett);
    // The small capsule's right end, under the large one's left end, is shaded like its left
    // end; its body ends there, so that no edge of it runs through the large title.
    EXPECT_TRUE(bogen(0.33 * e_.b, y0, QColor(198, 198, 198)));
    EXPECT_TRUE(bogen(0.1 * e_.b, y0, QColor(198, 198, 198)));
    EXPECT_FALSE(bogen(0.33 * e_.b, y0, QColor(215, 215, 215)));
    EXPECT_FALSE(bogen(0.4 * e_.b, y0, QColor(198, 198, 198)));
    EXPECT_TRUE(kastenDa(bild_, QColor(255, 255, 255), 0.1 * e_.b, y0 - 0.9 * 150, 0.33 * e_.b, y0 + 0.9 * 150));
    for (const ZeichenBefehl* t : titel) EXPECT_GT(textTinte(*t).left(), bild_.abbildung().nachPixel(0.33 * e_.b, y0).x());

    bild_.clear();
    mannschaftsband_zeichnen(bild_, e_, QStringLiteral("Noten (aktuelle)"), {.hintergrund = BandHintergrund::B});
    EXPECT_TRUE(kastenDa(bild_, QColor(180, 180, 180), 0, 0.1 * e_.h, 1.1 * e_.b, 0.19 * e_.h));
    EXPECT_TRUE(kaesten(bild_, QColor(170, 170, 170)).empty());
}

// The six headings: band, title place and colour, the font they leave.
TEST_F(SeitenrahmenTest, StatistikKoepfe) {
    struct Fall {
        StatistikKopf kopf;
        QColor band;
        QRectF kasten;  // in fractions of b and h
        QPointF titel;
        QColor schrift;
    };
    const Fall faelle[] = {
        {StatistikKopf::Ergebnisverteilung, QColor(140, 140, 140), {0, 0.01, 1, 0.065}, {0.1, 0.02}, kSchwarz},
        {StatistikKopf::Kreuztabelle, QColor(140, 140, 140), {0, 0.01, 1, 0.065}, {0.1, 0.02}, kSchwarz},
        {StatistikKopf::Serien, QColor(120, 120, 120), {0, 0.085, 1.5, 0.025}, {0.1, 0.085}, kSchwarz},
        {StatistikKopf::DieMeisten, QColor(140, 140, 140), {0, 0.1, 1.1, 0.05}, {0.1, 0.11}, kSchwarz},
        {StatistikKopf::KurzinfoLiga, QColor(80, 80, 80), {0, 0.07, 1.2, 0.03}, {0.1, 0.071}, kWeiss},
        {StatistikKopf::KurzinfoAlle, QColor(80, 80, 80), {0, 0.07, 1.2, 0.03}, {0.1, 0.071}, kWeiss},
    };
    for (const Fall& f : faelle) {
        bild_.clear();
        bild_.fontName = QStringLiteral("Arial");
        statistik_kopf_zeichnen(bild_, e_, f.kopf);
        const QRectF& k = f.kasten;
        // A band meant to run past the page ends at the page's edge; one with an outline
        // ends a pixel inside it, so that its right outline is printed.
        const bool umrandet = f.kopf == StatistikKopf::Serien || f.kopf == StatistikKopf::KurzinfoLiga ||
                              f.kopf == StatistikKopf::KurzinfoAlle;
        const double rechts = umrandet ? bis_bildrand_innen(bild_, k.right() * e_.b)
                                       : std::min(k.right() * e_.b, bild_rechts(bild_));
        if (umrandet) {
            EXPECT_LT(rechts, bild_rechts(bild_)) << statistik_kopf_titel(f.kopf).toStdString();
        }
        EXPECT_LT(bild_rechts(bild_), 1.2 * e_.b);
        EXPECT_TRUE(kastenDa(bild_, f.band, k.left() * e_.b, k.top() * e_.h, rechts, k.bottom() * e_.h))
            << statistik_kopf_titel(f.kopf).toStdString();
        const auto t = texte(bild_, statistik_kopf_titel(f.kopf));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_TRUE(nahe(t[0]->p1.x(), f.titel.x() * e_.b));
        EXPECT_GE(t[0]->p1.y(), f.titel.y() * e_.h - 0.5) << statistik_kopf_titel(f.kopf).toStdString();
        // The title's ink stands inside its band, none of it above or below.
        const QRectF tinte = textTinte(*t[0]);
        EXPECT_GE(tinte.top(), bild_.nachPixel(0, k.top() * e_.h).y()) << statistik_kopf_titel(f.kopf).toStdString();
        EXPECT_LE(tinte.bottom(), bild_.nachPixel(0, k.bottom() * e_.h).y()) << statistik_kopf_titel(f.kopf).toStdString();
        EXPECT_TRUE(t[0]->fett);
        EXPECT_EQ(t[0]->farbe, f.schrift);
        EXPECT_EQ(t[0]->schrift, f.kopf == StatistikKopf::KurzinfoAlle ? "Arial" : "Tahoma");
        EXPECT_FALSE(bild_.fontBold);
        EXPECT_EQ(bild_.foreColor, kSchwarz);
    }
}

TEST_F(SeitenrahmenTest, MenueOeffnetDieDialoge) {
    ligaSchreiben(QStringLiteral("Kreisliga"), {"A", "B", "C", "D"}, 6);
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Kreisliga")}));
    auswahldateienSchreiben(QStringLiteral("Kreisliga"), "A");
    hauptfenster().menue(Hauptereignis::TabelleSpieltagDrucken)->trigger();
    EXPECT_TRUE(Forms::isLoaded<TabelleSpieltagDruckFenster>() && Forms::of<TabelleSpieltagDruckFenster>().isVisible());
    hauptfenster().menue(Hauptereignis::SaisonergebnisseDrucken)->trigger();
    EXPECT_TRUE(Forms::isLoaded<SaisonergebnisseLigenDialog>() && Forms::of<SaisonergebnisseLigenDialog>().isVisible());
}

// A printed table row keeps every text in the cell it starts in, also where many teams make
// the rows low: 20 teams with long names in 0.46 H, as the table and match-day page prints
// them below a remark, where a line at 6 pt does not fit between the usual margins. A row
// with room keeps its cells 0.005 H inside it.
TEST_F(SeitenrahmenTest, TabellenzeileHaeltIhreTexteInIhrenZellen) {
    const double W = kFensterW, H = kFensterH;
    std::vector<Tabellenzeile> zeilen;
    for (const char* name : {"SV Germania Bietigheim-Bissingen II", "TSG Öhringen-Cappel", "SpVgg Unterrot-Oberrot 1921"})
        zeilen.push_back({QString::fromUtf8(name), 27, 14, 8, 5, 42, 27, 50});
    const struct {
        const char* was;
        double zeilenhoehe;
        bool randWieGewohnt;
    } faelle[] = {
        {"20 teams in 0.46 H", 0.46 * H / 20, false},
        {"14 teams in 0.8 H", 0.8 * H / 14, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        bild_.clear();
        seitenschrift_setzen(bild_);
        DruckzeilenArt art{0.095, 0.095, false, true};
        art.zeilenGroesse = druckzeilen_groesse(bild_, W, H, f.zeilenhoehe, zeilen, {}, art);
        EXPECT_GE(art.zeilenGroesse, 6);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const double oben = 0.5 * H + static_cast<double>(i) * f.zeilenhoehe;
            tabellenzeile_drucken(bild_, W, H, oben, oben + f.zeilenhoehe, static_cast<int>(i) + 1, zeilen[i], {},
                                  zeilen[1].mannschaft, art);
        }
        // Each text against the smallest box drawn before it that holds its line's start: the
        // box holds all of its ink.
        std::vector<QRectF> kaesten;
        int texte = 0;
        for (const ZeichenBefehl& z : bild_.anzeigeliste()) {
            const QRectF r = QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
            if (z.art == ZeichenBefehl::Art::Rechteck) {
                kaesten.push_back(r);
                if (f.randWieGewohnt && z.gefuellt && nahe(z.p1.x(), 0.135 * W)) {
                    EXPECT_NEAR(std::fmod(z.p1.y() - 0.5 * H, f.zeilenhoehe), 0.005 * H, 0.5);
                }
                continue;
            }
            if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
            ++texte;
            const QPointF start = z.skala.nachPixel(z.p1.x(), z.p1.y()) + QPointF(0.5, 0.5);
            const QRectF* kasten = nullptr;
            for (const QRectF& k : kaesten)
                if (k.contains(start) && (!kasten || k.width() * k.height() <= kasten->width() * kasten->height())) kasten = &k;
            ASSERT_NE(kasten, nullptr) << z.text.toStdString();
            const QRectF tinte = textTinte(z);
            EXPECT_TRUE(kasten->contains(tinte))
                << z.text.toStdString() << " ink " << tinte.top() << "-" << tinte.bottom() << " in box " << kasten->top()
                << "-" << kasten->bottom();
        }
        EXPECT_GE(texte, 3 * 9);
    }
}

// The units come from the picture's outer size, whatever border it has: on the page
// picture (which has one) each pair divides 12240 by 27360.
TEST_F(SeitenrahmenTest, EinheitenAusDerAeusserenGroesse) {
    ASSERT_TRUE(bild_.border());
    ASSERT_LT(bild_.scaleWidth(), kSeitenBreite);
    const struct {
        Einheitenpaar paar;
        double b, h;
    } faelle[] = {
        {Einheitenpaar::Geteilt, 10200, 13680},
        {Einheitenpaar::Jahreskalender, 10200, 13028.571},
        {Einheitenpaar::Seitenfenster, 9792, 12160},
        {Einheitenpaar::Quer, 10944, 8160},
        {Einheitenpaar::Voll, 12240, 27360},
    };
    for (const auto& f : faelle) {
        const SeitenEinheiten e = einheiten_setzen(bild_, f.paar);
        EXPECT_NEAR(e.b, f.b, 1e-3) << static_cast<int>(f.paar);
        EXPECT_NEAR(e.h, f.h, 1e-3) << static_cast<int>(f.paar);
    }
}

// The print page windows draw in the picture's outer size / 1.25 across and / 2.25 down
// (9792 and 12160 twips), not in its smaller inner scale: one box of each page stands
// where those units put it.
TEST_F(SeitenrahmenTest, SeitenfensterZeichnenInDenEinheitenDerAeusserenGroesse) {
    ligaSchreiben(QStringLiteral("Kreisliga"), {"A", "B", "C", "D"}, 6);
    auswahldateienSchreiben(QStringLiteral("Kreisliga"), "A");
    hauptfenster();
    kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Spieler1"), QStringLiteral("Spieler2")},
                   QStringLiteral("0711"));
    const auto fenster = [](const char* name) {
        return [name](PictureBox&) -> const PictureBox& {
            Form* f = druckseite_ansehen(QString::fromUtf8(name));
            return *dynamic_cast<DruckSeitenFenster&>(*f).seitenBild;
        };
    };
    const struct {
        const char* seite;
        std::function<const PictureBox&(PictureBox&)> zeichnen;
        QRectF kasten;  // its corners in the page's units
    } faelle[] = {
        {"AdresslisteDruckSeite Adressen", fenster("AdresslisteDruckSeite"), {QPointF(0.1, 0.1), QPointF(1.1, 0.14)}},
        {"KaderDruckSeite Spielerkader", fenster("KaderDruckSeite"), {QPointF(0.1, 0.1), QPointF(1.1, 0.15)}},
        {"KaderPokalFreundschaftDruckSeite Pokal", fenster("KaderPokalFreundschaftDruckSeite"), {QPointF(0.1, 0.1), QPointF(1.1, 0.15)}},
        {"TrainingsbeteiligungDruckSeite Trainingsbeteiligung", fenster("TrainingsbeteiligungDruckSeite"), {QPointF(0, 0.075), QPointF(1.1, 0.1)}},
        {"TrainingsweltmeisterDruckSeite Trainingsweltmeister", fenster("TrainingsweltmeisterDruckSeite"), {QPointF(kBreiterRahmenLinks, 0.1), QPointF(kBreiterRahmenRechts, 0.15)}},
        {"SpielplanDruckSeite Spielplan",
         [](PictureBox& b) -> const PictureBox& {
             spielplan_seite_zeichnen(b, QStringLiteral("Spielplan"));
             return b;
         },
         {QPointF(kBreiterRahmenLinks, 0.09), QPointF(kBreiterRahmenRechts, 1.28)}},
        {"TelefonketteDruckSeite Telefonkette",
         [](PictureBox& b) -> const PictureBox& {
             telefonkette_zeichnen(b, QStringLiteral("Telefonkette"));
             return b;
         },
         {QPointF(kBreiterRahmenLinks, 0.09), QPointF(kBreiterRahmenRechts, 1.28)}},
    };
    for (const auto& f : faelle) {
        bild_.clear();
        const PictureBox& b = f.zeichnen(bild_);
        ASSERT_TRUE(b.border()) << f.seite;
        bool da = false;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            da = da || (z.art == ZeichenBefehl::Art::Rechteck && nahe(z.p1.x(), f.kasten.left() * kFensterW) &&
                        nahe(z.p1.y(), f.kasten.top() * kFensterH) && nahe(z.p2.x(), f.kasten.right() * kFensterW) &&
                        nahe(z.p2.y(), f.kasten.bottom() * kFensterH));
        EXPECT_TRUE(da) << f.seite;
    }
}

}  // namespace
}  // namespace pwk
