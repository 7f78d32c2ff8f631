// Tactics: the list \liga\taktiken\taktiken_alle, a tactic's file \liga\taktiken\TK_<name>,
// the tactic editor's work file \temp\takt and the pitch zones
// \liga\taktiken\taktiken_pos.txt.
//
// A position is (x, y) as fractions of the pitch picture (x from its left edge, y from its
// top edge; the own goal at the bottom). A position never placed, or cleared, is stored as
// two empty items.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pwk {

struct Taktikposition {
    double x = 0;
    double y = 0;
    bool leer = true;  // stored as two empty items

    static Taktikposition bei(double x, double y) { return {x, y, false}; }
    // Drawn only when both coordinates are above 0.
    bool gesetzt() const { return !leer && x > 0 && y > 0; }
    bool operator==(const Taktikposition&) const = default;
};

inline constexpr int kTaktSlots = 11;
using Taktslots = std::array<Taktikposition, kTaktSlots>;

struct Positionszone {
    QString code;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The names of taktiken_alle in file order; a missing list is empty. Throws FileError
// when the list is damaged.
QStringList taktiken_alle_lesen();
// Rewrites the list whole.
void taktiken_alle_schreiben(const QStringList& namen);

// \liga\taktiken\TK_<name>. Throws PathError for a name that cannot be part of a file name.
QString taktik_pfad(const QString& name);
// The positions of the tactic: the count P, then P positions. Throws FileError when the
// file is missing or damaged, PathError for an unusable name.
std::vector<Taktikposition> taktik_lesen(const QString& name);
// Writes the count and the positions.
void taktik_schreiben(const QString& name, const std::vector<Taktikposition>& positionen);

// The 11 plaetze of \temp\takt. A missing work file is created with 11 empty plaetze. Throws
// FileError when it is damaged.
Taktslots takt_lesen();
void takt_schreiben(const Taktslots& plaetze);

// The zones in file order; a missing zone file is empty. Throws FileError when damaged.
std::vector<Positionszone> taktikzonen_lesen();
// The code of the last zone holding the point (bounds inclusive), empty when none does.
QString zone_von(const std::vector<Positionszone>& zonen, double x, double y);

}  // namespace pwk
