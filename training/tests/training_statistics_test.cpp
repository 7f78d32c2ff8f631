// The attendance chart of the side panel and the training content view: tallies per
// planned day, bars, month labels, the two display modes, the eight rows around today with
// their assignments, and the missing attendance file.
#include "core/dateien/store.h"
#include "core/kalender/kalendertage.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "printouts/bar_rows.h"
#include "training/attendance_chart.h"
#include "training/attendance_overview.h"
#include "training/attendance_structure_view.h"
#include "training/training_content_view.h"
#include "training/training_rankings_view.h"
#include "training/training_statistics.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace pwk::test {
namespace {

// A session of the day listing `gelistet` players, the first `anwesend` of them present,
// the others "krank"; grades as given (3 where none is given).
Beteiligungssitzung sitzung(const Date& tag, int gelistet, int anwesend, const std::vector<int>& noten = {}) {
    QStringList namen;
    for (int k = 1; k <= gelistet; ++k) namen << QStringLiteral("Spieler %1").arg(k);
    Beteiligungssitzung s = neue_sitzung(tag, namen);
    for (int k = 0; k < gelistet; ++k) {
        auto& z = s.zeilen[static_cast<std::size_t>(k)];
        if (k >= anwesend) z.anwesenheit = Item::number(2);
        if (k < static_cast<int>(noten.size())) z.leistung = Item::number(noten[static_cast<std::size_t>(k)]);
    }
    return s;
}

// The compact form of a file made in a case, with its sessions by day.
Beteiligungsraster raster(const Beteiligungsdatei& d) {
    return beteiligungsraster_bilden(std::make_shared<const Beteiligungsdatei>(d));
}

class TrainingsstatistikTest : public HauptfensterOrdnerTest {
protected:
    TrainingsstatistikTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 4, 20)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        trainingsstatistik_zuruecksetzen();
        trainingsstatistik_registrieren();
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord")));
        ligadateiSchreiben(QStringLiteral("Kreisliga"), {});
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("vorher")));
        // The main window's load fills the data store; the cases set their days after it.
        hauptfenster();
        meldungen_->gezeigt.clear();
        datenbestand().aktuelle_auswahl.aktuelle_trainingsdatei = Item::text(QStringLiteral("td"));
    }
    void TearDown() override {
        trainingsstatistik_zuruecksetzen();
        HauptfensterOrdnerTest::TearDown();
    }

    static void geplant(const std::vector<Date>& tage) {
        TrainingstageListe& tl = datenbestand().trainingstage_liste;
        tl.trainingstage_anzahl = static_cast<int>(tage.size());
        for (std::size_t k = 0; k < tage.size(); ++k) tl.trainingstage_datum.slot(static_cast<int>(k) + 1) = Item::date(tage[k]);
    }
    static void sitzungenSchreiben(const std::vector<Beteiligungssitzung>& s) {
        Beteiligungsdatei d;
        d.sitzungen = s;
        beteiligung_schreiben(d, QStringLiteral("td"));
    }
    static std::vector<Date> woechentlich(Date von, int anzahl) {
        std::vector<Date> t;
        for (int k = 0; k < anzahl; ++k) t.push_back(von.addDays(7 * k));
        return t;
    }
    static PictureBox& panel() { return *hauptfenster().beteiligungTafel; }
    static PictureBox& mitte() { return *hauptfenster().hauptbild; }
    static bool enthaelt(const PictureBox& b, const QString& t) {
        const auto x = b.texte();
        return std::find(x.begin(), x.end(), t) != x.end();
    }

    // The values of the chart's bars, read back from their heights.
    static std::vector<long> balken(double skala) {
        const double H = panel().hoehe();
        std::vector<long> v;
        for (const ZeichenBefehl& z : panel().anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(120, 120, 255))
                v.push_back(std::lround((0.85 * H - std::min(z.p1.y(), z.p2.y())) / (0.7 * H / skala)));
        }
        return v;
    }

    // The text printed after the last filled box of the given colour (the label on it).
    static const ZeichenBefehl* text(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }
};

TEST_F(TrainingsstatistikTest, DiagrammProzentUndKoepfe) {
    const std::vector<Date> tage = woechentlich(Date::fromYmd(2024, 3, 5), 6);
    geplant(tage);
    sitzungenSchreiben({sitzung(tage[0], 12, 9), sitzung(tage[1], 8, 1), sitzung(tage[3], 4, 0),
                        sitzung(tage[4], 10, 10), sitzung(tage[5], 10, 5)});

    beteiligung_monate_zeichnen();
    EXPECT_EQ(balken(100), (std::vector<long>{75, 12, 100, 50}));
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("Gesamtschnitt: ")));
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("59%")));
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("75%")));
    // The month label stands just right of the line after bar 3, under April's first bar, in
    // the upper label row; March's under the first bar.
    const ZeichenBefehl* april = text(panel(), QStringLiteral("Apr/24"));
    ASSERT_NE(april, nullptr);
    const double W = panel().breite();
    EXPECT_NEAR(april->p1.x(), 0.1 * W + 3 * 0.85 * W / 4 + 2 * kTwipsProPixel, 1);
    EXPECT_NEAR(april->p1.y(), 0.85 * panel().hoehe(), 1);
    const ZeichenBefehl* maerz = text(panel(), QStringLiteral("Mär/24"));
    ASSERT_NE(maerz, nullptr);
    EXPECT_NEAR(maerz->p1.x(), 0.1 * W, 1);
    EXPECT_EQ(datenbestand().beteiligung_daten->sitzungen_anzahl, 5);

    // A click redraws in head counts.
    hauptfenster().mausEreignisAusloesen(MausEreignis::BeteiligungTafelGeklickt, 1, 0, 0, 0);
    EXPECT_EQ(balken(38), (std::vector<long>{9, 1, 10, 5}));
    for (const char* t : {"30", "20", "10", " 6,25 "}) EXPECT_TRUE(enthaelt(panel(), QString::fromUtf8(t))) << t;
    EXPECT_FALSE(enthaelt(panel(), QStringLiteral("75%")));

    // A save's full refresh draws the panel again in the mode it has, however often.
    for (int i = 0; i < 3; ++i) {
        beteiligung_monate_aktualisieren();
        EXPECT_EQ(balken(38), (std::vector<long>{9, 1, 10, 5})) << i;
        EXPECT_EQ(beteiligung_modus(), Diagrammart::Kopfzahl);
    }
    hauptfenster().mausEreignisAusloesen(MausEreignis::BeteiligungTafelGeklickt, 1, 0, 0, 0);
    beteiligung_monate_aktualisieren();
    EXPECT_EQ(balken(100), (std::vector<long>{75, 12, 100, 50}));
}

