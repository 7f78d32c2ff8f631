#include "backup/backup_forms.h"

#include "backup/backup_windows.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void sicherung_registrieren() {
    Forms::registerForm<form72>();
    Forms::registerForm<Form73>();
    hauptfenster_ereignis_setzen(Hauptereignis::Datensichern_Click, [] { oeffnen<form72>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Datenwiederherstellen_Click, [] { oeffnen<Form73>(); });
}

void sicherung_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
