// The program's fonts, and the one place text is measured.
//
// The program names "Tahoma", "Small Fonts", "MS Sans Serif", "Arial" and "courier new".
// The first three come from the free fonts of Debian's fonts-wine, registered at start;
// "Arial" and "courier new" (any case) are drawn with Liberation Sans and Liberation Mono,
// which have their metrics. Text is always measured at 96 dots per inch (1 point = 20
// twips), on screen, in tests and in print, so a text takes the same room everywhere.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace pwk {

// What the registration found: the font files added, and the ones missing or unreadable.
struct SchriftRegistrierung {
    QStringList registriert;  // file paths
    QStringList fehlend;  // file paths
};

// Starts reading the system's font configuration (fontconfig's configuration files and
// font caches, some milliseconds) on a thread of its own, so that it is done while the
// application connects to the screen. The first registration below waits for it; nothing
// else is changed by it. fontconfig is safe to use from several threads.
void schriftkonfiguration_vorbereiten();

// The folder Debian's fonts-wine installs into.
QString standardSchriftOrdner();

// Registers tahoma.ttf, small_fonts.ttf and ms_sans_serif.ttf from the folder (the bold
// Tahoma is left out on purpose: the engine's emboldened regular face is the bold shown) and sets the substitutes for "Arial" and "Courier New". A missing file is
// reported, never an error. Each file is registered once per process, however often this
// runs; the result lists every file of this call.
SchriftRegistrierung schriftenRegistrieren(const QString& ordner = standardSchriftOrdner());

// Opens each face the program draws with (Tahoma, Small Fonts, MS Sans Serif, and Arial
// and Courier New through their substitutes; upright and bold) and measures a line of the
// common letters in it at 8 pt, so that the first text later set in each face finds it
// open. For a wait that has the time (the start screen's ticks); it changes nothing shown.
// The faces stay in this thread's font cache as any face in use does.
void schriftenVorwaermen();

// The family a name of the program is drawn with ("courier new" -> "Liberation Mono").
QString schriftFamilie(const QString& name);

// The font a picture box draws with: name as the program spells it, size in points.
// Bold asked of "Small Fonts" or "MS Sans Serif", which have no bold, is Tahoma bold.
QFont zeichenSchrift(const QString& name, double punkte, bool fett = false, bool kursiv = false,
                     bool unterstrichen = false);

// Whether the font of this name has outlines that scale to any size (not a one-size
// bitmap face such as "Small Fonts").
bool istSkalierbareSchrift(const QString& name);

// The paint device of 96 dots per inch that every text measurement is taken at.
const QPaintDevice& messGeraet();

// Metrics of a font at the measuring resolution, in pixels of 1/96 inch.
QFontMetricsF schriftMetrik(const QFont& schrift);

// Height of one text line in pixels: ascent and descent, plus a positive leading.
double zeilenHoehe(const QFontMetricsF& metrik);

// How far, in pixels of 1/96 inch, the tallest letters (accented capitals such as "Ö",
// "Ü") reach above the font's ascent; 0 when they stay below it. Text is set this much
// lower within its line so the dots stay inside the line's own rectangle; the line
// height and the measured text height stay as they are.
double oberlaengenUeberstand(const QFont& schrift);

}  // namespace pwk
