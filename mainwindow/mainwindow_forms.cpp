/*
 * Ties the main window to the rest of the program: one function registers window classes and binds
 * each of the frame's events to a handler, the other clears such state again. The handlers live
 * with the layouts, animations, picture output and print menu; this code only pairs them with
 * their Hauptereignis values, so a new entry needs a row in the table and no other change here.
 */
#include "mainwindow/mainwindow_forms.h"

#include "mainwindow/layouts.h"
#include "mainwindow/main_window.h"
#include "mainwindow/opening_animation.h"
#include "mainwindow/picture_output.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"
#include "platform/zustand.h"

namespace pwk {

void hauptfenster_formulare_registrieren() {
    Forms::registerForm<HauptFenster>();
    Forms::registerForm<HauptbildSpeichernFenster>();
    // Adds just the preview and the printer window. The pages the print menu opens by name, such
    // as "KaderDruckSeite", are not registered here; until they are, druckfenster_zeigen answers
    // with a message.
    druckfenster_registrieren();

    // The frame's own buttons, timers and menu entries.
    const std::pair<Hauptereignis, Behandlung> eigene[] = {
        {Hauptereignis::Ansichten, naechste_ansicht},
        {Hauptereignis::StandardAnsicht, standardansichtWaehlen},
        {Hauptereignis::KalenderRechtsAnsicht, kalenderRechtsWaehlen},
        {Hauptereignis::MonatskalenderAnsicht, monatskalenderWaehlen},
        {Hauptereignis::KalenderRechtsV2Ansicht, kalenderRechtsV2Waehlen},
        {Hauptereignis::AnimationsTakt, animation_takt},
        {Hauptereignis::DiaschauTakt, diaschau_takt},
        {Hauptereignis::Bildschirmausdruck, [] { bildschirmausdruck(); }},
        {Hauptereignis::HauptbildSpeichern, [] { oeffnen<HauptbildSpeichernFenster>(); }},
        {Hauptereignis::KaderDrucken, kaderDrucken},
        {Hauptereignis::KaderPokalFreundschaftDrucken, kaderPokalFreundschaftDrucken},
        {Hauptereignis::KaderAdressenDrucken, kaderAdressenDrucken},
        {Hauptereignis::SaisontabellenDrucken, saisontabellenDrucken},
        {Hauptereignis::SaisonergebnisseDrucken, saisonergebnisseDrucken},
        {Hauptereignis::TabelleSpieltagDrucken, tabelleSpieltagDrucken},
        {Hauptereignis::SpielplanMitUhrzeitDrucken, spielplanMitUhrzeitDrucken},
        {Hauptereignis::TrainingsweltmeisterDrucken, trainingsweltmeisterDrucken},
        {Hauptereignis::AktuellerMonatDrucken, aktuellenMonatDrucken},
        {Hauptereignis::SechsMonateDrucken, sechsMonateDrucken},
        {Hauptereignis::SpielernotenDrucken, spielernotenDrucken},
        {Hauptereignis::SpielerJahreskalenderDrucken, spielerJahreskalenderDrucken},
    };
    for (const auto& [ereignis, behandlung] : eigene) hauptfenster_ereignis_setzen(ereignis, behandlung);
}

void hauptfenster_zuruecksetzen() {
    hauptfenster_ereignisse_zuruecksetzen();
    // Empties the keyword map of page procedures. Registering the frame's windows again does not
    // refill it: each page has to come back through druckseite_registrieren.
    druckseiten_zuruecksetzen();
    plattform_zuruecksetzen();
}

}  // namespace pwk
