// Registration of the squad's windows and of its handlers on the main window.
#pragma once

namespace pwk {

void kader_formulare_registrieren();

}  // namespace pwk
