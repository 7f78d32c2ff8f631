// The two day lists of the main window's side: "Heute und die nächsten Tage" (ten days in
// the next-days panel, from the date in the panels' date box) and the right-hand calendar
// (35 days in the right calendar panel, shown in layouts 2 and 4). Each row marks birthdays
// of all squads, the own team's games of the current league, special dates, messages,
// friendly and cup games, holidays and planned training days with their units and plans.
#pragma once

#include "core/dateien/date.h"

#include <optional>

namespace pwk {

class PictureBox;
class TextBox;

// The next-days panel into `bild` from the date in `datum` (rewritten as dd.mm.yyyy). The
// first fault (a file that cannot be read, an item that is no date) ends the drawing
// silently; what is drawn stays.
void naechste_tage_zeichnen(PictureBox& bild, TextBox& datum);
// The same into the main window's next-days panel from the panels' date box, after setting
// the font of its centre picture and its four panels to "Tahoma".
void naechste_tage_zeichnen();

// The right-hand calendar into `bild` from the date in `datum` (today when it holds none;
// rewritten as dd.mm.yyyy). A missing or damaged file or an entry that is no date leaves
// out only that entry or kind.
void kalender_rechts_zeichnen(PictureBox& bild, TextBox& datum);
void kalender_rechts_zeichnen();

// The date in a panel's date box moved by a press: the left button a day on, the right a
// day back, any other button not at all; a box holding no date counts from today.
void panel_datum_schieben(TextBox& datum, int knopf);

}  // namespace pwk
