// The printed league statistics: the distribution of the results over 21 scores and the
// cross table of the current league.
#pragma once

namespace pwk {

struct SeitenZiel;

// The result distribution in the target's page units, "Tahoma" 8 from the heading on. Reads
// the current league and its match days; writes nothing.
void ergebnisverteilung_drucken(const SeitenZiel& ziel);

// The cross table in the target's page units: heading, grid, team heads, every fixture row
// of every match day in its cell (the result in bold, an open game's "dd.mm" in light
// grey), the diagonal. Rewrites \liga\spiele\alle_spiele once every match day has been
// read. A league without teams shows the no-data band over the whole picture and leaves
// the work file alone.
void kreuztabelle_drucken(const SeitenZiel& ziel);

// Registers the pages under their keywords.
void ligastatistik_druckseiten_registrieren();

}  // namespace pwk
