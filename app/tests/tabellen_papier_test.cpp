// The printed league tables show what the views show, on a club's season of 20 teams:
// printing after each kind of table prints that kind with its title, the same teams in the
// same order and the same form, oldest result leftmost with its match day.
#include "app/app_registrierung.h"
#include "app/tests/programm_testhilfe.h"
#include "core/liga/tabelle.h"
#include "league/league_drawing.h"
#include "printouts/page_frame.h"
#include "printouts/season_results_print.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "platform/controls.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace pwk {
namespace {

// One row of a drawn table: the team's name as drawn and its form squares, left to right,
// as colour and match day.
struct Formfeld {
    QColor farbe;
    QString tag;
    QColor schrift;  // the match day's colour
    bool operator==(const Formfeld&) const = default;
};
struct Zeile {
    QString name;
    std::vector<Formfeld> form;
};
void PrintTo(const Formfeld& f, std::ostream* os) {
    *os << f.farbe.name().toStdString() << "/" << f.tag.toStdString() << "/" << f.schrift.name().toStdString();
}

bool istFormfarbe(const QColor& c) { return c == formfarbe(1) || c == formfarbe(2) || c == formfarbe(3); }

// The rows of a table drawn from 0.2 H down, n rows sharing 0.8 H (the view) or `anteil` H
// from `oben` H: names between nameLinks W and 0.365 W, form squares and their match days
// between 0.375 W and 0.53 W.
std::vector<Zeile> zeilenLesen(const PictureBox& b, double W, double H, int n, double oben, double anteil,
                               double nameLinks) {
    std::vector<Zeile> zeilen(static_cast<std::size_t>(n));
    std::vector<std::map<double, Formfeld>> felder(static_cast<std::size_t>(n));
    const auto zeileBei = [&](double y) {
        const int i = static_cast<int>(std::floor((y / H - oben) / (anteil / n)));
        return i >= 0 && i < n ? i : -1;
    };
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        const double x = z.p1.x() / W;
        if (z.art == ZeichenBefehl::Art::Text) {
            const int i = zeileBei(z.p1.y());
            if (i < 0) continue;
            if (x >= nameLinks && x < 0.365 && z.schriftGroesse > 0) zeilen[static_cast<std::size_t>(i)].name += z.text;
            if (x >= 0.375 && x < 0.53 && !z.text.trimmed().isEmpty()) {
                // The day number stands in the square that ends right of it.
                auto& f = felder[static_cast<std::size_t>(i)];
                auto it = f.upper_bound(z.p1.x());
                if (it != f.begin()) {
                    std::prev(it)->second.tag = z.text.trimmed();
                    std::prev(it)->second.schrift = z.farbe;
                }
            }
        } else if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && istFormfarbe(z.fuellFarbe) && x >= 0.375 &&
                   x < 0.53) {
            const int i = zeileBei(0.5 * (z.p1.y() + z.p2.y()));
            if (i >= 0) felder[static_cast<std::size_t>(i)][z.p1.x()] = {z.fuellFarbe, {}, {}};
        }
    }
    for (int i = 0; i < n; ++i)
        for (const auto& [x, f] : felder[static_cast<std::size_t>(i)]) zeilen[static_cast<std::size_t>(i)].form.push_back(f);
    return zeilen;
}

// A name as drawn, without the "…" of a cut one: it begins the other's, or the other's begins it.
bool gleicherName(QString a, QString b) {
    // A name that takes two lines is read back without the blank between them.
    static const QRegularExpression weg(QStringLiteral("[\\s…]"));
    a.remove(weg);
    b.remove(weg);
    return !a.isEmpty() && !b.isEmpty() && (a.startsWith(b) || b.startsWith(a));
}

class TabellenPapierTest : public test::SaisonProgrammTest {
protected:
    TabellenPapierTest() : SaisonProgrammTest(test::kSaisonGrosseLiga) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster_starten();
    }

    // The page Datei > "Drucken" previews now, at its printed size.
    const PictureBox& gedruckteSeite() {
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        EXPECT_EQ(vorschau.seiteAnzeigen(), SeitenErgebnis::Gezeichnet);
        return *vorschau.Seite;
    }
};

