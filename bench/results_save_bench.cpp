// The results entry on a league of 20 teams with all 38 match days:
//   Speichern: "Änderungen speichern" without its window: the goal check of ten rows and
//              the rewrite of the match-day file.
//   Tagwechsel: one click of a day button: the current league and the day read afresh, the
//               ten rows filled, the team check and the heading band.
//   Laden: the dialog's load, which reads every match-day file of the league.
#include "bench/qt_bench_main.h"
#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "league/results_entry.h"
#include "league/results_logic.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

const QString kLiga = QStringLiteral("Bezirksliga");
constexpr int kTeams = 20;

void datei(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }

// A working folder with one league of 20 teams whose 38 match days the wizard saved.
void ligaordnerAnlegen() {
    static QTemporaryDir ordner;
    QDir::setCurrent(ordner.path());
    QDir().mkpath(QStringLiteral("Liga/Spieltage"));
    datei(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(kLiga));
    RecordWriter kopf;
    kopf.line({Item::text(kLiga), Item::text(QStringLiteral("2024/2025")), Item::text(QString::number(kTeams))});
    for (int t = 1; t <= kTeams; ++t) kopf.text(QStringLiteral("Mannschaft %1").arg(t));
    datei(QStringLiteral("\\liga\\") + kLiga, kopf);
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        RecordWriter w;
        for (int r = 0; r < 10; ++r) {
            w.line({Item::date(Date::fromYmd(2024, 8, 3).addDays(7 * (d - 1))),
                    Item::text(QStringLiteral("Mannschaft %1").arg((2 * r + d) % kTeams + 1)),
                    Item::text(QStringLiteral("Mannschaft %1").arg((2 * r + 1 + d) % kTeams + 1)), Item(), Item()});
        }
        datei(QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(d) + kLiga, w);
    }
}

void BM_ErgebnisseSpeichern(benchmark::State& state) {
    ErgebnisZeilen zeilen;
    for (int r = 0; r < 10; ++r) {
        zeilen[static_cast<std::size_t>(r)] = {QStringLiteral("17.08.2024"), QStringLiteral("Mannschaft %1").arg(2 * r + 1),
                                               QStringLiteral("Mannschaft %1").arg(2 * r + 2), QString::number(r % 5),
                                               QString::number(r % 3)};
    }
    for (auto _ : state) {
        const SpeicherErgebnis e = ergebnisse_speichern(kLiga, 3, zeilen);
        if (e.fehler != SpeicherFehler::Keiner) state.SkipWithError("the day was not saved");
    }
}
BENCHMARK(BM_ErgebnisseSpeichern)->Unit(benchmark::kMillisecond);

void BM_Tagwechsel(benchmark::State& state) {
    ErgebnisseEingebenFenster& f = Forms::of<ErgebnisseEingebenFenster>();
    f.spieltagNummerFeld->setText(QStringLiteral("10"));
    bool vor = true;
    for (auto _ : state) {
        (vor ? f.naechsterSpieltagKnopf : f.vorherigerSpieltagKnopf)->click();
        vor = !vor;
    }
    Forms::unloadAll();
}
BENCHMARK(BM_Tagwechsel)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Forms::of<ErgebnisseEingebenFenster>());
        state.PauseTiming();
        Forms::unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    ligaordnerAnlegen();
    ergebnisse_registrieren();
})
