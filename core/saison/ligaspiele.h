// The team's match statistics over its recorded league games of the current league: what
// the views read (selection, squad, game list, every game) and the tallies they draw,
// each computed once here for the views and their printed pages.
#pragma once

#include "core/dateien/liga_dateien.h"
#include "core/spiel/spieldatei.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace pwk {

// Event kinds as stored; compared as whole texts, letter case included.
inline const QString kEreignisTor = QStringLiteral("Tor");
inline const QString kEreignisGegentor = QStringLiteral("Gegentor");
inline const QString kEreignisWechsel = QStringLiteral("Auswechslungen");
inline const QString kEreignisKarten = QStringLiteral("Karten");

// The keys of the league's game list \liga\spiele\allespiele_<liga>, in list order (the
// order the games were created in). A league without a list has no recorded game: empty.
// Throws FileError for a damaged list, PathError for a bad league name.
QStringList ligaspiel_schluessel(const QString& liga);

// Runs koerper; a FileError or PathError it throws is added to dateifehler (each message
// once) and false returned.
bool dateifehler_sammeln(QStringList& dateifehler, const std::function<void()>& koerper);

// What the game-file walk does with a listed game that cannot be read.
enum class Lesefehler {
    Sammeln,  // the game adds nothing; its message goes to dateifehler once
    Abbrechen,  // the walk ends there with the game's FileError or PathError
};

// The game-file walk: reads the league game of each key in order and hands it to schritt
// with its key. A game that cannot be read is handled as umgang says.
void ligaspiele_durchgehen(const QStringList& schluessel, QStringList& dateifehler,
                           const std::function<void(const QString& schluessel, const Spieldatei& spiel)>& schritt,
                           Lesefehler umgang = Lesefehler::Sammeln);

// What the printed goal statistics read: the current league and its game list, without
// the squad. A missing or damaged list throws FileError (the printed pages name it).
struct Ligaspielliste {
    QString liga;
    QStringList schluessel;
};
Ligaspielliste ligaspielliste_lesen();

// What every statistic reads before its games: the current selection, the squad's names
// (squad order) and the keys of the league's game list.
struct LigaspielBasis {
    QString liga;
    QString mannschaft;
    QString kader;
    QStringList spieler;
    QStringList schluessel;
    // Listed games that could not be read, one message each (filled by the walk).
    QStringList dateifehler;
};

// The players' names of the squad file \liga\spielerkader\<kader>, in squad order.
// Throws FileError or PathError.
QStringList kader_namen_lesen(const QString& kader);

// Reads the three selection files, then the squad, then (when mit_spielliste) the game
// list: a missing list is no recorded game. Throws FileError or PathError for a missing
// or damaged selection or squad file, or a damaged list.
LigaspielBasis ligaspiel_basis_lesen(bool mit_spielliste = true);

// Walks the games of basis.schluessel in list order; games that cannot be read add nothing
// and are named in basis.dateifehler.
template <class Schritt>
void ligaspiele_zaehlen(LigaspielBasis& basis, Schritt&& schritt) {
    ligaspiele_durchgehen(basis.schluessel, basis.dateifehler, schritt);
}

// --- When the goals fell -------------------------------------------------------------------

inline constexpr int kTorzeitPerioden = 6;

// The 15-minute period (0 to 5) of a minute: up to 15 the first (0 and negative minutes
// too), from 76 the sixth (every minute after 90 too).
int torzeit_periode(int minute);

// Per period a count that has no value until the first event falls into it.
using Periodenzaehler = std::array<std::optional<int>, kTorzeitPerioden>;

struct Torzeiten {
    Periodenzaehler tore;
    Periodenzaehler gegentore;
    Periodenzaehler wechsel;

    void spiel(const Spieldatei& s);  // the per-game step
    static int summe(const Periodenzaehler& z);
    static int hoechster(const Periodenzaehler& z);
};

// --- Scorer list ---------------------------------------------------------------------------

inline constexpr int kTorjaegerSpalten = 9;