TEST_F(TabellenPapierTest, JedeTabellenartDrucktWasIhreAnsichtZeigt) {
    const struct {
        Hauptereignis ereignis;
        Tabellenart art;
    } faelle[] = {
        {Hauptereignis::TabelleGesamt, Tabellenart::Gesamt},   {Hauptereignis::TabelleHeim, Tabellenart::Heim},
        {Hauptereignis::TabelleAuswaerts, Tabellenart::Auswaerts}, {Hauptereignis::TabelleHinrunde, Tabellenart::Hinrunde},
        {Hauptereignis::TabelleRueckrunde, Tabellenart::Rueckrunde},
    };
    HauptFenster& f = hauptfenster();
    std::vector<QString> ersteZeilen;
    for (const auto& fall : faelle) {
        const QString titel = tabellenart_titel(fall.art);
        SCOPED_TRACE(titel.toStdString());
        f.ereignisAusloesen(fall.ereignis);
        const PictureBox& ansicht = *f.hauptbild;
        const std::vector<Zeile> gezeigt = zeilenLesen(ansicht, ansicht.breite(), ansicht.hoehe(), 20, 0.2, 0.8, 0.11);

        const PictureBox& seite = gedruckteSeite();
        const auto texte = seite.texte();
        EXPECT_NE(std::find(texte.begin(), texte.end(), titel), texte.end());
        const SeitenEinheiten e = einheiten_setzen(seite, Einheitenpaar::Geteilt);
        const std::vector<Zeile> gedruckt = zeilenLesen(seite, e.b, e.h, 20, 0.2, 0.8, 0.14);

        ASSERT_EQ(gezeigt.size(), gedruckt.size());
        int mitForm = 0;
        for (std::size_t i = 0; i < gezeigt.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_TRUE(gleicherName(gezeigt[i].name, gedruckt[i].name))
                << gezeigt[i].name.toStdString() << " / " << gedruckt[i].name.toStdString();
            EXPECT_EQ(gezeigt[i].form, gedruckt[i].form);
            if (!gedruckt[i].form.empty()) ++mitForm;
            for (const Formfeld& ff : gedruckt[i].form) {
                EXPECT_FALSE(ff.tag.isEmpty());
                // The day readable on its square, on paper as on the screen: white on a
                // loss's red, black on green and yellow.
                EXPECT_EQ(ff.schrift, ff.farbe == formfarbe(3) ? kWeiss : kSchwarz) << ff.tag.toStdString();
            }
        }
        EXPECT_GT(mitForm, 0);
        ersteZeilen.push_back(gedruckt.front().name);
    }
    // The kinds differ on this season, so a page that printed one kind for all would show.
    std::sort(ersteZeilen.begin(), ersteZeilen.end());
    EXPECT_GT(std::unique(ersteZeilen.begin(), ersteZeilen.end()) - ersteZeilen.begin(), 1);
}

TEST_F(TabellenPapierTest, Top6SeiteZeigtDieFormDerAnsicht) {
    HauptFenster& f = hauptfenster();
    f.ereignisAusloesen(Hauptereignis::Top6Tabelle);
    const PictureBox& ansicht = *f.hauptbild;
    const std::vector<Zeile> gezeigt = zeilenLesen(ansicht, ansicht.breite(), ansicht.hoehe(), 6, 0.2, 0.24, 0.14);
    const PictureBox& seite = gedruckteSeite();
    const SeitenEinheiten e = einheiten_setzen(seite, Einheitenpaar::Geteilt);
    const std::vector<Zeile> gedruckt = zeilenLesen(seite, e.b, e.h, 6, 0.2, 0.24, 0.14);
    int mitForm = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(gleicherName(gezeigt[i].name, gedruckt[i].name))
            << gezeigt[i].name.toStdString() << " / " << gedruckt[i].name.toStdString();
        EXPECT_EQ(gezeigt[i].form, gedruckt[i].form);
        if (!gedruckt[i].form.empty()) ++mitForm;
    }
    EXPECT_GT(mitForm, 0);
}


