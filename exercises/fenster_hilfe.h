// What the exercise and training windows share: their size taken from the main window's
// and the boundary around their handlers.
#pragma once

#include <QSizeF>
#include <functional>

class QWidget;

namespace pwk {

// The main window's outer size in twips (the whole screen while it is not loaded).
QSizeF hauptfenster_masse();

// Sizes the window to the given shares of the main window, centred on the screen; returns
// its outer width and height as set.
QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe);

// Runs a handler's body; a missing or damaged file or a name that cannot be a file name is
// shown as its German message (title "Info") and the handler stops there.
bool abgesichert(const std::function<void()>& koerper);

// The number in a text box as the editor reads it: a text that is no number is 0.
double zahl_aus_text(const QString& text);

}  // namespace pwk
