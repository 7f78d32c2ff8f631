// Registration of the spreadsheet export and the web page generator.
#pragma once

namespace pwk {

void export_registrieren();

// Puts the process-wide state of the export and the generator back to the start.
void export_zuruecksetzen();

}  // namespace pwk
