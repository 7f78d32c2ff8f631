// Registers the windows, event handlers, panel procedures and print pages of every folder.
#pragma once

namespace pwk {

void programm_registrieren();

}  // namespace pwk
