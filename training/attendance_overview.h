// The overview of all training attendance ever recorded: the participants of every session
// as a curve with the averages over 5 and 20 sessions, the totals and the mean by weekday,
// from the three older attendance file pairs and the current training file's old file.
#pragma once

namespace pwk {

class PictureBox;
struct Trainingsreihe;

// Draws the overview into the main window's centre picture and asks whether to print it;
// on Yes the print page shows (and prints on every Yes). Without any session it shows
// "[Keine Daten vorhanden]" and asks nothing.
void trainingsstatistik_gesamt();

// The drawing alone, into any picture.
void trainingsuebersicht_zeichnen(PictureBox& b, const Trainingsreihe& reihe);

}  // namespace pwk
