// Registration of the training statistics views on the main window: the buttons
// "Training - Inhalt" and "Training - Beteiligung", the entries of Training >
// Trainingsbeteiligung and Training-Statistik, the attendance panel and its click.
#pragma once

#include "core/beteiligung.h"

#include <optional>

namespace pwk {

// The current training file's attendance file, read whole and put into the data store; none
// after the message "Trainingsdatei nicht vorhanden." when the folder does not list it.
std::optional<Beteiligungsdatei> aktuelle_beteiligung_lesen();

void trainingsstatistik_registrieren();
// Forgets the attendance chart's display mode.
void trainingsstatistik_zuruecksetzen();

}  // namespace pwk
