// Registration of the internet exchange's windows.
#pragma once

namespace pwk {

void austausch_registrieren();

// Puts the process-wide state of the exchange windows and everything below back to the start.
void austausch_zuruecksetzen();

}  // namespace pwk
