#include "match/match_forms.h"

#include "mainwindow/main_window.h"
#include "match/match_lists.h"
#include "platform/form.h"
#include "squad/squad_forms.h"

namespace pwk {

void spiel_formulare_registrieren() {
    Forms::registerForm<Form64>();
    Forms::registerForm<Form77>();
    hauptfenster_ereignis_setzen(Hauptereignis::Spieleloeschen_Click,
                                 [] { oeffnen<Form77>(); });
}

void spiel_zuruecksetzen() { kader_zuruecksetzen(); }

}  // namespace pwk
