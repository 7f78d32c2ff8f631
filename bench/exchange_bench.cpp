// The contacts, the phone chain page, the packing commands and the exchange mirror on the
// large data folder (bench/large_folder.h, 2000 exercises of 40 elements) with a book of
// 2000 contacts:
//   Kontaktliste     the contacts book's list of 14 rows at the end of 2000 contacts
//   KontaktAnfuegen  reading 2000 contacts, appending one and rewriting the file
//   Telefonkette     the printed phone chain page
//   Uebungenpacken   the exercise package (2000 exercises), both copies written
//   Spiegel          the whole exchange mirror: squads, 10 leagues with games and match
//                    days, both packages, the training file
#include "bench/large_folder.h"
#include "contacts/contacts_book.h"
#include "core/kontakte.h"
#include "core/spiegel.h"
#include "exchange/packing.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/phone_chain_page.h"

#include "bench/qt_bench_main.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void vorbereiten() {
    pwk::bench::grosser_datenordner();
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    std::vector<pwk::Kontakt> k(2000);
    for (int i = 0; i < 2000; ++i)
        k[static_cast<std::size_t>(i)].items = {
            pwk::Item::text(QStringLiteral("Kontakt %1").arg(i + 1)), pwk::Item::text(QStringLiteral("Weg 1")),
            pwk::Item::text(QStringLiteral("Ort")),  pwk::Item::text(QStringLiteral("0421")),
            pwk::Item::text(QStringLiteral("0")),     pwk::Item::text(QStringLiteral("0")),
            pwk::Item::date(pwk::Date::fromYmd(1980, 1, 1))};
    pwk::kontakte_schreiben(k);
    for (const char* o : {"Liga/Internetaktualisierungen/spiele", "Liga/Internetaktualisierungen/spielerkader",
                          "Liga/Internetaktualisierungen/spieltage"})
        QDir().mkpath(QDir::current().filePath(QString::fromLatin1(o)));
}

void BM_Kontaktliste(benchmark::State& state) {
    vorbereiten();
    pwk::PictureBox b;
    b.setzeLage(0, 0, 0.9 * 15000, 0.45 * 11000);
    for (auto _ : state) {
        const std::vector<pwk::Kontakt> k = pwk::kontakte_lesen();
        pwk::kontaktliste_zeichnen(b, k, 1987, 2000, 2000);
    }
}
BENCHMARK(BM_Kontaktliste)->Unit(benchmark::kMillisecond);

void BM_KontaktAnfuegen(benchmark::State& state) {
    vorbereiten();
    const std::vector<pwk::Kontakt> basis = pwk::kontakte_lesen();
    for (auto _ : state) {
        std::vector<pwk::Kontakt> k = pwk::kontakte_lesen();
        k.push_back(basis.front());
        pwk::kontakte_schreiben(k);
        state.PauseTiming();
        pwk::kontakte_schreiben(basis);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KontaktAnfuegen)->Unit(benchmark::kMillisecond);

void BM_Telefonkette(benchmark::State& state) {
    vorbereiten();
    pwk::PictureBox b;
    b.setBorder(false);
    b.setzeLage(0, 0, 12240, 27360);
    for (auto _ : state) pwk::telefonkette_zeichnen(b, QStringLiteral("Kontakt 1"));
}
BENCHMARK(BM_Telefonkette)->Unit(benchmark::kMillisecond);

void BM_Uebungenpacken(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) pwk::Uebungenpacken_Click();
}
BENCHMARK(BM_Uebungenpacken)->Unit(benchmark::kMillisecond);

void BM_Spiegel(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) pwk::spiegel_schreiben();
}
BENCHMARK(BM_Spiegel)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    skript.standard = pwk::Antwort::Ok;
})
