// The monitor box in the main window's button bar: a press switches it on or off; while it
// is on, every 9 seconds it shows the next of ten key figures of the own team (latest
// cards and goals, best average grades, next birthdays, the season trend; four figures
// show their title alone).
#pragma once

#include <QColor>
#include <QString>

namespace pwk {

class PictureBox;

inline constexpr int kMonitorTakt = 9000;  // ms between two figures

// The press on the box (any button).
void monitor_umschalten();
// The tick of the box's timer: the next figure.
void monitor_weiterschalten();
// The number of the figure shown last, 0 before the first tick.
int monitor_nummer();
// The title of figure 1 to 10.
QString monitor_titel(int nummer);

// A six-pointed star into the monitor box around (xxx, yyy) in twips, with the text printed
// near its centre; groesse scales it (1.2: 360 twips wide). The picture's colour, weight
// and font stay as they were.
void stern_monitor(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe, double groesse);
// The same star in any picture, the text in the font size schrift when it is above 0.
void stern_zeichnen(PictureBox& bild, double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe,
                    double groesse, double schrift = 0);
// The star in the main window's centre picture.
void stern(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe, double groesse,
           double schrift);

// Forgets the figure shown last (the state reset).
void monitor_zuruecksetzen();
// Sets the figure shown last (0 to 10), so the next tick shows the one after it.
void monitor_nummer_setzen(int nummer);

}  // namespace pwk
