// The attendance structure view ("Training - Beteiligung"): the share of sessions one
// player, or the whole squad, attended per month of the season and per weekday.
#pragma once

#include <QString>

namespace pwk {

// Reloads the data store and draws the view for the player or, with "Gesamt", the whole
// current squad. A missing attendance file leaves the heading band alone after the message.
void beteiligungsstruktur_zeichnen(const QString& spieler);

// The button "Training - Beteiligung": "Trainingsbeteiligung" into \liga\menu, then the
// view for the whole squad.
void trainingsbeteiligung_gesamt_anzeigen();

}  // namespace pwk
