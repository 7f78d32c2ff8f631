// The measurement of the start-up time (scripts/startzeit). With the environment variable
// PWK_STARTZEIT set, the start screen's timer ticks after 1 ms instead of 1000 ms, so the
// two ticks the start waits for by design cost no waiting, and the program prints
// "erstes_bild <ns>" (CLOCK_MONOTONIC, nanoseconds) once the watched window has been drawn
// for the first time, then ends. Without the variable nothing changes.
#pragma once

#include <QString>

#include <functional>

namespace pwk {

// Whether the start-up time is being measured.
bool startzeit_messen();
// The interval of the start screen's timer: 1000 ms, or 1 ms while measuring.
int startzeit_takt();
// While measuring: watches for the first paint of the top-level window of that object
// name, then prints the moment and quits the application; with `danach`, runs that instead
// of quitting (it ends the application itself). Does nothing otherwise.
void startzeit_beobachten(const QString& fenstername, std::function<void()> danach = {});

}  // namespace pwk
