// Helpers of the league windows: the name of the current league and the boundary of an
// event handler.
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

namespace pwk {

// The first item of \liga\WPK_aktuelle_liga, the current league's name ("default" when
// none is chosen). Throws FileError when the file is missing or damaged.
QString aktuelle_liga_lesen();

// The main window's outer size in twips, which the league dialogs size themselves from;
// the whole screen while the main window is not loaded, which is the size its load gives it.
QSizeF hauptfenster_groesse_twips();

}  // namespace pwk
