// Pictures read from files only as far as they are shown: a picture file of 1600 x 1200
// shown in a box of 600 x 400 is decoded at that size (the JPEG decoder scales and skips while
// it decodes), so neither the time nor the memory of the whole picture is spent.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pwk {

enum class BildEinpassung {
    Ausschnitt,  // at its own size from the top left: only the part within the size
    Gestreckt,   // stretched over the whole size
    Fuellend,    // scaled, keeping its proportions, to cover the size; the centre cut out
};

// The picture in the file, decoded as it is shown in an area of `gezeigt` pixels; a null
// image when the file cannot be read. An empty size decodes the whole picture at its own
// size. For Gestreckt and Fuellend the result has exactly the size `gezeigt`; for
// Ausschnitt the part of the picture within it.
QImage bild_lesen(const QString& datei, QSize gezeigt, BildEinpassung einpassung);

}  // namespace pwk
