// The match-day panel beside the centre picture (the main window's spieltagstafel): one match
// day of the current league with the date, home and away team of each fixture, its result
// and the result of the other leg between the same teams; the own team in blue. At the
// first drawing after the start it shows the current match day (the first whose first two
// fixtures have no result); clicks step through the days (left +1, right -1).
//
// This header also holds the registration of the league views on the main window.
#pragma once

#include <optional>

namespace pwk {

// Moves the day shown by the step (ignored at the first drawing, which searches the
// current match day and writes its number into spieltagFeld), keeps it within the league's
// match days and redraws the panel from the league file and the match-day files. A league
// without match days, or one whose files cannot be read, shows the band "Info" /
// "[KEINE DATEN VORHANDEN]".
void spieltag_zeichnen(int schritt);

// The match day shown; empty until the first drawing that found a league with match days.
std::optional<int> angezeigter_spieltag();
// Sets the day shown; empty is the state at program start (tests).
void angezeigter_spieltag_setzen(std::optional<int> tag);

// Attaches the league views to the main window: the match-day panel procedure and its
// mouse handler, the menu entries "Saisontabellen" and Ewige Bilanz > "Spieler".
void ligaansichten_registrieren();

}  // namespace pwk
