/*
 * Connects the main window's league events to the code that answers them, through one entry point
 * that runs each league module's own registration, and offers a reset of the state those windows
 * share.
 */
#include "league/league_forms.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "league/all_time_views.h"
#include "league/cross_table_window.h"
#include "league/current_matchday_window.h"
#include "league/league_common.h"
#include "league/league_statistics_views.h"
#include "league/league_wizard.h"
#include "league/matchday_panel.h"
#include "league/result_distribution_window.h"
#include "league/results_entry.h"
#include "league/table_view.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void ligastatistik_fenster_registrieren() {
    Forms::registerForm<ErgebnisverteilungFenster>();
    Forms::registerForm<KreuztabelleFenster>();
    Forms::registerForm<AktuellerSpieltagFenster>();
    // Unlike the two handlers below, this one writes no print keyword itself.
    hauptfenster_ereignis_setzen(Hauptereignis::AktuellerSpieltag, [] { oeffnen<AktuellerSpieltagFenster>(); });
    // The window is shown first; the keyword it leaves makes Datei > "Drucken" print its page.
    hauptfenster_ereignis_setzen(Hauptereignis::Ergebnisverteilung, [] {
        oeffnen<ErgebnisverteilungFenster>();
        dateien::druck_schluessel_schreiben(druck::Ergebnisverteilung);
    });
    hauptfenster_ereignis_setzen(Hauptereignis::Kreuztabelle, [] {
        // If opening throws, the keyword is not written and the previous one stays in force.
        oeffnen<KreuztabelleFenster>();
        dateien::druck_schluessel_schreiben(druck::Kreuztabelle);
    });
}

void liga_formulare_registrieren() {
    ligastatistik_fenster_registrieren();
    // Attaches handlers only, no form: its views draw straight into the main window's picture.
    ligastatistik_ansichten_registrieren();
    ewige_ansichten_registrieren();
    ergebnisse_registrieren();
    tabellen_registrieren();
    liga_assistent_registrieren();
    ligaansichten_registrieren();
}

void liga_zuruecksetzen() {
    // An empty optional means no match day is chosen; saving a new league sets the same before
    // redrawing the panel.
    angezeigter_spieltag_setzen(std::nullopt);
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
