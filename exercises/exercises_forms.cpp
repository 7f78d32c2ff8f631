/*
 * Connects the exercise windows to the main window. The window types are registered with Forms
 * first, then main-window events are bound to lambdas that open a window, start the package
 * download or print the e-book, and the preview is attached last. Nothing is opened while this
 * runs. The reset empties the remembered exercise before it resets the main window.
 */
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
    Forms::registerForm<UebungErstellenFenster>();
    Forms::registerForm<UebungenVerwaltenFenster>();
    Forms::registerForm<UebungenBildSpeichernFenster>();
    Forms::registerForm<UebungenAnzeigenFenster>();
    Forms::registerForm<EbookDruckFenster>();
    // The lambdas capture nothing, so they stay valid after this function has returned.
    hauptfenster_ereignis_setzen(Hauptereignis::NeueUebung, [] { oeffnen<UebungErstellenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenVerwalten, [] { oeffnen<UebungenVerwaltenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenAnzeigen, [] { oeffnen<UebungenAnzeigenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenHerunterladen, [] { uebungspaket_herunterladen(); });
    // The e-book prints when it is loaded; it stays loaded and hidden (a window of the page's
    // size would cover the screen), so a later "EBook" prints again.
    hauptfenster_ereignis_setzen(Hauptereignis::EBook, [] {
        if (Forms::isLoaded<EbookDruckFenster>()) {
            Forms::of<EbookDruckFenster>().drucken();
        } else {
            // The call is made for its side effect: loading the window already prints, so
            // drucken() is called only in the other branch.
            Forms::of<EbookDruckFenster>();
        }
    });
    uebungsvorschau_anbinden();
}

void uebungen_zuruecksetzen() {
    gemerkte_uebung().clear();
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
