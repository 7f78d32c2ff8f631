// Backup and restore of the large data folder: the backup with every file read back (again
// into the same folder, where files with the same bytes are left alone, and the first
// backup into an empty folder, where every file is written), and the restore's reading,
// staging and swap (of files with the same bytes, and of files that all differ); and the
// first backup against `cp -a` of the same working folder in the same run, on the large
// folder and on folders 4 and 16 times as large (pwk::bench::auf_faktor).
#include "bench/large_folder.h"
#include "core/sicherung/sicherung.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// `cp -a` of the working folder into a new folder: the reference of the backup.
void cpA(const QString& ziel) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::execlp("cp", "cp", "-a", QFile::encodeName(QDir::currentPath()).constData(), QFile::encodeName(ziel).constData(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

// The copy made durable as the backup makes itself: one sync of the target's file system.
void cpASynchron(const QString& ziel) {
    cpA(ziel);
    const int fd = ::open(QFile::encodeName(ziel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) std::abort();
    ::close(fd);
}

// Writes what waits in memory for the file systems of the working folder and of `ziel` to
// disk, so that a measured sync writes only what the measured run wrote (not the folder just
// made, nor the copy of the run before).
void vorab_synchronisieren(const QString& ziel) {
    for (const QString& ordner : {QDir::currentPath(), ziel}) {
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0) std::abort();
        ::close(fd);
    }
}

// Argument 0: the folder's factor; argument 1: 0 the first backup into a new folder, 1 `cp -a`
// of the working folder, 2 the same followed by a sync of the target's file system (the
// backup's own durability). The three run one after the other on the same folder, each from a
// state where nothing waits to be written.
void BM_SicherungGegenCp(benchmark::State& state) {
    vervollstaendigen();
    pwk::bench::auf_faktor(static_cast<int>(state.range(0)));
    const bool cp = state.range(1) != 0;
    std::vector<std::unique_ptr<QTemporaryDir>> ordner;  // removed after the measured runs
    for (auto _ : state) {
        state.PauseTiming();
        ordner.push_back(std::make_unique<QTemporaryDir>());
        const QString ziel = ordner.back()->path() + QStringLiteral("/pwk_Sicherung");
        if (!cp) pwk::sicherungsbaum_anlegen(ziel);
        vorab_synchronisieren(ordner.back()->path());
        state.ResumeTiming();
        if (state.range(1) == 1) {
            cpA(ziel);
        } else if (cp) {
            cpASynchron(ziel);
        } else {
            const pwk::Sicherungsergebnis e = pwk::daten_sichern(ziel);
            if (!e.nicht_gesichert.isEmpty()) {
                state.SkipWithError(("not saved: " + e.nicht_gesichert.join(u' ')).toStdString().c_str());
                break;
            }
        }
    }
}
BENCHMARK(BM_SicherungGegenCp)
    ->ArgNames({"faktor", "cp"})
    ->Args({1, 0})->Args({1, 1})->Args({1, 2})->Args({4, 0})->Args({4, 1})->Args({4, 2})->Args({16, 0})->Args({16, 1})->Args({16, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
