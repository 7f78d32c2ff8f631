#include "core/zustand.h"

#include "core/date.h"
#include "core/record_cache.h"
#include "core/store.h"

namespace pwk {

void kern_zuruecksetzen() {
    datenbestand_zuruecksetzen();
    dateiinhalte_vergessen();
    Clock::install(nullptr);
}

}  // namespace pwk
