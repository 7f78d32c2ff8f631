// The pass numbers \passnummern_<kader> (in the working folder) and the shirt numbers
// \liga\rueckennummern_<kader> of a squad: 25 items, one a line, without a count; item k
// belongs to squad row k. Every reader and writer of these two files goes through here.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <array>

namespace pwk {

inline constexpr int kNummernZeilen = 25;
enum class Nummernart { Pass, Ruecken };
using Nummern = std::array<QString, kNummernZeilen>;

// The file's path (PathError for a squad name that cannot be a file name).
QString nummern_pfad(Nummernart art, const QString& kader);
// The 25 numbers as texts (numbers plain, empty items empty). A missing file gives 25
// empty texts, a short one empty texts for the items it lacks; a damaged one throws
// FileError.
Nummern nummern_lesen(Nummernart art, const QString& kader);
// The same, 25 empty texts for a file that cannot be read at all (a page shows empty cells).
Nummern nummern_wenn_lesbar(Nummernart art, const QString& kader);
// Writes the shirt numbers 1 to 25 when the squad has no shirt-number file; true when it
// wrote one. Throws FileError or PathError.
bool rueckennummern_anlegen(const QString& kader);

}  // namespace pwk
