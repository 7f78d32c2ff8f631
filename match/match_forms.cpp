#include "match/match_forms.h"

#include "mainwindow/main_window.h"
#include "match/goal_timing_window.h"
#include "match/match_lists.h"
#include "match/team_statistics.h"
#include "platform/form.h"
#include "squad/squad_forms.h"

namespace pwk {

void spiel_formulare_registrieren() {
    Forms::registerForm<Form64>();
    Forms::registerForm<Form77>();
    Forms::registerForm<Form23>();
    mannschaftsstatistik_registrieren();
    hauptfenster_ereignis_setzen(Hauptereignis::Spieleloeschen_Click,
                                 [] { oeffnen<Form77>(); });
}

void spiel_zuruecksetzen() { kader_zuruecksetzen(); }

}  // namespace pwk
