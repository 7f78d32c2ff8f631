// The mouse in the main window's centre picture and the month buttons. In the month
// calendar a right press on a day opens the message dialog for it, a press with another
// button on a day's TE mark the training-unit manager with the day's unit, and resting
// on a TE mark shows the day's plan and unit as a tool tip; in the all-squads address
// list every press shows the next page.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <optional>

namespace pwk {

class PictureBox;
class TextBox;

// The day of the month calendar under (x, y) in a picture of width W and height H, for
// the month that begins on `erster`; cells after the month's last day stand for the last
// day, cells before the first day and points on grid lines or outside the grid for none.
std::optional<Date> kalendertag_bei(double W, double H, const Date& erster, double x, double y);

// The object name of the training-unit manager's date box, which a press on a day's TE
// mark fills with the day. The manager is found by name: it belongs to the training windows.
inline const QString kEinheitenDatumFeld = QStringLiteral("datumFeld");

// A press in the centre picture: button 1 left, 2 right, 4 middle.
void hauptbild_klick(int knopf, double x, double y);
// A pointer move over the centre picture: the tool tip of a day's TE mark.
void kalender_hinweis_zeigen(double x, double y);
void kalender_hinweis_zeigen(PictureBox& bild, double x, double y);
// The tool tip text of a day's assignments ("PLAN: Herbst TE: Technik_ABCDEFGH (3/12)");
// empty when the day has no assigned unit.
QString kalender_hinweis_text(const Date& tag);

// The next page of the all-squads address list from the entry in `seite` (a whole
// number, else entry 1): note band, up to 15 rows, heading band; `seite` then holds the
// entry after the last drawn, or 1 after the end.
void alle_adressen_seite_zeichnen(PictureBox& bild, TextBox& seite);

// The month buttons: "<" (-1), ">" (+1) and "Kalender aktuell" (0) write the new month
// into \liga\temp_monat and draw the month calendar.
void monat_schalten(int richtung);
void kalender_aktuell_anzeigen();

}  // namespace pwk
