// The six layouts of the main window's side panels and the switching between them.
//
// The layout number (1 to 6) lives in \temp\temp_kalendertag, so it survives a restart.
// "Ansichten" steps through the six in turn; Datei > "Ansichten" chooses 1 to 4 directly:
//   1  match-day, next-days and attendance panels       nothing drawn
//   2  right calendar panel                              the right-hand calendar
//   3  as 1                                              the month calendar in the centre
//   4  as 2                                              the right-hand calendar
//   5  the panels stay as they are                       nothing drawn
//   6  match-day and next-days panels, exercise preview  a random exercise, then the month
//      in the attendance panel's place                   calendar; a new exercise every 10 s
#pragma once

#include <QString>

namespace pwk {

// The layout number in \temp\temp_kalendertag; 0 when the file is missing, holds no whole
// number or one outside 1 to 6.
int ansicht_lesen();
// Rewrites \temp\temp_kalendertag with the layout number.
void ansicht_schreiben(int ansicht);

// The button "Ansichten": the next layout (after 6, or when the file holds no layout,
// layout 1), the slideshow stopped, then the layout's panels and drawing.
void naechste_ansicht();

// Datei > "Ansichten": layouts 1 to 4 directly. They set the panels of the match-day,
// next-days, attendance and right calendar column and leave the exercise preview and its
// slideshow alone.
void standardansichtWaehlen();
void kalenderRechtsWaehlen();
void monatskalenderWaehlen();
void kalenderRechtsV2Waehlen();

// The slideshow's tick: the next random exercise in the preview.
void diaschau_takt();

// The right-hand calendar, for layout 4, its menu entry and a click on the panel.
void kalender_rechts_neuzeichnen();

// Two procedures that do nothing; layout 1 of "Ansichten" calls the first.
void leere_prozedur2();
void leere_prozedur(const QString& wert);

// The slideshow's interval in layout 6, ms.
inline constexpr int kDiaschauIntervall = 10000;

}  // namespace pwk
