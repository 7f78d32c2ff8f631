#include "exchange/exchange_forms.h"

#include "exchange/update_window.h"
#include "exchange/exercise_download.h"
#include "exchange/exercise_upload.h"
#include "exchange/games_download.h"
#include "exchange/training_download.h"
#include "exchange/league_download.h"
#include "exchange/packing.h"
#include "exchange/squad_download.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void austausch_registrieren() {
    Forms::registerForm<UpdateLadenFenster>();
    Forms::registerForm<LigenLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::LigaInt_Click, [] { oeffnen<LigenLadenFenster>(); });
    Forms::registerForm<KaderLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::SpielerkaderInternet_Click, [] { oeffnen<KaderLadenFenster>(); });
    Forms::registerForm<UebungenLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::UebunInt_Click, [] { uebungen_internet_zeigen(); });
    Forms::registerForm<SpieleLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::SpielInternet_Click, [] { oeffnen<SpieleLadenFenster>(); });
    Forms::registerForm<TrainingsdateienLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::TrainInt_Click, [] { oeffnen<TrainingsdateienLadenFenster>(); });
    Forms::registerForm<UebungenSendenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::Uebungensenden_Click, [] { uebungen_senden_zeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Uebungenpacken_Click, [] { Uebungenpacken_Click(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Taktikpack_Click, [] { Taktikpack_Click(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Trainingseinheiten_packen_Click,
                                 [] { Trainingseinheiten_packen_Click(); });
    hauptfenster_ereignis_setzen(Hauptereignis::News_Click, [] { News_Click(); });
    hauptfenster_ereignis_setzen(Hauptereignis::Internetaktua_Click, [] { Internetaktua_Click(); });
}

void update_download_zeigen() { oeffnen<UpdateLadenFenster>(); }

void austausch_zuruecksetzen() {
    UebungenSendenFenster::uhrSetzen({});
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
