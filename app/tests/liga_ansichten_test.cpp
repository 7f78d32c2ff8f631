// The league views and pages on a club's season of 20 teams with long names: the table's
// heads over their columns, one size for the rows of a table, season tables whose names
// end in "…" when cut and whose rows all stand in the picture, and cross tables whose
// cells of a row share one baseline and one size.
#include "app/app_registrierung.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "league/cross_table_window.h"
#include "league/current_matchday_window.h"
#include "league/result_distribution_window.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "printouts/page_frame.h"
#include "printouts/season_tables_print.h"
#include "start/tests/saison/echte_saison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace pwk {
namespace {

using Art = ZeichenBefehl::Art;

std::vector<const ZeichenBefehl*> texte(const PictureBox& b) {
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == Art::Text && !z.text.trimmed().isEmpty()) t.push_back(&z);
    return t;
}

class LigaAnsichtenTest : public test::BildschirmSaisonTest {
protected:
    explicit LigaAnsichtenTest(const test::SaisonVariante& v = test::kSaisonGrosseLiga)
        : BildschirmSaisonTest(v), variante_(v) {}
    // On the screens coaches use, as the layout check: the picture sizes decide the fit.
    void SetUp() override {
        BildschirmSaisonTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        teams_ = liga_lesen(test::kSaisonLiga).teams;
        ASSERT_EQ(teams_.size(), variante_.teams);
    }

    // Whether t is a team's whole name, or the start of one ending in "…".
    bool ganzOderMitAuslassung(const QString& t) const {
        if (teams_.contains(t)) return true;
        if (!t.endsWith(u'…')) return false;
        const QString anfang = t.chopped(1);
        for (const QString& n : teams_)
            if (n.startsWith(anfang)) return true;
        return false;
    }

    test::SaisonVariante variante_;
    QStringList teams_;
};

// The realistic season of 14 teams, where the season tables' chart has fewer, wider days.
class LigaAnsichtenVierzehnTest : public LigaAnsichtenTest {
protected:
    LigaAnsichtenVierzehnTest() : LigaAnsichtenTest(test::kSaison) {}
};

// Liga > Tabelle with 20 teams: every head of a count stands at the left edge of the
// figures it heads, the heads share one size, and every name and figure of the rows has one
// size, so no column or row jumps between sizes.
TEST_F(LigaAnsichtenTest, TabellenkoepfeStehenUeberIhrenSpaltenInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TabelleGesamt);
    const PictureBox& b = *hauptfenster().hauptbild;
    const double W = b.breite(), H = b.hoehe();
    std::map<QString, const ZeichenBefehl*> koepfe;
    std::set<double> kopfgroessen;
    std::set<double> zeilengroessen;
    for (const ZeichenBefehl* z : texte(b)) {
        // Without the trend column's legend and day numbers, which have cells of their own.
        const double y = z->p1.y() / H, x = z->p1.x() / W;
        if (x >= 0.375 && x < 0.53) continue;
        if (y >= 0.15 && y < 0.195) {
            koepfe[z->text] = z;
            kopfgroessen.insert(z->schriftGroesse);
        }
        if (y >= 0.2) zeilengroessen.insert(z->schriftGroesse);
    }
    EXPECT_EQ(kopfgroessen.size(), 1u);
    EXPECT_EQ(zeilengroessen.size(), 1u);
    for (const char* kopf : {"Sp", "Ge", "Un", "Ve", "Tore", "Diff."}) {
        SCOPED_TRACE(kopf);
        const auto k = koepfe.find(QString::fromUtf8(kopf));
        ASSERT_NE(k, koepfe.end());
        // The figures of all 20 rows begin where their head begins.
        int darunter = 0;
        for (const ZeichenBefehl* z : texte(b))
            if (z->p1.y() >= 0.2 * H && std::abs(z->p1.x() - k->second->p1.x()) < 1) ++darunter;
        EXPECT_EQ(darunter, 20);
    }
}

