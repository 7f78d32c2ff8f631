// The printed fixture list and the squad's cup and friendly page of a club's season with 20
// teams and 45 players set every column and every row of their body in one size: no long
// pairing or name stands smaller than its neighbours, no two-digit day or count smaller than
// the one-digit ones. The fixture list and the table and match-day page keep their texts in
// their boxes and fill the paper's width.
#include "app/tests/layout_regeln.h"
#include "app/tests/programm_testhilfe.h"
#include "app/tests/seiten_groessen.h"
#include "core/kalender/spielplan_termine.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/matchday_table_print.h"
#include "printouts/page_frame.h"
#include "printouts/schedule_print.h"
#include "printouts/squad_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace pwk {
namespace {

using test::eineGroesseJeGruppe;
using test::groessen;
using test::Schluessel;
using test::spalte;
using test::zeile;

using SpielplanSeitenTest = test::GrosseSaisonSeitenTest;

// The whole season's fixture list, 38 match days, as "Spielplan (mit Uhrzeit)" prints it.
TEST_F(SpielplanSeitenTest, SpielplanDruckSetztJedeSpalteUndZeileInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielplanMitUhrzeitDrucken);
    SpielplanDruckFenster& dialog = Forms::of<SpielplanDruckFenster>();
    dialog.druckenKnopf->click();
    const int n = static_cast<int>(spielplan_temp_lesen().size());
    ASSERT_EQ(n, 38);
    spielplan_seite_zeichnen(seite_, dialog.titelFeld->text());

    const double zeilenhoehe = 0.7 / (n + 1);
    const struct {
        const char* was;
        Schluessel schluessel;
        int mindestens;
    } faelle[] = {
        {"columns of the games", spalte(0.25, 1.0), 5},
        {"rows of the games", zeile(0.25, zeilenhoehe, n), n},
        // Below the weekday heads: the day numbers of the six months, one column per day.
        {"columns of the calendar's days", spalte(1.06, 1.27), 31},
        {"the calendar's weekday heads", [](const ZeichenBefehl& z, const SeitenEinheiten& e) -> std::optional<long> {
             const double y = z.p1.y() / e.h;
             return y >= 1.035 && y < 1.06 ? std::optional<long>(0) : std::nullopt;
         }, 1},
    };
    for (const auto& f : faelle) eineGroesseJeGruppe(seite_, f.was, f.schluessel, f.mindestens);
}

// The whole season's fixture list: every box of the page lies inside the page's frame, the
// first outline drawn, and every box of the table, the blue match-day labels of its 38 rows
// among them, within the width of the table's head, the outline drawn next.
TEST_F(SpielplanSeitenTest, SpielplanDruckHaeltJedenKastenImRahmen) {
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielplanMitUhrzeitDrucken);
    SpielplanDruckFenster& dialog = Forms::of<SpielplanDruckFenster>();
    dialog.druckenKnopf->click();
    spielplan_seite_zeichnen(seite_, dialog.titelFeld->text());
    std::vector<QRectF> umrisse;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt) umrisse.push_back(QRectF(z.p1, z.p2).normalized());
    ASSERT_GE(umrisse.size(), 2u);
    const QRectF rahmen = umrisse[0], kopf = umrisse[1];
    // The table's rows, between its head and the calendar with its blue fixture days.
    const double kalender = 1.0 * einheiten_setzen(seite_, Einheitenpaar::Seitenfenster).h;
    const auto innerhalb = [](const QRectF& k, double links, double rechts, double oben, double unten) {
        return k.left() >= links && k.right() <= rechts && k.top() >= oben && k.bottom() <= unten;
    };
    int blaue = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck) continue;
        const QRectF k = QRectF(z.p1, z.p2).normalized();
        const std::string wo = QStringLiteral("box from %1, %2 to %3, %4")
                                   .arg(k.left()).arg(k.top()).arg(k.right()).arg(k.bottom()).toStdString();
        EXPECT_TRUE(innerhalb(k, rahmen.left(), rahmen.right(), rahmen.top(), rahmen.bottom())) << wo << " outside the frame";
        if (k.top() < kopf.top() || k.top() >= kalender) continue;
        EXPECT_TRUE(innerhalb(k, kopf.left(), kopf.right(), kopf.top(), kalender)) << wo << " outside the table";
        blaue += z.gefuellt && z.fuellFarbe == QColor(0, 0, 255);
    }
    EXPECT_EQ(blaue, 38) << "one match-day label a row";
}

// A season of 38 match days makes the fixture list's rows low and the table of 20 teams with
// a remark below it lower still: every label, date and name still keeps to its box (the
// match-day label's blue box holds its whole line), every column (the heads over it, the
// calendar under it) stands in one size, and the table page spans the paper's width.
TEST_F(SpielplanSeitenTest, VolleSaisonHaeltIhreTexteInIhrenKaesten) {
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielplanMitUhrzeitDrucken);
    SpielplanDruckFenster& dialog = Forms::of<SpielplanDruckFenster>();
    dialog.druckenKnopf->click();
    ASSERT_EQ(spielplan_temp_lesen().size(), 38u);
    const struct {
        const char* seite;
        std::function<void()> zeichnen;
        QString regeln;
    } faelle[] = {
        {"Spielplan", [&] { spielplan_seite_zeichnen(seite_, dialog.titelFeld->text()); }, QStringLiteral("abdeg")},
        {"Tabelle/Spieltag",
         [&] { tabelle_spieltag_zeichnen(seite_, QStringLiteral("Spieltag Nr. 28"), QStringLiteral("Treffpunkt 13 Uhr")); },
         QStringLiteral("abdg")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.seite);
        f.zeichnen();
        std::vector<test::Befund> befunde;
        test::bildPruefen(QString::fromLatin1(f.seite), seite_, true, befunde);
        for (const test::Befund& b : befunde)
            EXPECT_FALSE(f.regeln.contains(QLatin1Char(b.regel)))
                << b.regel << ": " << b.text.toStdString() << " " << b.was.toStdString();
    }
}

// The cup and friendly page of the 45 players: number, name and the ten figures of a row.
TEST_F(SpielplanSeitenTest, PokalUndFreundschaftsseiteSetztIhrenKoerperInEinerGroesse) {
    pokal_freundschaft_seite_zeichnen(seite_);
    const double zeilenhoehe = 0.8 / 25;
    eineGroesseJeGruppe(seite_, "columns", spalte(0.2, 2.0), 12);
    eineGroesseJeGruppe(seite_, "rows", zeile(0.2, zeilenhoehe, 45), 45);
    // And the rows share that size: no column of the body stands apart.
    std::set<double> alle;
    for (const auto& [k, g] : groessen(seite_, spalte(0.2, 2.0))) alle.insert(g.begin(), g.end());
    EXPECT_EQ(alle.size(), 1u);
}

}  // namespace
}  // namespace pwk
