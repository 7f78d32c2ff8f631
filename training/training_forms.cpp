/*
 * Ties the training windows to the rest of the program in one call: the window classes are
 * registered with Forms, main window events get handlers that open their windows, and two
 * callbacks link the unit manager to the calendar selection and to the unit printout. The
 * composer's save dialog, exercise filter and exercise overview get no menu event, because the
 * composer opens them itself. A second function puts the module's remembered state back, piece by
 * piece.
 */
#include "training/training_forms.h"

#include "core/training/te_auswahl.h"
#include "exercises/exercises_forms.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "printouts/unit_print_pages.h"
#include "training/assignment_dialog.h"
#include "training/attendance_capture.h"
#include "training/deployment_grid.h"
#include "training/exercise_filter.h"
#include "training/exercise_overview.h"
#include "training/plan_system.h"
#include "training/training_days_planner.h"
#include "training/training_statistics.h"
#include "training/unit_composer.h"
#include "training/unit_manager.h"
#include "training/unit_save_dialog.h"
#include "training/unit_slots.h"
#include "training/weekly_plan_editor.h"

namespace pwk {

// A new window class needs its registerForm line here, and a handler below only if the main menu
// opens it directly.
void training_formulare_registrieren() {
    Forms::registerForm<EinheitZusammenstellenFenster>();
    Forms::registerForm<EinheitSpeichernDialog>();
    Forms::registerForm<UebungsfilterFenster>();
    Forms::registerForm<BeteiligungErfassenFenster>();
    Forms::registerForm<UebungsuebersichtFenster>();
    Forms::registerForm<TrainingstagePlanungFenster>();
    Forms::registerForm<TrainingEintragenDialog>();
    Forms::registerForm<WochenplanEditorFenster>();
    Forms::registerForm<TrainingsplanSystemFenster>();
    Forms::registerForm<EinsatzplanungFenster>();
    Forms::registerForm<EinheitenVerwaltungFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::BeteiligungErfassen, [] { oeffnen<BeteiligungErfassenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::NeueTrainingseinheit, [] { oeffnen<EinheitZusammenstellenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingstageFestlegen, [] { oeffnen<TrainingstagePlanungFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingEintragen, [] { oeffnen<TrainingEintragenDialog>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingsplaeneVerwalten, [] { oeffnen<WochenplanEditorFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::NeuerTrainingsplan, [] { oeffnen<TrainingsplanSystemFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Einsatzplanung, [] { oeffnen<EinsatzplanungFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingseinheitenVerwalten,
                                 [] { oeffnen<EinheitenVerwaltungFenster>(); });
    // A unit remembered by a calendar click is selected in the manager while it is loaded.
    te_auswahl_anzeige_setzen([](const QString& name) {
        // With the manager not loaded the name is dropped at this point; the click does not open
        // the window.
        if (Forms::isLoaded<EinheitenVerwaltungFenster>()) Forms::of<EinheitenVerwaltungFenster>().einheit_waehlen(name);
    });
    einheit_druck_quelle_setzen([] {
        // The loaded check comes before druck_angaben is asked. Otherwise the printout receives a
        // default-constructed EinheitDruckAngaben and has to cope with empty details.
        return Forms::isLoaded<EinheitenVerwaltungFenster>() ? Forms::of<EinheitenVerwaltungFenster>().druck_angaben() : EinheitDruckAngaben{};
    });
    trainingsstatistik_registrieren();
}

void training_zuruecksetzen() {
    trainingsstatistik_zuruecksetzen();
    uebungsnamen_leeren();
    erfassung_daten().zuruecksetzen();
    uebungen_zuruecksetzen();
}

}  // namespace pwk
