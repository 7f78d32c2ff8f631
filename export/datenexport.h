// "Datenexport (nach Excel)": the five league tables of the current league and the season
// figures of the current squad as a workbook of seven sheets, written once under Export/
// and handed to the desktop's spreadsheet program.
#pragma once

#include "core/saison/saisonwerte.h"

#include <QString>

namespace pwk {

namespace excel {
class Mappe;
}

// Asks first; on "Ja" fills the workbook, shows "SpK B" in the centre picture, writes
// Export/Datenexport_<date>.xlsx (_2, _3 ... when taken) and opens it.
void datenexport_excel();

// The seven sheets, filled into a workbook of exactly that many (what the handler saves).
// Throws FileError for a damaged league file.
void datenexport_fuellen(excel::Mappe& mappe);

// The attendance column: 100 x attended / sessions, the ratio first rounded to four places
// half to even, with the decimal comma ("3,12"); empty when there are no sessions.
QString beteiligung_prozent_text(int teilgenommen, int sitzungen);

// A free file name for today's export below the folder: Datenexport_<dd.mm.yyyy>.xlsx, then
// _2, _3 ...
QString datenexport_dateiname(const QString& ordner);

}  // namespace pwk
