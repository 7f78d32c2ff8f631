// The main function of benchmarks that draw: a Qt application without a display, the
// program's fonts registered, then the benchmarks. A benchmark file ends with
//   PWK_QT_BENCHMARK_MAIN([] { /* set-up after the application exists */ })
#pragma once

#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace pwk::bench {

// Unloads a window and deletes it at once, as the event loop would after the handler: a
// benchmark without an event loop would otherwise pile up closed windows, each slowing the
// next iteration.
inline void entladen(Form& f) {
    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Vorbereitung>
int qtBenchmarksAusfuehren(int argc, char** argv, Vorbereitung vorbereiten) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    schriftenRegistrieren();
    vorbereiten();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms::unloadAll();
    return 0;
}

}  // namespace pwk::bench

#define PWK_QT_BENCHMARK_MAIN(vorbereiten) \
    int main(int argc, char** argv) { return pwk::bench::qtBenchmarksAusfuehren(argc, argv, vorbereiten); }
