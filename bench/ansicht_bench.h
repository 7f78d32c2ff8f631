// Measuring views of the main window on the large folder: the window loaded on the folder,
// messages recorded instead of shown (a box would block the benchmark), and a view run
// through the error boundary as its menu entry runs it.
#pragma once

#include "bench/large_folder.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <benchmark/benchmark.h>

namespace pwk::bench {

// The recorded messages; set up by ansicht_bench_einrichten.
inline SkriptMeldungen*& meldungen() {
    static SkriptMeldungen* m = nullptr;
    return m;
}

// For the benchmark's main: records messages and registers the frame's windows.
inline void ansicht_bench_einrichten() {
    static SkriptMeldungen skript;
    meldungen() = &skript;
    hauptfenster_formulare_registrieren();
}

inline HauptFenster& fenster() {
    grosser_datenordner();
    return hauptfenster();
}

// A message shown during the runs makes the benchmark an error: the figure is not the view's.
inline void pruefen(benchmark::State& state) {
    if (!meldungen()->gezeigt.empty()) state.SkipWithError(meldungen()->gezeigt.front().text.toStdString().c_str());
}

template <void (*Ansicht)()>
void ansichtMessen(benchmark::State& state) {
    HauptFenster& f = fenster();
    for (auto _ : state) {
        abgesichert(Ansicht);
        benchmark::DoNotOptimize(f.hauptbild->anzeigeliste().data());
    }
    pruefen(state);
}

}  // namespace pwk::bench
