// What the new-league wizard does to the data, without its windows: the 38 scratch match
// days \temp\Temp_Spieltag_<n> in which the wizard keeps the fixtures being entered, the
// second half made from the first half, the doubled pairings that the input check lists,
// and saving the league with its list entry, league file, match-day files and game lists.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pwk {

// --- Team count ------------------------------------------------------------------------------

// The team count that the dialog's count box holds: a whole number from 4 to 20 (blanks
// around it allowed); nothing for any other text.
std::optional<int> teamanzahl_aus_text(const QString& text);

inline const QString kMeldungTeamanzahl =
    QStringLiteral("Die Anzahl der Mannschaften muss eine ganze Zahl von 4 bis 20 sein.");

// --- Scratch match days ------------------------------------------------------------------------

// The wizard always keeps this many scratch match days, whatever the league's count.
inline constexpr int kTempSpieltage = kMaxSpieltage;

// \temp\Temp_Spieltag_<n>, n in digits; PathError for a day outside 1 to 38.
QString temp_spieltag_pfad(int n);
// Ten records of (date, home, away); the rows come back with empty goals. Throws FileError.
Spieltag temp_spieltag_lesen(int n);
// Writes the date, home and away of the ten rows (the goals are not part of a scratch
// file). Throws FileError.
void temp_spieltag_schreiben(int n, const Spieltag& tag);
// The 38 scratch days of a new league: day n holds ten rows dated heute + 7 (n - 1) days
// with the placeholder on both sides. Creates the \temp folder when it is missing.
void temp_spieltage_neu_anlegen(const Date& heute);

// --- Second half ---------------------------------------------------------------------------

enum class Rueckrundenfolge {
    Normal,  // "Rückrunde Normal": day i of the first half becomes day a + i
    Zezaru,  // "Rückrunde ZEZARU": day i becomes day 2a + 1 - i
};

// Number of first-half days a of a league of n teams: n - 1 for an even, n for an odd n.
int hinrunden_tage(int teams);
// The second-half day that first-half day i becomes.
int rueckrunde_zieltag(int teams, Rueckrundenfolge folge, int hinrundentag);
// The date of the day made from first-half day i: today + n / 2 weeks + i days; for an
// odd n the half week ends at noon, which the date keeps as its time of day.
DateTime rueckrunde_datum(int teams, int hinrundentag, const Date& heute);

struct AssistentRueckrunde {
    std::vector<int> zieltage;  // the day written from first-half day i = 1, 2, ...
    std::vector<Spieltag> tage;  // what it gets: the rows of day i, home and away exchanged
    // A target day holds teams that the generation would replace by others: something
    // entered by hand, or generated from a first half that has changed since.
    bool ueberschreibtEingaben = false;
};

// Reads the scratch days of the first half and those of the second half; writes nothing.
// Throws FileError when a scratch file is missing or damaged.
AssistentRueckrunde assistent_rueckrunde_berechnen(int teams, Rueckrundenfolge folge, const Date& heute);
// Writes the generated days, in order; geschrieben counts the files written, also when a
// write fails (FileError).
void assistent_rueckrunde_schreiben(const AssistentRueckrunde& rueckrunde, int& geschrieben);

inline const QString kFrageRueckrundeEingaben = QStringLiteral(
    "Die Spieltage der Rückrunde enthalten bereits Eingaben, die dabei überschrieben werden. "
    "Wollen Sie die Rückrunde wirklich automatisch generieren lassen?");

// --- Input check ---------------------------------------------------------------------------

// The report lines of match day `tag` (1-based index into tage): for each of its rows j, each
// day k and each row m of k, in this order, "tag_k_home_away" when row m of day k has the
// same home and away team (exact text) as row j, is another row, and its home team is not
// the placeholder.
QStringList doppelte_paarungen(const std::vector<Spieltag>& tage, int tag);
// The progress of the check when day `tag` of `spieltage` begins: 100 tag / spieltage,
// rounded half to even.
int pruefung_fortschritt(int tag, int spieltage);

inline const QString kMeldungSpieltageAnzahl =
    QStringLiteral("Bitte geben Sie als Anzahl der Spieltage eine ganze Zahl von 1 bis 38 an.");

// --- Saving the league -------------------------------------------------------------------------

// What the save takes from the new-league dialog, as its boxes hold it.
struct NeueLiga {
    QString name;
    QString saison;
    QString teamanzahl;  // the count box's text
    QStringList teams;  // the team boxes in order; the first N are saved
};

struct LigaSpeicherung {
    bool gespeichert = false;
    QString meldung;  // why it was not saved; the message for the user
};

// Saves the league from the 38 scratch days. Refuses, writing nothing, a name that the
// league list holds already (also in another letter case: the names would meet in the same
// files), a name that cannot be a league's file name (liganame_pruefen), a team count that
// is not 4 to 20, a full league list, and a missing or damaged scratch file or league list.
// Otherwise writes the 38 match-day files, the league file and the empty game lists first,
// then the league list with the new name at the end, and last makes the league the current
// one; a file that cannot be written stops the save there with its message, so the league
// is listed only when all its files are in place.
LigaSpeicherung neue_liga_speichern(const NeueLiga& liga);

inline constexpr int kMaxLigen = 2000;
inline const QString kMeldungLiganameVorhanden = QStringLiteral("Liganame bereits vorhanden: Bitte ändern...");
inline const QString kMeldungLigaGespeichert = QStringLiteral("OK. Liga wurde gespeichert...");
inline const QString kMeldungLigenVoll = QStringLiteral(
    "Es sind bereits 2000 Ligen gespeichert. Eine weitere Liga kann nicht aufgenommen werden.");

}  // namespace pwk
