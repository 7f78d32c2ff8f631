// The exchange mirror \liga\internetaktualisierungen\: copies of all squads, all leagues
// with their recorded league games and match days, the exercise and tactics packages and
// the current training file's old attendance file, each under the name the exchange's web
// server offers it by. Every copy keeps each item's kind and is written one record a line
// in its file's grouping (a squad file 8 items a player, a match day 5 a fixture, ...).
//
// The rebuild reads every source first; a missing or damaged one stops it with FileError
// naming the file, and nothing is written. Then all mirror files are written together, in
// the order squads, league list, leagues (game list, games, league file, match days),
// exercises, tactics, training file; where two of them are one file, the later wins.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace pwk {

inline const QString kSpiegelOrdner = QStringLiteral("\\liga\\internetaktualisierungen\\");

struct Spiegeldatei {
    QString pfad;  // the real path
    QByteArray inhalt;
};

// Every mirror file with its content, in writing order. Throws FileError or PathError.
std::vector<Spiegeldatei> spiegel_bauen();
// Builds and writes the whole mirror.
void spiegel_schreiben();

}  // namespace pwk