// Liga > Tabelle with 20 teams: each form square is as high as the match day written in it,
// so no square's edge runs through its number.
TEST_F(LigaAnsichtenTest, FormquadrateHaltenIhreSpieltage) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TabelleGesamt);
    const PictureBox& b = *hauptfenster().hauptbild;
    const auto pixel = [](const ZeichenBefehl& z) {
        return QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
    };
    std::vector<QRectF> quadrate;
    int tage = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == Art::Rechteck && z.gefuellt &&
            (z.fuellFarbe == QColor(0, 255, 0) || z.fuellFarbe == QColor(255, 255, 0) || z.fuellFarbe == QColor(255, 0, 0)))
            quadrate.push_back(pixel(z));
        if (z.art != Art::Text || quadrate.empty() || z.p1.x() < 0.375 * b.breite() || z.p1.x() >= 0.53 * b.breite())
            continue;
        // The day stands in the square drawn last before it.
        ++tage;
        EXPECT_TRUE(quadrate.back().adjusted(-1, -1, 1, 1).contains(test::textTinte(z))) << z.text.toStdString();
    }
    EXPECT_GT(tage, 50);
}

// Liga > Saisontabellen with 20 teams: every name in the five boxes is the team's whole
// name or its start ending in "…", and every text of the rows takes one size.
TEST_F(LigaAnsichtenTest, SaisontabellenNamenGanzOderMitAuslassungInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Saisontabellen);
    const PictureBox& b = *hauptfenster().hauptbild;
    int namen = 0;
    std::set<double> groessen;
    for (const ZeichenBefehl* z : texte(b)) {
        const QString t = z->text.trimmed();
        bool zahl = false;
        t.toInt(&zahl);
        // The place numbers, figures and scores of the rows and the names.
        if (zahl || t.contains(u':') || ganzOderMitAuslassung(t)) groessen.insert(z->schriftGroesse);
        if (zahl || t.contains(u':') || t.size() < 4) continue;
        // The title band (on one or two lines) and the boxes' titles.
        static const QStringList titel = {QStringLiteral("Gesamt"), QStringLiteral("Hinrunde"), QStringLiteral("Rückrunde"),
                                          QStringLiteral("Heim"), QStringLiteral("Auswärts")};
        if (titel.contains(t) || t.contains(u'(') || t.startsWith(QStringLiteral("Tabellenübersicht")) ||
            t.startsWith(QStringLiteral("Wann wurden")))
            continue;
        EXPECT_TRUE(ganzOderMitAuslassung(t)) << t.toStdString();
        ++namen;
    }
    EXPECT_EQ(namen, 100);  // five boxes of 20 teams
    EXPECT_EQ(groessen.size(), 1u);
}

// Print-Outs > Saisontabellen draws the chosen league into the centre picture before asking
// whether to print: with 20 teams the picture grows as the view's does, so the last row of
// every box stands whole inside it.
TEST_F(LigaAnsichtenTest, SaisontabellenDesDruckdialogsZeigenJedeZeileGanz) {
    auto& dialog = Forms::of<SaisontabellenLigenDialog>();
    dialog.Show();
    for (int i = 0; i < dialog.ligenListe->listCount(); ++i)
        if (dialog.ligenListe->list(i) == test::kSaisonLiga) dialog.ligenListe->setListIndex(i);
    ASSERT_EQ(dialog.ligenListe->text(), test::kSaisonLiga);
    meldungen_->standard = Antwort::Nein;
    dialog.ligaDrucken();
    const PictureBox& b = *hauptfenster().hauptbild;
    const QRectF flaeche = QRectF(QPointF(0, 0), QSizeF(b.innenPixel())).adjusted(-1, -1, 1, 1);
    int zeilen20 = 0;
    for (const ZeichenBefehl* z : texte(b)) {
        // The rows of the boxes, not the title band above them.
        if (z->text.contains(u'(') || z->text.startsWith(QStringLiteral("Tabellenübersicht"))) continue;
        const QRectF tinte = test::textTinte(*z);
        EXPECT_TRUE(flaeche.contains(tinte)) << z->text.toStdString();
        if (z->text.trimmed() == QStringLiteral("20")) ++zeilen20;
    }
    EXPECT_GE(zeilen20, 5);
}

// The cells of one row of a cross table: results and dates, by the row their line starts in.
std::map<int, std::vector<const ZeichenBefehl*>> kreuzzellen(const PictureBox& b, double W, double H, int n) {
    const double rh = 0.75 * H / n;
    std::map<int, std::vector<const ZeichenBefehl*>> zeilen;
    for (const ZeichenBefehl* z : texte(b)) {
        if (z->p1.x() < 0.2 * W || z->p1.y() < 0.15 * H) continue;
        zeilen[static_cast<int>(std::floor((z->p1.y() - 0.15 * H) / rh))].push_back(z);
    }
    return zeilen;
}

