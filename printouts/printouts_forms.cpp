#include "printouts/printouts_forms.h"

#include "printouts/address_page.h"
#include "printouts/table_page.h"

namespace pwk {

void druckseiten_registrieren() {
    // Each part of the printout folder adds its registration call here.
    tabellen_druckseiten_registrieren();
    adressliste_registrieren();
}

}  // namespace pwk
