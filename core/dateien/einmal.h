// Messages told once, in two scopes of one mechanism. The sentence about a folder that leads
// out of the working folder is told once until the program's state is reset, however many of
// its files are read or written (FileError::ordnerVerweistHinaus registers it). Over a stretch
// of work that runs in several steps (the start), every message is told once while the
// stretch is open. meldung_schon_gegeben (core/dateien/record.h) answers for both.
#pragma once

#include <QStringList>

namespace pwk {

// Opens the stretch unless one is open (true when this call opened it), counting the texts of
// `schon` as told in it.
bool einmal_strecke_oeffnen(const QStringList& schon = {});
// Closes the stretch; what was told in it may be told again.
void einmal_strecke_schliessen();

}  // namespace pwk
