// Registration of the training statistics views on the main window: the buttons
// "Training - Inhalt" and "Training - Beteiligung", the entries of Training >
// Trainingsbeteiligung and Training-Statistik, the attendance panel and its click.
#pragma once

#include "core/training/beteiligung.h"

#include <memory>
#include <optional>

namespace pwk {

// The current training file's attendance file, read whole and put into the data store; none
// after the message "Trainingsdatei nicht vorhanden." when the folder does not list it. Shared,
// not copied (a file of many seasons is large): when the store holds the file as the last
// load read it and nothing changed since, that file, without reading it.
std::shared_ptr<const Beteiligungsdatei> aktuelle_beteiligung_geteilt();
// The same file, read and put into the store alike, in its compact form with its sessions by
// day, which the load made once: a view of a few days or of one season reads only those.
std::shared_ptr<const Beteiligungsraster> aktuelles_beteiligungsraster();

void trainingsstatistik_registrieren();
// Forgets the attendance chart's display mode.
void trainingsstatistik_zuruecksetzen();

}  // namespace pwk
