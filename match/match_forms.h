// Registration of the windows of recorded games and of their handlers on the main window.
#pragma once

namespace pwk {

void spiel_formulare_registrieren();

// The main window's two procedures that no entry triggers: they show the line-up board and
// the cup and friendly lists.
void aufstellung_zeigen();
void pokal_und_freundschaftsspiele_zeigen();

// Puts the process-wide state of the match windows and everything below back to the start.
void spiel_zuruecksetzen();

}  // namespace pwk
