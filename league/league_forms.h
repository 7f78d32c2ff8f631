// Registers the league windows and attaches the league handlers of the main window.
#pragma once

namespace pwk {

void liga_formulare_registrieren();

// Puts the process-wide state of the league windows (the match day shown) and everything
// below back to the start.
void liga_zuruecksetzen();

}  // namespace pwk
