// The display service over the X server's RandR extension (version 1.2 or later): it lists
// the modes of the primary output and switches that output by setting its CRTC to the
// chosen mode, growing or shrinking the screen so that it holds every lit CRTC. It is the
// built-in display service when the program runs on X; elsewhere the one that only reads
// the current mode from Qt stays in place.
#pragma once

#include "start/resolution.h"

#include <QByteArray>
#include <memory>
#include <optional>
#include <vector>

namespace pwk {

class RandrAnzeige : public Anzeige {
public:
    // anzeigename: the X display to use, such as ":0"; empty means $DISPLAY. Every request
    // opens a connection of its own and closes it again, so X errors never reach Qt's
    // connection and a server that went away is simply not there.
    explicit RandrAnzeige(QByteArray anzeigename);

    // The modes of the primary output, in the order the server lists them. The colour depth
    // is the bits per pixel of the screen's default depth (32 for depth 24); the refresh
    // rate is rounded to whole hertz (0 where the server gives no timings). Empty when the
    // display cannot be reached or lacks RandR 1.2.
    std::vector<Anzeigemodus> modi() const override;
    // The mode the primary output shows; nothing when it is off or the display is not there.
    std::optional<Anzeigemodus> aktuell() const override;
    bool kannWechseln() const override { return true; }
    // Sets the primary output's CRTC to the first mode of the output with the size and
    // refresh rate asked for. A mode the output does not have, another colour depth, a
    // screen size beyond what the server allows or any refusal of the server is a failure
    // that leaves the display as it was.
    Wechselantwort wechseln(const Anzeigemodus& modus) override;

    // Whether the display can be reached and offers RandR 1.2 or later.
    static bool verfuegbar(const QByteArray& anzeigename);

private:
    QByteArray name_;
};

// The display service of this program when it runs on X (Qt's platform "xcb") and the
// display offers RandR 1.2 or later, on the display Qt uses; otherwise nothing.
std::unique_ptr<Anzeige> randr_anzeige_des_programms();

}  // namespace pwk
