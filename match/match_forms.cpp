#include "match/match_forms.h"

#include "mainwindow/main_window.h"
#include "match/event_dialog.h"
#include "match/game_create.h"
#include "match/goal_overview_window.h"
#include "match/goal_timing_window.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_lists.h"
#include "match/match_recorder.h"
#include "match/matchplan_window.h"
#include "match/tactic_editor.h"
#include "match/team_statistics_window.h"
#include "match/team_statistics.h"
#include "platform/form.h"
#include "squad/squad_forms.h"

namespace pwk {

void spiel_formulare_registrieren() {
    Forms::registerForm<Form10>();
    Forms::registerForm<Form11>();
    Forms::registerForm<Form61>();
    Forms::registerForm<Form64>();
    ereignisdialog_registrieren();
    Forms::registerForm<Form77>();
    Forms::registerForm<Form14>();
    Forms::registerForm<Form23>();
    Forms::registerForm<Form69>();
    Forms::registerForm<Form79>();
    Forms::registerForm<Form80>();
    hauptfenster_ereignis_setzen(Hauptereignis::Spieleloeschen_Click, [] { oeffnen<Form77>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Ligaspiel_Click, [] { oeffnen<Form79>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::neueTaktik_Click, [] { oeffnen<Form10>(); });
    mannschaftsstatistik_registrieren();
    matchplan_registrieren();
}

void aufstellung_zeigen() { oeffnen<Form11>(); }
void pokal_und_freundschaftsspiele_zeigen() { oeffnen<Form64>(); }

void spiel_zuruecksetzen() {
    kader_zuruecksetzen();
    matchplan_zuruecksetzen();
}

}  // namespace pwk
