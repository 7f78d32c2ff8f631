// The attendance chart of the main window's side panel: one bar per planned
// training day on which someone was present, grouped by month, with trend, grid and the
// overall mean, in percentages or head counts; a click on the panel switches between the two.
#pragma once

#include "core/training/trainingsstatistik.h"

namespace pwk {

class PictureBox;

// Switches the display mode, then draws the chart of the current training file into
// the side panel. A missing attendance file shows "Trainingsdatei nicht vorhanden." and draws
// nothing (the mode has switched all the same).
void beteiligung_monate_zeichnen();
// Draws the chart again in the mode it is shown in (percentages before the first drawing):
// what the main window's full refresh after a save does, so that a save never switches it.
void beteiligung_monate_auffrischen();

// The chart itself, into any picture.
void beteiligungsdiagramm_zeichnen(PictureBox& b, const std::vector<Date>& tage, const Beteiligungsdiagramm& d,
                                   Diagrammart art);

// The mode of the next drawing's predecessor: none before the first drawing.
std::optional<Diagrammart> beteiligung_modus();
void beteiligung_modus_zuruecksetzen();

}  // namespace pwk
