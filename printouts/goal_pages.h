// The printed goal statistics of the current league's recorded games (print keywords
// "wiefielen", "wasvorlagen", "wanntore"): how the own goals and the goals against fell by
// kind of finish and distance, which kinds of pass led to them, and in which quarter of an
// hour goals, goals against and substitutions fell, with totals and averages per game.
// The same page procedures draw into the print preview and the printer window.
#pragma once

namespace pwk {

struct SeitenZiel;

// Each page reads the current league, its game list and every listed game before it clears
// the picture; a missing list or a listed game that cannot be read throws, leaving the
// picture as it was (the print dispatch reports it). A list without games gives the
// page's no-data form. No file is written.
void wie_fielen_tore_drucken(const SeitenZiel& ziel);
void vorlagen_drucken(const SeitenZiel& ziel);
void wann_fielen_tore_drucken(const SeitenZiel& ziel);

// Registers the three pages under their keywords.
void torstatistik_druckseiten_registrieren();

}  // namespace pwk
