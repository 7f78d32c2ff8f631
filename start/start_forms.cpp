#include "start/start_forms.h"

#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "start/first_start_dialog.h"
#include "start/first_start_form.h"
#include "start/options_dialog.h"
#include "start/resolution.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"

namespace pwk {

void start_formulare_registrieren() {
    Forms::registerForm<Form55>();
    Forms::registerForm<Form27>();
    Forms::registerForm<Form33>();
    Forms::registerForm<Form70>();
    Forms::registerForm<Form65>();
    Forms::registerForm<Form60>();
    Forms::registerForm<Form45>();
    Forms::registerForm<Form9>();
    Forms::registerForm<Form56>();
    optionen_menue_anbinden();
    hauptfenster_ereignis_setzen(Hauptereignis::Notd_Click, [] { oeffnen<Form33>(); });
}

void start_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
