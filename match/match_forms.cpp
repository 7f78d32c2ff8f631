/*
 * Makes the match windows known to the form registry and ties three events of the main window to
 * the opening of their windows. The remaining functions open single windows for callers elsewhere
 * and pass a reset on to the squad and the match plan.
 */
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
#include "match/team_statistics.h"
#include "match/team_statistics_window.h"
#include "platform/form.h"
#include "squad/squad_forms.h"

namespace pwk {

void spiel_formulare_registrieren() {
    Forms::registerForm<TaktikEditorFenster>();
    Forms::registerForm<AufstellungFenster>();
    Forms::registerForm<NotenErfassungFenster>();
    Forms::registerForm<PokalFreundschaftsspieleFenster>();
    ereignisdialog_registrieren();
    Forms::registerForm<SpieleLoeschenFenster>();
    Forms::registerForm<MannschaftsstatistikFenster>();
    Forms::registerForm<TorzeitenFenster>();
    Forms::registerForm<TorUebersichtFenster>();
    Forms::registerForm<SpielErfassungFenster>();
    Forms::registerForm<SpielAnlegenFenster>();
    // The handlers hold no window of their own. Each one calls oeffnen when its event arrives, so
    // registering them opens nothing.
    hauptfenster_ereignis_setzen(Hauptereignis::SpieleLoeschen, [] { oeffnen<SpieleLoeschenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::SpielErfassen, [] { oeffnen<SpielErfassungFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::NeueTaktik, [] { oeffnen<TaktikEditorFenster>(); });
    mannschaftsstatistik_registrieren();
    matchplan_registrieren();
}

void aufstellung_zeigen() { oeffnen<AufstellungFenster>(); }
void pokal_und_freundschaftsspiele_zeigen() { oeffnen<PokalFreundschaftsspieleFenster>(); }

// Changes nothing itself: process-wide state is covered only if its own reset is called from here.
void spiel_zuruecksetzen() {
    kader_zuruecksetzen();
    matchplan_zuruecksetzen();
}

}  // namespace pwk
