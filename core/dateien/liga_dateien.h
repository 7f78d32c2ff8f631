// The league's data files: the league list \liga\ligen, the league file \liga\<liga> and
// the 38 match-day files \liga\Spieltage\Spieltag<wort><liga>. Every view, table,
// statistic, calendar and printout reads a league through these functions; the wizard
// and the results entry write through them.
//
// Readers throw FileError (missing or damaged file) and PathError (a name that cannot
// become a file name); the event handler that called them shows the message.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace pwk {

constexpr int kPaarungenProSpieltag = 10;
constexpr int kMaxSpieltage = 38;
constexpr int kMinTeams = 4;
constexpr int kMaxTeams = 20;  // the most the new-league wizard writes
// The most teams a league file may name and still be read: leagues that came from elsewhere
// may have more than the wizard makes (their days past 38 have no file and are not read),
// and the bound keeps every count computed from it far inside the integer range.
constexpr int kMaxTeamsDatei = 100;

// The text of a team not chosen yet.
inline const QString kMannschaftEingeben = QStringLiteral("[Mannschaft eingeben]");

// Number of match days of a league of n teams: 2 (n - 1) for an even, 2 n for an odd n;
// 0 for a league without teams (one team plays two days, on which it has no opponent).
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

    // Both goals present: neither is an empty item or the empty text (nor blanks only),
    // and both hold a number; a goal that holds no number (a damaged file) leaves the
    // fixture unplayed, so no view fails on it.
    bool hatErgebnis() const;
    int toreHeim() const;  // the goals as numbers; 0 when there is no result
    int toreGast() const;
    // Home and away goals when the fixture has a result (each goal item read once), else none.
    std::optional<std::pair<int, int>> ergebnis() const;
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
// The folder of the match-day files, and a day's file in it: who reads many days resolves
// the folder once instead of once per file.
QString spieltage_ordner();
QString spieltag_pfad_in(const QString& ordner, const QString& liga, int tag);

// The league list.
QStringList ligen_lesen();
void ligen_schreiben(const QStringList& namen);

// A league file: header, then as many team names as its count says.
Liga liga_lesen(const QString& liga);
void liga_schreiben(const Liga& liga);

// One match day: exactly ten rows of five items.
Spieltag spieltag_lesen(const QString& liga, int tag);
// The same from the folder spieltage_ordner() gave.
Spieltag spieltag_lesen_in(const QString& ordner, const QString& liga, int tag);
// The same without a copy: the parsed day as kept while its file stays unchanged.
std::shared_ptr<const Spieltag> spieltag_geteilt_in(const QString& ordner, const QString& liga, int tag);
void spieltag_schreiben(const QString& liga, int tag, const Spieltag& paarungen);

// The content each of the writers above writes, for saves of several files at once
// (Sammelspeicherung).
RecordWriter ligen_inhalt(const QStringList& namen);
RecordWriter liga_inhalt(const Liga& liga);
RecordWriter spieltag_inhalt(const Spieltag& paarungen);

// --- The layouts, for every reader of these files ----------------------------------------
// Leser is any item reader with next() and fileName(): the record reader, or the cached
// reader of the start-up loaders. They read the items in layout order and throw FileError
// at a fault.

// One fixture row: date, home, away, home goals, away goals. Teams are kept as texts.
template <class Leser>
Paarung paarung_lesen(Leser& r) {
    Paarung p;
    p.datum = r.next();
    p.heim = r.next().toText();
    p.gast = r.next().toText();
    p.tore_heim = r.next();
    p.tore_gast = r.next();
    return p;
}

// The first record of a league file: name, season and team count (a whole number from 0 to
// kMaxTeamsDatei, else the file is damaged); the team names follow it, liga.anzahlTeams() of them.
template <class Leser>
Liga ligakopf_lesen(Leser& r) {
    Liga l;
    l.name = r.next().toText();
    l.saison = r.next();
    const qint64 stelle = r.position();
    l.teamanzahl = r.next();
    int n = 0;
    try {
        n = l.teamanzahl.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError(r.fileName(), QStringLiteral("Die Anzahl der Mannschaften ist keine Zahl."));
    }
    // Checked before any count is computed from it; the teams that follow are read (and
    // their end found) by the caller.
    if (n > kMaxTeamsDatei) {
        throw FileError::beschaedigt(
            r.fileName(), stelle,
            QStringLiteral("Sie nennt %1 Mannschaften, höchstens %2 sind möglich.").arg(n).arg(kMaxTeamsDatei));
    }
    anzahl_pruefen(r, stelle, n, 0, kMaxTeamsDatei);
    return l;
}

// Why a new league name may not be used, or an empty text when it may: blanks and "/" (the
// program's own messages), names that would leave the folder, and names of the files and
// folders the program keeps in \liga.
//
// In detail, in this order: a blank (kMeldungLiganameZeichen); an empty name; a name
// that cannot be a file name of its own (a backslash, a control character, "." or "..") or
// that the record files cannot keep (a double quote); a name whose match-day file names
// would be too long for the file system; a name of the program's own files and folders in
// \liga (compared without regard to case: ligen, menu, aufsteiger, INTV, the current-
// selection files and every name beginning with "WPK_" or "rueckennummern_", the
// placeholder league "default", the data folders, ...); any other existing file or folder
// of \liga that is not a league file (a league file left behind by a league taken off the
// list may be used again); and
// a name whose match-day files would replace those of a listed league ("undzwanzigX" day 2
// is "Spieltag_zweiundzwanzigX", day 22 of the league "X"). A name that a listed league
// has already is not refused here: the league save reports it with its own message.
QString liganame_pruefen(const QString& name);

inline const QString kMeldungLiganameZeichen =
    QStringLiteral("Bitte verwenden Sie keine Leerzeichen in den Liganamen.");

}  // namespace pwk
