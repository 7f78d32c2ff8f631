/*
 * Makes the start-up's windows known to the registry by type and hooks two of its dialogs to main
 * window events, so that other code can open them by name or by event.
 */
#include "start/start_forms.h"

#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "start/about_box.h"
#include "start/first_start_dialog.h"
#include "start/first_start_form.h"
#include "start/options_dialog.h"
#include "start/resolution.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"

namespace pwk {

void start_formulare_registrieren() {
    Forms::registerForm<ErsterStartFenster>();
    Forms::registerForm<StartFenster>();
    Forms::registerForm<ErsterStartDialog>();
    // The start screen's timer fetches this helper and the next three through Forms::get with
    // their names as string literals, so a changed kName must be changed there too.
    Forms::registerForm<NaechsteTageHilfsFenster>();
    Forms::registerForm<SystemdateienHilfsFenster>();
    Forms::registerForm<NotendateiHilfsFenster>();
    Forms::registerForm<KalenderjahrHilfsFenster>();
    Forms::registerForm<OptionenDialog>();
    Forms::registerForm<BildschirmaufloesungFenster>();
    Forms::registerForm<InfoFenster>();
    Forms::registerForm<BildFenster>();
    optionen_menue_anbinden();
    // Both handlers capture nothing, so they depend on no window's lifetime.
    hauptfenster_ereignis_setzen(Hauptereignis::NotDateien, [] { oeffnen<ErsterStartDialog>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Info, [] { oeffnen<InfoFenster>(); });
}

void start_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
