// The season tables overview in the main window's centre picture (menu Liga >
// "Saisontabellen"): the current league's overall, first-half, second-half, home and away
// tables side by side, with the chart "Wann wurden die Punkte geholt?" of the own team's
// points after each match day. Leaves the print keyword "Saisontabellen".
#pragma once

#include "core/liga/saisontabellen.h"

#include <QString>

namespace pwk {

class PictureBox;

// Where the drawings of the season tables differ: the view's are the defaults.
struct SaisonSeitenArt {
    // The units: W and H given, or (when 0) the picture's width / 1.15 and height / 1.25.
    double W = 0;
    double H = 0;
    bool eigenesFett = true;  // the own team's name in bold
    int schriftgroesse = 7;  // points, set before the picture is cleared; 0 keeps the current size
};

// Draws the page of computed season tables: title band, the five boxes with their rows
// and the points chart. Every text of the rows and of the chart's scale takes one size, the
// largest at which the rows hold their line and every name and figure fits its column (a
// name too long even at 6 pt ends in "…"), so no row or column jumps between sizes.
// Leaves the picture's font at "Tahoma", 8 points, not bold.
void saisontabellen_seite_zeichnen(PictureBox& bild, const Saisontabellen& s, const QString& eigenesTeam,
                                   const SaisonSeitenArt& art = {});

// Draws computed season tables into the main window's centre picture: where the rows cannot
// hold their line at 6 pt in the centre picture's place, the picture first grows to the
// page's proportions at the rows' readable pitch and the place scrolls, so every row of
// every box is drawn whole.
void saisontabellen_ins_hauptbild(const Saisontabellen& s, const QString& eigenesTeam, const SaisonSeitenArt& art = {});

// What the centre picture shows for a league without teams: cleared, the band "Info" /
// "[KEINE DATEN VORHANDEN]"; "Tahoma" 8, not bold, afterwards.
void saisontabellen_keine_daten();

// The handler of the menu entry: computes the current league's season tables (the form
// files end as the overall table leaves them), writes "Saisontabellen" into
// \temp\druck_aktuell and "Tabelle" into \liga\menu, and draws the page, or the band
// "Info" / "[KEINE DATEN VORHANDEN]" for a league without teams. A league that cannot be
// read throws (the event's boundary shows the message) and changes no file.
void saisontabellen_zeichnen();

}  // namespace pwk
