// Training assignments: which unit is planned for a planned training day, and whether it
// came from a weekly plan. The group verplant_daten of the store and its file
// \liga\trainingsplanung\trainingsplanung_verplant.txt: a count, then per record (day, unit,
// plan name or "", position in the plan, plan size, colour or "-"). A single unit carries
// position and size as the text "1", a plan's unit as plain numbers; records read from the
// file keep their kinds, so a rewrite gives the same bytes.
//
// Changes stay in memory until verplant_speichern; while they are unsaved the start-up
// loader leaves the group alone (verplant_verwerfen gives it back to the loader).
#pragma once

#include "core/dateien/date.h"

#include <QString>

namespace pwk {

// Puts one unit on one day: overwrites the day's last record or appends one.
void einheit_zuordnen(Date tag, const QString& einheit);

// The outcome of spreading a weekly plan over planned days.
struct Verteilung {
    enum class Art { Eingetragen, PlanFehlt, ZuWenigTage };
    Art art = Art::Eingetragen;
    int eingetragen = 0;  // units written
    int einheiten = 0;  // filled slots of the plan
    // The message to show; empty when every unit found a day.
    QString meldung(const QString& plan) const;
};
// Puts the units of the plan's filled slots, in slot order, on the planned day at position
// `position` of the planned-day list and on the planned days after it, one unit a day
// (position n of N, plain numbers, the plan's colour). The plan file is read into a copy of
// its own, so the plan being edited stays. Only planned days that exist are used.
Verteilung plan_verteilen(int position, const QString& plan);

// Drops the day's record and every record without a unit name.
void zuordnung_entfernen(Date tag);
// Rewrites the file whole.
void verplant_speichern();

bool verplant_ungespeichert();
void verplant_verwerfen();
void verplant_zuruecksetzen();

}  // namespace pwk
