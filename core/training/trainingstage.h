// The planned training days: the list in the data store (trainingstage_liste), its file
// \liga\trainingsplanung\trainingstage.txt (a count, then the dates in ascending order),
// the month the planner shows and the planner's changes: add a month's days by weekday,
// remove a month, add or remove one day, save.
//
// The changes stay in memory until the save. While they are unsaved the start-up loader
// leaves the list alone, so an activation of the main window does not throw them away;
// the planner's "schließen" and close box discard them (trainingstage_verwerfen), and the
// next load reads the file again.
#pragma once

#include "core/dateien/date.h"

#include <array>
#include <optional>

namespace pwk {

inline constexpr int kTrainingstageMax = 50000;

// The first day of the month the planner shows; empty until the planner's first drawing.
std::optional<Date> planer_monat();
// Moves the planner's month: an empty month becomes the current one; step 1 goes to the
// next, step -1 to the previous month, any other step keeps it. Returns the month.
Date planer_monat_schritt(int schritt);

// The planned days in list order (positions 1 to count), as dates.
std::vector<Date> trainingstage();
bool ist_trainingstag(Date tag);

// Sorts the list ascending and rewrites the file whole; the changes count as saved.
void trainingstage_speichern();
// Adds every day of the shown month whose weekday flag is 1 (flags Monday to Sunday) and
// which is not yet planned, behind the existing entries.
void trainingstage_eintragen(const std::array<int, 7>& flags);
// Removes every planned day of the shown month (the same month of other years stays);
// returns the message the planner shows.
QString trainingstage_entfernen();
// Adds one day (when not yet planned) or removes every copy of it.
void trainingstag_hinzufuegen(Date tag);
void trainingstag_entfernen(Date tag);

// Where a press in the planner's day list of width w and height h landed: the day and
// whether its TE cell (add) or its X cell (remove) was hit. Borders hit nothing.
struct TagTreffer {
    Date tag;
    bool hinzufuegen = false;
};
std::optional<TagTreffer> trainingstag_treffer(Date monat, double x, double y, double w, double h);
// A press in the day list of the shown month: adds or removes the day that was hit.
void trainingstag_klick(double x, double y, double w, double h);

// Whether the planner holds changes that are not saved yet.
bool trainingstage_ungespeichert();
// Forgets the unsaved state; the next load reads the file again.
void trainingstage_verwerfen();

inline const QString kMeldungMonatEntfernt = QStringLiteral("Trainingstage für diesen Monat entfernt");

// Back to the start of the program: no month shown, nothing unsaved.
void trainingstage_zuruecksetzen();

}  // namespace pwk
