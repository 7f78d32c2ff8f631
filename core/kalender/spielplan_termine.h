// The own team's schedule with kick-off and meeting times: the work file /temp/Spielplan_temp
// that the schedule dialog writes, the editor rewrites and the printed schedule reads, the
// meeting time before a kick-off, and the six months of the printed calendar.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <QString>
#include <optional>
#include <vector>

namespace pwk {

// The most entries the work file holds (a league has at most 38 match days).
inline constexpr int kSpielplanEintraegeMax = 50;

// One entry: nine items, kept as stored so a rewrite changes nothing but what was edited.
struct SpielplanEintrag {
    Item spieltag;  // match-day number
    Item datum;  // the fixture's date
    Item heim;
    Item gast;
    Item tore_heim;  // as in the match-day file, empty until played
    Item tore_gast;
    Item anstoss;  // text, "15:00"
    Item treffen;  // text, "14:00"
    Item frei;  // empty; each entry keeps its own
    bool operator==(const SpielplanEintrag&) const = default;
};

QString spielplan_temp_pfad();
// The entries; the empty form reads as none. A count above kSpielplanEintraegeMax or more
// than the file holds makes it damaged (FileError), as does a missing file.
std::vector<SpielplanEintrag> spielplan_temp_lesen();
// Rewrites the file whole; no entries: the empty form (one comma, then an empty line).
void spielplan_temp_schreiben(const std::vector<SpielplanEintrag>& eintraege);

// A kick-off typed into the dialog: hour 0 to 23, minute 0 to 59 (one or two digits).
struct Uhrzeit {
    int stunde = 0;
    int minute = 0;
};
std::optional<Uhrzeit> anstoss_lesen(const QString& stunde, const QString& minute);
// The minutes of a meeting offset entry ("75 Minuten" gives 75), 0 for another text.
int treffen_versatz(const QString& eintrag);
// The meeting time: the kick-off less the offset within the day, "hh:mm"; a kick-off earlier
// than the offset gives the day before's time (0:30 less 60 minutes: "23:30").
QString treffzeit(const Uhrzeit& anstoss, int versatzMinuten);

// The own team's fixtures of match days von to bis as work-file entries: one per fixture
// row, home offset when the team plays at home, the away offset otherwise (also when it
// stands on both sides). Reads the league file and the match-day files (FileError).
std::vector<SpielplanEintrag> spielplan_sammeln(const QString& liga, const QString& mannschaft, int von, int bis,
                                                const QString& anstossText, const Uhrzeit& anstoss,
                                                int versatzHeim, int versatzAuswaerts);

// The own team's fixture dates over every match day of the league (the calendar marks).
std::vector<Date> spieltermine_der_mannschaft(const QString& liga, const QString& mannschaft);

// One month of the printed six-month calendar: its first day stands in column spalte
// (Monday 1 to Sunday 7), day d in column spalte + d - 1.
struct KalenderMonat {
    int jahr = 0;
    int monat = 0;
    int spalte = 1;
    int tage = 0;
};
// The month of `erster` and the five after it.
std::vector<KalenderMonat> sechs_monate(const Date& erster);
// Monday 1 ... Sunday 7.
int wochentag_ab_montag(const Date& d);

}  // namespace pwk
