// The names a coach reads for exercises and training units. Their file names are generated
// ("Aufwaermen_BOZRMDQI_4_4_6"); lists, combo boxes, overviews and printed pages show the
// main category and the first words of the description instead, while the file name stays
// the key everything else works with.
#pragma once

#include "core/training/inhalt_zaehlung.h"

#include <QString>

namespace pwk {

inline constexpr int kAnzeigenameZeichen = 40;  // the longest run of description words shown

// "Aufwaermen: Passquadrat mit Nachlaufen": the main category (the name before its first
// "_"), then the first line of the description, cut after the last whole word that fits in
// kAnzeigenameZeichen characters and ended by "…" when cut. Without a description (empty
// or the editor's placeholder) the generated letters follow the category in brackets, so
// two such exercises stay apart: "Passen (PYSLLHYH)".
QString uebung_anzeigename(const QString& name, const QString& beschreibung);
// The same from the exercise's file; an exercise without a readable file shows its name.
// The name is kept with the identity of the file it was read from and read again only
// once the file changes.
QString uebung_anzeigename(const QString& name, const UebungsLeser& leser);
// Forgets the kept names (the program's state is reset, benchmarks measure a cold read).
void uebung_anzeigenamen_vergessen();

// A training unit: its main category, then what the name adds to it. A generated addition
// (eight capitals) gives way to the first words of the exercise that tells the unit apart:
// the first of the unit's own category, else the first that is no warm-up, else the first
// ("Passen: Y-Passform mit Doppelpass"); a unit without a readable file or exercise shows
// the category with its addition in brackets.
QString einheit_anzeigename(const QString& name, const UebungsLeser& leser);

}  // namespace pwk
