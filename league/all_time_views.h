// The all-time views over every league of the league list, drawn into the main window's
// centre picture: the record and place curve of the team selected in the team list
// (Liga > "Ewige Bilanz" > "Tabellen", keyword "ewig") and the highest home and away wins
// and the games with the most goals (Liga > "Ewige Statistiken" > "Die meisten...",
// keyword "meisten"). Neither writes \liga\menu, so a click in the centre picture keeps
// the meaning of the view drawn before.
#pragma once

#include <QColor>

namespace pwk {

void ewige_tabellen_anzeigen();
void ewige_rekorde_anzeigen();

// The colour of league row r of the league at place l of the league list: green, red,
// blue, yellow, then a dark red of 255 (l - 1) / l, rounded half to even.
QColor ewige_zeilenfarbe(int zeile, int listenplatz);

// Attaches both views to the Liga menu.
void ewige_ansichten_registrieren();

}  // namespace pwk
