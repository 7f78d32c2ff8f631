// Record files: writing and reading about 10 MB of typical data files (game files and
// attendance files) through RecordWriter/writeRecords and readRecords/RecordReader.
#include "core/dateien/record.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pwk;

namespace {

// Measures four stages of one deterministic sample: building it in memory, writing it to disk,
// reading it from disk and parsing it from memory. Two generators fill a RecordWriter using these
// names, and beispiel() repeats them up to the size limit. Writing and both readings share one
// Daten, whose constructor writes the file, so each can run alone or in any order.
const QStringList kNamen = {"Müller, Thomas", "Schäfer", "Özdemir", "Krause", "Weiß", "Jürgens",
                            "Bäcker", "Schulz", "Hoffmann", "Lehmann", "Zimmermann", "Braun"};

// A game file: the event count, four lines per event, the line-up, tactic and opponent.
void spieldatei(RecordWriter& w, int n) {
    w.number(50);
    for (int e = 0; e < 50; ++e) {
        // For e = 10 and n = 4 this gives 10 % 7 + 1 = 4 and 134 % 90 + 1 = 45.
        w.line({Item::number(e % 7 + 1), Item::number((e * 13 + n) % 90 + 1)});
        w.line({Item::text(kNamen[(e + n) % kNamen.size()]), Item::text(kNamen[(e * 3) % kNamen.size()]),
                Item::text("Kopfball"), Item(), Item::text("linker Pfosten")});
        w.line({Item::number(0.25 + (e % 10) * 0.05), Item::number(0.5)});
        w.line({Item::number(0.1), Item::number(0.35), Item::number(0.72), Item::number(0.05),
                Item::number(0.5), Item::number(0.45), Item::number(0.9), Item::number(0.12)});
    }
    // Eleven consecutive indexes modulo 12 names never meet, so a line-up holds no name twice.
    for (int p = 0; p < 11; ++p) w.text(kNamen[(p + n) % kNamen.size()]);
    w.text("4-4-2 Raute");
    w.text("SV Grün-Weiß Neustadt");
}

// An attendance file: per session (date, title), the final game and 50 player slots.
void beteiligungsdatei(RecordWriter& w, int n) {
    for (int s = 0; s < 20; ++s) {
        w.line({Item::date(Date::fromYmd(2024, 1, 1).addDays(s * 3 + n)), Item::text("Training")});
        w.line({Item::number(s % 2), Item::number(s % 5), Item::number(s % 3)});
        for (int p = 0; p < 50; ++p) {
            if (p < 22) {
                w.line({Item::text(kNamen[(p + s) % kNamen.size()]), Item::number(p % 4 + 1), Item::number(p % 6),
                        Item::text(p % 2 ? "A" : "B")});
            } else {
                // Unfilled slots still get four items, so a session has 2 + 3 + 50 * 4 = 205
                // items.
                w.line({Item::text(""), Item(), Item(), Item()});
            }
        }
    }
}

RecordWriter beispiel() {
    RecordWriter w;
    // The size is checked before each file is added, so the result ends on a whole file, at or
    // just above 10,485,760 bytes.
    for (int n = 0; w.bytes().size() < 10 * 1024 * 1024; ++n) {
        if (n % 3 == 2) beteiligungsdatei(w, n);
        else spieldatei(w, n);
    }
    return w;
}

struct Daten {
    // The declaration order matters: path is initialised from dir, and the constructor body needs
    // path and writer.
    QTemporaryDir dir;
    QString path = dir.filePath("daten");
    RecordWriter writer = beispiel();
    Daten() { writeRecords(path, writer); }
};

Daten& daten() {
    // Built on the first call, which the benchmarks make before their loops, so this stays out of
    // the measured time.
    static Daten d;
    return d;
}

void BM_Aufbauen(benchmark::State& state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        const RecordWriter w = beispiel();
        bytes = w.bytes().size();
        benchmark::DoNotOptimize(w.bytes().constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Schreiben(benchmark::State& state) {
    Daten& d = daten();
    for (auto _ : state) writeRecords(d.path, d.writer);
    state.SetBytesProcessed(state.iterations() * d.writer.bytes().size());
}

void BM_Lesen(benchmark::State& state) {
    Daten& d = daten();
    std::size_t items = 0;
    for (auto _ : state) {
        RecordReader r = readRecords(d.path);
        // Reset each pass, so the counter reports the items of one reading, not the sum of all
        // passes.
        items = 0;
        while (!r.atEnd()) {
            Item i = r.next();
            benchmark::DoNotOptimize(i);
            ++items;
        }
    }
    state.counters["items"] = static_cast<double>(items);
    state.SetBytesProcessed(state.iterations() * d.writer.bytes().size());
}

// The same from content already in memory, with the numbers converted.
void BM_LesenAusSpeicher(benchmark::State& state) {
    Daten& d = daten();
    const QByteArray& bytes = d.writer.bytes();
    for (auto _ : state) {
        RecordReader r(bytes, d.path);
        double summe = 0;
        while (!r.atEnd()) {
            const Item i = r.next();
            if (i.isNumber()) summe += i.toNumber();
        }
        // Using the sum keeps the compiler from dropping the conversions.
        benchmark::DoNotOptimize(summe);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

BENCHMARK(BM_Aufbauen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LesenAusSpeicher)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
