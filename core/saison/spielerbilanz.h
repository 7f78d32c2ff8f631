// The all-time record of the players named in the recorded league games: games,
// substitutions in and out, goals and assists over the game lists of the given leagues,
// ordered by games.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

struct Spieldatei;

struct SpielerbilanzZeile {
    QString name;  // as the game files hold it; compared exactly
    int spiele = 0;
    int einwechslungen = 0;  // times brought on
    int auswechslungen = 0;  // times taken off
    int tore = 0;
    int vorlagen = 0;
    bool operator==(const SpielerbilanzZeile&) const = default;
};

struct Spielerbilanz {
    // Ordered by games, most first, by the exchange passes (ties stay where the passes
    // leave them).
    std::vector<SpielerbilanzZeile> zeilen;
    // Game lists and game files that could not be read, one German sentence each; the
    // record is built from the rest. A league without a game list has no recorded games
    // and is no fault.
    QStringList dateifehler;
    // The leagues covered, in order.
    QStringList ligen;
};

// Walks \liga\spiele\allespiele_<liga> of each league in the order given and the game
// file \liga\spiele\SP106_<key> of each listed game:
//  - rows: the 11 line-up names, then the player brought on by each event of kind
//    "Auswechslungen", each name once, in order of first appearance;
//  - games: one per line-up place holding the name, plus one for a game in which the
//    player is not in the line-up and his first substitution event brings him on;
//  - substitutions in / out: the second / first text of each "Auswechslungen" event;
//  - goals / assists: the first / third text of each "Tor" event.
// Only names that have a row are counted.
Spielerbilanz spielerbilanz_berechnen(const QStringList& ligen);

// One player's part in one game, by the same event rules as the record: played (in the
// line-up or brought on), goals, assists, times brought on and taken off, and the card of
// his last "Karten" event ("Gelb" 1, "Rot" 2, "Gelb/Rot" 3; another card text keeps the
// one before). Names compare exactly; "Gegentor" events count for nothing.
enum class Spielkarte { Keine = 0, Gelb = 1, Rot = 2, GelbRot = 3 };
struct SpielerImSpiel {
    bool eingesetzt = false;
    int tore = 0;
    int vorlagen = 0;
    int eingewechselt = 0;
    int ausgewechselt = 0;
    Spielkarte karte = Spielkarte::Keine;
    bool operator==(const SpielerImSpiel&) const = default;
};
SpielerImSpiel spieler_im_spiel(const Spieldatei& spiel, const QString& spieler);

// The same over every league of the league list \liga\ligen, in its order. Throws
// FileError when the league list is missing or damaged.
Spielerbilanz spielerbilanz_aller_ligen();

}  // namespace pwk
