// Registration of the windows of recorded games and of their handlers on the main window.
#pragma once

namespace pwk {

void spiel_formulare_registrieren();

// Puts the process-wide state of the match windows and everything below back to the start.
void spiel_zuruecksetzen();

}  // namespace pwk