// A season of 300 sessions shows its latest 40, each bar apart from the next, with the
// mean and the trend still taken over the whole season.
TEST_F(TrainingsstatistikTest, DiagrammLangeSaisonZeigtDieLetztenBalkenMitLuecken) {
    const std::vector<Date> tage = woechentlich(Date::fromYmd(2019, 1, 1), 300);
    geplant(tage);
    std::vector<Beteiligungssitzung> s;
    for (int k = 0; k < 300; ++k) s.push_back(sitzung(tage[static_cast<std::size_t>(k)], 10, k < 260 ? 5 : 10));
    sitzungenSchreiben(s);

    beteiligung_monate_zeichnen();
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("Trainingsbeteiligung (die letzten 40 von 300 Einheiten)")));
    EXPECT_EQ(balken(100), std::vector<long>(40, 100));
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("57%")));  // (260 x 50 + 40 x 100) / 300
    std::vector<QRectF> saeulen;
    for (const ZeichenBefehl& z : panel().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(120, 120, 255))
            saeulen.push_back(QRectF(z.p1, z.p2).normalized());
    ASSERT_EQ(saeulen.size(), 40u);
    for (std::size_t k = 1; k < saeulen.size(); ++k)
        EXPECT_GE(saeulen[k].left() - saeulen[k - 1].right(), kTwipsProPixel) << "bar " << k;
}

// The month labels of the chart: every label stands under the bars of the month it names,
// from just right of the line before them (the first month's from the plot's left edge), so
// that on a wide panel none stands under the month before; where months are short, the
// labels take the lower row or are left out rather than run into one another, and none
// reaches past the panel.
TEST_F(TrainingsstatistikTest, DiagrammMonateStehenUnterIhrenBalken) {
    const struct {
        const char* name;
        int tage;  // planned days, each with a session
        int abstand;  // days between two of them
        bool alleBenannt;  // every month of the bars shown gets its label
    } faelle[] = {
        {"lange Saison, drei Monate in den letzten 40 Einheiten", 300, 2, true},
        {"kurze Saison, ein Monat je Einheit", 10, 31, true},
        {"lange Saison, ein Monat je Einheit", 60, 31, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Date> tage;
        for (int k = 0; k < f.tage; ++k) tage.push_back(Date::fromYmd(2019, 1, 3).addDays(k * f.abstand));
        geplant(tage);
        std::vector<Beteiligungssitzung> s;
        for (const Date& t : tage) s.push_back(sitzung(t, 10, 7));
        sitzungenSchreiben(s);
        beteiligung_modus_zuruecksetzen();
        beteiligung_monate_zeichnen();

        const PictureBox& b = panel();
        const double W = b.breite(), H = b.hoehe();
        std::vector<double> trenner{0.1 * W};  // the plot's left edge, then the month lines
        std::vector<const ZeichenBefehl*> monate;
        QStringList erwartet;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Linie && z.p1.x() == z.p2.x() && z.farbe == RGB(0, 0, 0) &&
                std::abs(z.p1.y() - 0.15 * H) < 1 && std::abs(z.p2.y() - 0.85 * H) < 1)
                trenner.push_back(z.p1.x());
            if (z.art == ZeichenBefehl::Art::Text && z.text.contains(u'/')) monate.push_back(&z);
        }
        const Balkenreihe reihe = balkenreihe(f.tage, 0.1 * W, 0.95 * W);
        for (int k = reihe.erster; k < f.tage; ++k) {
            const QString m = diagramm_monat(tage[static_cast<std::size_t>(k)]);
            if (erwartet.isEmpty() || erwartet.back() != m) erwartet << m;
        }
        QStringList gezeigt;
        for (const ZeichenBefehl* z : monate) gezeigt << z->text;
        if (f.alleBenannt) {
            EXPECT_EQ(gezeigt, erwartet);
        }
        // Short months' labels take the lower row too, before any is left out.
        EXPECT_EQ(f.abstand > 7, std::any_of(monate.begin(), monate.end(),
                                [&](const ZeichenBefehl* z) { return std::abs(z->p1.y() - 0.9 * H) < 1; }));
        const QRectF flaeche(QPointF(0, 0), QSizeF(b.innenPixel()));
        for (std::size_t i = 0; i < monate.size(); ++i) {
            const QRectF tinte = textTinte(*monate[i]);
            EXPECT_TRUE(flaeche.contains(tinte)) << monate[i]->text.toStdString();
            EXPECT_GE(monate[i]->p1.y(), 0.85 * H - 1) << monate[i]->text.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(tinte.intersects(textTinte(*monate[j])))
                    << monate[i]->text.toStdString() << " over " << monate[j]->text.toStdString();
            // From its month's line on, where it is not moved in from the panel's edge: the
            // line just left of it is its own.
            const double x = monate[i]->p1.x();
            const auto davor = std::count_if(trenner.begin(), trenner.end(), [&](double t) { return t <= x + 1; });
            ASSERT_GE(davor, 1) << monate[i]->text.toStdString();
            if (x + b.textWidth(monate[i]->text) < W - 3 * kTwipsProPixel) {
                EXPECT_LE(x - trenner[static_cast<std::size_t>(davor - 1)], 3 * kTwipsProPixel)
                    << monate[i]->text.toStdString();
            }
        }
    }
}

