// KommendesSpielDruckSeite, "Nächstes Spiel drucken": a one-page sheet for the next match, printed when the
// window is loaded. The match line and date from the match plan window (MatchplanFenster, loaded
// hidden when needed), a pitch with an empty box per position of the plan's tactic, eleven
// empty player rows, the available players of squad rows 1 to 25 as the bench, the players
// marked in \temp\verfug as not available, and a ruled area for notes.
#pragma once

#include "mainwindow/print_preview.h"

namespace pwk {

class KommendesSpielDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "KommendesSpielDruckSeite";
    KommendesSpielDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

void naechstes_spiel_registrieren();

}  // namespace pwk
