// The own team's season course: its place in the league table after every match day, and
// the first match day that still has a fixture to come. The table and match-day printout
// draws it below the league table.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

struct Saisonverlauf {
    int spieltage = 0;  // D of the league
    // The own team's place after match days 1 to d, at index d - 1; 0 where the own team
    // is not one of the league's teams.
    std::vector<int> platz_nach_spieltag;
    // The first match day with a fixture dated after today; 0 when there is none, or when
    // the own team is not one of the league's teams.
    int naechster_spieltag = 0;
};

// Replays every match day of the league from the given starting order (the overall table's
// order), putting the teams in order after every day with the table's exchange passes, and
// records the own team's place after each. Writes no form file. A league without teams
// (an empty starting order) reads nothing. Throws FileError or PathError as the table does.
Saisonverlauf saisonverlauf_berechnen(const QString& liga, const QString& mannschaft, const QStringList& startreihenfolge,
                                      const Date& heute);

}  // namespace pwk
