// Helpers of the league windows and statistics views: the name of the current league, the
// print keyword file and the sizes of the windows.
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace pwk {

// The first item of \liga\WPK_aktuelle_liga, the current league's name ("default" when
// none is chosen). Throws FileError when the file is missing or damaged.
QString aktuelle_liga_lesen();

// Rewrites \temp\druck_aktuell with the print keyword of the view or window shown last.
// Throws FileError or PathError.
void druckschluessel_schreiben(const QString& schluessel);

// The main window's outer size in twips, which the league dialogs size themselves from;
// the whole screen while the main window is not loaded, which is the size its load gives it.
QSizeF hauptfenster_groesse_twips();

// Gives the window the given fractions of the main window's outer size and centres it on
// the screen; returns its outer size in twips.
QSizeF fenster_groesse_setzen(QWidget* fenster, double breite, double hoehe);

}  // namespace pwk
