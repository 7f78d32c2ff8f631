// The league statistics windows and the team's match statistics on the large folder
// (bench/large_folder.h), whose current league Liga1 is made here a double round robin of
// 20 teams with 30 played match days, and whose own team Liga1-Team1 has 38 recorded games
// keyed by opponent and season, 30 events each of all four kinds, line-ups and events
// naming the 45 players of the squad.
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/ligaspiele.h"
#include "core/paths.h"
#include "core/spieltag_wort.h"
#include "league/cross_table_window.h"
#include "league/current_matchday_window.h"
#include "league/league_forms.h"
#include "league/result_distribution_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/team_statistics.h"
#include "platform/msgbox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>
#include <chrono>
#include <thread>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

using pwk::Item;

void ligaEinrichten() {
    using namespace pwk;
    const QString liga = QStringLiteral("Liga1");
    const QString saison = QStringLiteral("2023/2024");
    constexpr int n = bench::kTeams;
    auto team = [&](int t) { return QStringLiteral("%1-Team%2").arg(liga).arg(t + 1); };
    // Circle method: team 0 stays, the others turn; the second half with home and away
    // exchanged.
    // Circle method: team 0 stays, the others turn; the second half with home and away
    // exchanged.
    std::vector<std::vector<std::pair<int, int>>> hinrunde;
    std::vector<int> platz(n);
    for (int i = 0; i < n; ++i) platz[static_cast<std::size_t>(i)] = i;
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> tag;
        for (int k = 0; k < n / 2; ++k) {
            int h = platz[static_cast<std::size_t>(k)];
            int a = platz[static_cast<std::size_t>(n - 1 - k)];
            if (r % 2 == 1) std::swap(h, a);
            tag.emplace_back(h, a);
        }
        hinrunde.push_back(tag);
        std::rotate(platz.begin() + 1, platz.end() - 1, platz.end());
    }
    QStringList schluessel;
    const Date start = Date::fromYmd(2023, 8, 5);
    static const QStringList abschluss = {"Schuss mit rechts", "Schuss mit links", "Kopfball", "direkter Freistoss",
                                          "Elfmeter", "abgefälscht"};
    static const QStringList vorlage = {"langer Pass", "kurzer Pass", "Flanke", "Eckball",
                                        "Freistoss",   "Kopfball",    "Doppelpass"};
    static const QStringList entfernung = {"1 Meter", "5 Meter", "10 Meter", "20 Meter", "25 Meter", "40 Meter"};
    for (int d = 1; d <= 2 * (n - 1); ++d) {
        const bool rueck = d > n - 1;
        RecordWriter tag;
        for (auto [h, a] : hinrunde[static_cast<std::size_t>((d - 1) % (n - 1))]) {
            if (rueck) std::swap(h, a);
            const bool gespielt = d <= 30;
            tag.line({Item::date(start.addDays(7 * (d - 1))), Item::text(team(h)), Item::text(team(a)),
                      gespielt ? Item::text(QString::number((h + d) % 5)) : Item::text(QString()),
                      gespielt ? Item::text(QString::number((a + 2 * d) % 4)) : Item::text(QString())});
            if (h == 0 || a == 0) {
                const bool heim = h == 0;
                const QString key = spielschluessel(team(heim ? a : h), saison, heim);
                schluessel.append(key);
                RecordWriter w;
                w.number(bench::kEreignisse);
                static const std::array<const char*, 4> kArten = {"Tor", "Gegentor", "Auswechslungen", "Karten"};
                for (int e = 0; e < bench::kEreignisse; ++e) {
                    const QString spieler = QStringLiteral("Spieler%1").arg((e * 7 + d) % bench::kSpieler + 1);
                    const QString zweiter = QStringLiteral("Spieler%1").arg((e * 5 + d) % bench::kSpieler + 1);
                    w.line({Item::text(QString::fromUtf8(kArten[static_cast<std::size_t>(e % 4)])),
                            Item::number((e * 13 + d) % 95 + 1)});
                    w.line({Item::text(spieler), Item::text(e % 4 == 2 ? zweiter : abschluss[e % 6]),
                            Item::text(zweiter), Item::text(vorlage[e % 7]), Item::text(entfernung[e % 6])});
                    w.line({Item::number(0.5), Item::number(0.5)});
                    w.line({Item::number(0.1), Item::number(0.2), Item::number(0.3), Item::number(0.4),
                            Item::number(0.5), Item::number(0.6), Item::number(0.7), Item::number(0.8)});
                }
                for (int p = 1; p <= 11; ++p) w.text(QStringLiteral("Spieler%1").arg((p + d) % bench::kSpieler + 1));
                w.text(QStringLiteral("4-4-2"));
                w.text(team(heim ? a : h));
                writeRecords(pfad(QStringLiteral("\\liga\\spiele\\SP106_"), key), w);
            }
        }
        for (int k = n / 2; k < 10; ++k)
            tag.line({Item::date(start.addDays(7 * (d - 1))), Item::text(QStringLiteral("[Mannschaft eingeben]")),
                      Item::text(QStringLiteral("[Mannschaft eingeben]")), Item(), Item()});
        writeRecords(pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag"), QStringList{spieltag_wort(d), liga}), tag);
    }
    RecordWriter liste;
    liste.number(schluessel.size());
    for (const QString& k : schluessel) liste.text(k);
    writeRecords(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga), liste);
}

