// Path resolution: the working folder, a literal in lower case and a name, against folders
// created in mixed case, as at start-up (about 400 files are opened there).
#include "core/dateien/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <thread>

using namespace pwk;

namespace {

void spieleAnlegen(const QString& ordner) {
    QDir().mkpath(ordner);
    for (int i = 0; i < 1000; ++i) {
        QFile f(QStringLiteral("%1/SP106_Gegner%2_2024_(Heim)").arg(ordner).arg(i));
        f.open(QIODevice::WriteOnly);
    }
}

// "Alt/Spiele" has not changed for a few seconds (its listing may be kept), "Liga/Spiele"
// was filled a moment ago (it is searched afresh at each lookup).
struct Ordner {
    QTemporaryDir dir;
    Ordner() {
        QDir::setCurrent(dir.path());
        spieleAnlegen("Alt/Spiele");
        std::this_thread::sleep_for(std::chrono::milliseconds(3200));
        spieleAnlegen("Liga/Spiele");
    }
};

void ordnerAnlegen() { static Ordner ordner; }

void messen(benchmark::State& state, const char* literal, const char* name) {
    ordnerAnlegen();
    int i = 0;
    for (auto _ : state) {
        const QString p = pfad(QString::fromLatin1(literal), QString::fromLatin1(name).arg(i++ % 1000));
        benchmark::DoNotOptimize(p.constData());
    }
}

// A lookup right after a file was created in the folder (the start writes to the working
// folder just before it loads): the folder's listing is read anew. The file is created
// outside the timing.
void NachNeuerDatei(benchmark::State& state) {
    ordnerAnlegen();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(QStringLiteral("Alt/Spiele/neu%1").arg(i++));
        f.open(QIODevice::WriteOnly);
        state.ResumeTiming();
        const QString p = pfad(QStringLiteral("\\alt\\spiele\\sp106_"), QStringLiteral("gegner%1_2024_(heim)").arg(i % 1000));
        benchmark::DoNotOptimize(p.constData());
    }
    for (int k = 0; k < i; ++k) QFile::remove(QStringLiteral("Alt/Spiele/neu%1").arg(k));
}

// The first lookup in a folder of 1000 files, as at start: its listing is read and kept.
void ErsteLookupImOrdner(benchmark::State& state) {
    ordnerAnlegen();
    for (auto _ : state) {
        state.PauseTiming();
        ordnerlisten_vergessen();
        state.ResumeTiming();
        const QString p = pfad(QStringLiteral("\\alt\\spiele\\sp106_"), QStringLiteral("gegner1_2024_(heim)"));
        benchmark::DoNotOptimize(p.constData());
    }
}

}  // namespace

// Spelled as it exists: one test per component.
BENCHMARK_CAPTURE(messen, GleicheSchreibung, "\\Liga\\Spiele\\SP106_", "Gegner%1_2024_(Heim)");
// Spelled in another case, in a settled and in a young folder.
BENCHMARK_CAPTURE(messen, AndereSchreibungAlterOrdner, "\\alt\\spiele\\sp106_", "gegner%1_2024_(heim)");
BENCHMARK_CAPTURE(messen, AndereSchreibungJungerOrdner, "\\liga\\spiele\\sp106_", "gegner%1_2024_(heim)");
// A file that does not exist yet.
BENCHMARK_CAPTURE(messen, NeueDateiAlterOrdner, "\\alt\\spiele\\noten_", "neu%1");
BENCHMARK_CAPTURE(messen, NeueDateiJungerOrdner, "\\liga\\spiele\\noten_", "neu%1");

BENCHMARK(NachNeuerDatei);
BENCHMARK(ErsteLookupImOrdner)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
