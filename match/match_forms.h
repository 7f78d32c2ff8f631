// Registration of the windows of recorded games and of their handlers on the main window.
#pragma once

namespace pwk {

void spiel_formulare_registrieren();

}  // namespace pwk
