// The player's year calendar ("Jahreskalender"): the short info of the player chosen in the
// main window's player list, his season course (July to June, a cell a day: sessions and
// attendance, the own team's league fixtures with match day and result, his part and goals
// in league, cup and friendly games) and its legend, on one page. SpielerJahreskalenderDruckSeite prints it at once.
#pragma once

#include "mainwindow/print_preview.h"
#include "printouts/page_frame.h"

#include <QStringList>

class QLabel;

namespace pwk {

// How the short info's heading band is drawn.
enum class JahreskalenderKopf {
    Seite,  // the printed page's band, 0.05 W .. 1.1 W from 0.15 H, no outline
    Spielerstatistik,  // SpielerJahreskalenderDruckSeite's band, 0 .. 1.1 W from 0.162 H, outlined
};

// The page units: width / 1.2, height / 2.1.
SeitenEinheiten jahreskalender_einheiten(const SeitenZiel& ziel);

// The short info block of the player chosen in the main window's player list (clears the
// picture). Returns the files that could not be read.
QStringList kurzinfo_spieler_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf = JahreskalenderKopf::Seite);

// The short info, then the twelve month rows and, once the season year and the day table
// are known, the title band, month labels and day marks. A /temp/kalenderjahr that holds
// no number draws the season that contains today. Returns the files that could not be read.
QStringList saisonverlauf_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf = JahreskalenderKopf::Seite);

// The legend below the grid (the main window's legend in the page's units).
void saisonverlauf_legende_drucken(const SeitenZiel& ziel);

// The page: Tahoma 8, regular, black; the three selection files must be readable (else the
// first start dialog ErsterStartDialog opens and only the legend is drawn); then the short info with
// the season course, then the legend. Unreadable files are named once ("Info").
void jahreskalender_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf = JahreskalenderKopf::Seite);

// "Spielerstatistik Drucken": prints the year calendar with its own heading band as soon as
// it is loaded; a loaded one prints again when shown from the print menu.
class SpielerJahreskalenderDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielerJahreskalenderDruckSeite";
    SpielerJahreskalenderDruckSeite();

    // Two labels nothing else uses; they keep the captions they were made with.
    QLabel* ersteBeschriftung;
    QLabel* zweiteBeschriftung;

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Registers the page under "Jahreskalender" and the window SpielerJahreskalenderDruckSeite.
void jahreskalender_registrieren();

}  // namespace pwk
