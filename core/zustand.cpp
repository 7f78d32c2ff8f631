#include "core/zustand.h"

#include "core/date.h"
#include "core/record_cache.h"
#include "core/store.h"
#include "core/tabelle.h"
#include "core/te_auswahl.h"
#include "core/tplan.h"
#include "core/trainingstage.h"
#include "core/verplant.h"
#include "core/wochenplan.h"
#include "core/zufall.h"

namespace pwk {

void kern_zuruecksetzen() {
    datenbestand_zuruecksetzen();
    trainingstage_zuruecksetzen();
    verplant_zuruecksetzen();
    wochenplan_zuruecksetzen();
    tplan_zuruecksetzen();
    dateiinhalte_vergessen();
    Clock::install(nullptr);
    Zufall::install(nullptr);
    te_auswahl_zuruecksetzen();
    formdatei_hinweis_zuruecksetzen();
}

}  // namespace pwk
