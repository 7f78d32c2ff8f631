// The two rankings of Training > Training-Statistik: the squad by its average training
// grade ("Trainingsleistungen") and by the final games of the sessions
// ("Trainingsweltmeister").
#pragma once

namespace pwk {

// Reloads the data store, writes "Trainingsleistungen" and draws the players ranked by
// their average grade. A missing attendance file shows "Trainingsdatei nicht vorhanden."
// (once from the reload, once here) and draws nothing.
void trainingsleistungen_zeichnen();

// Writes "trainingsweltmeister", draws the table of the training games and writes
// "Trainingsweltmeister" into \liga\menu.
void trainingsweltmeister_zeichnen();

// Kept callable for the main window; does nothing.
void fct_Trainingsweltmeister();

}  // namespace pwk
