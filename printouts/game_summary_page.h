// SpielZusammenfassungDruckSeite, "Zusammenfassung drucken": the printed summary of the game being entered in the
// match-event dialog. The events of the event working file with the running score, the
// pitch with the line-up board's names on the tactic chosen there, each with his season
// games ("SP") and goals ("T"), and the badges "Ligaspiel" and the game's title (season,
// opponent, home or away mark from the dialog). Drawn with the match report's parts in
// W = height / 2.5 across and H = width / 1.5 down. It writes no file.
#pragma once

#include "mainwindow/print_preview.h"

namespace pwk {

struct Spielberichtdaten;

class SpielZusammenfassungDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielZusammenfassungDruckSeite";
    SpielZusammenfassungDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// The data of the summary: the season figures, the event working file, the line-up board's
// names and tactic choice, and the title from the dialog's season, opponent and mark (both
// windows loaded hidden when they are not loaded). Throws FileError or PathError for a
// missing or damaged selection, squad or event working file.
Spielberichtdaten spielzusammenfassung_lesen();

// The summary page into a picture from the data as read (throws nothing of its own; a
// tactic that cannot be read leaves the pitch without cards and goes into d.dateifehler).
void spielzusammenfassung_zeichnen(PictureBox& bild, Spielberichtdaten& d);

// Registers SpielZusammenfassungDruckSeite and lets the dialog's "Ereignisse drucken" show it: every press prints.
void spielzusammenfassung_registrieren();

}  // namespace pwk
