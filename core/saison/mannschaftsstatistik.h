// The figures of the team statistics: for one category a value for every player of the
// current squad, ranked, with the largest value. One computation for the window and the
// printed page; its options are what the two differ by.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pwk {

// The nine categories in the order the window lists them.
const QStringList& mannschaftsstatistik_kategorien();

struct Kategoriewert {
    QString name;
    double wert = 0;  // whole numbers, or a percentage to two places
    bool hat_wert = true;  // false: "Alter" of a birthday that is no date (no value shown)
    bool operator==(const Kategoriewert&) const = default;
};

enum class StatistikStand {
    Zeilen,  // the rows
    KeineDaten,  // an attendance category with too few sessions: no rows
};

struct Mannschaftsstatistik {
    StatistikStand stand = StatistikStand::Zeilen;
    std::vector<Kategoriewert> zeilen;  // in display order
    double groesster = 0;  // the largest value (0 at least)
    // Files that could not be read (a listed game, the training-file name or the attendance
    // file); they add nothing and the rest counts. One German sentence each.
    QStringList dateifehler;
};

struct MannschaftsstatistikOptionen {
    // The window's rule: a birthday on the zero date (30.12.1899) is age 0. The page
    // computes it like any other.
    bool nulldatum_alter_null = false;
    std::optional<Date> heute;  // none: today from the clock
};

// The figures of the category (compared exactly): the squad file of the current squad,
// the current league's recorded league games (every substitution in counts at most one
// game, none for a player of the line-up), and the attendance file of
// \liga\trainingsdatei, the coded one where it exists (code 1 attended; else the old one,
// "teilgenommen" or "zu spät" attended; "alle" = attended / S x
// 100, no data for S < 1; "letzten 4" = attended among the file's last four / 4 x 100,
// no data for S < 4). "Alter": the youngest first; a birthday that is no date last, without
// a value. Rows ordered greatest first by the exchange loop (Voll, key(i) > key(j)). An
// unknown or empty category gives one row without name and value 0 per player. Reads
// every file at each call. Throws FileError or PathError when a selection file or the
// squad file cannot be read.
Mannschaftsstatistik mannschaftsstatistik_berechnen(const QString& kategorie,
                                                    const MannschaftsstatistikOptionen& optionen = {});

}  // namespace pwk
