/*
 * Makes the backup and restore dialogs known to the form registry and ties two main window events
 * to opening them; a reset is passed straight on to the main window.
 */
#include "backup/backup_forms.h"

#include "backup/backup_windows.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void sicherung_registrieren() {
    Forms::registerForm<DatensicherungFenster>();
    Forms::registerForm<WiederherstellenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::DatenSichern, [] { oeffnen<DatensicherungFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::DatenWiederherstellen, [] { oeffnen<WiederherstellenFenster>(); });
}

void sicherung_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
