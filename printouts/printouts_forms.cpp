#include "printouts/printouts_forms.h"

#include "printouts/address_page.h"
#include "printouts/table_page.h"
#include "printouts/training_pages.h"

namespace pwk {

void druckseiten_registrieren() {
    // Each part of the printout folder adds its registration call here.
    tabellen_druckseiten_registrieren();
    adressliste_registrieren();
    trainingsseiten_registrieren();
}

}  // namespace pwk
