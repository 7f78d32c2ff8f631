// The addresses of every player of every squad in the main window's centre picture
// ("Adressen"), sorted by surname, 15 a page. The button draws the first page; the rows
// of every page are drawn by adressseite_zeichnen, which the centre picture's clicks use
// for the later pages.
#pragma once

#include "core/adressliste.h"

#include <vector>

namespace pwk {

class PictureBox;

// Draws the entries from index `erster` (0-based) on, at most 15, in page rows 1 to 15
// (row k at 0.2 h + (k - 1) x 0.85 h / 15): grey and white rows, the new-person mark
// (compared with the entry before it in the list), the dark name box with "surname, first
// names" in white, street and place, and the three phone numbers on the second line.
// Returns the number of rows drawn.
int adressseite_zeichnen(PictureBox& bild, const std::vector<Adresseintrag>& liste, std::size_t erster);

// The first page into the picture: note band, rows, heading band; with no entry the info
// band "[KEINE DATEN VORHANDEN]". Returns the number of rows drawn (the value for adressenSeiteFeld).
int alle_adressen_zeichnen(PictureBox& bild, const std::vector<Adresseintrag>& liste);

// The handler of the main window's "Adressen": reads every squad, draws the first page
// into the centre picture, and when it drew entries writes "Alle Adressen" into
// \liga\menu and the last entry drawn into the main window's adressenSeiteFeld. Squad files that
// could not be read are named in one message after the drawing.
void alle_adressen_anzeigen();

}  // namespace pwk
