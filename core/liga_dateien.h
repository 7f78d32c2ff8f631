// The league's data files: the league list \liga\ligen, the league file \liga\<liga> and
// the 38 match-day files \liga\Spieltage\Spieltag<wort><liga>. Every view, table,
// statistic, calendar and printout reads a league through these functions; the wizard
// and the results entry write through them.
//
// Readers throw FileError (missing or damaged file) and PathError (a name that cannot
// become a file name); the event handler that called them shows the message.
#pragma once

#include "core/record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pwk {

constexpr int kPaarungenProSpieltag = 10;
constexpr int kMaxSpieltage = 38;
constexpr int kMinTeams = 4;
constexpr int kMaxTeams = 20;

// The text of a team not chosen yet.
inline const QString kMannschaftEingeben = QStringLiteral("[Mannschaft eingeben]");

// Number of match days of a league of n teams: 2 (n - 1) for an even, 2 n for an odd n;
// 0 for fewer than 2 teams.
int spieltage_anzahl(int teams);

// One fixture row of a match-day file: date, home, away, home goals, away goals. The
// goal items keep their kind: empty items (wizard), texts ("2" and "" from the results
// entry) or numbers (first start); an empty item or an empty text means "no result".
struct Paarung {
    Item datum;
    QString heim;
    QString gast;
    Item tore_heim;
    Item tore_gast;

    bool hatErgebnis() const;  // both goals present (not empty, not the empty text)
    int toreHeim() const;  // the goals as numbers; 0 when there is no result
    int toreGast() const;
    bool operator==(const Paarung&) const = default;
};
using Spieltag = std::array<Paarung, kPaarungenProSpieltag>;

// The header and teams of a league file.
struct Liga {
    QString name;
    Item saison;  // as stored (a text)
    Item teamanzahl;  // as stored: the wizard writes digits as text, the first start a number
    QStringList teams;

    int anzahlTeams() const;  // the numeric team count
    int anzahlSpieltage() const { return spieltage_anzahl(anzahlTeams()); }
};

// Paths (resolved below the working folder; PathError for a bad league name).
QString ligen_pfad();
QString liga_pfad(const QString& liga);
QString spieltag_pfad(const QString& liga, int tag);  // tag 1..38

// The league list.
QStringList ligen_lesen();
void ligen_schreiben(const QStringList& namen);

// A league file: header, then as many team names as its count says.
Liga liga_lesen(const QString& liga);
void liga_schreiben(const Liga& liga);

// One match day: exactly ten rows of five items.
Spieltag spieltag_lesen(const QString& liga, int tag);
void spieltag_schreiben(const QString& liga, int tag, const Spieltag& paarungen);

// Why a new league name may not be used, or an empty text when it may: blanks and "/" (the
// program's own messages), names that would leave the folder, and names of the files and
// folders the program keeps in \liga.
QString liganame_pruefen(const QString& name);

}  // namespace pwk
