// What the exercise and training windows share: their size taken from the main window's,
// read through the window registry so these folders need not reach into the main window.
#pragma once

#include <QSizeF>
#include <QString>

class QWidget;

namespace pwk {

// The main window's outer size in twips (the whole screen while it is not loaded).
QSizeF hauptfenster_masse();

// Sizes the window to the given shares of the main window, centred on the screen; returns
// its outer width and height as set.
QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe);

// The number in a text box as the editor reads it: a text that is no number is 0.
double zahl_aus_text(const QString& text);

}  // namespace pwk
