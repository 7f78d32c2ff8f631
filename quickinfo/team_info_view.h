// The team short info "Kurzinfo - Mannschaften" drawn by a click in the main window's team
// list: the team's place after every match day as bars and a red curve with the promotion
// and relegation marks, and above it the team's last and next games.
#pragma once

#include "core/kurzinfo.h"

#include <QString>

namespace pwk {

class PictureBox;

// The click handler of the team list: writes "ligauber" and "Tabelle", computes the season
// of the selected team (rebuilding every form file) and draws both parts into the centre
// picture.
void mannschaft_kurzinfo_anzeigen();

// The drawing into any picture (the centre picture or a printed page). The picture is
// cleared and headed; W and H are read after the clearing.
void mannschaft_saisonkurve_zeichnen(PictureBox& bild, const MannschaftSaison& saison, const QString& mannschaft);
// Draws on without clearing: the list "Die letzten und nächsten Spiele".
void letzte_naechste_spiele_zeichnen(PictureBox& bild, const MannschaftSaison& saison, const QString& mannschaft);

}  // namespace pwk