struct TorjaegerZeile {
    QString name;
    // ALLE, Heim, Ausw, HZ-1, HZ-2, rechts, links, Kopf, Elfm.
    std::array<int, kTorjaegerSpalten> werte{};
};

class Torjaeger {
public:
    explicit Torjaeger(const QStringList& spieler);
    void spiel(const QString& schluessel, const Spieldatei& s);  // the per-game step
    // Orders the rows by all goals with the exchange passes over all pairs.
    void ordnen();
    const std::vector<TorjaegerZeile>& zeilen() const { return zeilen_; }
    int schuetzen() const;  // rows with at least one goal
    std::array<int, kTorjaegerSpalten> summen() const;

private:
    std::vector<TorjaegerZeile> zeilen_;
};

// --- How the goals were finished, which passes led to them -----------------------------------

inline constexpr int kAbschlussZeilen = 6;
inline constexpr int kVorlagenZeilen = 7;

// The stored finish kinds and their row labels, and the stored distances.
const std::array<QString, kAbschlussZeilen>& abschluss_arten();
const std::array<QString, kAbschlussZeilen>& abschluss_beschriftungen();
const std::array<QString, kAbschlussZeilen>& abschluss_entfernungen();
// The stored pass kinds and their row labels.
const std::array<QString, kVorlagenZeilen>& vorlagen_arten();
const std::array<QString, kVorlagenZeilen>& vorlagen_beschriftungen();
// The heads over the finish kinds and over the pass kinds, on the screen and on paper.
QString abschluss_kopf();
QString vorlagen_kopf();

struct Abschluss {
    std::array<int, kAbschlussZeilen> art_tore{};
    std::array<int, kAbschlussZeilen> art_gegentore{};
    std::array<int, kAbschlussZeilen> entfernung_tore{};
    std::array<int, kAbschlussZeilen> entfernung_gegentore{};
    void spiel(const Spieldatei& s);
};

struct Vorlagen {
    std::array<int, kVorlagenZeilen> tore{};
    std::array<int, kVorlagenZeilen> gegentore{};
    void spiel(const Spieldatei& s);
};

// --- Season mirror ---------------------------------------------------------------------------

// A player's part in the game of one match day.
enum class SpiegelZustand { Keiner = 0, Durchgespielt = 1, Ausgewechselt = 2, Eingewechselt = 3 };

struct SpiegelZelle {
    SpiegelZustand zustand = SpiegelZustand::Keiner;
    int tore = 0;
};

// The key of the own team's recorded league game against the opponent: the opponent, the
// first four characters of the season and "_(Heim)" or "_(Ausw)".
QString spielschluessel(const QString& gegner, const QString& saison, bool heim);

// The key of the own team's game in the fixtures of a match day: home when the own team
// plays at home, away when it plays away (the away test wins when both hold); none when
// it does not play that day.
std::optional<QString> spieltag_schluessel(const Spieltag& tag, const QString& mannschaft, const QString& saison);

// Applies one game to the squad's cells of a match day: the line-up sets "played
// through"; then, event by event, taken off, brought on and goals.
void spiegel_spiel_anwenden(const QStringList& spieler, const Spieldatei& s, std::vector<SpiegelZelle>& zellen);

struct Saisonspiegel {
    int teams = 0;
    int spieltage = 0;  // columns
    std::vector<std::vector<SpiegelZelle>> tage;  // [day][player]
};

// The mirror of the squad (basis.spieler) over match days 1 to lesbare_spieltage of the
// league: each day's own game is looked up by its exact key in basis.schluessel (every
// entry with that key is applied, in list order) and read. Throws FileError or PathError
// for a missing or damaged match-day file; a listed game that cannot be read is handled as
// umgang says (collected: its day stays empty and it is named in basis.dateifehler).
Saisonspiegel saisonspiegel_berechnen(LigaspielBasis& basis, const Liga& liga,
                                      Lesefehler umgang = Lesefehler::Sammeln);

}  // namespace pwk
