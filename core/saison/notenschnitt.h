// The players' average match grades over the own team's league games of the current
// league: the grade files of the own team's fixtures, day by day, added up per squad
// player, averaged and ordered best first. The grade overview and its printed page both
// take their rows from here.
#pragma once

#include "core/dateien/liga_dateien.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

struct Notenschnittzeile {
    QString name;  // empty for a padding row
    int summe = 0;  // sum of the grades found (each 1 to 6)
    int anzahl = 0;  // number of grades found
    double schnitt = 7;  // summe / anzahl to two decimals (halves to even); 7 without a grade
};

// Where the two callers differ.
struct Notensammlung {
    // A game counts only when "Noten_<key>" is listed in the grade index (exact); a missing
    // or damaged index, and a listed file that is missing or damaged, throw FileError. Otherwise a game counts when the
    // grade folder lists its file under exactly that name (letter case included); a
    // damaged one adds nothing.
    bool nur_aus_index = false;
    // Without the index: a grade file is read as far as it goes, at most this many records
    // (0: a damaged file adds nothing).
    int soweit_lesbar = 0;
    // The rows are padded with empty names up to this number (their order among equal
    // averages follows from it).
    int mindest_zeilen = 0;
};

// The grade file names of the own team's fixtures over match days 1 to 38 at most, in day
// and fixture order: "Noten_" + opponent + the season's first four characters + "_(Heim)"
// when the own team plays at home, else "_(Ausw)" when it plays away. A fixture listed
// twice gives its name twice. Throws FileError for a missing or damaged match-day file.
QStringList notendateien_der_saison(const QString& liga_name, const Liga& liga, const QString& mannschaft);

// The squad's rows (spieler in squad order, padded as asked) with the grades of every
// counted game added by exact player name (a record with an empty player takes no grade),
// averaged and ordered ascending by the exchange passes over all pairs.
std::vector<Notenschnittzeile> notenschnitte_sammeln(const QStringList& spieler, const QString& liga_name,
                                                     const Liga& liga, const QString& mannschaft,
                                                     const Notensammlung& art);

}  // namespace pwk
