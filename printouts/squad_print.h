// The printed squad pages. KaderDruckSeite ("Spielerkader drucken"): every player's league figures,
// attendance in the old attendance file, age and birthday. KaderPokalFreundschaftDruckSeite: the cup and friendly
// figures by surname.
#pragma once

#include "mainwindow/print_preview.h"
#include "printouts/page_frame.h"

#include <QStringList>

namespace pwk {

class PictureBox;

// The left and right edge of the squad pages' frames, in page widths: a little wider than
// their tables, so that the sheet uses the paper's printable width.
constexpr double kKaderRahmenLinks = kBreiterRahmenLinks;
constexpr double kKaderRahmenRechts = kBreiterRahmenRechts;

// A name as it stands on the two lines of a row where it is too long for one: its given
// names, then its surname (split at the last blank); a name without a blank stays whole.
QStringList namen_in_zwei_zeilen(const QString& name);

// Draws the squad page into the picture (width / 1.25, height / 2.25). Writes
// "Spielerkader" into \liga\menu first. A missing selection or squad file throws (nothing
// drawn); an empty squad shows its message and leaves the picture as it was (false). Game
// and attendance files that cannot be read add nothing and are named once.
bool spielerkader_seite_zeichnen(PictureBox& bild);

class KaderDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "KaderDruckSeite";
    KaderDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Draws the cup and friendly page into the picture (width / 1.25, height / 2.25): writes
// "spielerkader" into \timer and "Spielerkader" into \liga\menu, then the players sorted
// by surname with their five cup and five friendly figures, and the heading badges. An
// empty squad draws the no-data page. A missing selection or squad file throws (nothing
// drawn); game files that cannot be read add nothing and are named once.
void pokal_freundschaft_seite_zeichnen(PictureBox& bild);

class KaderPokalFreundschaftDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "KaderPokalFreundschaftDruckSeite";
    KaderPokalFreundschaftDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

void kaderdruck_registrieren();

}  // namespace pwk
