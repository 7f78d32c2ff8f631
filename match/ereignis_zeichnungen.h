// The drawings of the older match-event dialog: the event list, the empty goal and half
// pitch of its two picking pictures, their raised marks and the build-up of a goal.
#pragma once

#include "core/spielereignisse.h"

#include <QColor>
#include <vector>

namespace pwk {

class PictureBox;

// Heading, five column boxes and the last sixteen events with the running score.
void ereignisliste_zeichnen(PictureBox& b, const std::vector<Spielereignis>& ereignisse);
// Posts and crossbar in black, the ground line in white.
void torrahmen_zeichnen(PictureBox& b);
// Goal line, penalty and goal area, a cross line and the touch lines, in white.
void spielfeld_zeichnen(PictureBox& b);
// A raised rectangle around (x, y) of half-width a and half-height b.
void marke_zeichnen(PictureBox& b, double x, double y, double a, double hb, const QColor& farbe);
// Clears the positioning picture and draws the half pitch with the four points: dotted
// connecting lines between neighbouring set points, the shot line from the scorer to the
// goal, then the marks T, V1, V2, V3.
void torablauf_zeichnen(PictureBox& b, const Ablaufpunkte& p);
// Clears the goal-mouth picture and draws the goal with a mark at (x, y) (drawing units).
void torpunkt_zeichnen(PictureBox& b, double x, double y);

}  // namespace pwk
