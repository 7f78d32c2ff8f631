// The match report of a recorded league game: its texts (line-up with substitutions,
// goals with the running score, the result), the breaking of a text into lines at its
// commas, the options of the squad's season figures over the league's recorded games, and
// the cards of the shown game. Computed here for the main window's report and for its
// printed page.
#pragma once

#include "core/saison/saisonwerte.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pwk {

// The line-up text: the names in order, empty ones left out after the first; behind a
// player taken off, the minute and the substitute of his last substitution:
// "Ali (67. Dan), Ben, Cem(80. Eva)". Every character behind a "(" is dropped, as the
// report has always done (it removes the blank the minute is written with).
QString aufstellung_text(const Spieldatei& spiel);

// The score as counted from the events, and the goals text: each goal with the running
// score, scorer, minute, kind and assist, each goal against with its minute and kind.
struct Torverlauf {
    int tore_heim = 0;
    int tore_gast = 0;
    int halbzeit_heim = 0;  // goals before minute 46
    int halbzeit_gast = 0;
    QString text;
};
Torverlauf torverlauf(const Spieldatei& spiel, bool heimspiel);
// The result as the report's heading shows it: " 2:1 (1:1)".
QString ergebnis_text(const Torverlauf& t);

// The title of a recorded game as a person reads it: the pairing (home side first), the
// date when one is known and the score of the recorded goals, "SV Nord - TSV Süd,
// 07.10.2023, 2:1".
QString spiel_titel(const QString& heim, const QString& gast, const std::optional<Date>& datum, const Torverlauf& tore);
// The title of a recorded league game of the league: the sides and the date of its fixture
// among the league's match days (the own team on the key's side), else the own team and the
// game's opponent by the key's side without a date. A match day that cannot be read counts
// as no fixture.
QString ligaspiel_titel(const QString& schluessel, const QString& liga, const QString& eigenes, const Spieldatei& spiel);

// How the game lists name a recorded game instead of its key (which stays the file's name):
// the opponent, " (H)" or " (A)" for a league game by the key's side, and the date where
// one is known: "SV Nord (A), 07.10.2023". A cup game or friendly is named by its key, the
// opponent as typed, and the date of its list entry.
QString spiel_anzeigetext(SpielArt art, const QString& schluessel, const std::optional<Date>& datum);
// The same for each game of a list in order: a league game dated by its fixture among the
// league's match days (the own team on the key's side; the match days read once), a cup
// game or friendly by its entry's date. A match day that cannot be read dates nothing.
QStringList spiele_anzeigetexte(SpielArt art, const std::vector<SpielEintrag>& eintraege, const QString& liga,
                                const QString& eigenes);
// The title of a game in the match recorder: the score of the recorded goals with the own
// goals first, as the recorder's running score counts them, then "gegen" and the game as the
// lists name it: "2:1 gegen TSV Süd (A), 07.10.2023". The score leads, so a long name that
// must be cut never takes it.
QString erfassung_titel(const QString& anzeigetext, const Spieldatei& spiel);

// Breaks a text into lines of at most `breite` characters, each ending at the line's last
// comma where it has one (the blank after it is skipped). A line without a comma keeps
// its full width and ends the breaking; the 30th line is cut at its full width. Throws
// FileError when more than 60 lines would be needed.
QStringList zeilen_umbrechen(const QString& text, int breite);

// The season figures of the match report: league games only, every substitution in counts
// a game (as does every line-up place, a name placed twice counting twice).
SaisonwerteOptionen spielbericht_saisonoptionen();
// The same over the league games of the keys in order, the selection taken from the data
// store: a game that cannot be read ends the count with its FileError or PathError.
SaisonwerteOptionen spielbericht_saisonoptionen(const QStringList& schluessel);

// The card of each squad player in the game: 0 none, 1 yellow, 2 red, 3 yellow-red; a
// later card replaces an earlier one.
std::vector<int> karten_im_spiel(const QStringList& kader, const Spieldatei& spiel);

}  // namespace pwk

#include "core/training/beteiligung.h"

namespace pwk {

// Training attendance of squad players from an attendance file: every slot naming the player
// as present (coded file: code 1; old file: "teilgenommen" or "zu spät") counts once, and
// again among the last four sessions in file order. Counts, not percentages.
struct AlteBeteiligung {
    int einheiten = 0;
    int letzte_vier = 0;
    bool operator==(const AlteBeteiligung&) const = default;
};
std::vector<AlteBeteiligung> alte_beteiligung_zaehlen(const QStringList& kader, const Beteiligungsdatei& alt);

}  // namespace pwk
