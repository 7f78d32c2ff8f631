// The drawings of the older match-event dialog: the event list, the empty goal and half
// pitch of its two picking pictures, their raised marks and the build-up of a goal.
#pragma once

#include "core/spiel/spielereignisse.h"

#include <QColor>
#include <vector>

namespace pwk {

class PictureBox;

// Heading, five column boxes and the last sixteen events with the running score.
void ereignisliste_zeichnen(PictureBox& b, const std::vector<Spielereignis>& ereignisse);
// The pickers' drawings (torrahmen_zeichnen, spielfeld_zeichnen, marke_zeichnen) are the
// match recorder's, in match/match_drawings.h.

// Clears the positioning picture and draws the half pitch with the four points.
void torablauf_zeichnen(PictureBox& b, const Ablaufpunkte& p);
// Clears the goal-mouth picture and draws the goal with a mark at (x, y) (drawing units).
void torpunkt_zeichnen(PictureBox& b, double x, double y);

}  // namespace pwk