// A head count above the scale's 38 ends at the plot's top: no bar, cap or trend runs up
// through the title band; and a title that counts a long season's days stays in the band.
TEST_F(TrainingsstatistikTest, DiagrammBleibtImRahmenUndTitelImBand) {
    const std::vector<Date> tage = woechentlich(Date::fromYmd(2005, 1, 4), 1000);
    geplant(tage);
    std::vector<Beteiligungssitzung> s;
    for (std::size_t k = 0; k < tage.size(); ++k) s.push_back(sitzung(tage[k], 45, k % 2 ? 45 : 30));
    sitzungenSchreiben(s);
    beteiligung_modus_zuruecksetzen();
    beteiligung_monate_zeichnen();
    hauptfenster().mausEreignisAusloesen(MausEreignis::BeteiligungTafelGeklickt, 1, 0, 0, 0);
    ASSERT_EQ(beteiligung_modus(), Diagrammart::Kopfzahl);
    const PictureBox& b = panel();
    const double H = b.hoehe();
    int balken = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        const bool saeule = z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt &&
                            (z.fuellFarbe == RGB(120, 120, 255) || (z.fuellFarbe == RGB(0, 0, 255) && z.p1.x() >= 0.1 * b.breite()));
        if (saeule || (z.art == ZeichenBefehl::Art::Linie && z.farbe == RGB(255, 0, 0))) {
            balken += saeule;
            EXPECT_GE(std::min(z.p1.y(), z.p2.y()), 0.15 * H - 1);
        }
    }
    EXPECT_EQ(balken, 80);  // 40 bars and their caps
    const ZeichenBefehl* titel = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Trainingsbeteiligung"))) titel = &z;
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text, QStringLiteral("Trainingsbeteiligung (die letzten 40 von 1000 Einheiten)"));
    const QRectF tinte = textTinte(*titel);
    const QPointF band = titel->skala.nachPixel(b.breite(), 0.1 * H);
    EXPECT_TRUE(QRectF(QPointF(0, 0), band).contains(tinte)) << tinte.right() << " " << band.x();
}

// Before the panel was ever drawn, the refresh draws it in percentages.
TEST_F(TrainingsstatistikTest, DiagrammErstesAuffrischenInProzent) {
    const std::vector<Date> tage = woechentlich(Date::fromYmd(2024, 3, 5), 2);
    geplant(tage);
    sitzungenSchreiben({sitzung(tage[0], 12, 9), sitzung(tage[1], 8, 1)});
    beteiligung_monate_aktualisieren();
    EXPECT_EQ(beteiligung_modus(), Diagrammart::Prozent);
    EXPECT_TRUE(enthaelt(panel(), QStringLiteral("75%")));
}

TEST_F(TrainingsstatistikTest, DiagrammOhneDateiSchaltetTrotzdemUm) {
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    beteiligung_monate_zeichnen();
    EXPECT_EQ(beteiligung_modus(), Diagrammart::Prozent);
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Trainingsdatei nicht vorhanden.")}));
    EXPECT_TRUE(panel().anzeigeliste().empty());

    // A file whose name differs in case only is not the attendance file.
    sitzungenSchreiben({});
    QFile::rename(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")),
                  QDir::current().filePath(QStringLiteral("Liga/Trainingsbeteiligung/Trainingsbeteiligung_td")));
    beteiligung_monate_zeichnen();
    EXPECT_EQ(beteiligung_modus(), Diagrammart::Kopfzahl);
    EXPECT_EQ(meldungen_->texte().size(), 2u);

    // A damaged file is reported; the panel stays as it was.
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), QByteArray("2\r\n\"kein Datum\"\r\n"));
    beteiligung_monate_zeichnen();
    EXPECT_EQ(meldungen_->texte().size(), 3u);
    EXPECT_TRUE(panel().anzeigeliste().empty());
}

TEST_F(TrainingsstatistikTest, DiagrammTrendUndMittel) {
    // Seven planned days, all counted: two trend values, one segment.
    const std::vector<Date> tage = woechentlich(Date::fromYmd(2024, 1, 2), 7);
    std::vector<Beteiligungssitzung> s;
    for (int k = 0; k < 7; ++k) s.push_back(sitzung(tage[static_cast<std::size_t>(k)], 10, k + 1));
    Beteiligungsdatei d;
    d.sitzungen = s;
    const Beteiligungsdiagramm p = beteiligungsdiagramm_berechnen(tage, raster(d), Diagrammart::Prozent);
    ASSERT_EQ(p.tage.size(), 7u);
    EXPECT_DOUBLE_EQ(p.tage[4].trend, 30);
    EXPECT_DOUBLE_EQ(p.tage[6].trend, 50);
    EXPECT_EQ(p.tage[3].trend, 0);
    EXPECT_EQ(gesamtschnitt_text(p, Diagrammart::Prozent), QStringLiteral("40%"));
    // 12.5 goes to the even neighbour.
    EXPECT_EQ((Tageszaehlung{8, 1, 0}).prozent(), 12);
    EXPECT_EQ(gesamtschnitt_text(Beteiligungsdiagramm{}, Diagrammart::Prozent), QStringLiteral("0%"));
    EXPECT_EQ(diagramm_monat(Date::fromYmd(2013, 1, 8)), QStringLiteral("Jan/13"));
    EXPECT_EQ(diagramm_monat(Date::fromYmd(2024, 3, 8)), QStringLiteral("Mär/24"));
}

TEST_F(TrainingsstatistikTest, DiagrammZaehltJedenTagUeberAlleSeineSitzungen) {
    // A day with two sessions apart in the file counts both; a session on no planned day
    // counts nowhere; a day planned twice counts twice; a planned day without a session
    // is left out.
    const Date d0 = Date::fromYmd(2024, 1, 2), d1 = Date::fromYmd(2024, 1, 9), d2 = Date::fromYmd(2024, 1, 16);
    const std::vector<Date> tage = {d0, d1, d2, d1};
    Beteiligungsdatei d;
    d.sitzungen = {sitzung(d1, 10, 2), sitzung(Date::fromYmd(2024, 1, 3), 10, 10), sitzung(d0, 4, 4),
                   sitzung(d1, 10, 8)};
    struct Fall {
        Diagrammart art;
        std::vector<double> werte;
    };
    const Beteiligungsraster r = raster(d);
    for (const Fall& f : {Fall{Diagrammart::Prozent, {100, 50, 50}}, Fall{Diagrammart::Kopfzahl, {4, 10, 10}}}) {
        const Beteiligungsdiagramm p = beteiligungsdiagramm_berechnen(tage, r, f.art);
        std::vector<int> index;
        std::vector<double> werte;
        for (const Diagrammtag& t : p.tage) {
            index.push_back(t.tag_index);
            werte.push_back(t.wert);
            EXPECT_EQ(t.prozent, tag_zaehlen(r, tage[static_cast<std::size_t>(t.tag_index)]).prozent());
        }
        EXPECT_EQ(index, (std::vector<int>{0, 1, 3}));
        EXPECT_EQ(werte, f.werte);
    }
}

