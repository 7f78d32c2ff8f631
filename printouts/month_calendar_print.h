// MonatskalenderDruckSeite, "Kalender Drucken": the printed month calendar of the month the main window's
// calendar showed last: weekday header, month band, six weeks of day cells, training days
// with attendance, birthdays of all squads, the own team's league, cup and friendly games
// of every league, special dates, message markers, the heading band and the legend.
// Prints when it is loaded; every activation draws the page again.
#pragma once

#include "core/kalender/monatsseite.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/print_preview.h"

#include <QColor>
#include <QStringList>

namespace pwk {

class PictureBox;

// The page's units in a picture: W = 0.85 of its width, H = 0.45 of its height, cells of
// W / 7.5 by H / 8 from (0.1 W, 0.2 H), Monday first.
struct Monatsraster54 {
    double W = 0;
    double H = 0;
    double cw = 0;
    double ch = 0;
    explicit Monatsraster54(const PictureBox& b);
    double links(int spalte) const { return 0.1 * W + (spalte - 1) * cw; }
    double oben(int zeile) const { return 0.2 * H + (zeile - 1) * ch; }
    // The centre of the day star for the marker place (fx, fy) of a day's cell: (0.2, 0.5)
    // the league game, (0.7, 0.5) training, cup and friendly games, (0.2, 0.8) birthdays,
    // (0.7, 0.8) special dates and messages. The stars stand side by side in the free part
    // of the row under the date strip, left of the day number, so that no label lies under
    // a star nor a star over a label; the league game's result box stands beside its star.
    QPointF punkt(const Date& tag, double fx, double fy) const;
    // The row of a day's marks, the stars' half-width, and the league game's result box of a
    // day.
    Markenreihe markenreihe(const Date& tag) const;
    int sternmass() const;
    QRectF ergebnisfeld(const Date& tag) const;
};

// The whole page of the month into the picture (cleared first).
void monatsseite_zeichnen(PictureBox& b, const Monatsseite& m);

class MonatskalenderDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "MonatskalenderDruckSeite";
    MonatskalenderDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;

private:
    QStringList gemeldet_;  // the files named after the last drawing
};

void monatskalender_druck_registrieren();

}  // namespace pwk
