// Saving a new league of 20 teams from the wizard's 38 scratch match days (38 match-day
// files, the league file, four game lists, the league list and the current selection),
// and rewriting one match day of it.
#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "league/league_wizard_data.h"

#include "bench/bench_setup.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace pwk;

namespace {

// A working folder as the first start leaves it, with the scratch days of a full season
// of 20 teams entered.
struct Ordner : bench::Arbeitsordner {
    QStringList teams;

    Ordner() {
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) QDir().mkpath(QString::fromUtf8(o));
        for (int t = 1; t <= 20; ++t) teams << QStringLiteral("SV Mannschaft %1").arg(t);
        const Date heute = Date::fromYmd(2024, 8, 3);
        for (int d = 1; d <= kTempSpieltage; ++d) {
            Spieltag tag;
            for (int r = 0; r < kPaarungenProSpieltag; ++r) {
                Paarung& p = tag[static_cast<std::size_t>(r)];
                p.datum = Item::date(heute.addDays(7 * (d - 1)));
                p.heim = teams[(d + r) % 20];
                p.gast = teams[(d + 2 * r + 1) % 20];
            }
            temp_spieltag_schreiben(d, tag);
        }
        ligenLeeren();
    }
    static void ligenLeeren() {
        ligen_schreiben({});
        writeRecords(pfad(QStringLiteral("\\liga\\WPK_aktuelle_liga")), RecordWriter().text(QStringLiteral("default")));
    }
};

void BM_LigaSpeichern20Teams(benchmark::State& state) {
    Ordner o;
    NeueLiga neu{QStringLiteral("Kreisliga"), QStringLiteral("2024/2025"), QStringLiteral("20"), o.teams};
    for (auto _ : state) {
        state.PauseTiming();
        Ordner::ligenLeeren();  // the same name may be saved again
        state.ResumeTiming();
        const LigaSpeicherung e = neue_liga_speichern(neu);
        if (!e.gespeichert) state.SkipWithError(e.meldung.toStdString().c_str());
    }
}
BENCHMARK(BM_LigaSpeichern20Teams)->Unit(benchmark::kMillisecond);

void BM_SpieltagSchreiben(benchmark::State& state) {
    Ordner o;
    NeueLiga neu{QStringLiteral("Kreisliga"), QStringLiteral("2024/2025"), QStringLiteral("20"), o.teams};
    if (!neue_liga_speichern(neu).gespeichert) {
        state.SkipWithError("Liga nicht gespeichert");
        return;
    }
    Spieltag tag = spieltag_lesen(QStringLiteral("Kreisliga"), 17);
    for (Paarung& p : tag) {
        p.tore_heim = Item::text(QStringLiteral("2"));
        p.tore_gast = Item::text(QStringLiteral("1"));
    }
    for (auto _ : state) spieltag_schreiben(QStringLiteral("Kreisliga"), 17, tag);
}
BENCHMARK(BM_SpieltagSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
