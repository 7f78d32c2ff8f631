#include "export/export_forms.h"

#include "export/datenexport.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void export_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::Datenexport_Excel_Click, [] { datenexport_excel(); });
}

void export_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
