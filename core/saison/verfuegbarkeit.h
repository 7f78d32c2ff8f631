// The availability of the squad for the next match: the flags of \temp\verfug (25 records,
// one bare whole number a line; record k belongs to squad row k, 0 available, above 0 not
// available), and the season figures the availability list shows beside each of the first
// 25 players.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

inline constexpr int kVerfuegbarkeitZeilen = 25;
using Verfuegbarkeit = std::array<int, kVerfuegbarkeitZeilen>;

// The 25 flags; a missing file, a short one or an item that holds no number gives 0 for
// every flag it does not hold.
Verfuegbarkeit verfuegbarkeit_lesen();
// Rewrites \temp\verfug whole with the 25 flags. Throws FileError.
void verfuegbarkeit_schreiben(const Verfuegbarkeit& flags);
// 25 records 0: every squad row available again.
inline void verfuegbarkeit_zuruecksetzen() { verfuegbarkeit_schreiben({}); }

// The figures of one row; a figure not set stays blank in the list.
struct Verfuegbarkeitswerte {
    std::optional<int> spiele;  // SP: line-up places and substitutions in
    std::optional<int> eingewechselt;  // EW
    std::optional<int> ausgewechselt;  // AW
    std::optional<int> tore;  // TO
    std::optional<int> training;  // TB: sessions attended ("zu spät" attends)
    std::optional<int> training_letzte_vier;  // TB2(-4)
};

// The figures of the names given (squad rows 1 to 25, empty names for rows without a
// player): the season figures over the league's recorded games (set to 0 for every name
// once the league has one game; blank while it has none, or when the game list or a game
// file cannot be read), and attendance from the attendance file of auswertungslayout (blank
// while 0, or when the file cannot be read).
std::vector<Verfuegbarkeitswerte> verfuegbarkeit_werte(const QStringList& namen, const QString& liga,
                                                      const QString& trainingsdatei);

}  // namespace pwk
