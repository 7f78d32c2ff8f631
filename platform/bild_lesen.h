// Pictures read from files only as far as they are shown: a picture file of 1600 x 1200
// shown in a box of 600 x 400 is decoded at that size (the JPEG decoder scales and skips while
// it decodes), so neither the time nor the memory of the whole picture is spent.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <future>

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

// As bild_lesen, for a picture shown at the same size at every start (the start screen's):
// what was decoded is kept at that size in the working folder's temp/bilder (`merkordner`),
// found again by a checksum of the picture file's bytes, the size and the fit, so that the
// next start reads it without loading a decoder. A damaged or foreign entry is decoded anew and
// replaced; one entry is kept for each size and fit (a new picture's replaces the old one's);
// where the cache folder cannot be written, the picture is only decoded.
QImage bild_lesen_gemerkt(const QString& datei, QSize gezeigt, BildEinpassung einpassung);

// The folder of the pictures bild_lesen_gemerkt keeps; empty sets the default (temp/bilder
// of the working folder, a folder of work files that backups leave out). Tests set one of
// their own.
void merkordner_setzen(const QString& ordner);
QString merkordner();

// A picture together with what it was decoded for: the file, the area and the fit given to
// bild_lesen. A picture made otherwise names no file.
struct GelesenesBild {
    QString datei;
    QSize gezeigt;
    BildEinpassung einpassung = BildEinpassung::Ausschnitt;
    QImage bild;  // null when the file could not be read
};

// A picture decoded or drawn on a thread of its own, started at once and taken where it is
// shown: the milliseconds of a large JPEG go by while the start does other work.
class BildInArbeit {
public:
    BildInArbeit() = default;
    // Decodes the file as bild_lesen does.
    BildInArbeit(const QString& datei, QSize gezeigt, BildEinpassung einpassung);
    // Runs `machen` (which touches nothing but what it was given).
    explicit BildInArbeit(std::function<QImage()> machen);

    // Whether a picture is on its way and not taken yet.
    bool offen() const { return arbeit_.valid(); }
    // The picture, once its thread is done; nothing is on its way afterwards. Empty (no file,
    // a null image) when nothing was.
    GelesenesBild nehmen();

private:
    std::future<GelesenesBild> arbeit_;
};

}  // namespace pwk
