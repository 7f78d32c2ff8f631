// The training content view ("Training - Inhalt", Training > Trainingsbeteiligung >
// "Übersicht"): up to eight planned training days around today with their unit, plan and
// attendance, and a chart of each day's attendance share and average grade.
#pragma once

namespace pwk {

// Writes "training" into \temp\druck_aktuell, reloads the current attendance file into the
// data store and draws the view into the main window's centre picture. A missing
// attendance file shows "Trainingsdatei nicht vorhanden." and draws nothing.
void training_inhalt_zeichnen();

}  // namespace pwk
