// Registration of the exercise windows and of their menu entries on the main window.
#pragma once

namespace pwk {

void uebungen_formulare_registrieren();
// Back to the start: the main window's state and everything below it.
void uebungen_zuruecksetzen();

}  // namespace pwk
