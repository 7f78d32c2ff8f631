#include "squad/squad_forms.h"

#include "league/league_forms.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "squad/address_list_view.h"
#include "squad/number_table.h"
#include "squad/player_details.h"
#include "squad/player_overview.h"
#include "squad/player_record_view.h"
#include "squad/squad_editor.h"
#include "squad/squad_panels.h"

namespace pwk {

void kader_formulare_registrieren() {
    Forms::registerForm<KaderBearbeitenFenster>();
    Forms::registerForm<SpielerDetailsFenster>();
    Forms::registerForm<PassnummernFenster>();
    Forms::registerForm<SpielerUebersichtFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::EwigeSpielerbilanz, [] { ewige_bilanz_spieler_zeichnen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::KaderBearbeiten, [] { oeffnen<KaderBearbeitenFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::SpielerDetails, [] { oeffnen<SpielerDetailsFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Passnummern, [] { oeffnen<PassnummernFenster>(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Adressen, [] { alle_adressen_anzeigen(); });
    kader_ansichten_registrieren();
}

void kader_zuruecksetzen() {
    liga_zuruecksetzen();
    kader_ansichten_zuruecksetzen();
}

}  // namespace pwk
