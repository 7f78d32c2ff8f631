// Registers the quick-info views and the monitor box: attaches the main window's list
// clicks, the button "Spielplan", the monitor box's press and its timer, and fills the
// star procedure of the monitor box.
#pragma once

namespace pwk {

void quickinfo_registrieren();

// Puts the quick-info state (the monitor figure shown last) and everything below back to
// the start.
void quickinfo_zuruecksetzen();

}  // namespace pwk
