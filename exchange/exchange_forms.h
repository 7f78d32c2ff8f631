// Registration of the internet exchange: the packing entries of "Sonstiges", the news, the
// download windows and the update download.
#pragma once

namespace pwk {

void austausch_registrieren();

// Shows the update download UpdateLadenFenster; nothing in the program calls it.
void update_download_zeigen();

// Puts the process-wide state of the exchange windows and everything below back to the start.
void austausch_zuruecksetzen();

}  // namespace pwk
