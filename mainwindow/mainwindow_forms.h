// Registers the main window with the window registry; resets the frame's state.
#pragma once

namespace pwk {

// Registers "HauptFenster", the main window (its first use, hauptfenster() or a write into one
// of its boxes, loads it), the frame's windows, and attaches the frame's own handlers:
// layouts, animations, screen print, saving the centre picture and the print menu.
void hauptfenster_formulare_registrieren();

// Puts the frame's process-wide state back to the start: attached handlers and panel
// procedures, registered print pages, and everything below (windows, messages, data store).
void hauptfenster_zuruecksetzen();

}  // namespace pwk
