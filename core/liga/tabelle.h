// The league table: one computation for every view and printout that shows a league
// table, a part of one or a team's form.
//
// From the league file and the league's match-day files it counts every fixture whose two
// goal items are entered (3 points for a win, 1 for a draw, 0 for a loss) for the teams of
// the league, in one of five kinds (overall, home, away, first half, second half), and
// puts the rows in order by three exchange passes over all pairs of places:
//   1. more points;
//   2. equal points and greater goal difference;
//   3. equal points, equal difference and more goals scored.
// Rows equal in all three end where the passes leave them, which is not always their
// starting order; the order is part of the result, so nothing else may stand in for it.
//
// On the way it collects the counted matches (ergebnisliste) and each team's form codes
// (1 home win, 2 home draw, 3 home loss, 4 away win, 5 away draw, 6 away loss) and, as the
// options say, writes them into the form files \liga\tendenz\<team>: a count, then the
// codes oldest first, each a plain number on a line of its own.
//
// The views and printouts differ only in the options: which kind, up to which match day,
// from which starting order, whether the order is made after every match day, which
// fixtures count, whether and how the form files are written, and whether the data store's
// league header (liga_kopf) is left in table order.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pwk {

enum class Tabellenart { Gesamt, Heim, Auswaerts, Hinrunde, Rueckrunde };

// The title of a kind's view: "Tabelle (Gesamt)", "Tabelle (Heim)", "Tabelle (Auswärts)",
// "Tabelle (Hinrunde)", "Tabelle (Rückrunde)".
QString tabellenart_titel(Tabellenart art);

// The result codes of the form files.
enum tendenz_code : int {
    kHeimSieg = 1,
    kHeimRemis = 2,
    kHeimNiederlage = 3,
    kAuswaertsSieg = 4,
    kAuswaertsRemis = 5,
    kAuswaertsNiederlage = 6,
};

// One row of a table.
struct Tabellenzeile {
    QString mannschaft;
    int spiele = 0;
    int gewonnen = 0;
    int unentschieden = 0;
    int verloren = 0;
    int tore = 0;
    int gegentore = 0;
    int punkte = 0;

    int differenz() const { return tore - gegentore; }
    bool operator==(const Tabellenzeile&) const = default;
};

// One counted side of a fixture.
struct Ergebniseintrag {
    QString kennung;  // "H_" (home) or "A_" (away), then the team's name
    int spieltag = 0;  // 1 to 38
    Date datum;  // the fixture's date
    int ergebnis = 0;  // 1 won, 2 drawn, 3 lost, from that team's side

    bool heim() const { return !kennung.startsWith(QStringLiteral("A_")); }
    QString mannschaft() const { return kennung.mid(2); }
    bool operator==(const Ergebniseintrag&) const = default;
};

// What happens to the form files \liga\tendenz\<team>.
enum class Formdateien {
    Keine,  // nothing is written
    Neu,  // every team's file is rebuilt with the codes of this computation alone
    Anhaengen,  // this computation's codes are added behind the codes a file holds
};

struct TabellenOptionen {
    Tabellenart art = Tabellenart::Gesamt;
    // The last match day read; 0 reads up to the league's last. Days beyond the kind's
    // range (the first half ends at half the match days) are never read.
    int bis_spieltag = 0;
    Formdateien formdateien = Formdateien::Neu;
    // The teams in their starting order instead of the league file's (a computation that
    // goes on from the order a previous one left). Its size is the number of rows.
    std::optional<QStringList> startreihenfolge;
    // Order the rows after every match day read, each time from the order the previous
    // day left, instead of once after the last.
    bool nach_jedem_spieltag_ordnen = false;
    // Called after every match day read (and ordered, when ordering after each day), with
    // the day's number and the rows as they stand.
    std::function<void(int tag, const std::vector<Tabellenzeile>& zeilen)> nach_spieltag;
    // Called with every match day's fixtures as soon as the day is read, before counting
    // (for what a computation needs of the fixtures beyond the results, such as dates).
    std::function<void(int tag, const Spieltag& paarungen)> spieltag_gelesen;
    // The same, with the day's ten fixtures as read (a view that looks at the day's dates
    // and unplayed fixtures gets them from this one pass).
    std::function<void(int tag, const std::vector<Tabellenzeile>& zeilen, const Spieltag& paarungen)>
        nach_spieltag_mit_paarungen;
    // When set, a fixture counts only when this says so (a table of some teams' matches
    // among each other).
    std::function<bool(const QString& heim, const QString& gast)> paarung_zaehlt;
    // When set, every row whose team it refuses has its points set to -1 after the last
    // match day, and the rows are ordered then (a table of some teams among each other,
    // the others below them).
    std::function<bool(const QString& mannschaft)> in_auswahl;
    // Leave the data store's liga_kopf as the main window's table view leaves it: the
    // league's name, season and team count, the match-day count and team slots 1 to N in
    // table order (slots above N are left alone).
    bool liga_kopf_setzen = false;
    // Leave the rows in their starting order, counted but not put in order (a computation
    // that orders them by passes of its own).
    bool ungeordnet = false;
    // Collect the counted sides (ergebnisliste); a computation that needs only the rows and
    // codes leaves the list empty.
    bool ergebnisliste_sammeln = true;
    // The league file and match days as a computation just before this one over the same
    // league read them (its spieltag_gelesen), used instead of reading those files again; a
    // day not among them is read from its file. Both must outlive the call.
    const Liga* gelesene_liga = nullptr;
    const std::map<int, Spieltag>* gelesene_spieltage = nullptr;
};

