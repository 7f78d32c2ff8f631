// Registers the windows, event handlers, panel procedures and print pages of every folder.
#pragma once

namespace pwk {

void programm_registrieren();

// The program's memory use, set before anything else is made: large blocks are mapped on
// their own and go back to the system when freed.
void speicher_einrichten();

// What the start does once the application object exists: the bound of the file cache from
// the settings, the program's fonts, and every folder's registrations.
void programm_einrichten();

}  // namespace pwk