TEST_F(TrainingsstatistikTest, TageUndSaisonfensterLesenNurIhreSitzungen) {
    // Today 20.04.2024: the season window runs from 1 June 2023 to 30 June 2024. The file,
    // out of date order, holds sessions on the edges of a day and of the window and just
    // beyond them: every figure below changes when one beyond is counted or one on an edge
    // is left out. The index by day and the walk over every session (a file with an undated
    // session has no complete index) give the same figures.
    const Date tag = Date::fromYmd(2024, 1, 9);
    const Date anfang = Date::fromYmd(2023, 6, 1), ende = Date::fromYmd(2024, 6, 30);
    Beteiligungsdatei d;
    d.sitzungen = {sitzung(ende.addDays(1), 10, 10), sitzung(tag, 10, 6),          sitzung(anfang.addDays(-1), 10, 10),
                   sitzung(tag.addDays(1), 10, 10),  sitzung(anfang, 4, 1),        sitzung(tag.addDays(-1), 10, 10),
                   sitzung(ende, 5, 0),              sitzung(tag, 10, 3)};
    QStringList kader;
    for (int k = 1; k <= 10; ++k) kader << QStringLiteral("Spieler %1").arg(k);
    const Beteiligungsraster mit = raster(d);
    ASSERT_TRUE(mit.nach_tag_vollstaendig);
    Beteiligungsraster ohne = mit;
    ohne.nach_tag.clear();
    ohne.nach_tag_vollstaendig = false;
    for (const Beteiligungsraster* r : {&mit, static_cast<const Beteiligungsraster*>(&ohne)}) {
        const Tageszaehlung z = tag_zaehlen(*r, tag);
        EXPECT_EQ(z.gelistet, 20);
        EXPECT_EQ(z.anwesend, 9);
        EXPECT_EQ(z.notensumme, 60);

        // The window's first day counts (1 of 4), the day (9 of 20) too, its last day has
        // nobody present.
        const Beteiligungsdiagramm p = beteiligungsdiagramm_berechnen({anfang, tag, ende}, *r, Diagrammart::Kopfzahl);
        ASSERT_EQ(p.tage.size(), 2u);
        EXPECT_EQ(p.tage[0].tag_index, 0);
        EXPECT_EQ(p.tage[0].prozent, 25);
        EXPECT_EQ(p.tage[1].anwesend, 9);
        EXPECT_EQ(p.summe, 10);

        const Beteiligungsstruktur s = beteiligungsstruktur_berechnen(*r, kader, kAlleSpieler, heute());
        EXPECT_EQ(s.spalten[0].anzahl_text(), QStringLiteral(" 1/ 4"));  // June 2023
        EXPECT_EQ(s.spalten[7].anzahl_text(), QStringLiteral(" 29/ 40"));  // January 2024
        EXPECT_EQ(s.spalten[12].anzahl_text(), QStringLiteral(" 0/ 5"));  // June 2024
        int gezaehlt = 0;
        for (const Strukturzaehler& w : s.wochentage) gezaehlt += w.gezaehlt;
        EXPECT_EQ(gezaehlt, 49);
    }
}

TEST_F(TrainingsstatistikTest, InhaltAchtTageUmHeute) {
    const std::vector<Date> fr = woechentlich(Date::fromYmd(2024, 3, 1), 10);  // Fridays to 03.05.
    geplant(fr);
    const Date tag12 = Date::fromYmd(2024, 4, 12);
    sitzungenSchreiben({sitzung(tag12, 5, 3, {1, 2, 3, 3, 3})});
    VerplantDaten& v = datenbestand().verplant_daten;
    v.verplant_anzahl = 1;
    v.verplant_datum.slot(1) = Item::date(tag12);
    v.verplant_einheit.slot(1) = Item::text(QStringLiteral("Passspiel"));
    v.verplant_plan.slot(1) = Item::text(QStringLiteral("Plan A"));
    v.verplant_farbe.slot(1) = Item::text(QStringLiteral("Lila"));

    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingInhalt);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"training\"\r\n");
    const double H = mitte().hoehe();
    std::vector<QString> daten_;
    for (const ZeichenBefehl& z : mitte().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.size() == 10 && z.text[2] == u'.') daten_.push_back(z.text);
    EXPECT_EQ(daten_, (std::vector<QString>{"22.03.2024", "29.03.2024", "05.04.2024", "12.04.2024", "19.04.2024",
                                            "26.04.2024", "03.05.2024"}));
    // Yellow date boxes from 26.04., white up to today.
    for (const ZeichenBefehl& z : mitte().anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        if (z.fuellFarbe == RGB(255, 255, 0) && std::abs(z.p2.x() - 0.30 * mitte().breite()) < 1) {
            EXPECT_GE(z.p1.y(), 0.2 * H + 5 * 0.55 * H / 8 - 1);
        }
    }
    // A figure keeps its printed form where its cell holds it; a narrow bar drops the blanks
    // around it.
    for (const char* t : {" 3 ", "60%", " 2,4 ", "Passspiel", "Plan A", "Keine PLANUNG", "Fr", "12-04"}) {
        const QString gesucht = QString::fromUtf8(t);
        EXPECT_TRUE(enthaelt(mitte(), gesucht) || enthaelt(mitte(), gesucht.trimmed())) << t;
    }
    // The grade bar from 0.75 H + 0.28 x 0.2 H.
    bool notenbalken = false;
    for (const ZeichenBefehl& z : mitte().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(255, 255, 0) &&
            std::abs(std::min(z.p1.y(), z.p2.y()) - 0.806 * H) < 1)
            notenbalken = true;
    EXPECT_TRUE(notenbalken);
    // The plan of an unknown colour stands on grey.
    const ZeichenBefehl* plan = text(mitte(), QStringLiteral("Plan A"));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->farbe, kSchwarz);
    EXPECT_EQ(datenbestand().beteiligung_daten->sitzungen_anzahl, 1);
}

