// The printed season tables: the page of the print keyword "Saisontabellen" with the five
// tables of the current league and the own team's points chart, and the dialog of Datei >
// Print-Outs > "Saisontabellen" (SaisontabellenLigenDialog), which draws the tables of a chosen league into the
// centre picture and, once confirmed, prints them through SaisontabellenDruckSeite.
#pragma once

#include "mainwindow/print_preview.h"
#include "printouts/league_list_dialog.h"

#include <QString>

namespace pwk {

class PictureBox;
struct SaisonSeitenArt;
struct SeitenEinheiten;
struct SeitenZiel;

// Computes the league's season tables (the form files are rewritten only when the whole
// season could be read, and end as the overall table leaves them) and draws the page in
// the units of art. A league without teams clears the picture and shows the no-data panel
// in the units e. Ends with "Tahoma" 8, not bold. A missing or damaged file throws.
void saisontabellen_seite(PictureBox& bild, const QString& liga, const SeitenEinheiten& e, SaisonSeitenArt art);

// Writes "Tabelle" into \liga\menu and draws the current league's page in the target's page
// units: names uncut, the own team bold, 7 points.
void saisontabellen_drucken(const SeitenZiel& ziel);

// "Tabellen drucken": the stored leagues.
class SaisontabellenLigenDialog : public LigenDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = "SaisontabellenLigenDialog";
    SaisontabellenLigenDialog();

    // Writes "Tabelle" into \liga\menu, computes the selected league's season tables and
    // draws them into the centre picture, then asks; on "Ja" hides the dialog and prints
    // SaisontabellenDruckSeite (every "Ja" prints). A league without teams shows the centre picture's no-data
    // band and asks nothing. The centre picture's view has no print page of its own:
    // \temp\druck_aktuell says so.
    void ligaDrucken() override;
};

// The league selected in SaisontabellenLigenDialog's list; loads the dialog hidden when it is not loaded,
// which selects the first league.
QString saisontabellen_liga();

// The print page of the season tables of the league selected in SaisontabellenLigenDialog: page units width /
// 1.25 and height / 2.25, names uncut and plain, 8 points.
class SaisontabellenDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SaisontabellenDruckSeite";
    SaisontabellenDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Registers the page under its keyword, and SaisontabellenLigenDialog and SaisontabellenDruckSeite.
void saisontabellen_druckseite_registrieren();

}  // namespace pwk
