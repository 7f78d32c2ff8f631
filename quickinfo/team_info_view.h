// The team short info "Kurzinfo - Mannschaften" drawn by a click in the main window's team
// list: the team's place after every match day as bars and a red curve with the promotion
// and relegation marks, and above it the team's last and next games.
#pragma once

#include "core/saison/kurzinfo.h"

#include <QString>

namespace pwk {

class PictureBox;

// The click handler of the team list: writes "ligauber" and "Tabelle", computes the season
// of the selected team (rebuilding every form file) and draws both parts into the centre
// picture.
void mannschaft_kurzinfo_anzeigen();

// The team whose short info the centre picture showed last (empty before the first): the
// page prints it when the team list has no selection any more, as after the full refresh,
// which draws the first team and then refills the lists with none selected.
QString kurzinfo_mannschaft();
void kurzinfo_mannschaft_vergessen();

// The drawing into the centre picture: cleared, headed with the title capsules, and the
// season chart below (saisonkurve_zeichnen); W and H are read after the clearing.
void mannschaft_saisonkurve_zeichnen(PictureBox& bild, const MannschaftSaison& saison, const QString& mannschaft);

// Where the centre picture's season chart and the printed short-info page differ.
struct SaisonkurvenArt {
    double markeRechts = 1.0;  // right edge of the "Aufstieg"/"Abstieg" boxes, in W
    double platzTextUnter = 0.0015;  // the place number's distance below its box top, in H
    bool ohnePlatzNichts = false;  // a day without a place has no bar and no curve segment
    bool markenPflicht = false;  // unreadable promotion places fail (FileError), else no marks
};

// The season band, the chart frame with its grid, the place rows with the promotion and
// relegation marks, a bar per match day before the next one and the red curve, in units
// W and H from 0.56 H down. Draws on without clearing.
void saisonkurve_zeichnen(PictureBox& bild, double W, double H, const MannschaftSaison& saison,
                          const QString& mannschaft, const SaisonkurvenArt& art = {});
// Draws on without clearing: the list "Die letzten und nächsten Spiele".
void letzte_naechste_spiele_zeichnen(PictureBox& bild, const MannschaftSaison& saison, const QString& mannschaft);

}  // namespace pwk
