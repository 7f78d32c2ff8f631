#include "exercises/exercises_forms.h"

#include "exercises/exercise_editor.h"
#include "exercises/exercise_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"

namespace pwk {

void uebungen_formulare_registrieren() {
    Forms::registerForm<Form2>();
    hauptfenster_ereignis_setzen(Hauptereignis::NeueTrainingseinheit_Click, [] { oeffnen<Form2>(); });
    uebungsvorschau_anbinden();
}

void uebungen_zuruecksetzen() {
    gemerkte_uebung().clear();
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
