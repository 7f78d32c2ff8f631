// The printed season tables: the page of the print keyword "Saisontabellen" with the five
// tables of the current league and the own team's points chart.
#pragma once

namespace pwk {

struct SeitenZiel;

// Writes "Tabelle" into \liga\menu, computes the league's season tables (the form files are
// rewritten only when the whole season could be read) and draws the page in the target's
// page units: names uncut, the own team bold, 7 points. A league without teams clears the
// page and shows the no-data band. Ends with "Tahoma" 8, not bold.
void saisontabellen_drucken(const SeitenZiel& ziel);

// Registers the page under its keyword.
void saisontabellen_druckseite_registrieren();

}  // namespace pwk
