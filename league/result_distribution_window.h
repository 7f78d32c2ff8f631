// ErgebnisverteilungFenster, "Ligastatistik - Ergebnisverteilung": how the played fixtures of the current
// league spread over 21 fixed scores, as bars with their counts, with the shares of home
// wins, draws and away wins, the goals and the average result below. Opened from Liga >
// Ligastatistik > "Ergebnisverteilung"; redrawn from the files whenever it comes to the
// front.
#pragma once

#include "league/statistics_window.h"

namespace pwk {

class PictureBox;

// Draws the distribution of the league's results into the picture in the units W and H:
// heading, stripes, the 21 score columns, then (for a league with teams) their counts and
// bars, the shares and the goals; a league without teams or without a game of the 21
// scores ends with the no-data band. Reads the league file and its match days. The window
// draws 30 stripes, which its edge cuts; a page draws as many as end above its content's
// foot (0.97 H), so that the sheet below stays white.
void ergebnisverteilung_seite_zeichnen(PictureBox& bild, double W, double H, const QString& liga, int streifen = 30);

class ErgebnisverteilungFenster : public StatistikFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "ErgebnisverteilungFenster";
    ErgebnisverteilungFenster();

    // Draws the whole window from the files (the activation's work).
    void zeichnen();

protected:
    void Activate() override;
};

}  // namespace pwk