struct TabellenErgebnis {
    QString liga;  // the league's name as its file holds it
    Item saison;  // as stored
    Item teamanzahl;  // as stored
    int teams = 0;  // N, the number of rows
    int spieltage = 0;  // D: 2 (N - 1) for an even, 2 N for an odd N
    // The rows in table order, place k at index k - 1. A league without teams has none
    // and nothing else was read, counted or written.
    std::vector<Tabellenzeile> zeilen;
    // The counted sides in counting order: match day, then team row, then fixture.
    std::vector<Ergebniseintrag> ergebnisliste;
    // Each team's codes of this computation, in counting order (the codes a form file gets
    // from it).
    std::map<QString, std::vector<int>> formcodes;
    // The teams whose names cannot become a file name ("A\\B"): counted like every other,
    // but their form files are left out (not read, not written), in name order.
    QStringList ohne_formdatei;

    bool keineDaten() const { return teams < 1; }
};

// Computes the table of the league of the given name. Throws FileError for a league or
// match-day file that is missing or damaged (a date or goal item that is not one) and
// PathError for a league name that cannot become a file name; in both cases no form file
// has been written and the data store is as it was. A team whose name cannot become a file
// name keeps its row; only its form file is left out (ohne_formdatei), and the note set with
// formdatei_hinweis_setzen() names it once.
TabellenErgebnis tabelle_berechnen(const QString& liga, const TabellenOptionen& optionen = {});

// The three exchange passes on the rows as they stand.
void tabelle_ordnen(std::vector<Tabellenzeile>& zeilen);

// The form file of a team: its codes, oldest first. A missing file holds none, and so does a
// team whose name cannot be a file name; a damaged one throws FileError.
std::vector<int> formdatei_lesen(const QString& mannschaft);
// Rewrites a team's form file whole with the given codes.
void formdatei_schreiben(const QString& mannschaft, const std::vector<int>& codes);

// The note that a team's form file is left out because its name cannot become a file name:
// called with the team's name the first time a table computation meets it since the start
// (or the last kern_zuruecksetzen). The window layer attaches its message; nullptr detaches.
void formdatei_hinweis_setzen(std::function<void(const QString& mannschaft)> hinweis);
// Forgets the names already noted (state reset); the note stays attached.
void formdatei_hinweis_zuruecksetzen();

// Puts a computation into the data store's liga_kopf (what liga_kopf_setzen does).
void tabelle_in_liga_kopf(const TabellenErgebnis& ergebnis);

// The kind of table the main window showed last (\temp\tabellenart), so that printing
// after it prints that kind. A missing, damaged or unknown entry is the overall table.
void gezeigte_tabellenart_schreiben(Tabellenart art);
Tabellenart gezeigte_tabellenart_lesen();

// Counted sides in order of date by the exchange loop; equal dates stay where the loop
// leaves them, which decides the form's order among them.
std::vector<Ergebniseintrag> ergebnisliste_nach_datum(std::vector<Ergebniseintrag> liste);

// A team's form as every table shows it: its five newest counted matches of a list put in
// order of date, oldest first (the leftmost square).
std::vector<Ergebniseintrag> formverlauf(const std::vector<Ergebniseintrag>& nach_datum, const QString& mannschaft);

}  // namespace pwk
