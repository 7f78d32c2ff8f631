// Helpers of the league windows and statistics views: the name of the current league, the
// print keyword file and the sizes of the windows.
#pragma once

#include "platform/controls.h"  // hauptfenster_groesse_twips

#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace pwk {

// Gives the window the given fractions of the main window's outer size and centres it on
// the screen; returns its outer size in twips.
QSizeF fenster_groesse_setzen(QWidget* fenster, double breite, double hoehe);

}  // namespace pwk
