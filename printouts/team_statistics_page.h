// The printed team statistics (print keyword "Mannschaftsstatistik"): the category chosen in
// the team statistics window as a ranked bar chart of at least 25 rows under the badges
// "Statistik" and the category, or the no-data panel for an attendance category with too
// few sessions.
#pragma once

#include <QString>

namespace pwk {

struct SeitenZiel;

inline const QString kMeldungKeineKategorie = QStringLiteral("Bitte wählen Sie zuerst eine Kategorie.");

// Reads the category from the team statistics window's list (loading the window hidden
// when it is not loaded: nothing is chosen then). With no category chosen it shows
// kMeldungKeineKategorie and the page ends without printing. A squad of more than 25 players gets one
// row each, the rows sharing 0.85 H. Listed files that could not be read are named once in
// an "Info" box; an unreadable squad or selection file fails the page.
void mannschaftsstatistik_drucken(const SeitenZiel& ziel);

void mannschaftsstatistik_druckseite_registrieren();

}  // namespace pwk
