// Two overlapping rounded tab labels "Mannschaft" and "Training" as a heading decoration
// of the main window's centre picture. Nothing in the program shows it yet.
#pragma once

namespace pwk {

class PictureBox;

// Clears the picture and draws both labels; leaves "Tahoma", 8 point, not bold, black.
void reiter_zeichnen(PictureBox& bild);
// The same into the main window's centre picture.
void reiter_zeichnen();

}  // namespace pwk
