// Registration of the backup and restore dialogs and their menu entries.
#pragma once

namespace pwk {

void sicherung_registrieren();

// Puts the process-wide state of the backup windows and everything below back to the start.
void sicherung_zuruecksetzen();

}  // namespace pwk
