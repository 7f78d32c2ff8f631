#include "exercises/exercises_forms.h"

#include "exercises/ebook.h"
#include "exercises/exercise_editor.h"
#include "exercises/exercise_manager.h"
#include "exercises/exercise_pictures.h"
#include "exercises/exercise_preview.h"
#include "exercises/exercise_viewer.h"
#include "exercises/uebungspaket.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"

namespace pwk {

void uebungen_formulare_registrieren() {
    Forms::registerForm<Form2>();
    Forms::registerForm<Form13>();
    Forms::registerForm<Form82>();
    Forms::registerForm<Form88>();
    Forms::registerForm<Form96>();
    hauptfenster_ereignis_setzen(Hauptereignis::NeueTrainingseinheit_Click, [] { oeffnen<Form2>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Uebsuchen_Click, [] { oeffnen<Form13>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::uebungen_anzeigen_Click, [] { oeffnen<Form88>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Command12_Click, [] { uebungspaket_herunterladen(); });
    // The e-book prints when it is loaded; it stays loaded and hidden (a window of the page's
    // size would cover the screen), so a later "EBook" prints again.
    hauptfenster_ereignis_setzen(Hauptereignis::EBook_Click, [] {
        if (Forms::isLoaded<Form96>()) {
            Forms::of<Form96>().drucken();
        } else {
            Forms::of<Form96>();
        }
    });
    uebungsvorschau_anbinden();
}

void uebungen_zuruecksetzen() {
    gemerkte_uebung().clear();
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
