// The season results printout. SaisonergebnisseLigenDialog "Spieltage drucken" lists the stored leagues; its
// "Tabellen drucken" prints SaisonergebnisseDruckSeite: for every match day of the chosen league one row with
// the own team's fixture, its date and its result, the result cell green for a win, yellow
// for a draw and red for a defeat.
#pragma once

#include "mainwindow/print_preview.h"
#include "printouts/league_list_dialog.h"

#include <QString>

namespace pwk {

class PictureBox;

class SaisonergebnisseLigenDialog : public LigenDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = "SaisonergebnisseLigenDialog";
    SaisonergebnisseLigenDialog();

    // Asks, and on "Ja" hides the dialog and prints the page (again, when it is open).
    void ligaDrucken() override;
};

// The league chosen in SaisonergebnisseLigenDialog's list; loads the dialog hidden when it is not loaded, which
// selects the first league. Other printouts read the chosen league through this too.
QString gewaehlte_liga();

class SaisonergebnisseDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SaisonergebnisseDruckSeite";
    SaisonergebnisseDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Draws the season results page of the league into the picture. Throws FileError or
// PathError for a missing or damaged file.
void saisonergebnisse_zeichnen(PictureBox& bild, const QString& liga);

// Registers SaisonergebnisseLigenDialog and SaisonergebnisseDruckSeite; the print menu opens SaisonergebnisseLigenDialog.
void saisonergebnisse_registrieren();

}  // namespace pwk
