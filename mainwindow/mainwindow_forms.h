// Registers the main window with the window registry.
#pragma once

namespace pwk {

// Registers "form1", the main window. Its first use (hauptfenster(), or a write into one
// of its boxes) loads it.
void hauptfenster_formulare_registrieren();

}  // namespace pwk
