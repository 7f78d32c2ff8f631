#include "exercises/exercises_forms.h"

#include "exercises/exercise_editor.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"

namespace pwk {

void uebungen_formulare_registrieren() {
    Forms::registerForm<Form2>();
    hauptfenster_ereignis_setzen(Hauptereignis::NeueTrainingseinheit_Click, [] { oeffnen<Form2>(); });
}

void uebungen_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
