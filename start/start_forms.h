// Registers the windows of the start-up with the window registry.
#pragma once

namespace pwk {

void start_formulare_registrieren();

}  // namespace pwk
