// The measurement of the start-up time (scripts/startzeit). With the environment variable
// PWK_STARTZEIT set, the program prints "erstes_bild <ns>" (CLOCK_MONOTONIC, nanoseconds)
// once the watched window has been drawn for the first time, then ends. The start screen's
// two designed ticks of 1000 ms keep their length; the measurement takes them off. Without
// the variable nothing changes.
#pragma once

#include <QString>

#include <functional>

namespace pwk {

// Runs `danach` once, on the event loop, right after the first paint of the top-level window
// of that object name has reached the screen (a paint of the window or of any widget in it).
// Several for the same window run in the order they were given, after the same paint.
void beim_ersten_bild(const QString& fenstername, std::function<void()> danach);

// Whether the start-up time is being measured.
bool startzeit_messen();
// While measuring: watches for the first paint of the top-level window of that object
// name, then prints the moment ("<kennung> <ns>") and quits the application; with `danach`,
// runs that instead of quitting (it ends the application itself, or does nothing to let
// the start go on). Does nothing otherwise.
void startzeit_beobachten(const QString& fenstername, std::function<void()> danach = {},
                          const char* kennung = "erstes_bild");
// While measuring: prints "<kennung> <ns>" now (a moment of the start, such as the start of
// the start screen's designed wait). Does nothing otherwise.
void startzeit_melden(const char* kennung);

}  // namespace pwk
