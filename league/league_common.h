// Helpers of the league windows: the name of the current league and the boundary of an
// event handler.
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace pwk {

// The first item of \liga\WPK_aktuelle_liga, the current league's name ("default" when
// none is chosen). Throws FileError when the file is missing or damaged.
QString aktuelle_liga_lesen();

// The main window's outer size in twips, which the league dialogs size themselves from;
// the whole screen while the main window is not loaded, which is the size its load gives it.
QSizeF hauptfenster_groesse_twips();

// Gives the window the given fractions of the main window's outer size and centres it on
// the screen; returns its outer size in twips.
QSizeF fenster_groesse_setzen(QWidget* fenster, double breite, double hoehe);

// Runs an event handler's body. A missing or damaged data file, a name that cannot become
// a file name, or any other failure below is shown as a German message (title "Info");
// the handler stops there and the data stay as they were. Returns false after a failure.
bool ereignis_abgesichert(const std::function<void()>& koerper);

}  // namespace pwk
