// Printing the plan system's plan: the hand-over file, then the print page "TrainingsplanDruckSeite" by name,
// which prints (again, when it is open already).
#pragma once

namespace pwk {

void plan_druck_vorbereiten();

}  // namespace pwk
