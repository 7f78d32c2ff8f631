/*
 * Writes the plan's hand-over file before the print page is shown by name.
 */
#include "training/plan_druck.h"

#include "core/training/tplan.h"
#include "mainwindow/print_menu.h"

namespace pwk {

void plan_druck_vorbereiten() {
    plan_druck_datei_schreiben();
    druckfenster_zeigen(QStringLiteral("TrainingsplanDruckSeite"));
}

}  // namespace pwk
