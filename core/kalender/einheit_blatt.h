// What the printed training sheet computes: the match days its two panels show (the next
// match day is the first whose seventh fixture lies after today), and the bars of its
// attendance chart (the share of the squad that took part in each recorded session).
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/training/beteiligung.h"

#include <QString>
#include <vector>

namespace pwk {

// The days of the two panels; 0 where a panel shows nothing.
struct SpieltagWahl {
    int rechts = 0;
    int links = 0;
};
// f: the next match day, 0 for none; D the number of match days. The right panel shows f
// (f - 1 for the last match day), day 1 when that is none or below 1; the left panel f or
// f - 1, nothing when that is 0 or none.
SpieltagWahl spieltage_waehlen(int f, bool letzter_rechts, bool letzter_links, int D);

// The current league's match days as the sheet reads them: every day 1 to D.
struct BlattSpieltage {
    QString liga;  // the name the league file holds
    int teams = 0;
    int D = 0;
    int naechster = 0;  // the first day whose seventh fixture is dated after heute; 0 for none
    std::vector<Spieltag> tage;  // day d at index d - 1
};
// Throws FileError for a missing or damaged league or match-day file, PathError for a name
// that cannot be a file name.
BlattSpieltage blatt_spieltage_lesen(const QString& liga, const Date& heute);

// One bar of the attendance chart: the session's date and the share of the squad that took
// part, in percent rounded to two places (half to even); 0 when the squad is empty.
struct Beteiligungsbalken {
    Date tag;
    double prozent = 0;
};
std::vector<Beteiligungsbalken> beteiligung_balken(const Beteiligungsdatei& datei, int kadergroesse);

}  // namespace pwk
