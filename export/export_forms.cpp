/*
 * Connects the main window's events to the export and screenshot handlers and makes the web page
 * window known to Forms; the reset clears the screenshot state first, then the main window's.
 */
#include "export/export_forms.h"

#include "export/bildschirmfotos.h"
#include "export/datenexport.h"
#include "export/internetseite_fenster.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void export_registrieren() {
    Forms::registerForm<InternetseiteFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::DatenexportExcel, [] { datenexport_excel(); });
    hauptfenster_ereignis_setzen(Hauptereignis::BildschirmfotoTakt, [] { aufnahme_takt(); });
}

void export_zuruecksetzen() {
    bildschirmfotos_zuruecksetzen();
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
