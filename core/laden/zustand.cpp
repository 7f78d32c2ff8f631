/*
 * Resets the shared module by calling the reset function of each part that keeps state between
 * calls. State that is added elsewhere and outlives a call needs its reset listed here too, or it
 * carries over from one test case into the next.
 */
#include "core/laden/zustand.h"

#include "core/dateien/date.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/dateien/zufall.h"
#include "core/liga/tabelle.h"
#include "core/training/anzeigenamen.h"
#include "core/training/te_auswahl.h"
#include "core/training/tplan.h"
#include "core/training/trainingstage.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"

namespace pwk {

void kern_zuruecksetzen() {
    datenbestand_zuruecksetzen();
    trainingstage_zuruecksetzen();
    verplant_zuruecksetzen();
    wochenplan_zuruecksetzen();
    tplan_zuruecksetzen();
    dateiinhalte_vergessen();
    uebung_anzeigenamen_vergessen();
    verweismeldungen_vergessen();
    Clock::install(nullptr);
    Zufall::install(nullptr);
    te_auswahl_zuruecksetzen();
    formdatei_hinweis_zuruecksetzen();
}

}  // namespace pwk