TEST_F(TrainingsstatistikTest, InhaltOhneDatei) {
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    hauptfenster().ereignisAusloesen(Hauptereignis::BeteiligungUebersicht);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"training\"\r\n");
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Trainingsdatei nicht vorhanden.")}));
    EXPECT_TRUE(mitte().anzeigeliste().empty());
}

TEST_F(TrainingsstatistikTest, ErsterGezeigterTag) {
    const std::vector<Date> t = woechentlich(Date::fromYmd(2024, 3, 1), 10);
    EXPECT_EQ(erster_gezeigter_tag(t, Date::fromYmd(2024, 4, 20)), 3);
    EXPECT_EQ(erster_gezeigter_tag(t, Date::fromYmd(2024, 3, 8)), 0);  // today is a planned day
    EXPECT_EQ(erster_gezeigter_tag(t, Date::fromYmd(2025, 1, 1)), 0);  // all past: the first eight
    EXPECT_EQ(erster_gezeigter_tag({}, Date::fromYmd(2025, 1, 1)), 0);
}


// A session of the day with these players present (code 1) and their grades and teams.
struct Slot {
    const char* name;
    int note;
    int team;
    int code;
};
Beteiligungssitzung sitzungMit(const Date& tag, const std::vector<Slot>& belegung, const char* toreA = "0",
                               const char* toreB = "0", int abschluss = 0) {
    Beteiligungssitzung s = neue_sitzung(tag, {});
    for (std::size_t k = 0; k < belegung.size(); ++k) {
        auto& z = s.zeilen[k];
        z.spieler = Item::text(QString::fromUtf8(belegung[k].name));
        z.leistung = belegung[k].note == 0 ? Item::text(QString()) : Item::number(belegung[k].note);
        z.team = Item::number(belegung[k].team);
        z.anwesenheit = Item::number(belegung[k].code);
    }
    s.tore_a = Item::text(QString::fromUtf8(toreA));
    s.tore_b = Item::text(QString::fromUtf8(toreB));
    s.abschluss = Item::number(abschluss);
    return s;
}

TEST_F(TrainingsstatistikTest, LeistungenReihenfolgeUndBalken) {
    kaderSchreiben(QStringLiteral("erste"), {"P1", "P2", "P3", "P4"});
    const Date d = Date::fromYmd(2024, 4, 2);
    // P1 2, P2 2, P3 1.5 (1 and 2), P4 absent or ungraded; "p1" counts for nobody.
    sitzungenSchreiben({sitzungMit(d, {{"P1", 2, 0, 1}, {"P2", 2, 0, 1}, {"P3", 1, 0, 1}, {"P4", 1, 0, 2}, {"p1", 6, 0, 1}}),
                        sitzungMit(d.addDays(7), {{"P3", 2, 0, 1}, {"P4", 0, 0, 1}})});
    const Beteiligungsdatei datei = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    const auto z = trainingsleistungen({"P1", "P2", "P3", "P4"}, datei);
    QStringList reihe;
    for (const auto& x : z) reihe << x.name;
    EXPECT_EQ(reihe.front(), QStringLiteral("P4"));  // no grade ranks first
    EXPECT_FALSE(z[0].mittel());
    QStringList drei;
    for (const auto& x : trainingsleistungen({"P1", "P2", "P3"}, datei)) drei << x.name;
    EXPECT_EQ(drei, (QStringList{"P3", "P2", "P1"}));

    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"Trainingsleistungen\"\r\n");
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 1,5  ( 2 )")));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("Note (6 bis 1)")));

    // 8/3: the text rounds, the bar does not.
    sitzungenSchreiben({sitzungMit(d, {{"P1", 2, 0, 1}}), sitzungMit(d.addDays(1), {{"P1", 3, 0, 1}}),
                        sitzungMit(d.addDays(2), {{"P1", 3, 0, 1}})});
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 2,67  ( 3 )")));
    const double W = mitte().breite();
    bool balken = false;
    for (const ZeichenBefehl& b : mitte().anzeigeliste())
        if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt && b.fuellFarbe == kBlau &&
            std::abs(std::max(b.p1.x(), b.p2.x()) - 0.7367 * W) < 0.0005 * W)
            balken = true;
    EXPECT_TRUE(balken);
}

// The view brings the store up to date as an activation does: in a folder at rest a second
// drawing loads nothing again, since putting the same sessions into the store is no change
// of it; a changed attendance file is read again and shown.
TEST_F(TrainingsstatistikTest, LeistungenLadenNurWasSichGeaendertHat) {
    kaderSchreiben(QStringLiteral("erste"), {"P1", "P2"});
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzungMit(d, {{"P1", 2, 0, 1}, {"P2", 3, 0, 1}})});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 2  ( 1 )")));
    const int laeufe = startlader_laeufe();
    const std::uint64_t stand = datenbestand_schreibstand();
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_EQ(startlader_laeufe(), laeufe);
    EXPECT_EQ(datenbestand_schreibstand(), stand);
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 2  ( 1 )")));

    sitzungenSchreiben({sitzungMit(d, {{"P1", 4, 0, 1}, {"P2", 3, 0, 1}})});
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 4  ( 1 )")));
    EXPECT_FALSE(enthaelt(mitte(), QStringLiteral(" 2  ( 1 )")));
    EXPECT_TRUE(meldungen_->texte().empty());
}

// Putting a file's sessions into the store changes it only where it differs.
TEST_F(TrainingsstatistikTest, SitzungenInDenBestandZaehlenNurAenderungen) {
    const Date d = Date::fromYmd(2024, 4, 2);
    Beteiligungsdatei datei;
    datei.sitzungen = {sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)};
    beteiligung_daten_setzen(datei);
    const std::uint64_t stand = datenbestand_schreibstand();
    beteiligung_daten_setzen(datei);
    EXPECT_EQ(datenbestand_schreibstand(), stand);

    Beteiligungsdatei anders = datei;
    anders.sitzungen[1].zeilen[3].leistung = Item::number(5);
    beteiligung_daten_setzen(anders);
    EXPECT_GT(datenbestand_schreibstand(), stand);
    EXPECT_EQ(daten().beteiligung_daten->zeile_leistung[BeteiligungDaten::zeile(2, 4)], Item::number(5));

    anders.sitzungen.pop_back();
    beteiligung_daten_setzen(anders);
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 1);
}

