// The all-time player record in the main window's centre picture (menu Liga > "Ewige
// Bilanz" > "Spieler"): every player named in the recorded league games of all stored
// leagues with games, substitutions in and out, goals and assists, most games first, the
// players of the current squad marked. It writes no state file and draws no heading band.
#pragma once

#include "core/saison/spielerbilanz.h"

#include <QStringList>

namespace pwk {

class PictureBox;

// The rows of the record drawn into a picture: two columns of 40 places under a heading
// row each; kader names the players drawn in bold on white.
void spielerbilanz_zeichnen(PictureBox& bild, const Spielerbilanz& bilanz, const QStringList& kader);

// Reads the league list into the data store, computes the record over every league of it
// and draws it into the centre picture. Game lists or game files that cannot be read are
// left out and named in one message after the drawing.
void ewige_bilanz_spieler_zeichnen();

}  // namespace pwk
