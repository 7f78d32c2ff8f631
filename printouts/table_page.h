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

// The printed table of the current league's top six among each other (print keyword
// "top6"): the page head, and six rows on alternating grey and white backgrounds; with
// fewer than six teams the rows past the last team show their place only. Writes "Tabelle"
// into \liga\menu and leaves the six teams' form files with their games among each other
// (the others' with none). A league without teams shows the page head and the no-data
// panel and writes no form file. A missing or damaged file throws.
void top6_tabelle_drucken(const SeitenZiel& ziel);

// Registers the pages under "tabellegesamt" and "top6".
void tabellen_druckseiten_registrieren();

}  // namespace pwk