TEST_F(TrainingsstatistikTest, LeistungenOhneDateiUndOhneKader) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("Spielername")));
    EXPECT_TRUE(meldungen_->texte().empty());

    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    mitte().clear();
    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsleistungen);
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Trainingsdatei nicht vorhanden."),
                                                         QStringLiteral("Trainingsdatei nicht vorhanden.")}));
    EXPECT_TRUE(mitte().anzeigeliste().empty());
}

TEST_F(TrainingsstatistikTest, Trainingsweltmeister) {
    kaderSchreiben(QStringLiteral("erste"), {"A", "B", "C", "D"});
    ASSERT_TRUE(aktuelle_daten_laden().meldungen.empty());
    datenbestand().aktuelle_auswahl.aktuelle_trainingsdatei = Item::text(QStringLiteral("td"));
    const Date d = Date::fromYmd(2024, 4, 2);
    // A, B, C: 3 points and a difference of 1 each; D 4 points. "03" against "3" is a draw;
    // a goal that is no number voids the game; a session without final game counts nothing.
    sitzungenSchreiben({sitzungMit(d, {{"A", 3, 1, 1}, {"X", 3, 0, 1}}, "1", "0", 1),
                        sitzungMit(d.addDays(1), {{"X", 3, 1, 1}, {"B", 3, 0, 1}}, "0", "1", 1),
                        sitzungMit(d.addDays(2), {{"C", 3, 1, 1}, {"X", 3, 0, 1}}, "2", "1", 1),
                        sitzungMit(d.addDays(3), {{"D", 3, 1, 1}, {"A", 3, 0, 2}}, "4", "0", 1),
                        sitzungMit(d.addDays(4), {{"D", 3, 0, 1}}, "03", "3", 1),
                        sitzungMit(d.addDays(5), {{"A", 3, 1, 1}}, "x", "0", 1),
                        sitzungMit(d.addDays(6), {{"B", 3, 1, 1}}, "5", "0", 0)});
    const Beteiligungsdatei datei = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    const auto z = weltmeister_tabelle({"A", "B", "C", "D"}, datei);
    QStringList reihe;
    for (const auto& x : z) reihe << x.name;
    EXPECT_EQ(reihe, (QStringList{"D", "B", "C", "A"}));
    EXPECT_EQ(z[0].punkte, 4);
    EXPECT_EQ(z[0].spiele, 2);
    EXPECT_EQ(z[0].unentschieden, 1);
    EXPECT_EQ(z[3].spiele, 1);  // the game of "x" goals is void

    hauptfenster().ereignisAusloesen(Hauptereignis::Trainingsweltmeister);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"trainingsweltmeister\"\r\n");
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), "\"Trainingsweltmeister\"\r\n");
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen")));
    // The last row ends inside the picture.
    const double H = mitte().hoehe();
    for (const ZeichenBefehl& b : mitte().anzeigeliste())
        if (b.art == ZeichenBefehl::Art::Rechteck) {
            EXPECT_LE(std::max(b.p1.y(), b.p2.y()), 0.995 * H + 1);
        }
    fct_Trainingsweltmeister();
}


TEST_F(TrainingsstatistikTest, StrukturSaisonfensterUndTexte) {
    EXPECT_EQ(saisonfenster(Date::fromYmd(2024, 6, 30)).front(), Date::fromYmd(2023, 6, 1));
    EXPECT_EQ(saisonfenster(Date::fromYmd(2024, 6, 30)).back(), Date::fromYmd(2024, 6, 1));
    EXPECT_EQ(saisonfenster(Date::fromYmd(2024, 7, 1)).front(), Date::fromYmd(2024, 6, 1));
    EXPECT_EQ(saisonfenster(Date::fromYmd(2024, 7, 1)).back(), Date::fromYmd(2025, 6, 1));
    const struct {
        int teilgenommen, gezaehlt;
        const char* anteil;
    } faelle[] = {{2, 3, "67%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 0, "0%"}};
    for (const auto& f : faelle)
        EXPECT_EQ((Strukturzaehler{f.gezaehlt, f.teilgenommen}).anteil_text(), QString::fromUtf8(f.anteil));
    EXPECT_EQ((Strukturzaehler{8, 5}).anzahl_text(), QStringLiteral(" 5/ 8"));
}

TEST_F(TrainingsstatistikTest, StrukturGesamtUndEinSpieler) {
    kaderSchreiben(QStringLiteral("erste"), {"A", "B"});
    // Today 20.04.2024: window June 2023 to June 2024. Two Tuesdays in March, one session
    // outside the window; "C" is not in the squad.
    const Date maerz = Date::fromYmd(2024, 3, 5);
    sitzungenSchreiben({sitzungMit(maerz, {{"A", 3, 0, 1}, {"B", 3, 0, 2}, {"C", 3, 0, 1}}),
                        sitzungMit(maerz.addDays(7), {{"A", 3, 0, 1}, {"B", 3, 0, 1}}),
                        sitzungMit(Date::fromYmd(2023, 5, 2), {{"A", 3, 0, 1}})});
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingBeteiligung);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), "\"Trainingsbeteiligung\"\r\n");
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"keine Druckseite\"\r\n");  // no print page
    for (const char* t : {"Alle aktuellen Spieler", "Mär", "Jun", " 2023", "75%", " 3/ 4", "Di", "So"})
        EXPECT_TRUE(enthaelt(mitte(), QString::fromUtf8(t))) << t;

    // The player list's procedure draws one player.
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen(QStringLiteral("B"));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("B")));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 1/ 2")));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("50%")));
    EXPECT_TRUE(meldungen_->texte().empty());

    // Without the file: the heading band alone, after the message twice.
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingBeteiligung);
    EXPECT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_FALSE(enthaelt(mitte(), QStringLiteral("Trainingsbeteiligung")));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("Training - Beteiligungsstruktur")));
}


