// The printed league statistics of the current league: the distribution of the results
// over 21 scores, the cross table, the longest runs and the record games.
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

// The series: "Serien" into \liga\menu_sta, the runs of every team computed, their work
// files in \liga\statistik\ rewritten once, and the eight longest runs of each of the
// five kinds drawn. A league without teams shows the page head, the frame of the first
// block and the no-data band over the whole picture, and writes no work file.
void serien_drucken(const SeitenZiel& ziel);

// The record games: the highest home win, the highest away win and the game with the
// most goals of the current league, each the first game with the greatest measure of at
// least 1 (a game with either goal missing takes no part). Every match day is read before
// anything is drawn. Writes no file.
void die_meisten_drucken(const SeitenZiel& ziel);

// Registers the pages under their keywords.
void ligastatistik_druckseiten_registrieren();

}  // namespace pwk
