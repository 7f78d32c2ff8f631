/*
 * Connects the main window's events to the quick-info views, so that the window calls them only
 * through handlers set here. The reset clears the state these views keep between events, then
 * passes on to the match part.
 */
#include "quickinfo/quickinfo_forms.h"

#include "mainwindow/main_window.h"
#include "match/match_forms.h"
#include "quickinfo/fixture_list_view.h"
#include "quickinfo/match_report_view.h"
#include "quickinfo/monitor_box.h"
#include "quickinfo/player_list.h"
#include "quickinfo/team_info_view.h"

namespace pwk {

void quickinfo_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::MannschaftGewaehlt, [] { mannschaft_kurzinfo_anzeigen(); });
    // The mouse handlers for the two lists pass on only the button, since the called function
    // decides which button counts. The monitor box drops it too, so any button toggles.
    hauptfenster_maus_ereignis_setzen(MausEreignis::MannschaftsListeGedrueckt,
                                      [](int knopf, int, double, double) { spielplan_mannschaft_anzeigen(knopf); });
    hauptfenster_ereignis_setzen(Hauptereignis::Spielplan, [] { spielplan_anzeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::SpielGewaehlt, [] { spieluebersicht_anzeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::SpielerGewaehlt, [] { spieler_anzeigen(); });
    hauptfenster_maus_ereignis_setzen(MausEreignis::SpielerListeGedrueckt,
                                      [](int knopf, int, double, double) { spieleruebersicht_drucken_fragen(knopf); });
    hauptfenster_maus_ereignis_setzen(MausEreignis::MonitorBildGedrueckt,
                                      [](int, int, double, double) { monitor_umschalten(); });
    hauptfenster_ereignis_setzen(Hauptereignis::MonitorTakt, [] { monitor_weiterschalten(); });
    hauptfenster_prozeduren().stern_monitor = stern_monitor;
}

void quickinfo_zuruecksetzen() {
    kurzinfo_mannschaft_vergessen();
    // Only the figure number is cleared, not the timer: a running monitor goes on and shows figure
    // 1 at its next tick.
    monitor_zuruecksetzen();
    spiel_zuruecksetzen();
}

}  // namespace pwk
