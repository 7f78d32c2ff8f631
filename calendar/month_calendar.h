// The month calendar of the main window's centre picture: six weeks of day cells, Monday
// first, with holidays, planned training days with their units, plans and attendance,
// today's mark, birthdays of all squads, the own team's league games of every league,
// special dates, tagged messages, friendly and cup games, the heading band, the list of
// the month's messages and the legend.
#pragma once

#include "core/dateien/date.h"
#include "drawings/kalender_farben.h"

#include <QColor>
#include <QString>
#include <optional>

namespace pwk {

class PictureBox;

// The grid of the month calendar in a picture of width W and height H, as the drawing and
// the clicks use it: calendar width W' = 0.9 W, cell width W' / 7.5, cell height H / 8,
// cell (c, r) from 0.1 W' + (c - 1) w across and 0.2 H + (r - 1) h down.
struct Monatsraster {
    double W = 0;
    double H = 0;
    double Wp = 0;  // W'
    double w = 0;
    double h = 0;
    Monatsraster(double breite, double hoehe);
    double x1(int c) const { return 0.1 * Wp + (c - 1) * w; }
    double x2(int c) const { return 0.1 * Wp + c * w; }
    double y1(int r) const { return 0.2 * H + (r - 1) * h; }
    double y2(int r) const { return 0.2 * H + r * h; }
    // The cell number 1 to 42 (row by row) that holds the point strictly inside; none on
    // a grid line or outside the grid.
    std::optional<int> zelle_bei(double x, double y) const;
    // Strictly inside the TE mark of cell n (the top right corner of the cell).
    bool in_te_marke(int n, double x, double y) const;
    // The row of cell (c, r)'s marks under its date strip, left of its weekday box: its stars
    // and the league game's result box stand there, clear of the labels below (today's row
    // begins after its "Heute").
    Markenreihe markenreihe(int c, int r) const;
};

// The column of a day, Monday 1 ... Sunday 7.
int montagsspalte(const Date& d);

// The month shown: the first day of the month in \liga\temp_monat; the current month
// when the file is missing or holds no date.
Date gezeigter_monat();

// The day marker: the day star in cell (spalte, zeile) of the month grid, in the row of marks
// under the date strip: in the special dates' place for kind 4, the training place for kind
// 2, the first place for any other kind. The label is not drawn.
void kalendermarke_zeichnen(PictureBox& bild, const QColor& farbe, const QString& beschriftung, int spalte,
                            int zeile, int art);
void kalendermarke_zeichnen(const QColor& farbe, const QString& beschriftung, int spalte, int zeile, int art);

// Draws the month of `monat` into the picture (rewrites \liga\menu with "Kalender").
void monatskalender_zeichnen(PictureBox& bild, const Date& monat);
// The same into the centre picture, for the month in \liga\temp_monat.
void monatskalender_zeichnen();

}  // namespace pwk
