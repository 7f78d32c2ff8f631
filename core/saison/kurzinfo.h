// The figures of the quick-info views and of the monitor box, computed once for the main
// window's views and for the printed pages that show the same figures: a team's season
// (place after every match day, next match day, final order), a team's games, the
// promotion and relegation places, and the monitor box's key figures (latest cards and
// goals, best average grades, next birthdays, season trend).
//
// Readers throw FileError or PathError where a view shows the failure; the monitor's
// figures never throw for a missing or damaged file (their ticks come back every 9 s).
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace pwk {

// The match-day count of the quick-info views: 2 (N - 1) for an even, 2 N for an odd N
// (-2 for a league without teams, which has no match day).
int kurzinfo_spieltage(int teams);

// A goal item as stored, as text: an empty item is the empty text.
QString tor_text(const Item& tor);

// --- A team's season, match day by match day ------------------------------------------------

struct MannschaftSaison {
    QString liga;
    int mannschaften = 0;  // N
    int spieltage = 0;  // s (kurzinfo_spieltage)
    // The first match day with a fixture dated after today whose goals are both empty; 0
    // when no match day was read, s when none qualifies.
    int naechster_spieltag = 0;
    // The team's place after each match day, index d (1 to the last day read); 0 where the
    // team was not found. Index 0 is unused.
    std::vector<int> platz_verlauf;
    // The team names by place after the last match day.
    QStringList tabellen_namen;

    int platz(int tag) const {
        return tag >= 1 && tag < static_cast<int>(platz_verlauf.size()) ? platz_verlauf[static_cast<std::size_t>(tag)] : 0;
    }
};

// Replays the league day by day, ordering the table after each day from the order the day
// before left, and rebuilds every team's form file once every day is read. The team is
// compared as exact text. With datum_pflicht a date item that is neither empty nor a date
// throws FileError before any form file is written (an empty one is the zero date).
MannschaftSaison mannschaft_saison_berechnen(const QString& liga, const QString& mannschaft,
                                             bool datum_pflicht = false);

// --- A team's games ---------------------------------------------------------------------

struct MannschaftsSpiel {
    QString heim;
    QString gast;
    QString tore_heim;  // as stored, empty until played
    QString tore_gast;
    Item datum;  // as stored
    int spieltag = 0;
    bool heimspiel = false;  // found by the home test (the team plays at home)
    Paarung paarung{};  // the row as stored (goals and date with their kinds)

    Date datumWert() const;  // the date; FileError-free: a date that is none is the zero date
    QString gegner() const { return heimspiel ? gast : heim; }
};

// Every fixture of the team on match days 1 to spieltage (at most 38), day by day and row
// by row, the home test before the away test (a team in both fields of a row gets two
// entries). Throws FileError or PathError for a missing or damaged match-day file.
std::vector<MannschaftsSpiel> mannschaftsspiele_sammeln(const QString& liga, int spieltage, const QString& mannschaft);
// The same over match days von to bis only; with zeileEinmal a row that names the team on
// both sides gives one entry, as an away game.
struct SpieltagBereich {
    int von = 1;
    int bis = kMaxSpieltage;
    bool zeileEinmal = false;
};
std::vector<MannschaftsSpiel> mannschaftsspiele_sammeln(const QString& liga, int spieltage, const QString& mannschaft,
                                                        const SpieltagBereich& bereich);

// Ascending by date with the exchange scheme over all pairs (its order for equal dates is
// part of the result).
void mannschaftsspiele_nach_datum(std::vector<MannschaftsSpiel>& spiele);

// The team's games played, those with home goals, ascending by date as
// mannschaftsspiele_nach_datum orders them (a row naming the team on both sides counts
// once). The match plan's opponent info and the team short info both take the last five
// of these, so both list the same games on the same day: a past game still without a
// result is not among them.
std::vector<MannschaftsSpiel> gespielte_spiele(const QString& liga, int spieltage, const QString& mannschaft);

// The number (1-based) of the entry the last-and-next list shows first: the fifth game
// after today, or the last game when fewer than five lie after today; 0 for no game.
int endmarke(const std::vector<MannschaftsSpiel>& nach_datum, const Date& heute);

// How a game ended for the team: none (no home goals), draw, win or loss. With the home
// goals stored but the away goals empty the goals compare as numbers (empty = 0).
enum class Spielausgang { Offen, Remis, Sieg, Niederlage };
Spielausgang spielausgang(const MannschaftsSpiel& s, const QString& mannschaft);

// The place of a team in the final order (the last equal name counts); 0 when absent.
int tabellenplatz(const QStringList& tabellen_namen, const QString& mannschaft);

// \liga\aufsteiger: promotion and relegation places. None when the file is missing,
// damaged or its items are not whole numbers (a quoted "2" is one).
std::optional<std::pair<int, int>> auf_und_abstiegsplaetze();

// --- The monitor box's figures ------------------------------------------------------------

// A result row: a name and a value text.
struct MonitorZeile {
    QString name;
    QString wert;
    bool operator==(const MonitorZeile&) const = default;
};

// What every tick reads: the current league, own team, squad (names and birthdays in squad
// order) and the league header.
struct MonitorDaten {
    QString liga;
    QString mannschaft;
    QString kader;
    QStringList spieler;
    std::vector<Item> geburtstage;  // item 7 of each squad line, as stored
    QString saison;
    int mannschaften = 0;
    QStringList notendateien;  // the grade-file index
};
// Reads the tick's data; a file that cannot be read leaves its part empty.
MonitorDaten monitor_daten_lesen();

// Figures 1 ("Gelb"), 4 (own goals) and 7 ("Rot", "Gelb/Rot"): the events of the own
// team's recorded league games (found through the match-day files and the game list), as
// (name, game date) latest first by the exchange scheme. A file that cannot be read adds
// nothing.
std::vector<std::pair<QString, Date>> letzte_ereignisse(const MonitorDaten& d, int figur);

// Figure 2: average grade per squad player over the listed grade files of the own team's
// league games, ascending; only players with a grade. Values as " 2,5 - (2)".
std::vector<MonitorZeile> beste_noten(const MonitorDaten& d);
// The average text: sum / count rounded to two decimals, half to even, in the printed form
// with the decimal comma, then "- (count)": " 2,5 - (2)".
QString durchschnitt_text(int summe, int anzahl);

// Figure 3: the squad's players by their next birthday: the coming ones of this calendar
// year first (nearest first), then the passed ones (today's too) in calendar order from
// January, then the players without a readable birthday. The value is the birthday text
// as stored.
std::vector<MonitorZeile> naechste_geburtstage(const MonitorDaten& d, const Date& heute);

// Figure 9: the team's latest up to nine counted games of the overall table, the last one
// first; each with its side ("A_" away) and its result code (1 won, 2 drawn, 3 lost) and
// the match day as its text.
struct TendenzEintrag {
    bool auswaerts = false;
    int ergebnis = 0;
    QString text;
    bool operator==(const TendenzEintrag&) const = default;
};
std::vector<TendenzEintrag> tendenzliste(const QString& liga, const QString& mannschaft);

}  // namespace pwk
