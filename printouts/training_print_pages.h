// The training pages of the print keywords: the players' training grades
// ("Trainingsleistungen"), the attendance per session as a line chart ("Diagramm"), the
// ranking of the final training games ("trainingsweltmeister") and the last ten sessions
// ("training"), all from the old attendance file of the current training file. The
// preview and the printer window draw them in their page units; a selection, squad or
// attendance file that cannot be read fails the page through the dispatch.
#pragma once

#include <QString>

namespace pwk {

class PictureBox;
struct SeitenZiel;

// The two heading badges of a page on the line 0.115 v: the small one at 0.1 u (radius
// 150) with klein, the large one at 0.33 u (radius 200) with gross. Afterwards the picture
// is at 8 points, not bold, black, line width 1.
void kopfschilder_zeichnen(PictureBox& bild, double u, double v, const QString& klein, const QString& gross);

void trainingsleistungen_drucken(const SeitenZiel& ziel);
void trainingsdiagramm_drucken(const SeitenZiel& ziel);
void trainingsweltmeister_drucken(const SeitenZiel& ziel);
void trainingsuebersicht_drucken(const SeitenZiel& ziel);

// Registers the four pages under their keywords.
void trainingsdruckseiten_registrieren();

}  // namespace pwk
