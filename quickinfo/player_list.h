// The main window's player list: a click shows the player's year-calendar view (short
// info, season course, legend), or, while the training attendance view is shown, the
// player's attendance; a right click offers to print the player's season page.
#pragma once

namespace pwk {

void spieler_anzeigen();
void spieleruebersicht_drucken_fragen(int knopf);

}  // namespace pwk
