#include "league/league_forms.h"

#include "league/league_wizard.h"
#include "league/matchday_panel.h"
#include "league/results_entry.h"
#include "league/table_view.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void liga_formulare_registrieren() {
    ergebnisse_registrieren();
    tabellen_registrieren();
    liga_assistent_registrieren();
    ligaansichten_registrieren();
}

void liga_zuruecksetzen() {
    angezeigter_spieltag_setzen(std::nullopt);
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
