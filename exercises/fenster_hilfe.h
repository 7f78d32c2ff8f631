// What the exercise and training windows share: their size taken from the main window's
// (read through the window registry), new buttons and frames, and numbers typed into boxes.
#pragma once

#include "platform/controls.h"

#include <QSizeF>
#include <QString>
#include <functional>


namespace pwk {

class PictureBox;

// Sizes the window to the given shares of the main window, centred on the screen; returns
// its outer width and height as set.
QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe);

// A button and a frame with the caption, named for lookups by name.
CommandButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text);
Frame* neuer_rahmen(QWidget* eltern, const char* name, const QString& titel = {});

// Makes a label as high as its text needs at its width and in its font, with the room for
// the marks over capitals and for the letters below the line; its top stays (its bottom,
// for a caption right above the control it names), and a label already high enough keeps
// its height. Called once its text and font are set.
enum class Wachsen { NachUnten, NachOben };
void beschriftung_hoch_genug(Label* l, Wachsen wachsen = Wachsen::NachUnten);

// The text as it fits an area of breite x hoehe pixels in the font, wrapped at word ends:
// the whole text, or the words up to the last one that fits, ended by " …".
QString text_fuer_flaeche(const QFont& schrift, double breite, double hoehe, const QString& text);

// The text as far as passt lets it stand, cut only between words: the whole text when passt
// holds for it, else the words up to the last one with which the text ended by " …" holds,
// else "…" alone.
QString bis_zum_passenden_wort(const QString& text, const std::function<bool(const QString&)>& passt);

// The text on one line of a picture, breite wide (picture units), at the picture's current
// font in the weight given: whole where it fits, else cut between words as above. The font
// stays as it was.
QString zeile_in_breite(PictureBox& b, double breite, const QString& text, bool fett);

// The number in a text box as the editor reads it: a text that is no number is 0.
double zahl_aus_text(const QString& text);

}  // namespace pwk