// The structure's heading and labels as a coach reads them: the caption in the size of the
// labels under it, not made smaller in a strip too low for it; each month, year and share in
// the middle of its column, under and over its bar.
TEST_F(TrainingsstatistikTest, StrukturKopfUndBeschriftungUnterDenBalken) {
    kaderSchreiben(QStringLiteral("erste"), {"A", "B"});
    sitzungenSchreiben({sitzungMit(Date::fromYmd(2023, 6, 6), {{"A", 3, 0, 1}, {"B", 3, 0, 2}}),
                        sitzungMit(Date::fromYmd(2024, 3, 5), {{"A", 3, 0, 1}, {"B", 3, 0, 1}})});
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingBeteiligung);
    const PictureBox& b = mitte();
    const double W = b.breite();
    const ZeichenBefehl* caption = text(b, QStringLiteral("Trainingsbeteiligung"));
    const ZeichenBefehl* sonntag = text(b, QStringLiteral("So"));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(sonntag, nullptr);
    EXPECT_EQ(caption->schriftGroesse, sonntag->schriftGroesse);
    const double c = 0.85 * W / 13;
    const struct {
        const char* text;
        int spalte;  // 1 to 13
    } faelle[] = {{"Jun", 1}, {" 2023", 1}, {"50%", 1}, {"Mär", 10}, {" 2024", 8}, {"100%", 10}, {"Jun", 13}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::vector<const ZeichenBefehl*> treffer;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == QString::fromUtf8(f.text)) treffer.push_back(&z);
        const double links = 0.10 * W + (f.spalte - 1) * c;
        const auto in_spalte = std::find_if(treffer.begin(), treffer.end(), [&](const ZeichenBefehl* z) {
            return z->p1.x() >= links && z->p1.x() < links + c;
        });
        ASSERT_NE(in_spalte, treffer.end());
        const QRectF tinte = textTinte(**in_spalte);
        const double mitte_px = (*in_spalte)->skala.nachPixel(links + c / 2, 0).x();
        EXPECT_NEAR(tinte.center().x(), mitte_px, 1.5);
    }
}

// The structure brings the store up to date as an activation does: in a folder at rest a
// second drawing loads nothing again; a changed attendance file is read again and shown.
TEST_F(TrainingsstatistikTest, StrukturLaedtNurWasSichGeaendertHat) {
    kaderSchreiben(QStringLiteral("erste"), {"A", "B"});
    const Date maerz = Date::fromYmd(2024, 3, 5);
    sitzungenSchreiben({sitzungMit(maerz, {{"A", 3, 0, 1}, {"B", 3, 0, 2}}),
                        sitzungMit(maerz.addDays(7), {{"A", 3, 0, 1}, {"B", 3, 0, 1}})});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen(QStringLiteral("B"));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 1/ 2")));
    const int laeufe = startlader_laeufe();
    const std::uint64_t stand = datenbestand_schreibstand();
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen(QStringLiteral("B"));
    EXPECT_EQ(startlader_laeufe(), laeufe);
    EXPECT_EQ(datenbestand_schreibstand(), stand);

    sitzungenSchreiben({sitzungMit(maerz, {{"A", 3, 0, 1}, {"B", 3, 0, 1}}),
                        sitzungMit(maerz.addDays(7), {{"A", 3, 0, 1}, {"B", 3, 0, 1}})});
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen(QStringLiteral("B"));
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral(" 2/ 2")));
    EXPECT_FALSE(enthaelt(mitte(), QStringLiteral(" 1/ 2")));
    EXPECT_TRUE(meldungen_->texte().empty());
}

// A session of the older layouts: date, title, 25 slots of name and word (and a further
// item in the third pair).
void altsitzung(RecordWriter& w, const Date& tag, const std::vector<const char*>& worte, bool drittesPaar) {
    w.line({Item::date(tag), Item::text(QStringLiteral("Titel"))});
    for (std::size_t k = 0; k < 25; ++k) {
        std::vector<Item> slot = {Item::text(k < worte.size() ? QStringLiteral("S%1").arg(k) : QString()),
                                  Item::text(k < worte.size() ? QString::fromUtf8(worte[k]) : QString())};
        if (drittesPaar) slot.push_back(Item::text(QString()));
        w.line(slot);
    }
}

TEST_F(TrainingsstatistikTest, AlleDatenUeberblick) {
    const Date jan = Date::fromYmd(2023, 1, 3);
    RecordWriter paar;
    altsitzung(paar, jan, {"teilgenommen", "teilgenommen", "teilgenommen", "zu spät"}, false);
    altsitzung(paar, jan.addDays(7), {"teilgenommen", "teilgenommen", "teilgenommen", "teilgenommen", "teilgenommen"}, false);
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\anzahl_te"), RecordWriter().number(2));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingseinheiten"), paar);
    RecordWriter wpk;
    altsitzung(wpk, jan.addDays(7), {"teilgenommen"}, true);  // not later: passed over
    altsitzung(wpk, jan.addDays(14), {"teilgenommen", "teilgenommen"}, true);
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\anzahl_te_wpk"), RecordWriter().number(2));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingseinheiten_wpk"), wpk);
    Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(jan.addDays(21), {"X", "Y", "Z"}));
    s.zeilen[1].anwesenheit = Item::text(QStringLiteral("zu spät"));
    s.zeilen[2].anwesenheit = Item::text(QStringLiteral("zu spät"));
    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    alt.sitzungen = {s};
    beteiligung_schreiben(alt, QStringLiteral("td"));

    meldungen_->antworte(Antwort::Ja);
    trainingsstatistik_gesamt();
    for (const char* t : {" 13  ( 3,25 )", " 5  (10.01.2023)", " 2  (17.01.2023)", " 4 "})
        EXPECT_TRUE(enthaelt(mitte(), QString::fromUtf8(t))) << t;
    // The question, then the print page (which does not exist yet and says so).
    ASSERT_GE(meldungen_->texte().size(), 1u);
    EXPECT_EQ(meldungen_->texte()[0], QStringLiteral("Wollen Sie wirklich die ganze Trainingsstatistik drucken?"));
}

TEST_F(TrainingsstatistikTest, AlleDatenOhneSitzung) {
    trainingsstatistik_gesamt();
    EXPECT_TRUE(enthaelt(mitte(), QStringLiteral("[Keine Daten vorhanden]")));
    EXPECT_TRUE(meldungen_->texte().empty());
    EXPECT_TRUE(static_cast<bool>(hauptfenster_prozeduren().trainingsstatistik_gesamt));
}


