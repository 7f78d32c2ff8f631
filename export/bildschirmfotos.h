// The screenshot sequence of the web site on the main window's bildschirmfotoTakt (31 ticks, started
// from the about box's picture) and the main window's view hooks the site's pages use.
//
// A picture is a grab of the main window with the step's window drawn at its place on top;
// nothing but our own windows is captured, no key event is sent and the clipboard is left
// alone. The grab of one tick is saved at the next, after the window is hidden again.
#pragma once

#include <QImage>
#include <QString>

namespace pwk {

// The step counter: 0 after the main window is loaded, 1 more at every tick, never set back.
int aufnahme_schritt();

// One tick of bildschirmfotoTakt: counts up and runs the step of that number (1 to 31), none after.
void aufnahme_takt();

// The main window as the user sees it: its grab with our visible windows that lie over it
// (other than itself) drawn at their places.
QImage hauptfenster_aufnahme();

// The folder the pictures and pages go into, created when missing ("website_auftritt"
// below the working folder); empty when it cannot be made. One that leads out of the
// working folder throws FileError::ordnerVerweistHinaus.
QString website_ordner();

// The view hooks: each draws its view into the centre picture as its menu entry or button
// does, with the view's side effects ("Saisonspiegel" and "Spielernoten" are
// saisonspiegel2 and internet_noten of match/team_statistics.h).
void tabelle_internet();  // "Gesamt"
void internet_sp1();  // "SpK A"
void internet_sp2();  // "SpK B"
void ewig_internet();  // draws nothing

void bildschirmfotos_zuruecksetzen();

}  // namespace pwk
