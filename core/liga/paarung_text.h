// How a pairing is written on every page.
#pragma once

#include <QString>

namespace pwk {

// The home team, " - " and the away team, so that the hyphens inside double names do not
// run the two teams together.
inline QString paarung_text(const QString& heim, const QString& gast) { return heim + QStringLiteral(" - ") + gast; }

}  // namespace pwk
