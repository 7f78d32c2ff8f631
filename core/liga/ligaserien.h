// League figures over the match days of the current league that the league statistics
// views and their printed pages share: the runs ("Serien") of every team with their work
// files in \liga\statistik\, the three rankings of record games ("die meisten ...") and
// the table of the top six among each other with the list of their games.
#pragma once

#include "core/dateien/liga_dateien.h"
#include "core/liga/tabelle.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// --- Runs --------------------------------------------------------------------------------

// The five kinds of run, in the order they are computed and drawn.
enum class Serienart { Siege, Unentschieden, Niederlagen, NichtVerloren, ZuNull };
inline constexpr int kSerienarten = 5;
inline constexpr std::array<Serienart, kSerienarten> kAlleSerienarten = {
    Serienart::Siege, Serienart::Unentschieden, Serienart::Niederlagen, Serienart::NichtVerloren, Serienart::ZuNull};

// "Siege", "Unentschieden", "Niederlagen", "Nicht verloren", "Zu null".
QString serien_text(Serienart art);

// A team's marks of one match day; a day without a played fixture has none set.
struct Tagesmerker {
    bool sieg = false;
    bool remis = false;
    bool niederlage = false;
    bool zu_null = false;  // the opponent scored no goal

    bool zaehlt(Serienart art) const;
    bool operator==(const Tagesmerker&) const = default;
};

// A run of consecutive match days of one kind.
struct Serie {
    int laenge = 0;
    int erster = 0;  // first match day
    int letzter = 0;  // last match day
    bool operator==(const Serie&) const = default;
};

struct SerienEintrag {
    QString mannschaft;
    Serie serie;
    bool operator==(const SerienEintrag&) const = default;
};

// The marks of one team for each fixture of the days: day d at index d - 1. Every played
// fixture (both goals entered) in which the team plays sets its marks; marks are only set.
std::vector<Tagesmerker> tagesmerker_setzen(const std::vector<Spieltag>& tage, const QString& mannschaft);

// The runs of the kind in the marks, in the order of their first days. A run still going
// at the last day ends there.
std::vector<Serie> serien_finden(const std::vector<Tagesmerker>& merker, Serienart art);

// Orders a list from the longest run to the shortest by the exchange loop over all pairs
// (exchange when the length of a is greater than that of b); its order of equal lengths is
// part of the result.
void serienliste_ordnen(std::vector<SerienEintrag>& liste);

struct SerienErgebnis {
    QStringList teams;  // in league order
    int spieltage = 0;  // M
    std::vector<std::vector<Tagesmerker>> merker;  // per team, per day
    // Per kind: each team's runs, and the ordered list of all runs of the league.
    std::array<std::vector<std::vector<Serie>>, kSerienarten> serien;
    std::array<std::vector<SerienEintrag>, kSerienarten> listen;

    bool keineDaten() const { return teams.isEmpty(); }
    const std::vector<SerienEintrag>& liste(Serienart art) const { return listen[static_cast<std::size_t>(art)]; }
};

// The runs of the league of that name: its league file, then the match days named with
// the league's name as its file holds it. Throws FileError or PathError.
SerienErgebnis serien_berechnen(const QString& liga);

// Writes the work files of \liga\statistik\ as a drawing leaves them: each team's day
// marks temp_<team> and runs temp_ausw_<team> (wins), temp_ausw_2_<team> (draws),
// temp_ausw_3_<team> (not lost), temp_ausw_4_<team> (clean sheets), and the lists
// temp_aus_siege, temp_aus_unent and temp_aus_nied (clean sheets). Every name is checked
// before anything is written (PathError); a league without teams writes nothing.
void serien_dateien_schreiben(const SerienErgebnis& ergebnis);

// --- Record games ------------------------------------------------------------------------

enum class Rekordart { Heimsiege, Auswaertssiege, Tore };

// "Die höchsten Heimsiege:", "Die höchsten Auswärtssiege:", "Die meisten Tore in einem Spiel:".
QString rekordart_titel(Rekordart art);

struct Rekordspiel {
    QString heim;
    QString gast;
    int tore_heim = -1;  // -1 for both goals when the game has no result
    int tore_gast = -1;
    Date datum;
    int schluessel = 0;

    bool hatErgebnis() const { return tore_heim >= 0; }
};

// The used fixtures of the league: days 1 to D, of each day the first floor(N / 2) rows in
// file order. A fixture with either goal missing has no result. Throws FileError for a
// missing or damaged file (also a used row whose date is no date), PathError.
std::vector<Rekordspiel> rekordspiele_lesen(const QString& liga);

// The ranking's measure of a game: the home or the away goals' lead, or all goals. A game
// without a result measures 0 in the two leads and -2 in the goals, unless
// ohne_ergebnis_null makes it 0 in every ranking (the records over all leagues).
int rekord_mass(const Rekordspiel& spiel, Rekordart art, bool ohne_ergebnis_null = false);

// The record game of the ranking: the first game with a result whose measure is greater
// than that of every game before it, of at least 1; none when no game has such a measure.
std::optional<std::size_t> rekordspiel_finden(const std::vector<Rekordspiel>& spiele, Rekordart art);

// Computes every entry's key for the ranking and orders the whole list as the exchange
// loop over all pairs (exchange when key(a) > key(b)) orders it, starting from the order
// it has, equal keys included (tauschreihenfolge_absteigend, in far fewer steps).
void rekordspiele_ordnen(std::vector<Rekordspiel>& spiele, Rekordart art, bool ohne_ergebnis_null = false);

// The rankings as the record view and its printed page list them: for each kind in turn the
// games ordered by rekordspiele_ordnen from the order the kind before left, and of them the
// first five (fewer when there are fewer games). Fixture rows without teams are left out.
inline constexpr std::size_t kRekordplaetze = 5;
std::vector<std::vector<Rekordspiel>> rekordlisten(std::vector<Rekordspiel> spiele, const std::vector<Rekordart>& arten,
                                                   bool ohne_ergebnis_null = false);

// --- Top six -----------------------------------------------------------------------------

struct Top6Spiel {
    int spieltag = 0;
    Paarung paarung;
};

struct Top6Ergebnis {
    QStringList top6;  // positions 1 to 6 of the overall table; empty names past N
    TabellenErgebnis tabelle;  // the table among the six (the others at -1 points)
    std::vector<Top6Spiel> spiele;  // every fixture between two of the six, played or not

    bool keineDaten() const { return tabelle.keineDaten(); }
};

// The top six of the league and their table among each other. Rebuilds every team's form
// file with its games among the six (nothing is written for a league without teams).
// Throws FileError or PathError before any form file is written.
Top6Ergebnis top6_berechnen(const QString& liga);

}  // namespace pwk
