// The season tables overview in the main window's centre picture (menu Liga >
// "Saisontabellen"): the current league's overall, first-half, second-half, home and away
// tables side by side, with the chart "Wann wurden die Punkte geholt?" of the own team's
// points after each match day. Leaves the print keyword "Saisontabellen".
#pragma once

#include "core/saisontabellen.h"

#include <QString>

namespace pwk {

class PictureBox;

// Draws the page of computed season tables: title band, the five boxes with their rows
// (names cut to 20 characters, the own team's in bold) and the points chart. Leaves the
// picture's font at "Tahoma", 8 points, not bold.
void saisontabellen_seite_zeichnen(PictureBox& bild, const Saisontabellen& s, const QString& eigenesTeam);

// The handler of the menu entry: computes the current league's season tables (the form
// files end as the overall table leaves them), writes "Saisontabellen" into
// \temp\druck_aktuell and "Tabelle" into \liga\menu, and draws the page, or the band
// "Info" / "[KEINE DATEN VORHANDEN]" for a league without teams. A league that cannot be
// read throws (the event's boundary shows the message) and changes no file.
void saisontabellen_zeichnen();

}  // namespace pwk
