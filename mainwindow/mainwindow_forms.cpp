#include "mainwindow/mainwindow_forms.h"

#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"
#include "platform/zustand.h"

namespace pwk {

void hauptfenster_formulare_registrieren() {
    Forms::registerForm<form1>();
    druckfenster_registrieren();
}

void hauptfenster_zuruecksetzen() {
    hauptfenster_ereignisse_zuruecksetzen();
    druckseiten_zuruecksetzen();
    plattform_zuruecksetzen();
}

}  // namespace pwk