// The cross table, in its window and on its page, with 20 teams: in every row the results
// and dates stand on one baseline in one size, the column heads take one size, and no open
// game's date is the pale grey that does not read on the stripes.
TEST_F(LigaAnsichtenTest, KreuztabelleZeilenAufEinerGrundlinieInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Kreuztabelle);
    const PictureBox& fenster = *Forms::of<KreuztabelleFenster>().statistikBild;
    dateien::druck_schluessel_schreiben(druck::Kreuztabelle);
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    ASSERT_EQ(vorschau.seiteAnzeigen(), SeitenErgebnis::Gezeichnet);
    const PictureBox& seite = *vorschau.Seite;
    const SeitenEinheiten e = einheiten_setzen(seite, Einheitenpaar::Geteilt);
    const struct {
        const char* name;
        const PictureBox& bild;
        double W, H;
    } faelle[] = {{"Fenster", fenster, fenster.breite(), fenster.hoehe()}, {"Seite", seite, e.b, e.h}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto zeilen = kreuzzellen(f.bild, f.W, f.H, 20);
        EXPECT_EQ(zeilen.size(), 20u);
        std::set<double> groessen;
        for (const auto& [zeile, zellen] : zeilen) {
            EXPECT_EQ(zellen.size(), 19u) << zeile;
            for (const ZeichenBefehl* z : zellen) {
                EXPECT_DOUBLE_EQ(z->p1.y(), zellen.front()->p1.y()) << zeile << " " << z->text.toStdString();
                EXPECT_NE(z->farbe, QColor(210, 210, 210)) << z->text.toStdString();
                groessen.insert(z->schriftGroesse);
            }
        }
        EXPECT_EQ(groessen.size(), 1u);
        // The column heads, in their strip from 0.11 H to 0.145 H.
        std::set<double> kopfgroessen;
        for (const ZeichenBefehl* z : texte(f.bild))
            if (z->p1.x() >= 0.2 * f.W && z->p1.y() >= 0.1 * f.H && z->p1.y() < 0.15 * f.H)
                kopfgroessen.insert(z->schriftGroesse);
        EXPECT_EQ(kopfgroessen.size(), 1u);
    }
}

// Liga > Ligastatistik > Top6 Tabelle and Serien with 20 teams: the six rows, the list of
// their games and the five blocks of runs each keep one size for all their texts.
TEST_F(LigaAnsichtenTest, Top6UndSerienInEinerGroesseJeListe) {
    const PictureBox& b = *hauptfenster().hauptbild;
    const auto groessen = [&](double von, double bis) {
        std::set<double> g;
        for (const ZeichenBefehl* z : texte(b)) {
            const double y = z->p1.y() / b.hoehe(), x = z->p1.x() / b.breite();
            // Without the trend column, whose squares carry no text here.
            if (y >= von && y < bis && !(x >= 0.375 && x < 0.53)) g.insert(z->schriftGroesse);
        }
        return g;
    };
    hauptfenster().ereignisAusloesen(Hauptereignis::Top6Tabelle);
    EXPECT_EQ(groessen(0.2, 0.44).size(), 1u);  // the six rows
    EXPECT_EQ(groessen(0.5, 1.0).size(), 1u);  // their games
    hauptfenster().ereignisAusloesen(Hauptereignis::Serien);
    EXPECT_EQ(groessen(0.15, 1.0).size(), 1u);
}

// "aktueller Spieltag" with 20 teams: the band with the day's title is drawn once, over the
// stripes, and the shown day's number reads black on its light box.
TEST_F(LigaAnsichtenTest, AktuellerSpieltagZeichnetSeinBandEinmal) {
    hauptfenster().ereignisAusloesen(Hauptereignis::AktuellerSpieltag);
    AktuellerSpieltagFenster& f = Forms::of<AktuellerSpieltagFenster>();
    const PictureBox& b = *f.spieltagBild;
    const QString tag = f.angezeigterTagFeld->text().trimmed();
    const QString titel = tag + QStringLiteral(". Spieltag");
    int titelZahl = 0;
    const ZeichenBefehl* gezeigt = nullptr;
    for (const ZeichenBefehl* z : texte(b)) {
        if (z->text == titel) ++titelZahl;
        // The match-day strip from 0.16 H to 0.2 H.
        if (z->p1.y() >= 0.15 * b.hoehe() && z->p1.y() < 0.2 * b.hoehe() &&
            z->text.trimmed() == tag)
            gezeigt = z;
    }
    EXPECT_EQ(titelZahl, 1);
    ASSERT_NE(gezeigt, nullptr);
    EXPECT_EQ(gezeigt->farbe, QColor(0, 0, 0));
}

