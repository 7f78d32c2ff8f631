// Registration of the training statistics views on the main window: the buttons
// "Training - Inhalt" and "Training - Beteiligung", the entries of Training >
// Trainingsbeteiligung and Training-Statistik, the attendance panel and its click.
#pragma once

namespace pwk {

void trainingsstatistik_registrieren();
// Forgets the attendance chart's display mode.
void trainingsstatistik_zuruecksetzen();

}  // namespace pwk
