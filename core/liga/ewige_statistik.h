// Figures over every league of the league list \liga\ligen: a team's record and its place
// after every match day in each league it is listed in (the all-time table), and the
// fixtures of all leagues for the record lists (the highest home and away wins and the
// games with the most goals).
//
// A league whose league file or a match-day file is missing or damaged adds nothing; the
// other leagues are computed as usual.
#pragma once

#include "core/dateien/date.h"
#include "core/liga/ligaserien.h"
#include "core/liga/tabelle.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

// One league of the list in which the team is listed.
struct EwigeLiga {
    QString liga;  // as written in the league list
    int listenplatz = 0;  // l: its place in the league list, from 1
    int zeile = 0;  // r: the how-many-th league that lists the team, from 1
    // The team's row of the overall table after the league's last match day, and its place.
    Tabellenzeile endstand;
    int endplatz = 0;
    // The team's place after each match day d (index d - 1), the table put in order by the
    // three passes after every day, played or not.
    std::vector<int> plaetze;
    // The first day holding a fixture dated after today with both goal items empty; the
    // league's last day when there is none.
    int aktueller_spieltag = 0;

    // A league in which the team has played no game shows no row and no curve.
    bool gespielt() const { return endstand.spiele > 0; }
};

struct EwigeBilanz {
    int ligen = 0;  // the number of names in the league list
    std::vector<EwigeLiga> eintraege;  // the leagues that list the team, in list order
};

// The team's all-time record over the leagues named (in list order). Team names are
// compared exactly as stored. The tables write no form file.
EwigeBilanz ewige_bilanz_berechnen(const QString& team, const QStringList& ligen, const Date& heute);

// The used fixtures of every league named, leagues in list order (each as
// rekordspiele_lesen reads it); a league that cannot be read adds nothing.
std::vector<Rekordspiel> ewige_rekordspiele(const QStringList& ligen);

}  // namespace pwk
