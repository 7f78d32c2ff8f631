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
    druckfenster_registrieren();

    // The frame's own buttons, timers and menu entries.
    const std::pair<Hauptereignis, Behandlung> eigene[] = {
        {Hauptereignis::Ansichten, naechste_ansicht},
        {Hauptereignis::StandardView_Click, StandardView_Click},
        {Hauptereignis::Kalenderview_Click, Kalenderview_Click},
        {Hauptereignis::monats_Click, monats_Click},
        {Hauptereignis::KV2_Click, KV2_Click},
        {Hauptereignis::AnimationsTakt, animation_takt},
        {Hauptereignis::DiaschauTakt, diaschau_takt},
        {Hauptereignis::Bildschirmausdruck, [] { bildschirmausdruck(); }},
        {Hauptereignis::Hauptbildspeichern_Click, [] { oeffnen<HauptbildSpeichernFenster>(); }},
        {Hauptereignis::Spielerkaderdrucken_Click, Spielerkaderdrucken_Click},
        {Hauptereignis::FSPSDrucken_Click, FSPSDrucken_Click},
        {Hauptereignis::Sp2_Click, Sp2_Click},
        {Hauptereignis::Tabellendrucken_Click, Tabellendrucken_Click},
        {Hauptereignis::spielplandrucken_Click, spielplandrucken_Click},
        {Hauptereignis::TabelleSpieltag_Click, TabelleSpieltag_Click},
        {Hauptereignis::SpielplanD_Click, SpielplanD_Click},
        {Hauptereignis::TabTraining_Click, TabTraining_Click},
        {Hauptereignis::aktuellerMonatDrucken_Click, aktuellerMonatDrucken_Click},
        {Hauptereignis::monateweiter_Click, monateweiter_Click},
        {Hauptereignis::SpielernotenDrucken_Click, SpielernotenDrucken_Click},
        {Hauptereignis::Jahreskalenderdrucken_Click, Jahreskalenderdrucken_Click},
    };
    for (const auto& [ereignis, behandlung] : eigene) hauptfenster_ereignis_setzen(ereignis, behandlung);
}

void hauptfenster_zuruecksetzen() {
    hauptfenster_ereignisse_zuruecksetzen();
    druckseiten_zuruecksetzen();
    plattform_zuruecksetzen();
}

}  // namespace pwk
