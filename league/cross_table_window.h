// KreuztabelleFenster, "Ligastatistik - Kreuztabelle": the cross table of the current league, one row
// (home) and one column (away) per team, each cell the result of that game or, while it is
// open, its date; the own team set off in white and blue. Opened from Liga > Ligastatistik
// > "Kreuztabelle"; redrawn whenever it comes to the front, when it also rewrites the work
// file \liga\spiele\alle_spiele.
#pragma once

#include "league/statistics_window.h"

namespace pwk {

class KreuztabelleFenster : public StatistikFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "KreuztabelleFenster";
    KreuztabelleFenster();

    // Draws the whole window from the files and rewrites alle_spiele (the activation's work).
    void zeichnen();

protected:
    void Activate() override;
};

}  // namespace pwk
