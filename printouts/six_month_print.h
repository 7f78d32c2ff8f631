// SechsMonateDruckSeite: the printed calendar of six months on one page, from the month the main window's
// calendar showed last: two columns of three month blocks with their weekday header, day
// cells, the day marks (training days with attendance, birthdays, the own team's league
// games of every league with their results, special dates, cup and friendly games,
// messages), the "Kalender" and month bands, and the legend. Prints when it is loaded; every
// confirmed print prints again.
#pragma once

#include "core/kalender/monatsseite.h"
#include "mainwindow/print_preview.h"

#include <QStringList>

namespace pwk {

class Label;

// The page into the picture (cleared first): the six months from erster's month, with the
// marks of m (read for those six months).
void sechs_monate_zeichnen(PictureBox& bild, const Monatsseite& m);

class SechsMonateDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SechsMonateDruckSeite";
    SechsMonateDruckSeite();

    // Hidden and never used.
    Label* ersteBeschriftung;
    Label* zweiteBeschriftung;

protected:
    SeitenErgebnis seiteZeichnen() override;

private:
    QStringList gemeldet_;  // the files named after the last drawing
};

void sechs_monate_druck_registrieren();

}  // namespace pwk
