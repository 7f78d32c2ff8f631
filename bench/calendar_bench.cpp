// The main window's calendars on the large data folder (bench/large_folder.h), with the
// squads "k2" (40 players born in January) and "k3" (45 players), a tagged message and a
// special date on every day of January 2024:
//   Monatskalender    the month calendar of January 2024 (every league's games, training
//                     days with attendance, stars, message list, legend)
//   NaechsteTage      the next-days panel from 1 January 2024
//   RechterKalender   the right-hand calendar, 35 days from 1 January 2024
//   Adressseite       a later page of the all-squads address list of 135 entries
//   HinweisTeMarke    a pointer move over a TE mark of the month calendar
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "calendar/centre_clicks.h"
#include "calendar/day_panels.h"
#include "calendar/month_calendar.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "platform/controls.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

using pwk::Date;
using pwk::Item;
using pwk::RecordWriter;

const Date kJanuar = Date::fromYmd(2024, 1, 1);

void kader(const char* name, int spieler, bool januar) {
    RecordWriter w;
    w.number(spieler);
    for (int p = 1; p <= spieler; ++p) {
        const Date geb = januar ? Date::fromYmd(1990, 1, (p - 1) % 31 + 1) : Date::fromYmd(1990, 3, p % 28 + 1);
        w.line({Item::text(QStringLiteral("Vorname%1 %2Nach%1").arg(p).arg(QString::fromUtf8(name))),
                Item::text(QStringLiteral("Weg %1").arg(p)), Item::text(QStringLiteral("Ort")),
                Item::text(QStringLiteral("0123")), Item::text(QString()), Item::text(QStringLiteral("0170")),
                Item::date(geb), Item()});
    }
    pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\spielerkader\\") + QString::fromUtf8(name)), w);
}

void vorbereiten() {
    pwk::bench::grosser_datenordner();
    kader("k2", 40, true);
    kader("k3", 45, false);
    static const char* const marken[] = {"[Pokalspiel]", "[Freundschaftsspiel]", "[Ligaspiel]", "[Sondertermin]",
                                         "[Geburtstag]", "[Trainingseinheit]",   "[Text]",      "ohne Marke"};
    RecordWriter termine, sonder;
    termine.number(31);
    sonder.number(31);
    for (int t = 0; t < 31; ++t) {
        const Date d = kJanuar.addDays(t);
        termine.date(d);
        sonder.line({Item::date(d), Item::text(QStringLiteral("Termin %1").arg(t))});
        pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\sondertermine\\nachricht") + d.toString()),
                          RecordWriter().text(QString::fromUtf8(marken[t % 8]) + QStringLiteral(" Eintrag %1").arg(t)));
    }
    pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\sondertermine\\nachricht_termine")), termine);
    pwk::writeRecords(pwk::pfad(QStringLiteral("\\WPK_sondertermine")), sonder);
    pwk::dateien::gezeigter_monat_schreiben(kJanuar);
    pwk::dateien::menue_schreiben(QStringLiteral("Kalender"));
    pwk::aktuelle_daten_laden();
}

void BM_Monatskalender(benchmark::State& state) {
    vorbereiten();
    auto bild = pwk::bench::mittelbild();
    for (auto _ : state) {
        pwk::monatskalender_zeichnen(*bild, kJanuar);
        benchmark::DoNotOptimize(bild->anzeigeliste().size());
    }
}
BENCHMARK(BM_Monatskalender)->Unit(benchmark::kMillisecond);

// A side panel: 0.34 of the screen wide, `hoehe` of it high.
std::unique_ptr<pwk::PictureBox> seitenbild(double hoehe) {
    auto b = std::make_unique<pwk::PictureBox>();
    b->setzeLage(0, 0, 0.34 * pwk::bench::kBildschirmBreite, hoehe * pwk::bench::kBildschirmHoehe);
    return b;
}

void BM_NaechsteTage(benchmark::State& state) {
    vorbereiten();
    auto bild = seitenbild(0.25);
    pwk::TextBox datum;
    for (auto _ : state) {
        datum.setText(kJanuar.toString());
        pwk::naechste_tage_zeichnen(*bild, datum);
        benchmark::DoNotOptimize(bild->anzeigeliste().size());
    }
}
BENCHMARK(BM_NaechsteTage)->Unit(benchmark::kMillisecond);

void BM_RechterKalender(benchmark::State& state) {
    vorbereiten();
    auto bild = seitenbild(0.77);
    pwk::TextBox datum;
    for (auto _ : state) {
        datum.setText(kJanuar.toString());
        pwk::kalender_rechts_zeichnen(*bild, datum);
        benchmark::DoNotOptimize(bild->anzeigeliste().size());
    }
}
BENCHMARK(BM_RechterKalender)->Unit(benchmark::kMillisecond);

void BM_Adressseite(benchmark::State& state) {
    vorbereiten();
    auto bild = pwk::bench::mittelbild();
    pwk::TextBox seite;
    for (auto _ : state) {
        seite.setText(QStringLiteral("61"));
        pwk::alle_adressen_seite_zeichnen(*bild, seite);
        if (seite.text() != QStringLiteral("76")) {
            state.SkipWithError("not a page of 15 rows");
            break;
        }
    }
}
BENCHMARK(BM_Adressseite)->Unit(benchmark::kMillisecond);

void BM_HinweisTeMarke(benchmark::State& state) {
    vorbereiten();
    auto bild = pwk::bench::mittelbild();
    // 2 January 2024, a planned training day with a unit: its TE mark.
    const pwk::Monatsraster g(bild->scaleWidth(), bild->scaleHeight());
    const int n = pwk::montagsspalte(kJanuar) + 1;
    const double x = g.x2((n - 1) % 7 + 1) - 0.01 * g.Wp;
    const double y = g.y1((n - 1) / 7 + 1) + 0.01 * g.H;
    for (auto _ : state) {
        bild->setToolTip(QString());
        pwk::kalender_hinweis_zeigen(*bild, x, y);
        if (bild->toolTip().isEmpty()) {
            state.SkipWithError("no tool tip");
            break;
        }
    }
}
BENCHMARK(BM_HinweisTeMarke)->Unit(benchmark::kMicrosecond);

}  // namespace


PWK_QT_BENCHMARK_MAIN([] {})
