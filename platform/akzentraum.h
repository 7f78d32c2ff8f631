// Room above a label's text for the marks over capitals ("Ü", "Ö") that reach above the
// font's ascent.
#pragma once

class QLabel;

namespace pwk {

// A top margin of the height the font's marks over capitals reach above its ascent, so the
// text stands that much lower and a label as tall as its size hint shows the dots whole.
// Kept up to date when the label's font changes; the program's labels and the text of the
// message boxes have it.
void akzentraumSetzen(QLabel* label);

// The height in pixels a label needs for one line of its text: the room for accents, the
// font's ascent and the lowest letters below the baseline ("g", "j"), with its margins and
// its border.
int einzeilige_beschriftungshoehe(const QLabel& label);

// Places a caption above the control it names (positions in twips): as high as
// given but ending a pixel above the control's top edge `ueber`, and never lower than its
// lines need (set its text first); where they reach the control, the caption rises.
void beschriftung_ueber_setzen(QLabel* label, double links, double oben, double breite, double hoehe, double ueber);

}  // namespace pwk
