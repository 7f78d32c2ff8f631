// What the printed month calendar shows, read from the files: the page month (the month the
// main window's calendar showed last), the regular training weekdays, the sessions of the
// current training file with their participants, and from the day collection the
// birthdays of every squad, the own team's league games and friendly and cup games of every
// league, the special dates and the messages of the month. Files that could not be read are
// named, so the page can leave their entries out and say which.
#pragma once

#include "core/dateien/date.h"
#include "core/kalender/kalendertage.h"
#include "core/training/beteiligung.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

// Listed players and those who took part of a session (coded file: code 1; old file:
// "teilgenommen" or "zu spät", exact); a slot without a player counts for neither.
struct Teilnahme {
    int gelistet = 0;
    int teilgenommen = 0;
};
Teilnahme teilnahme(const Beteiligungssitzung& s, BeteiligungsLayout layout);

struct MonatsSitzung {
    Date tag;
    Teilnahme teilnahme;
};

struct Monatsseite {
    Date erster;  // the page month's first day
    Date letzter;  // the last day read (the page month's, or that of the last month asked for)
    std::vector<int> trainingswochentage;  // 1 = Sunday to 7 = Saturday, as listed
    std::vector<MonatsSitzung> sitzungen;  // the page month's sessions, in file order
    Kalendertage tage;  // the page month's entries; dateifehler names every file left out
};

// The first day of the month in \liga\temp_monat; the current month when the file is
// missing or holds no date.
Date monatsseite_monat();
// Everything the page shows for the month that begins with erster, or for that month and
// the ones after it (monate in all), each source read once.
Monatsseite monatsseite_lesen(const Date& erster, int monate = 1);
// The same for the days von to bis (erster is von).
Monatsseite tagesbereich_lesen(const Date& von, const Date& bis);

// The day cell of a day of the month (row 1 to 6, column 1 to 7 with Monday first).
struct Monatszelle {
    int zeile = 1;
    int spalte = 1;
};
Monatszelle monatszelle(const Date& tag);

// Whether the day is a training day of the page: one of the weekdays, or a session's day.
bool ist_trainingstag(const Monatsseite& m, const Date& tag);

}  // namespace pwk
