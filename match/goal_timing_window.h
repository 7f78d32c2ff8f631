// TorzeitenFenster, "Wann fielen die Tore?": the three goal timing charts (goals, goals against and
// substitutions by 15-minute period over the recorded league games of the current league)
// in a window of their own, under a grey heading, without totals. Redrawn from the files
// whenever it comes to the front.
#pragma once

#include "league/statistics_window.h"

namespace pwk {

class TorzeitenFenster : public StatistikFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TorzeitenFenster";
    TorzeitenFenster();

protected:
    void Activate() override;
};

}  // namespace pwk
