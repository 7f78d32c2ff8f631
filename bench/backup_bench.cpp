// Backup and restore of the large data folder: the backup with every file read back (again
// into the same folder, where files with the same bytes are left alone, and the first
// backup into an empty folder, where every file is written), and the restore's reading,
// staging and swap (of files with the same bytes, and of files that all differ).
#include "bench/large_folder.h"
#include "core/sicherung.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The large folder with the few files it leaves out that a backup expects: the squads'
// shirt numbers and the list of weekly plans.
void vervollstaendigen() {
    static const bool fertig = [] {
        pwk::bench::grosser_datenordner();
        pwk::RecordReader r = pwk::readRecords(pwk::pfad(QStringLiteral("\\liga\\Spielerkader_alle")));
        const int n = r.nextInt();
        for (int i = 0; i < n; ++i) {
            pwk::RecordWriter w;
            for (int k = 1; k <= 25; ++k) w.number(k);
            pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\rueckennummern_"), r.nextText()), w);
        }
        pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt")),
                          pwk::RecordWriter().number(0));
        return true;
    }();
    (void)fertig;
}

const QTemporaryDir& sicherungsordner() {
    static QTemporaryDir dir;
    return dir;
}

void BM_DatenSichern(benchmark::State& state) {
    vervollstaendigen();
    const QString ziel = sicherungsordner().path() + QStringLiteral("/pwk_Sicherung/");
    pwk::sicherungsbaum_anlegen(ziel);
    for (auto _ : state) {
        const pwk::Sicherungsergebnis e = pwk::daten_sichern(ziel);
        if (!e.nicht_gesichert.isEmpty()) {
            state.SkipWithError(("not saved: " + e.nicht_gesichert.join(u' ')).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_DatenSichern)->Unit(benchmark::kMillisecond);

void BM_DatenSichernErstmals(benchmark::State& state) {
    vervollstaendigen();
    std::vector<std::unique_ptr<QTemporaryDir>> ordner;  // removed after the measured runs
    for (auto _ : state) {
        state.PauseTiming();
        ordner.push_back(std::make_unique<QTemporaryDir>());
        const QString ziel = ordner.back()->path() + QStringLiteral("/pwk_Sicherung/");
        pwk::sicherungsbaum_anlegen(ziel);
        state.ResumeTiming();
        const pwk::Sicherungsergebnis e = pwk::daten_sichern(ziel);
        if (!e.nicht_gesichert.isEmpty()) {
            state.SkipWithError(("not saved: " + e.nicht_gesichert.join(u' ')).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_DatenSichernErstmals)->Unit(benchmark::kMillisecond);

// The restore from a backup of the folder; with alleAnders every working file below \Liga
// first gets a byte more, so that every one of them differs from the backup and is written.
void wiederherstellen(benchmark::State& state, bool alleAnders) {
    vervollstaendigen();
    const QString ziel = sicherungsordner().path() + QStringLiteral("/pwk_Sicherung/");
    pwk::sicherungsbaum_anlegen(ziel);
    pwk::daten_sichern(ziel);
    pwk::SicherungsRueckmeldung r;
    r.frage = [](const QString&) { return false; };
    for (auto _ : state) {
        if (alleAnders) {
            state.PauseTiming();
            QDirIterator it(QDir::current().filePath(QStringLiteral("Liga")), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::Append)) f.write(" ");
            }
            state.ResumeTiming();
        }
        const pwk::Wiederherstellungsergebnis e = pwk::daten_wiederherstellen(ziel, r);
        if (!e.erfolgreich) {
            state.SkipWithError(e.meldungen.join(u' ').toStdString().c_str());
            break;
        }
    }
}

void BM_DatenWiederherstellen(benchmark::State& state) { wiederherstellen(state, false); }
BENCHMARK(BM_DatenWiederherstellen)->Unit(benchmark::kMillisecond);

void BM_DatenWiederherstellenAlleAnders(benchmark::State& state) { wiederherstellen(state, true); }
BENCHMARK(BM_DatenWiederherstellenAlleAnders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
