// Helpers of the league windows and statistics views: the name of the current league, the
// print keyword file and the sizes of the windows.
#pragma once

#include "platform/controls.h"  // hauptfenster_groesse_twips

#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace pwk {

}  // namespace pwk
