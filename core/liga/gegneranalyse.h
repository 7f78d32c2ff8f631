// The opponent analysis of the match plan: the four rankings of the league's teams (home,
// away, offence, defence) with an opponent's rank and strength of 0 to 6 stars in each,
// the next match day, the match date against the opponent and the opponent's recent
// fixtures. The match plan window's analysis and the match plan board's opponent drawing
// and printout rank the teams through gegner_ranglisten; nothing here draws.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/liga/tabelle.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

inline constexpr int kRanglisten = 4;
enum class Rangliste { Heim = 0, Auswaerts = 1, Offensive = 2, Defensive = 3 };

// "Heimstärke:", "Auswärtsstärke:", "Offensive:", "Defensive:".
QString rangliste_titel(int k);

// The four rankings of the league's teams from its played fixtures, each starting from the
// order the one before it left:
//   1 home: the home sides only (3, 1, 0 points), three passes as the league table
//     (points; goal difference; goals scored), from the league file's order;
//   2 away: the away sides only, the same three passes, from ranking 1's order;
//   3 offence: both sides counted anew, one exchange pass by goals scored (most first),
//     from ranking 2's order;
//   4 defence: ranking 3's counts, one pass by goals conceded (fewest first), from
//     ranking 3's order.
// Every pass is the exchange loop over all pairs of places, so ties end as it leaves them.
// Throws FileError or PathError for a missing or damaged league or match-day file.
struct GegnerRanglisten {
    int teams = 0;  // N
    std::array<std::vector<Tabellenzeile>, kRanglisten> zeilen;  // each in its order
};
GegnerRanglisten gegner_ranglisten(const QString& liga);

// A team's place in a ranking: the last row holding its name, from 1; 0 when none does.
int rang_in(const std::vector<Tabellenzeile>& zeilen, const QString& mannschaft);
// The strength of a rank among n teams: 6 (n - r) / (n - 1), rounded half to even; 0 when
// n is 2 or less, and 0 for a rank of 0 (a team not in the league).
int staerke_aus_rang(int n, int rang);

// The analysis the match plan window draws when the side of the next match is chosen.
struct GegnerAnalyse {
    int teams = 0;
    int naechster_spieltag = 0;  // n: the first day with a fixture dated after today, else D
    // The match date for the date box: the own team's fixture on day n, then overwritten
    // by the last fixture of the side ("Heim": the own team at home against the opponent,
    // "Ausw": away; any other text none) against the opponent; none when neither exists.
    std::optional<Date> spieldatum;
    // The opponent's first five fixtures from day n - 5 on, played or not; empty when n < 6.
    std::vector<Paarung> ergebnisliste;
    std::array<int, kRanglisten> rang{};  // 0 when the opponent is no team of the league
    std::array<int, kRanglisten> staerke{};
};
GegnerAnalyse gegner_analysieren(const QString& liga, const QString& eigene, const QString& gegner, const QString& seite,
                                 const Date& heute);

// The own team's next league match: its fixture on the first match day holding a fixture
// dated after today (the day the analysis calls next), the opponent, whether the own team
// plays at home, and the fixture's date. None when no such day or fixture exists.
struct NaechstesLigaspiel {
    QString gegner;
    bool heim = true;
    std::optional<Date> datum;
};
std::optional<NaechstesLigaspiel> naechstes_ligaspiel(const QString& liga, const QString& eigene, const Date& heute);

}  // namespace pwk
