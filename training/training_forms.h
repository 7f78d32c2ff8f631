// Registration of the training windows and of their menu entries on the main window.
#pragma once

namespace pwk {

void training_formulare_registrieren();
// Back to the start: the unit being composed, and the exercise folder's state below it.
void training_zuruecksetzen();

}  // namespace pwk
