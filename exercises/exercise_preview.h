// The exercise preview of the main window (uebungsvorschau, layout 6): a random exercise of the
// catalogue drawn small, under the band "Datenbank-Übungen" with its name; a new one every
// 10 seconds. A click on the preview opens the exercise manager at the exercise shown.
#pragma once

#include <QString>
#include <functional>

namespace pwk {

// Picks one of n entries (1 to n) with a draw r from [0, 1): n x r rounded to the nearest
// whole number, a half to the even neighbour, and 0 taken as 1. So the first entry is one
// and a half times as likely as most others and the last half as likely. 0 when n < 1.
int zufallsEintrag(int n, double r);

// The renderer's call, as uebung_zeichnen takes it.
using UebungsZeichner =
    std::function<void(const QString& ziel, const QString& element_art, const QString& spielfeld, double x1,
                       double y1, double x2, double y2, const QString& text, const QString& farbe, int pass_nummer,
                       int beschriften)>;

// Draws a random exercise of \liga\uebungen\alle_uebungen into the exercise preview through the
// renderer (uebung_zeichnen unless given): the pitch, each element with its running pass
// count, then the band with the name; remembers the name. An empty or unreadable index:
// the band with an empty name, nothing remembered. An exercise file that is missing,
// damaged or whose name cannot be a file: the band with its name, no pitch, no message.
void uebungen_menu(const UebungsZeichner& zeichnen = {});

// The exercise last remembered by uebung_merken_anzeigen; empty until the first call.
QString& gemerkte_uebung();

// With "Anzeigen": shows the exercise manager UebungenVerwaltenFenster and selects the remembered exercise
// in its list List1 (which shows it). With any other text: remembers that name.
void uebung_merken_anzeigen(const QString& name);

// Attaches the preview to the main window: the slideshow procedure and the preview's click.
void uebungsvorschau_anbinden();

}  // namespace pwk
