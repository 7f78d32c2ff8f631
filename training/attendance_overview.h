// The overview of all training attendance ever recorded: the participants of every session
// as a curve with the averages over 5 and 20 sessions, the totals and the mean by weekday,
// from the three older attendance file pairs and the current training file's old file.
#pragma once

namespace pwk {

// Draws the overview into the main window's centre picture and asks whether to print it;
// on Yes the print page shows (and prints on every Yes). Without any session it shows the
// no-data panel and asks nothing. The drawing is the printed page's, at the picture's size.
void trainingsstatistik_gesamt();

}  // namespace pwk
