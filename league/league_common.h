// Helpers of the league windows: the name of the current league and the boundary of an
// event handler.
#pragma once

#include "platform/controls.h"  // hauptfenster_groesse_twips

#include <QSizeF>
#include <QString>
#include <functional>

namespace pwk {

// The first item of \liga\WPK_aktuelle_liga, the current league's name ("default" when
// none is chosen). Throws FileError when the file is missing or damaged.
QString aktuelle_liga_lesen();

}  // namespace pwk