TEST_F(TrainingsstatistikTest, LadenUebernimmtNurGanzGeleseneDatei) {
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)});
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    EXPECT_EQ(datenbestand().beteiligung_daten->sitzungen_anzahl, 2);

    // A file that announces more sessions than it holds: reported, the store unchanged.
    const QString datei = QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td");
    QByteArray bytes = lesen(datei);
    bytes.replace(0, 1, "3");
    schreiben(datei, bytes);
    datenbestand().beteiligung_daten->sitzungen_anzahl = 7;
    EXPECT_EQ(aktuelle_daten_laden().dateifehler.size(), 1);
    EXPECT_EQ(datenbestand().beteiligung_daten->sitzungen_anzahl, 7);
}


// The panel's reading of the attendance file takes the file as the load put it into the
// store while nothing changed (no second reading at the start), and reads the file again
// once it changed on disk or the store was changed since.
TEST_F(TrainingsstatistikTest, PanelNimmtDieGeladeneDateiSolangeNichtsGeaendertIst) {
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    const std::shared_ptr<const Beteiligungsdatei> geladen = geladene_beteiligung(QStringLiteral("td"));
    ASSERT_NE(geladen, nullptr);
    const std::uint64_t schreibstand = datenbestand_schreibstand();
    EXPECT_EQ(aktuelle_beteiligung_geteilt(), geladen);
    EXPECT_EQ(datenbestand_schreibstand(), schreibstand);  // the store was not set again
    // The views that parse the file themselves (season values, calendars, capture) share
    // the load's parse: the file is held parsed once.
    EXPECT_EQ(beteiligung_geteilt(BeteiligungsLayout::Kodiert, QStringLiteral("td")), geladen);
    EXPECT_EQ(geladene_beteiligung(QStringLiteral("andere")), nullptr);

    // The file changed on disk: read again, and the store follows.
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4), sitzung(d.addDays(14), 2, 1)});
    std::shared_ptr<const Beteiligungsdatei> neu = aktuelle_beteiligung_geteilt();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->sitzungen.size(), 3u);
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 3);

    // The store changed after a load: the file is read into it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    datenbestand().beteiligung_daten->sitzungen_anzahl = 9;
    neu = aktuelle_beteiligung_geteilt();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, geladene_beteiligung(QStringLiteral("td")));
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 3);
    EXPECT_TRUE(meldungen_->texte().empty());
}

// A training view drawn after the store was changed elsewhere (so the load's file no longer
// stands for it) draws from the parse the load and the other views share and leaves only
// that parse in the store, not a copy of every session; the store's first read of the
// sessions finds them as the file holds them, and the same parse again writes nothing.
TEST_F(TrainingsstatistikTest, AnsichtTeiltDieDateiMitDemSpeicherStattSieZuKopieren) {
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests, as a user's does
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    const std::shared_ptr<const Beteiligungsdatei> geteilt = beteiligung_geteilt(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    datenbestand().liga_kopf.liga_saison = Item::text(QStringLiteral("2023/24"));  // a view's write
    ASSERT_EQ(geladene_beteiligung(QStringLiteral("td")), nullptr);

    training_inhalt_zeichnen();
    EXPECT_EQ(aktuelle_beteiligung_geteilt(), geteilt);
    EXPECT_TRUE(daten().beteiligung_daten.aufgeschoben());
    const std::uint64_t schreibstand = datenbestand_schreibstand();
    beteiligung_daten_setzen(geteilt);
    EXPECT_EQ(datenbestand_schreibstand(), schreibstand);

    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 2);
    EXPECT_EQ(daten().beteiligung_daten->sitzung_datum[2], d.addDays(7));
    EXPECT_EQ(datenbestand_schreibstand(), schreibstand);  // carrying the write out is no new change
    EXPECT_TRUE(meldungen_->texte().empty());
}

// The load leaves the sessions to the store's first read of them; a view that stores a file
// before that read keeps its sessions (the load's older ones never come after them).
TEST_F(TrainingsstatistikTest, SitzungenKommenBeimErstenLesenInDenSpeicher) {
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)});
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    EXPECT_TRUE(daten().beteiligung_daten.aufgeschoben());
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 2);
    EXPECT_FALSE(daten().beteiligung_daten.aufgeschoben());
    EXPECT_EQ(daten().beteiligung_daten->sitzung_datum[2], d.addDays(7));

    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    beteiligung_daten_setzen(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {sitzung(d.addDays(21), 2, 2)}});
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 1);
    EXPECT_EQ(daten().beteiligung_daten->sitzung_datum[1], d.addDays(21));
}

// The month calendar's attendance figures read the shared parse of each listed file: the
// sessions a load left to the store's first read stay out of the store (a file of many
// seasons takes much memory there).
TEST_F(TrainingsstatistikTest, MonatsprozenteLassenDieSitzungenAusDemSpeicher) {
    const Date d = Date::fromYmd(2024, 4, 2);
    sitzungenSchreiben({sitzung(d, 3, 2), sitzung(d.addDays(7), 4, 4)});
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"),
              RecordWriter().number(1).text(QStringLiteral("td")));
    ASSERT_TRUE(aktuelle_daten_laden().dateifehler.isEmpty());
    ASSERT_TRUE(daten().beteiligung_daten.aufgeschoben());
    const std::map<int, QString> prozente = beteiligung_prozente(d, d.addDays(6));
    EXPECT_EQ(prozente, (std::map<int, QString>{{d.serial(), QStringLiteral("67%")}}));
    EXPECT_TRUE(daten().beteiligung_daten.aufgeschoben());
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 2);
}

TEST_F(TrainingsstatistikTest, AlleDatenMonatsmarken) {
    // January to March: the end of January is labelled with its year; February only gets
    // the grey line; the last session starts no marker.
    RecordWriter paar;
    for (const Date& d : {Date::fromYmd(2023, 1, 10), Date::fromYmd(2023, 1, 17), Date::fromYmd(2023, 2, 7),
                          Date::fromYmd(2023, 3, 7)})
        altsitzung(paar, d, {"teilgenommen"}, false);
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\kopie von anzahl_te"), RecordWriter().number(4));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\kopie von trainingseinheiten"), paar);
    meldungen_->antworte(Antwort::Nein);
    trainingsstatistik_gesamt();
    const auto t = mitte().texte();
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Jan23")), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 2023 ")), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Feb23")), 0);
    EXPECT_EQ(meldungen_->texte().size(), 1u);  // the question only; No prints nothing
}

}  // namespace
}  // namespace pwk::test
