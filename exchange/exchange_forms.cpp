#include "exchange/exchange_forms.h"

#include "exchange/exercise_download.h"
#include "exchange/exercise_upload.h"
#include "exchange/games_download.h"
#include "exchange/league_download.h"
#include "exchange/packing.h"
#include "exchange/squad_download.h"
#include "exchange/training_download.h"
#include "exchange/update_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void austausch_registrieren() {
    Forms::registerForm<UpdateLadenFenster>();
    Forms::registerForm<LigenLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::LigaInternet, [] { oeffnen<LigenLadenFenster>(); });
    Forms::registerForm<KaderLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::KaderInternet, [] { oeffnen<KaderLadenFenster>(); });
    Forms::registerForm<UebungenLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenInternet, [] { uebungen_internet_zeigen(); });
    Forms::registerForm<SpieleLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::SpieleInternet, [] { oeffnen<SpieleLadenFenster>(); });
    Forms::registerForm<TrainingsdateienLadenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingsdateiInternet,
                                 [] { oeffnen<TrainingsdateienLadenFenster>(); });
    Forms::registerForm<UebungenSendenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenSenden, [] { uebungen_senden_zeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::UebungenPacken, [] { uebungenPacken(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TaktikenPacken, [] { taktikenPacken(); });
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingseinheitenPacken,
                                 [] { trainingseinheitenPacken(); });
    hauptfenster_ereignis_setzen(Hauptereignis::News, [] { newsZeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::InternetverzeichnisAktualisieren,
                                 [] { internetverzeichnisAktualisieren(); });
}

void update_download_zeigen() { oeffnen<UpdateLadenFenster>(); }

void austausch_zuruecksetzen() {
    UebungenSendenFenster::uhrSetzen({});
    hauptfenster_zuruecksetzen();
}

}  // namespace pwk
