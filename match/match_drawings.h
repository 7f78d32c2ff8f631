// The drawings of the match recorder: the event list, the goal-mouth and pitch pickers and
// the line-up overview on the game's tactic. Each draws from the values it is given and
// reads no file, so the recorder and the tests call them alike.
#pragma once

#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/taktik.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

namespace pwk {

class PictureBox;

// The colour of a game type: "Liga" green, "Pokal" yellow, "Freundschaft" red, else black.
QColor spieltyp_farbe(const QString& spieltyp);

// The event list: title (the score and the game as its box names it), type, the strip of
// events, the current event's kind and ten rows around the current event (1-based), a long
// player name ending before the score cell. With no events only title and type.
void ereignisliste_zeichnen(PictureBox& bild, const QString& titel, const QString& spieltyp,
                            const std::vector<Spielereignis>& ereignisse, int aktuell);

// The goal seen from the front, with a marker at (px, py) in the picture's units when
// mitMarke is set.
void torbild_zeichnen(PictureBox& bild, bool mitMarke, double px = 0, double py = 0);
// The attacking part of the pitch with the points T, V1, V2, V3 (fractions, as stored).
void feldbild_zeichnen(PictureBox& bild, const std::array<double, 8>& punkte);

// The line-up overview: cards on the tactic's positions, card k carrying line-up name k
// (shortened to the part behind its first blank, 10 characters), with the grade of
// players found in `noten`. Clears the picture and draws the pitch first.
void uebersicht_feld_zeichnen(PictureBox& bild);
void uebersicht_karten_zeichnen(PictureBox& bild, const std::array<QString, kAufstellungGroesse>& aufstellung,
                                const std::vector<Taktikposition>& positionen, const std::vector<Spielernote>& noten);
// The pitch's lines over the whole picture of width W and height H: outer line, both
// penalty areas and the halfway line, in the colour and line width; width 1 afterwards.
void spielfeld_linien(PictureBox& bild, double W, double H, const QColor& farbe, int breite);
// The same lines, left out where they would run under one of the areas (the boxes drawn
// over the pitch afterwards, whose texts no line may cross even where a box hides it).
void spielfeld_linien(PictureBox& bild, double W, double H, const QColor& farbe, int breite,
                      const std::vector<QRectF>& frei);

// The name a card shows.
QString kartenname(const QString& name);

// The oblique pitch of the match reports: a light-green band from band_oben H to 0.71 H
// across 1.1 W, the pitch from 0.2 H to 0.7 H with its mown stripes (the colour changes
// every unit row down from the top edge, repeating every 1000 rows) and its white markings.
// Without mit_band the pitch stands on the page's own background.
void spielfeld_zeichnen(PictureBox& bild, double W, double H, double band_oben, bool mit_band = true);
// The empty goal (posts and crossbar black, the ground line white) and the empty half pitch
// (goal line, penalty and goal area, a cross line, the touch lines, all white) of the two
// picking pictures, drawn without clearing.
void torrahmen_zeichnen(PictureBox& bild);
void spielfeld_zeichnen(PictureBox& bild);
// The card a player was shown in a game, 1 yellow, 2 red, 3 yellow-red (any other code
// draws nothing), with its front card at vorn; at yellow-red the red card lies behind the
// yellow one, a quarter of a card up and to the right.
void kartensymbol_zeichnen(PictureBox& bild, int art, const QRectF& vorn);
// The same mark as large as it fits in the area from (x1, y1) to (x2, y2), in the middle of
// it, the cards three wide to four high: the mark the line-up cards of the match report carry
// in their figures' row beside the player's name, on screen and on paper.
void kartenmarke_zeichnen(PictureBox& bild, int art, double x1, double y1, double x2, double y2);

// A raised rectangle around (x, y) of half-width a and half-height hb: light top and right
// edges, dark bottom and left edges.
void marke_zeichnen(PictureBox& bild, double x, double y, double a, double hb, const QColor& farbe);

}  // namespace pwk
