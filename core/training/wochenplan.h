// Weekly training plans: the plan being edited (held once per program run, shared by the
// weekly plan editor and the spread of a plan over training days) and its file
// \liga\trainingsplanung\Trainingsplan_<name>.txt: a header line (weeks, units a week,
// colour), then 56 slot lines (category, unit name), week 1 units 1 to 7 first. Every item
// keeps the kind it was read or set as, so a slot never set is written "," and an emptied
// one "","".
#pragma once

#include "core/dateien/record.h"
#include "core/training/pakete.h"

#include <array>
#include <optional>
#include <vector>

namespace pwk {

struct Wochenplan {
    Item wochen;
    Item einheiten;
    Item farbe;
    std::array<Item, kPlanZellen + 1> kategorie;  // slots 1 to 56; 0 unused
    std::array<Item, kPlanZellen + 1> einheit;

    static int zelle(int woche, int nummer) { return kPlanEinheitenProWoche * (woche - 1) + nummer; }
    bool belegt(int k) const;
    // The unit names of the filled slots, in slot order.
    QStringList belegte_einheiten() const;
};

// The plan being edited.
Wochenplan& wochenplan_daten();

QString wochenplan_pfad(const QString& name);
// Reads a plan file; nothing when it is missing or damaged.
std::optional<Wochenplan> wochenplan_lesen(const QString& name);
RecordWriter wochenplan_datei(const Wochenplan& p);

// The list \liga\trainingsplanung\training_plan.txt: a count (an empty count line is 0),
// then per plan (name, weeks, units a week), each item as read. Throws FileError when it is
// missing or damaged.
std::vector<PaketPlan> wochenplan_liste_lesen();
QStringList wochenplan_namen();

// A refusal or a report, and whether the files changed.
struct PlanErgebnis {
    bool erledigt = false;
    QString meldung;
};
// The note a plan name is refused with, empty when it may be used.
QString wochenplan_name_pruefen(const QString& name);
// Saves the plan being edited as a new plan: the plan file, then the list. A name listed
// already, in any letter case, is refused.
PlanErgebnis trainingsplan_speichern(const QString& name);
// Removes every list entry of that name; the plan file stays. A name no entry holds leaves
// the list file untouched.
PlanErgebnis trainingsplan_loeschen(const QString& name);
// Loads a plan file into the plan being edited; false (and nothing changed) when it is
// missing or damaged.
bool trainingsplan_laden(const QString& name);

// Back to the start: every slot unset.
void wochenplan_zuruecksetzen();

}  // namespace pwk
