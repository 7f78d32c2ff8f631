// Registers the print pages of the printout folder with the print dispatch.
#pragma once

namespace pwk {

// Every page procedure under its print keyword; called once at start.
void druckseiten_registrieren();

}  // namespace pwk
