// Registration of the main window's calendars, the centre picture's mouse handling and
// the month buttons.
#pragma once

namespace pwk {

void kalender_registrieren();

// Puts the process-wide state of the calendars and everything below back to the start.
void kalender_zuruecksetzen();

}  // namespace pwk
