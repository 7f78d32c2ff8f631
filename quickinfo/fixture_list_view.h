// The fixture list "Spielplan" of one team of the current league: its games in match-day
// order in two columns "Hinrunde" and "Rückrunde", with date, opponent and the score in a
// box coloured for a win, a draw or a loss. Drawn by the main window's button "Spielplan"
// (the selected team, else the own team) and by a right click on a team in the team list.
#pragma once

#include <QString>
#include <optional>

namespace pwk {

class PictureBox;

// The button "Spielplan": writes "Spielplan" to the view name and draws the list with the
// heading band.
void spielplan_anzeigen();
// The same for the web page generator.
void spielplan_uebersicht();
// The team list's mouse press: on the right button, writes "ligauber2" and draws the list
// with its own title lines and the capsule heading.
void spielplan_mannschaft_anzeigen(int knopf);

// How the list is headed: by the button or by the right click (the printed page draws the
// latter).
enum class SpielplanArt { Knopf, Rechtsklick };
// The printed page of the right click's list: its units, the picture cleared also before
// the no-data band, and a score with one goal only in a white box.
struct SpielplanDruck {
    double W = 0;
    double H = 0;
};

// Draws the list of the team of the league into the picture; the league "default" draws
// the no-data form of the kind. The button's form clears the picture, the right click's
// only when there is a league (a printed page always). On the screen the units are the
// picture's width and height.
void spielplan_zeichnen(PictureBox& bild, SpielplanArt art, const QString& liga, const QString& mannschaft,
                        const std::optional<SpielplanDruck>& druck = {});

}  // namespace pwk
