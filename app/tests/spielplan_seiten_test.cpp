// The printed fixture list and the squad's cup and friendly page of a club's season with 20
// teams and 45 players set every column and every row of their body in one size: no long
// pairing or name stands smaller than its neighbours, no two-digit day or count smaller than
// the one-digit ones.
#include "app/tests/programm_testhilfe.h"
#include "app/tests/seiten_groessen.h"
#include "core/kalender/spielplan_termine.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"
#include "printouts/schedule_print.h"
#include "printouts/squad_print.h"

#include <gtest/gtest.h>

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