pwk::form1& fenster() {
    static const bool fertig = [] {
        pwk::bench::grosser_datenordner();
        ligaEinrichten();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
    return pwk::hauptfenster();
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

template <class Fenster, class Arbeit>
void fensterMessen(benchmark::State& state, Arbeit arbeit) {
    fenster();
    Fenster& f = pwk::Forms::of<Fenster>();
    for (auto _ : state) {
        arbeit(f);
        benchmark::DoNotOptimize(f.Picture1->anzeigeliste().data());
    }
    pruefen(state);
}

void BM_Ergebnisverteilung(benchmark::State& state) {
    fensterMessen<pwk::Form24>(state, [](pwk::Form24& f) { f.zeichnen(); });
}
BENCHMARK(BM_Ergebnisverteilung)->Unit(benchmark::kMillisecond);

// With the rewrite of alle_spiele.
void BM_Kreuztabelle(benchmark::State& state) {
    fensterMessen<pwk::Form25>(state, [](pwk::Form25& f) { f.zeichnen(); });
}
BENCHMARK(BM_Kreuztabelle)->Unit(benchmark::kMillisecond);

void BM_AktuellerSpieltag(benchmark::State& state) {
    fensterMessen<pwk::Form26>(state, [](pwk::Form26& f) { f.aktivierung_zeichnen(); });
}
BENCHMARK(BM_AktuellerSpieltag)->Unit(benchmark::kMillisecond);

template <void (*Ansicht)()>
void ansichtMessen(benchmark::State& state) {
    pwk::form1& f = fenster();
    for (auto _ : state) {
        Ansicht();
        benchmark::DoNotOptimize(f.Picture1->anzeigeliste().data());
    }
    pruefen(state);
}

void saisonspiegel() { pwk::saisonspiegel_anzeigen(true); }

BENCHMARK(ansichtMessen<pwk::wann_fielen_tore_anzeigen>)->Name("BM_WannFielenTore")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::torjaeger_liste>)->Name("BM_Torjaeger")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::wie_fielen_tore_anzeigen>)->Name("BM_WieFielenTore")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<pwk::vorlagen_anzeigen>)->Name("BM_Vorlagen")->Unit(benchmark::kMillisecond);
BENCHMARK(ansichtMessen<saisonspiegel>)->Name("BM_Saisonspiegel")->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::ligastatistik_fenster_registrieren();
})
