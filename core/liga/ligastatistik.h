// Figures over a whole league that the league statistics windows and their printed pages
// share: the match days read in order, the current match day by date, the tally of the
// results over 21 fixed scores, and the fixture list of the cross table with its work file
// \liga\spiele\alle_spiele.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// The match days a league of this many teams has that can be read: its match days, but no
// more than the 38 that have a number word (a league of more than 20 teams stops there).
int lesbare_spieltage(int teams);

// Match days 1 to lesbare_spieltage(teams) of the league, in order. Throws FileError or
// PathError for a missing or damaged match-day file.
std::vector<Spieltag> ligatage_lesen(const QString& liga, int teams);

// Whether a fixture counts as played for the current match day and the match-day panel:
// its home goals are not empty.
bool paarung_gespielt(const Paarung& p);

// The current match day, as the match-day panel and the window "aktueller Spieltag" both
// find it: the first day, in day order, whose first two fixtures are not played yet; none
// when every day has a played fixture among its first two (the caller then takes the last).
std::optional<int> erster_offener_spieltag(const std::vector<Spieltag>& tage);

// The current match day by date: the first day whose seventh fixture row carries a date
// later than today; day 1 when there is none (also for a list without days). A row whose
// date cannot be read as a date is passed over.
int aktueller_spieltag_nach_datum(const std::vector<Spieltag>& tage, const Date& heute);

// --- Result distribution -----------------------------------------------------------------

inline constexpr int kErgebnisPositionen = 21;

// The 21 fixed scores, left to right: eight home wins, eight away wins, five draws.
struct ErgebnisPosition {
    int heim;
    int gast;
    int gruppe;  // 0 home win, 1 away win, 2 draw
    int rang;    // 1 to 8 (1 to 5 for draws) within its group
    QString text() const { return QString::number(heim) + u':' + QString::number(gast); }
};
const std::array<ErgebnisPosition, kErgebnisPositionen>& ergebnis_positionen();
// The position (0 to 20) of the score h:a; none for a score outside the table.
std::optional<int> ergebnis_position(int heim, int gast);

struct Ergebnisverteilung {
    std::array<int, kErgebnisPositionen> anzahl{};  // per position
    int spiele = 0;  // every played fixture, also those whose score has no position
    int heimsiege = 0;
    int unentschieden = 0;
    int auswaertssiege = 0;
    int tore_heim = 0;
    int tore_gast = 0;

    int hoechste() const;  // the highest of the 21 counts
};

// Counts the played fixtures (both goals present) of every row of the days.
Ergebnisverteilung ergebnisverteilung_zaehlen(const std::vector<Spieltag>& tage);

// --- Cross table ---------------------------------------------------------------------------

inline constexpr int kAlleSpieleZeilen = 450;

// The fixture rows of the days in order: day 1 rows 1 to 10, day 2 rows 1 to 10, ...
std::vector<Paarung> kreuztabelle_spielliste(const std::vector<Spieltag>& tage);

// The place (0-based) of the name in the team list, the last when it stands twice; none
// when it is not a team of the league.
std::optional<int> team_index(const QStringList& teams, const QString& name);

// The cell (row = home team, column = away team, 0-based) of a fixture row; none when one
// of its teams is not in the team list.
struct KreuzZelle {
    int zeile;
    int spalte;
};
std::optional<KreuzZelle> kreuz_zelle(const QStringList& teams, const Paarung& p);

// A team's name as a cross table's narrow column heading shows it: without the leading words
// that only name the kind of club ("SV", "TSV", "SpVgg", "1. FC": up to five characters with
// two capitals or a digit), which many teams share, so the headings start with what tells
// them apart; the whole name when nothing else is left.
QString kreuz_kopfname(const QString& team);

// Rewrites \liga\spiele\alle_spiele whole (through a temporary file): 450 lines, line k
// from the k-th fixture row as read (date, home, away, home goals, away goals, each item
// in the kind it was read in), the lines after the last row the zero date and four empty
// items. Rows beyond 450 are not written. Throws FileError.
void alle_spiele_schreiben(const std::vector<Paarung>& spielliste);

}  // namespace pwk
