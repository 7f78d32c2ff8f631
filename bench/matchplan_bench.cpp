// The all-time views over 14 full leagues of 20 teams with one team in all of them, the
// record ordering (fast order and the plain exchange loop) on their 5320 fixtures, and the
// match plan on the large folder (bench/large_folder.h) with its current league filled:
// the window's load, the opponent analysis, the availability list, the next-match sheet
// and the take-over of an earlier line-up.
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/exchange_sort.h"
#include "core/dateien/liga_dateien.h"
#include "core/liga/ewige_statistik.h"
#include "league/all_time_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/availability_window.h"
#include "match/matchplan_board.h"
#include "match/matchplan_procedures.h"
#include "match/matchplan_window.h"
#include "platform/msgbox.h"
#include "printouts/matchplan_print.h"
#include "printouts/next_match_sheet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

SkriptMeldungen* meldungen = nullptr;

QStringList ewigeLigen() {
    QStringList namen;
    for (int l = 1; l <= 14; ++l) namen.append(QStringLiteral("Ewig%1").arg(l));
    return namen;
}

HauptFenster& fenster() {
    static const bool fertig = [] {
        bench::grosser_datenordner();
        bench::aktuelle_liga_einrichten();
        // 14 leagues of 20 teams, all 38 days played, the team "Alle" in every one.
        const Date start = Date::fromYmd(2023, 8, 5);
        for (const QString& name : ewigeLigen()) {
            Liga liga;
            liga.name = name;
            liga.saison = Item::text(QStringLiteral("2023/2024"));
            liga.teamanzahl = Item::number(20);
            for (int t = 1; t <= 20; ++t) liga.teams.append(t == 7 ? QStringLiteral("Alle") : name + QStringLiteral("-T%1").arg(t));
            liga_schreiben(liga);
            for (int d = 1; d <= 38; ++d) {
                Spieltag tag;
                for (int r = 0; r < 10; ++r) {
                    const int h = (r + d) % 20, a = (r + d + 10) % 20;
                    tag[static_cast<std::size_t>(r)] = {Item::date(start.addDays(7 * d)), liga.teams[h], liga.teams[a],
                                                        Item::text(QString::number((h * 3 + d) % 6)),
                                                        Item::text(QString::number((a + 2 * d) % 4))};
                }
                spieltag_schreiben(name, d, tag);
            }
        }
        ligen_schreiben(ewigeLigen());
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
    HauptFenster& f = hauptfenster();
    if (f.mannschaftsListe->listCount() == 0) f.mannschaftsListe->addItem(QStringLiteral("Alle"));
    f.mannschaftsListe->setText(QStringLiteral("Alle"));
    return f;
}

void pruefen(benchmark::State& state) {
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}

void BM_EwigeTabelle(benchmark::State& state) {
    fenster();
    for (auto _ : state) ewige_tabellen_anzeigen();
    pruefen(state);
}
BENCHMARK(BM_EwigeTabelle)->Unit(benchmark::kMillisecond);

void BM_EwigeRekorde(benchmark::State& state) {
    fenster();
    for (auto _ : state) ewige_rekorde_anzeigen();
    pruefen(state);
}
BENCHMARK(BM_EwigeRekorde)->Unit(benchmark::kMillisecond);

// The three orderings of the records on the 5320 fixtures: the fast order, and the plain
// loop it stands in for.
void BM_RekordordnungSchnell(benchmark::State& state) {
    fenster();
    const std::vector<Rekordspiel> alle = ewige_rekordspiele(ewigeLigen());
    for (auto _ : state) {
        std::vector<Rekordspiel> s = alle;
        for (Rekordart art : {Rekordart::Heimsiege, Rekordart::Auswaertssiege, Rekordart::Tore})
            rekordspiele_ordnen(s, art, true);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["Eintraege"] = static_cast<double>(alle.size());
}
BENCHMARK(BM_RekordordnungSchnell)->Unit(benchmark::kMillisecond);

void BM_RekordordnungSchleife(benchmark::State& state) {
    fenster();
    const std::vector<Rekordspiel> alle = ewige_rekordspiele(ewigeLigen());
    for (auto _ : state) {
        std::vector<Rekordspiel> s = alle;
        for (Rekordart art : {Rekordart::Heimsiege, Rekordart::Auswaertssiege, Rekordart::Tore}) {
            for (Rekordspiel& r : s) r.schluessel = rekord_mass(r, art, true);
            tauschsortieren(
                0, static_cast<int>(s.size()) - 1, Tauschschleife::Voll,
                [&](int a, int b) { return s[static_cast<std::size_t>(a)].schluessel > s[static_cast<std::size_t>(b)].schluessel; },
                [&](int a, int b) { std::swap(s[static_cast<std::size_t>(a)], s[static_cast<std::size_t>(b)]); });
        }
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_RekordordnungSchleife)->Unit(benchmark::kMillisecond);

void BM_MatchplanLaden(benchmark::State& state) {
    fenster();
    for (auto _ : state) {
        // Only the load is measured: closing the window before it is not.
        state.PauseTiming();
        bench::entladen(Forms::of<MatchplanFenster>());
        state.ResumeTiming();
        Forms::of<MatchplanFenster>();
    }
    pruefen(state);
}
BENCHMARK(BM_MatchplanLaden)->Unit(benchmark::kMillisecond);

void BM_Gegneranalyse(benchmark::State& state) {
    fenster();
    MatchplanFenster& f = Forms::of<MatchplanFenster>();
    f.gegnerAuswahl->setText(QStringLiteral("Liga1-Team5"));
    for (auto _ : state) {
        f.gegneranalyseBild->clear();
        gegner_analyse_zeichnen(f);
    }
    pruefen(state);
}
BENCHMARK(BM_Gegneranalyse)->Unit(benchmark::kMillisecond);

void BM_Verfuegbarkeitsliste(benchmark::State& state) {
    fenster();
    VerfuegbarkeitFenster& f = Forms::of<VerfuegbarkeitFenster>();
    for (auto _ : state) f.liste_zeichnen();
    pruefen(state);
}
BENCHMARK(BM_Verfuegbarkeitsliste)->Unit(benchmark::kMillisecond);

// A print window's page drawn again, with the match plan window loaded.
template <class Druckfenster>
void druckseite_messen(benchmark::State& state) {
    fenster();
    Forms::of<MatchplanFenster>();
    Druckfenster& f = Forms::of<Druckfenster>();  // its load prints once, and says where the PDF went
    meldungen->gezeigt.clear();
    for (auto _ : state) f.seiteNeuZeichnen();
    pruefen(state);
}

void BM_NaechstesSpiel(benchmark::State& state) { druckseite_messen<KommendesSpielDruckSeite>(state); }
BENCHMARK(BM_NaechstesSpiel)->Unit(benchmark::kMillisecond);

void BM_Uebernahme(benchmark::State& state) {
    fenster();
    MatchplanFenster& f = Forms::of<MatchplanFenster>();
    int uebernommen = 0;
    matchplan_prozeduren().aufstellung_uebernehmen = [&](const QStringList&, const QString&) { ++uebernommen; };
    const QString letztes = f.ligaspieleListe->list(f.ligaspieleListe->listCount() - 1);
    meldungen->gezeigt.clear();
    for (auto _ : state) {
        f.ligaspieleListe->setListIndex(-1);
        f.ligaspieleListe->setText(letztes);
    }
    matchplan_prozeduren().aufstellung_uebernehmen = nullptr;
    if (uebernommen == 0) state.SkipWithError("nichts übernommen");
    pruefen(state);
}
BENCHMARK(BM_Uebernahme)->Unit(benchmark::kMillisecond);

// The match plan board's procedures on the large folder: attendance ratios (reading the
// attendance and squad files), the player list, the pitch (which redraws the list and the
// formation too), the formation, the opponent analysis over 38 match days, and the
// print page's drawing.
void BM_MatchplanDatenLaden(benchmark::State& state) {
    fenster();
    Forms::of<MatchplanFenster>();
    meldungen->gezeigt.clear();
    for (auto _ : state) matchplan_daten_laden();
    pruefen(state);
}
BENCHMARK(BM_MatchplanDatenLaden)->Unit(benchmark::kMillisecond);

void BM_Spielerliste(benchmark::State& state) {
    fenster();
    Forms::of<MatchplanFenster>();
    for (auto _ : state) spielerliste_zeichnen(0, 0);
    pruefen(state);
}
BENCHMARK(BM_Spielerliste)->Unit(benchmark::kMillisecond);

void BM_Taktikfeld(benchmark::State& state) {
    fenster();
    Forms::of<MatchplanFenster>();
    for (auto _ : state) taktikfeld_zeichnen(0, 0, Feldmodus(0));
    pruefen(state);
}
BENCHMARK(BM_Taktikfeld)->Unit(benchmark::kMillisecond);

void BM_Formation(benchmark::State& state) {
    fenster();
    Forms::of<MatchplanFenster>();
    for (auto _ : state) formation_zeichnen(0, QStringLiteral("ABW"), 1);
    pruefen(state);
}
BENCHMARK(BM_Formation)->Unit(benchmark::kMillisecond);

void BM_GegneranalyseBrett(benchmark::State& state) {
    fenster();
    MatchplanFenster& f = Forms::of<MatchplanFenster>();
    f.gegnerAuswahl->setListIndex(4);
    meldungen->gezeigt.clear();
    for (auto _ : state) gegneranalyse_zeichnen(QStringLiteral("nicht druck"));
    pruefen(state);
}
BENCHMARK(BM_GegneranalyseBrett)->Unit(benchmark::kMillisecond);

void BM_MatchplanDruckseite(benchmark::State& state) { druckseite_messen<MatchplanDruckSeite>(state); }
BENCHMARK(BM_MatchplanDruckseite)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static SkriptMeldungen skript;
    meldungen = &skript;
    hauptfenster_formulare_registrieren();
    ewige_ansichten_registrieren();
    matchplan_registrieren();
    naechstes_spiel_registrieren();
    matchplan_druck_registrieren();
})
