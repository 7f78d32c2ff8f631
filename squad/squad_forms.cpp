#include "squad/squad_forms.h"

#include "league/league_forms.h"
#include "mainwindow/main_window.h"
#include "squad/player_record_view.h"

namespace pwk {

void kader_formulare_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::Ewig_Spieler_Click, [] { ewige_bilanz_spieler_zeichnen(); });
}

void kader_zuruecksetzen() { liga_zuruecksetzen(); }

}  // namespace pwk