// Whether an edge of a box, filled or not, drawn in the picture runs through the ink of a
// text: along the box's top or bottom within the text's height, across the text's width.
bool kantenDurchText(const PictureBox& b, const ZeichenBefehl& t) {
    const QRectF tinte = test::textTinte(t).adjusted(1, 1, -1, -1);
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != Art::Rechteck) continue;
        const QRectF r =
            QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
        for (double y : {r.top(), r.bottom()})
            if (y > tinte.top() && y < tinte.bottom() && r.left() < tinte.right() && r.right() > tinte.left()) return true;
    }
    return false;
}

// The result distribution window with 20 teams: no stripe's edge runs through a count; and
// Liga > Ewige Bilanz > Spieler keeps one size for its places, names, figures and the
// headings over them.
TEST_F(LigaAnsichtenTest, ErgebnisverteilungUndEwigeBilanzOhneStreifenUndInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Ergebnisverteilung);
    const PictureBox& v = *Forms::of<ErgebnisverteilungFenster>().statistikBild;
    int zahlen = 0;
    for (const ZeichenBefehl* z : texte(v)) {
        bool zahl = false;
        z->text.trimmed().toInt(&zahl);
        if (!zahl || z->p1.y() < 0.14 * v.hoehe() || z->p1.y() > 0.2 * v.hoehe()) continue;
        ++zahlen;
        EXPECT_FALSE(kantenDurchText(v, *z)) << z->text.toStdString();
    }
    EXPECT_GT(zahlen, 5);

    hauptfenster().ereignisAusloesen(Hauptereignis::EwigeSpielerbilanz);
    const PictureBox& b = *hauptfenster().hauptbild;
    std::set<double> groessen;
    for (const ZeichenBefehl* z : texte(b))
        if (z->p1.y() >= 0.08 * b.hoehe()) groessen.insert(z->schriftGroesse);
    EXPECT_EQ(groessen.size(), 1u);
}

// The sizes of the texts of a picture that pass the filter.
template <typename F>
std::set<double> groessenVon(const PictureBox& b, F&& filter) {
    std::set<double> g;
    for (const ZeichenBefehl* z : texte(b))
        if (filter(*z)) g.insert(z->schriftGroesse);
    return g;
}

