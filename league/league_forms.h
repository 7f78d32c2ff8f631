// Registers the league windows and attaches the league handlers of the main window.
#pragma once

namespace pwk {

void liga_formulare_registrieren();

}  // namespace pwk
