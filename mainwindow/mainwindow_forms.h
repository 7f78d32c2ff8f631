// Registers the main window with the window registry; resets the frame's state.
#pragma once

namespace pwk {

// Registers "form1", the main window. Its first use (hauptfenster(), or a write into one
// of its boxes) loads it.
void hauptfenster_formulare_registrieren();

// Puts the frame's process-wide state back to the start: attached handlers and panel
// procedures, registered print pages, and everything below (windows, messages, data store).
void hauptfenster_zuruecksetzen();

}  // namespace pwk
