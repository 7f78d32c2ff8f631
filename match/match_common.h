// What the match windows share: the current squad's player names and the size of the
// main window they take theirs from.
#pragma once

#include <QString>
#include <QStringList>

namespace pwk {

// The names of the current squad (\liga\WPK_aktuelle_spielerkadereinheit names it) in
// squad-file order; none when the selection or the squad file is missing or damaged.
QStringList aktuelle_kadernamen();

}  // namespace pwk
