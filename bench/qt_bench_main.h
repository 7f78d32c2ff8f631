// The main function of benchmarks that draw: a Qt application without a display, the
// program's fonts registered, then the benchmarks. A benchmark file ends with
//   PWK_QT_BENCHMARK_MAIN([] { /* set-up after the application exists */ })
#pragma once

#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace pwk::bench {

// Unloads a window and deletes it at once, as the event loop would after the handler: a
// benchmark without an event loop would otherwise pile up closed windows, each slowing the
// next iteration.
inline void entladen(Form& f) {
    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The arguments with the output file of --benchmark_out made absolute against the folder
// the benchmark was started in: the set-up and the benchmarks change the working folder to
// temporary ones, and the report is written after them (into a folder since removed).
inline std::vector<std::string> ausgabe_absolut(int argc, char** argv) {
    static const std::string kAusgabe = "--benchmark_out=";
    std::vector<std::string> args(argv, argv + argc);
    for (std::string& a : args) {
        if (a.rfind(kAusgabe, 0) != 0 || a.size() == kAusgabe.size()) continue;
        const QString datei = QString::fromStdString(a.substr(kAusgabe.size()));
        a = kAusgabe + QDir::current().absoluteFilePath(datei).toStdString();
    }
    return args;
}

template <class Vorbereitung>
int qtBenchmarksAusfuehren(int argc, char** argv, Vorbereitung vorbereiten) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> args = ausgabe_absolut(argc, argv);
    std::vector<char*> zeiger;
    for (std::string& a : args) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    schriftenRegistrieren();
    vorbereiten();
    benchmark::Initialize(&argc, zeiger.data());
    if (benchmark::ReportUnrecognizedArguments(argc, zeiger.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms::unloadAll();
    return 0;
}

}  // namespace pwk::bench

#define PWK_QT_BENCHMARK_MAIN(vorbereiten) \
    int main(int argc, char** argv) { return pwk::bench::qtBenchmarksAusfuehren(argc, argv, vorbereiten); }
