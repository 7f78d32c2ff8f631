// A season like a real club's, for the layout check, the window tests and the benchmarks:
// written only through the program's own first start and save functions, so it holds
// exactly what the program itself would write.
//
//   the first start with the shipped packages (tactics, exercises, units, plans, holidays);
//   the current league "Kreisliga A2 2023-24" of 14 (or 20) teams with long real-looking
//   club names, every match day dated, the days before today played (a few results still
//   missing), and ten stored leagues of the seasons before;
//   the squad "Erste" of 45 players with ordinary German names and a few long ones,
//   addresses, phones, birthdays, details (shirt and pass numbers, positions) and absences;
//   the own team's recorded league games up to today, three cup and six friendly games,
//   each with line-up, goals, assists, cards and substitutions, and its grade file;
//   300 training sessions in both attendance files, as the capture writes them;
//   special dates, day messages and contacts.
//
// "Today" is echte_saison_heute(), inside the season; the tests pin the clock to it.
#pragma once

#include "core/dateien/date.h"

#include <QString>

#include <ostream>

namespace pwk::test {

struct SaisonVariante {
    int teams = 14;  // of the current league, 4 to 20
    int spieler = 45;  // of the squad, 0 to 45
    bool nurErsterStart = false;  // the first-started folder only, no season on top
    // Club names of up to 40 characters with digits and "e.V." (the own team's too) and a
    // squad with more long double names.
    bool langeNamen = false;
    bool operator==(const SaisonVariante&) const = default;
};

// The realistic season, the same with a league of 20 teams, the first-started folder, and a
// season of 16 teams and 41 players with long club names.
// For test names and failure messages: "14 Teams, 45 Spieler" or "erster Start".
inline void PrintTo(const SaisonVariante& v, std::ostream* os) {
    if (v.nurErsterStart) *os << "erster Start";
    else *os << v.teams << " Teams, " << v.spieler << " Spieler" << (v.langeNamen ? ", lange Namen" : "");
}

inline constexpr SaisonVariante kSaison{};
inline constexpr SaisonVariante kSaisonGrosseLiga{20, 45, false};
inline constexpr SaisonVariante kErsterStart{14, 0, true};
inline constexpr SaisonVariante kSaisonLangeNamen{16, 41, false, true};

// The day the season is seen on: a Thursday in March of the season's second half.
Date echte_saison_heute();

inline const QString kSaisonLiga = QStringLiteral("Kreisliga A2 2023-24");
inline const QString kSaisonMannschaft = QStringLiteral("SpVgg Unterrot-Oberrot 1921");
// The own team of a variant: kSaisonMannschaft, or with long names "SV Großröhrsdorf-Bretnig
// 1919 e.V.".
QString saison_mannschaft(const SaisonVariante& v);
inline const QString kSaisonKader = QStringLiteral("Erste");
inline const QString kSaisonTraining = QStringLiteral("Herren2324");

// Writes the variant into the working folder (the current folder, empty), with the clock
// pinned to echte_saison_heute() while it writes. The shipped packages come from
// <quelle>/data/shipped (quelle: the source tree). Throws on any failure.
void echte_saison_schreiben(const SaisonVariante& v, const QString& quelle);

// The variant, built once per process in a folder of its own and copied whole into the
// working folder (the current folder), which must be empty. About a second for the first
// build, a few milliseconds a copy after.
void echte_saison_einrichten(const SaisonVariante& v, const QString& quelle);

}  // namespace pwk::test
