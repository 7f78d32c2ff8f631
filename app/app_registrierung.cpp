#include "app/app_registrierung.h"

#include "backup/backup_forms.h"
#include "calendar/calendar_forms.h"
#include "contacts/contacts_forms.h"
#include "exchange/exchange_forms.h"
#include "exercises/exercises_forms.h"
#include "export/export_forms.h"
#include "league/league_forms.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/match_forms.h"
#include "printouts/printouts_forms.h"
#include "quickinfo/quickinfo_forms.h"
#include "squad/squad_forms.h"
#include "start/start_forms.h"
#include "training/training_forms.h"

namespace pwk {

void programm_registrieren() {
    hauptfenster_formulare_registrieren();
    start_formulare_registrieren();
    liga_formulare_registrieren();
    kader_formulare_registrieren();
    spiel_formulare_registrieren();
    druckseiten_registrieren();
    uebungen_formulare_registrieren();
    training_formulare_registrieren();
    kalender_registrieren();
    quickinfo_registrieren();
    sicherung_registrieren();
    kontakte_registrieren();
    austausch_registrieren();
    export_registrieren();
}

}  // namespace pwk
