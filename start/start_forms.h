// Registers the windows of the start-up with the window registry.
#pragma once

namespace pwk {

void start_formulare_registrieren();

// Puts the process-wide state of the start-up and everything below back to the start.
void start_zuruecksetzen();

}  // namespace pwk
