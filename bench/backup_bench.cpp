// Backup and restore of the large data folder: the backup with every file read back, and
// the restore's reading, staging and swap.
#include "bench/large_folder.h"
#include "core/sicherung.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

void BM_DatenWiederherstellen(benchmark::State& state) {
    vervollstaendigen();
    const QString ziel = sicherungsordner().path() + QStringLiteral("/pwk_Sicherung/");
    pwk::sicherungsbaum_anlegen(ziel);
    pwk::daten_sichern(ziel);
    pwk::SicherungsRueckmeldung r;
    r.frage = [](const QString&) { return false; };
    for (auto _ : state) {
        const pwk::Wiederherstellungsergebnis e = pwk::daten_wiederherstellen(ziel, r);
        if (!e.erfolgreich) {
            state.SkipWithError(e.meldungen.join(u' ').toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_DatenWiederherstellen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
