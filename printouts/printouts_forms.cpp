/*
 * Collects the registration calls of the printout folder in one function, so that the start of the
 * program makes the pages known with a single call. The work itself stays with the parts: the call
 * for the schedule print, for example, registers its dialog, its editor and its print window with
 * Forms. No value passes from one call to the next.
 */
#include "printouts/printouts_forms.h"

#include "printouts/address_page.h"
#include "printouts/game_summary_page.h"
#include "printouts/goal_pages.h"
#include "printouts/league_statistics_print.h"
#include "printouts/match_report_page.h"
#include "printouts/matchday_table_print.h"
#include "printouts/matchplan_print.h"
#include "printouts/month_calendar_print.h"
#include "printouts/next_match_sheet.h"
#include "printouts/phone_chain_page.h"
#include "printouts/plan_print.h"
#include "printouts/player_pages.h"
#include "printouts/schedule_print.h"
#include "printouts/season_results_print.h"
#include "printouts/season_tables_print.h"
#include "printouts/six_month_print.h"
#include "printouts/squad_print.h"
#include "printouts/table_page.h"
#include "printouts/team_pages.h"
#include "printouts/team_statistics_page.h"
#include "printouts/training_pages.h"
#include "printouts/training_print_pages.h"
#include "printouts/unit_print_pages.h"
#include "printouts/year_calendar_print.h"

namespace pwk {

// A new page becomes reachable once its part's call stands in this list. An exception from one
// call leaves the function at once, so the parts listed below it would stay unregistered.
void druckseiten_registrieren() {
    // Each part of the printout folder adds its registration call here.
    tabellen_druckseiten_registrieren();
    adressliste_registrieren();
    torstatistik_druckseiten_registrieren();
    tabelle_spieltag_registrieren();
    saisonergebnisse_registrieren();
    trainingsseiten_registrieren();
    telefonkette_registrieren();
    spielerstatistik_druckseiten_registrieren();
    spielbericht_druckseite_registrieren();
    mannschaftsstatistik_druckseite_registrieren();
    kaderdruck_registrieren();
    saisontabellen_druckseite_registrieren();
    ligastatistik_druckseiten_registrieren();
    mannschaftsseiten_registrieren();
    spielplan_druck_registrieren();
    sechs_monate_druck_registrieren();
    naechstes_spiel_registrieren();
    monatskalender_druck_registrieren();
    einheiten_druck_registrieren();
    trainingsdruckseiten_registrieren();
    jahreskalender_registrieren();
    plandruck_registrieren();
    matchplan_druck_registrieren();
    spielzusammenfassung_registrieren();
}

}  // namespace pwk
