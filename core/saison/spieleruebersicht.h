// What the player overview reads for its calendar: the recorded league games of the
// current league, each with its fixture (found by the own team's side from the key and the
// opponent from the game file) and the chosen player's part in it.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/saison/spielerbilanz.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pwk {

struct UebersichtSpiel {
    QString schluessel;
    std::optional<Paarung> paarung;  // none: no fixture matches the game
    std::optional<Date> datum;  // the fixture's date; none without fixture or date
    SpielerImSpiel spieler;
};

struct Spieleruebersicht {
    std::vector<UebersichtSpiel> spiele;  // in game-list order
    // Files that could not be read, one German sentence each. When a selection file, the
    // league file or one of its match-day files cannot be read, no game is listed; a game
    // file that cannot be read leaves out only that game.
    QStringList dateifehler;
};

// Reads the current league and own team, the league's fixtures (the first n div 2 rows of
// each match day of a league of n teams), the game list and every listed game file; a key
// ending in "(Ausw)" is an away game. A missing game list means no recorded game.
Spieleruebersicht spieleruebersicht_lesen(const QString& spieler);

// The details line of a game: home, "-", away, and for a played fixture two blanks and the
// goals in number form (" 2: 1").
QString paarung_ergebniszeile(const Paarung& p);

}  // namespace pwk