// "die meisten ..." (this league) and "Die meisten..." (every league): each of the three
// lists prints the five games its view lists, in its order, with their dates.
TEST_F(TabellenPapierTest, DieMeistenSeiteListetDieSpieleDerAnsicht) {
    HauptFenster& f = hauptfenster();
    for (Hauptereignis ereignis : {Hauptereignis::DieMeisten, Hauptereignis::EwigDieMeisten, Hauptereignis::DieMeisten}) {
        SCOPED_TRACE(static_cast<int>(ereignis));
        f.ereignisAusloesen(ereignis);
        const PictureBox& ansicht = *f.hauptbild;
        // The view: one text per game at 0.17 W, pairing and date, in the blocks' order.
        std::vector<QString> gezeigt;
        for (const ZeichenBefehl& z : ansicht.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - 0.17 * ansicht.breite()) < 1)
                gezeigt.push_back(z.text);

        const PictureBox& seite = gedruckteSeite();
        const SeitenEinheiten e = einheiten_setzen(seite, Einheitenpaar::Geteilt);
        std::vector<QString> paarungen, daten;
        for (const ZeichenBefehl& z : seite.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            if (std::abs(z.p1.x() - 0.35 * e.b) < 1) paarungen.push_back(z.text);
            if (z.p1.x() >= 0.15 * e.b - 1 && z.p1.x() < 0.345 * e.b && z.text.count(u'.') == 2) daten.push_back(z.text.trimmed());
        }

        ASSERT_EQ(gezeigt.size(), 15u);
        ASSERT_EQ(paarungen.size(), 15u);
        ASSERT_EQ(daten.size(), 15u);
        for (std::size_t i = 0; i < 15; ++i) {
            EXPECT_TRUE(gleicherName(gezeigt[i].section(QStringLiteral(" ("), 0, 0), paarungen[i]))
                << gezeigt[i].toStdString() << " / " << paarungen[i].toStdString();
            // The view may cut its line with "…" within the date.
            QString datum = gezeigt[i].section(QStringLiteral(" ("), 1);
            datum.remove(u'…');
            EXPECT_TRUE(!datum.isEmpty() && (daten[i] + QStringLiteral(")")).startsWith(datum))
                << gezeigt[i].toStdString() << " / " << daten[i].toStdString();
        }
        // The page says whose games it lists.
        bool alle = false;
        for (const ZeichenBefehl& z : seite.anzeigeliste())
            alle = alle || (z.art == ZeichenBefehl::Art::Text && z.text.contains(QStringLiteral("alle Ligen")));
        EXPECT_EQ(alle, ereignis == Hauptereignis::EwigDieMeisten);
    }
}

// The all-time record page of a club with eleven seasons: each league's figures stand on
// one baseline in their box, none a pixel higher for the shape of its digits.
TEST_F(TabellenPapierTest, EwigeBilanzZahlenJeLigaAufEinerGrundlinie) {
    hauptfenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    const PictureBox& seite = gedruckteSeite();
    const SeitenEinheiten e = einheiten_setzen(seite, Einheitenpaar::Geteilt);
    // The white figure boxes from 0.5 W, one per league, and the texts inside each.
    std::map<double, std::set<double>> obenJeKasten;
    std::vector<QRectF> kaesten;
    for (const ZeichenBefehl& z : seite.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kWeiss && std::abs(z.p1.x() - 0.5 * e.b) < 1)
            kaesten.push_back(QRectF(z.p1, z.p2).normalized());
    for (const ZeichenBefehl& z : seite.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
        for (const QRectF& k : kaesten)
            if (k.contains(z.p1)) obenJeKasten[k.top()].insert(z.p1.y());
    }
    ASSERT_GE(obenJeKasten.size(), 2u);
    for (const auto& [kasten, oben] : obenJeKasten) EXPECT_EQ(oben.size(), 1u) << "box at " << kasten;
}

// "Saisonergebnisse" of the season with 38 match days: the own team's 38 pairings whole, in
// one size, and the day labels, dates and results in one size.
TEST_F(TabellenPapierTest, SaisonergebnissePaarungenGanzInEinerGroesse) {
    auto& d = Forms::of<SaisonergebnisseLigenDialog>();
    d.ligenListe->setText(dateien::aktuelle_liga_lesen());
    auto& seite = Forms::of<SaisonergebnisseDruckSeite>();
    ASSERT_EQ(seite.seiteNeuZeichnen(), SeitenErgebnis::Gezeichnet);
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    std::set<double> paarungsGroessen, kastenGroessen;
    int paarungen = 0;
    for (const ZeichenBefehl& z : seite.seitenBild->anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty() || z.text.startsWith(QStringLiteral("Spieltage für")) ||
            z.text.startsWith(QStringLiteral("für die Mannschaft")))
            continue;
        if (z.text.contains(QStringLiteral(" - "))) {
            ++paarungen;
            EXPECT_FALSE(z.text.contains(u'…')) << z.text.toStdString();
            EXPECT_TRUE(z.text.contains(eigene)) << z.text.toStdString();
            paarungsGroessen.insert(z.schriftGroesse);
        } else {
            kastenGroessen.insert(z.schriftGroesse);
        }
    }
    EXPECT_EQ(paarungen, 38);
    EXPECT_EQ(paarungsGroessen.size(), 1u);
    EXPECT_EQ(kastenGroessen.size(), 1u);
    EXPECT_GE(*paarungsGroessen.begin(), 6.0);
}

}  // namespace
}  // namespace pwk
