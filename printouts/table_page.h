// The printed overall league table "Tabelle (Gesamt)" (print keyword "tabellegesamt"):
// the table of the current league computed afresh from its files, each team's last five
// results as coloured squares from its form file, the own team's name on red, under the
// labels "Ligastatistik" and "Tabelle (Gesamt)". Every table view leaves this keyword.
#pragma once

namespace pwk {

struct SeitenZiel;

// Draws the page into the target's picture. Writes "Tabelle" into \liga\menu and rebuilds
// every team's form file with its overall results; the data store is left alone. A
// missing or damaged file throws; the print dispatch reports it.
void tabelle_gesamt_drucken(const SeitenZiel& ziel);

// Registers the page under "tabellegesamt".
void tabellen_druckseiten_registrieren();

}  // namespace pwk
