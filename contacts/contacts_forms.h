// Registration of the contacts book and the phone chain dialog.
#pragma once

namespace pwk {

void kontakte_registrieren();

// Puts the process-wide state of the contacts windows and everything below back to the start.
void kontakte_zuruecksetzen();

}  // namespace pwk
