// What the match windows share: the current squad's player names and the size of the
// main window they take theirs from.
#pragma once

#include "platform/controls.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

class QWidget;

namespace pwk {

// The names of the current squad (\liga\WPK_aktuelle_spielerkadereinheit names it) in
// squad-file order; none when the selection or the squad file is missing or damaged.
QStringList aktuelle_kadernamen();

// The layout of the two game-kind dialogs (creating and deleting games): 0.4 x 0.4 of the
// main window, centred; the frame with the kind label and the kind combo, which offers
// "Ligaspiele", "Freundschaftsspiele" and "Pokalspiele" and shows the first; the two
// buttons below the frame. Returns the frame's size in twips.
QSizeF spielart_dialog_legen(QWidget* fenster, QWidget* rahmen, QWidget* beschriftung, ComboBox* art,
                             QWidget* knopfLinks, QWidget* knopfRechts);

}  // namespace pwk
