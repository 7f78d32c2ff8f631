// The data check of grundscan: reads the data files below the working folder stage by
// stage, in the layouts the main program writes, and names the first stage that cannot be
// read. It writes nothing.
//
// The stages, in order (a name with "+" takes the entry in turn):
//   Ligen; per league: Ligen - Namen, Ligen - Spiele - +key, Ligen - Mannschaften,
//   Ligen - Spieltage; Ligen - Noten - Spiele, Ligen - Noten; Spielerkader, Passnummern,
//   Spielerkader - einzelne+squad; Trainingsbeteiligung - Dateien, Trainingsbeteiligung -
//   Dateien +file; Sondertermine, Nachrichten, w. Telefonummern; Taktiken, Taktiken +tactic;
//   Übungen, Übungen +exercise; Trainingseinheiten, Trainingseinheiten - +unit; per
//   league: Pokalespiele, Pokalespiele - +key; per league: Freundschaftsspiele - Liga -
//   +league, ... - +key; aktuelle Liga, aktuelle Mannschaft, aktueller Spielerkader,
//   aktuelle Trainingsdatei.
//
// Items are read as one of four kinds: any value; a count (a number, also as text; empty
// is 0; 0 or less means no entry follows); a whole number (anything that is no 32-bit
// number counts as 0 and never fails); a date (fails when it is none). Lists have no
// fixed bounds. A stage fails when a file cannot be opened, runs out of items, a count or
// a date cannot be read, or a name read from a file cannot become a file name. Only regular
// files are read, without blocking (see readRecords): a pipe or a device in place of a
// data file fails its stage at once.
#pragma once

#include <QString>

namespace pwk {

struct PruefErgebnis {
    bool bestanden = true;
    QString pruefstufe;  // the stage that failed; empty when every stage passed
    int dateien = 0;  // the files opened
    // Why the stage failed, in the reader's words: the sentence that names the file and
    // what is wrong with it (missing, too short, an item of the wrong kind, no regular
    // file, another encoding) or the name that cannot become a file name.
    QString grund;
};

// One whole run, from the first stage.
PruefErgebnis datenstruktur_pruefen();

}  // namespace pwk
