// Registration of the squad's windows and of its handlers on the main window.
#pragma once

namespace pwk {

void kader_formulare_registrieren();

// Puts the process-wide state of the squad windows and everything below back to the start.
void kader_zuruecksetzen();

}  // namespace pwk