// With 20 teams the lists that stand in columns keep one size per column: the pairings of
// the three record lists (this league and all leagues, and every row with its rank, result
// and key), the match-day strip of "aktueller Spieltag", and the place numbers of the all-time
// grid, each of which stays inside its box with no box edge through it.
TEST_F(LigaAnsichtenTest, RekordlistenSpieltagsleisteUndPlatzrasterInEinerGroesse) {
    const PictureBox& b = *hauptfenster().hauptbild;
    for (Hauptereignis e : {Hauptereignis::DieMeisten, Hauptereignis::EwigDieMeisten}) {
        SCOPED_TRACE(static_cast<int>(e));
        hauptfenster().ereignisAusloesen(e);
        int paarungen = 0;
        for (const ZeichenBefehl* z : texte(b))
            if (z->text.contains(QStringLiteral(" - ")) && z->text.endsWith(u')')) ++paarungen;
        EXPECT_EQ(paarungen, 15);
        // Below the heading band, every rank, pairing, result and key.
        EXPECT_EQ(groessenVon(b, [&](const ZeichenBefehl& z) { return z.p1.y() > 0.24 * b.hoehe() && !z.fett; }).size(), 1u);
        EXPECT_EQ(groessenVon(b, [&](const ZeichenBefehl& z) {
                      return z.text.contains(QStringLiteral(" - ")) && z.text.endsWith(u')');
                  }).size(),
                  1u);
    }

    hauptfenster().ereignisAusloesen(Hauptereignis::AktuellerSpieltag);
    const PictureBox& tag = *Forms::of<AktuellerSpieltagFenster>().spieltagBild;
    int tage = 0;
    const auto leiste = [&](const ZeichenBefehl& z) {
        return z.p1.y() >= 0.15 * tag.hoehe() && z.p1.y() < 0.2 * tag.hoehe() && z.text.trimmed().toInt() > 0;
    };
    for (const ZeichenBefehl* z : texte(tag)) tage += leiste(*z);
    EXPECT_EQ(tage, 38);
    EXPECT_EQ(groessenVon(tag, leiste).size(), 1u);

    hauptfenster().mannschaftsListe->setText(test::kSaisonMannschaft);
    hauptfenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    const auto platz = [&](const ZeichenBefehl& z) {
        return z.p1.y() >= 0.64 * b.hoehe() && z.p1.x() >= 0.16 * b.breite() && z.p1.x() < 0.19 * b.breite() &&
               z.text.trimmed().toInt() > 0;
    };
    int plaetze = 0;
    const QRectF* kasten = nullptr;
    std::vector<QRectF> kaesten;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 0, 255))
            kaesten.push_back(QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized());
        if (z.art != Art::Text || !platz(z)) continue;
        ++plaetze;
        // Its box is the one drawn just before it.
        kasten = kaesten.empty() ? nullptr : &kaesten.back();
        ASSERT_NE(kasten, nullptr);
        EXPECT_TRUE(kasten->adjusted(-1, -1, 1, 1).contains(test::textTinte(z))) << z.text.toStdString();
        EXPECT_FALSE(kantenDurchText(b, z)) << z.text.toStdString();
    }
    EXPECT_EQ(plaetze, 20);
    EXPECT_EQ(groessenVon(b, platz).size(), 1u);
}

// Liga > Saisontabellen with 14 teams: the chart's level numbers end at its plot area in one
// size, so the column of the chart's heading and the right boxes' titles holds one size; and
// Liga > Ewige Bilanz > Spieler sets its headings in the size of the rows under them.
TEST_F(LigaAnsichtenVierzehnTest, SaisontabellenStufenzahlenAmDiagrammUndSpielerbilanzKopf) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Saisontabellen);
    const PictureBox& b = *hauptfenster().hauptbild;
    const ZeichenBefehl* kopf = nullptr;
    const ZeichenBefehl* rueckrunde = nullptr;
    for (const ZeichenBefehl* z : texte(b)) {
        if (z->text == QStringLiteral("Wann wurden die Punkte geholt?")) kopf = z;
        if (z->text == QStringLiteral("Rückrunde")) rueckrunde = z;
    }
    ASSERT_NE(kopf, nullptr);
    ASSERT_NE(rueckrunde, nullptr);
    const double x = kopf->skala.nachPixel(kopf->p1.x(), kopf->p1.y()).x();
    EXPECT_EQ(groessenVon(b, [&](const ZeichenBefehl& z) {
                  return std::abs(z.skala.nachPixel(z.p1.x(), z.p1.y()).x() - x) < 0.5;
              }).size(),
              1u);
    const auto stufe = [](const ZeichenBefehl& z) {
        bool zahl = false;
        const int n = z.text.trimmed().toInt(&zahl);
        return zahl && n % 10 == 0 && n >= 10 && n <= 90;
    };
    // The levels, left of the plot area and above the boxes of the second row.
    int stufen = 0;
    const auto stufenzahl = [&](const ZeichenBefehl& z) {
        return stufe(z) && z.p1.x() >= 0.6 * b.breite() / 1.15 && z.p1.x() < 0.65 * b.breite() / 1.15 &&
               z.p1.y() > kopf->p1.y() && z.p1.y() < rueckrunde->p1.y();
    };
    for (const ZeichenBefehl* z : texte(b)) stufen += stufenzahl(*z);
    EXPECT_GE(stufen, 5);
    EXPECT_EQ(groessenVon(b, stufenzahl).size(), 1u);

    hauptfenster().ereignisAusloesen(Hauptereignis::EwigeSpielerbilanz);
    EXPECT_EQ(groessenVon(b, [&](const ZeichenBefehl& z) { return z.p1.y() >= 0.08 * b.hoehe(); }).size(), 1u);
}

}  // namespace
}  // namespace pwk
