// The first start with packages of growing size: reading the four packages, creating the
// tree and writing every member file through the case-insensitive path lookup, with its
// progress dialog (on a screen without a display).
#include "bench/qt_bench_main.h"
#include "core/dateien/record.h"
#include "start/first_start.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace pwk;

namespace {

// n exercises of 10 elements, n tactics of 11 positions, n units, n / 10 plans.
void paketeSchreiben(const QDir& ordner, int n) {
    RecordWriter uebungen;
    uebungen.number(n);
    RecordWriter taktiken;
    taktiken.number(n);
    RecordWriter einheiten;
    einheiten.number(n);
    for (int i = 0; i < n; ++i) {
        const QString nr = QString::number(i);
        uebungen.text(QStringLiteral("Kondition_ABCDEFG") + nr);
        uebungen.line({Item::text("Kondition"), Item::text(""), Item::text(""), Item::text(""), Item::text("")});
        uebungen.line({Item::number(3), Item::number(2), Item::number(1)});
        uebungen.text(QStringLiteral("Zwei Reihen im Wechsel, Ballannahme und Pass"));
        uebungen.text(QStringLiteral("halb"));
        uebungen.number(10);
        for (int k = 0; k < 10; ++k) {
            uebungen.line({Item::text("Passweg"), Item::number(k % 5), Item::number(0.1), Item::number(0.2),
                           Item::number(0.3), Item::number(0.4), Item::text("")});
        }
        taktiken.text(QStringLiteral("Taktik_") + nr);
        taktiken.number(11);
        for (int k = 0; k < 11; ++k) taktiken.line({Item::number(k / 11.0), Item::number(0.5)});
        einheiten.line({Item::text(QStringLiteral("TE_") + nr), Item::text("Technik")});
    }
    for (int i = 0; i < 5 * n; ++i) einheiten.text(QStringLiteral("Kondition_ABCDEFG") + QString::number(i % n));

    const int p = n / 10;
    RecordWriter plaene;
    plaene.number(p);
    for (int i = 0; i < p; ++i) plaene.line({Item::text(QStringLiteral("Plan") + QString::number(i)), Item::number(8), Item::number(7)});
    for (int i = 0; i < p; ++i) {
        plaene.line({Item::number(8), Item::number(7), Item::number(255)});
        for (int z = 0; z < 56; ++z) plaene.line({Item::text("Technik"), Item::text(QStringLiteral("TE_") + QString::number(z))});
    }
    writeRecords(ordner.filePath("uebungenpaket"), uebungen);
    writeRecords(ordner.filePath("Taktikenpaket"), taktiken);
    writeRecords(ordner.filePath("trainingseinheiten_paket.txt"), einheiten);
    writeRecords(ordner.filePath("trainingsplan_paket.txt"), plaene);
}

void BM_ErsterStart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QString vorher = QDir::currentPath();
    // Every run's folder stays until the program ends, as a user's folder does: a first
    // start never follows the removal of the thousands of files of another one a moment
    // before, which the file system makes the next files' creation pay for (it passes over
    // the recently freed entries while it looks for free ones). Removed with the timer
    // stopped, too: deleting them is no part of the start.
    static std::vector<std::unique_ptr<QTemporaryDir>> ordner;
    for (auto _ : state) {
        state.PauseTiming();
        ordner.push_back(std::make_unique<QTemporaryDir>());
        paketeSchreiben(QDir(ordner.back()->path()), n);
        QDir::setCurrent(ordner.back()->path());
        state.ResumeTiming();
        const ErsterStartErgebnis e = erster_start_ausfuehren();
        state.PauseTiming();
        QDir::setCurrent(vorher);
        state.ResumeTiming();
        // Skipped with the timer running, then left: the binary's other benchmarks still run.
        if (!e.ok) {
            state.SkipWithError(e.meldung.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ErsterStart)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {})
