// The animations of the main window's animation timer (60 ms).
//
// The opening animation runs for about five seconds after the load: grey and blue bars
// grow across the centre picture; at its end the first player of the squad is selected in
// the player list (which draws that player's view) and, in layout 3, the month calendar is
// drawn. The squad animation runs instead when a squad overview has turned \timer to
// "spielerkader" before the opening animation ended: two blue bars close in on a box.
#pragma once

#include <QString>

namespace pwk {

// One tick of the animation timer: nothing while \starter2 holds 0 or \starter2 or \timer
// cannot be read; else one step of the animation that \timer names ("Menu" or "spielerkader").
void animation_takt();

// One step of either animation, as the tick runs it.
void eroeffnung_schritt();
void kader_schritt();

// The first player's name in the current squad's file; empty when there is no such file,
// no player or the file cannot be read.
QString erster_spieler();

}  // namespace pwk
