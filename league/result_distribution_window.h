// Form24, "Ligastatistik - Ergebnisverteilung": how the played fixtures of the current
// league spread over 21 fixed scores, as bars with their counts, with the shares of home
// wins, draws and away wins, the goals and the average result below. Opened from Liga >
// Ligastatistik > "Ergebnisverteilung"; redrawn from the files whenever it comes to the
// front.
#pragma once

#include "league/statistics_window.h"

namespace pwk {

class Form24 : public StatistikFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form24";
    Form24();

    // Draws the whole window from the files (the activation's work).
    void zeichnen();

protected:
    void Activate() override;
};

}  // namespace pwk
