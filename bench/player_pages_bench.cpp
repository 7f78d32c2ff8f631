// The printed scorer list, season mirror and current grades drawn into the print preview,
// reading included, on the large folder (bench/large_folder.h) with a league of its own
// made current: 20 teams, the own team in every one of the 38 match days, 38 games keyed
// by opponent, season and place with goals, goals against, substitutions and cards and a
// line-up of squad players, and per game a listed grade file, every other one in the older
// layout; the squad of 45.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/spieltag_wort.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/player_pages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using pwk::RecordWriter;
using pwk::bench::detail::datei;
using pwk::bench::detail::N;
using pwk::bench::detail::T;

pwk::SkriptMeldungen* meldungen = nullptr;

const QString kLiga = QStringLiteral("LigaS");

QString team(int t) { return QStringLiteral("LigaS-Team%1").arg(t); }
QString spieler(int p) { return QStringLiteral("Spieler%1").arg(p); }

// Day d: the own team (team 1) at home to team d + 1 on days 1 to 19, away at team d - 18
// on days 20 to 38; the other rows pair the remaining teams.
void ligaAnlegen() {
    RecordWriter kopf;
    kopf.line({T(kLiga), T(QStringLiteral("2023/2024")), T(QStringLiteral("20"))});
    for (int t = 1; t <= 20; ++t) kopf.text(team(t));
    datei(QStringLiteral("\\liga\\") + kLiga, kopf);
    RecordWriter liste;
    liste.number(38);
    RecordWriter index;
    index.number(38);
    const pwk::Date start = pwk::Date::fromYmd(2023, 8, 5);
    for (int d = 1; d <= 38; ++d) {
        const bool heim = d <= 19;
        const QString gegner = team(heim ? d + 1 : d - 17);
        RecordWriter tag;
        tag.line({pwk::Item::date(start.addDays(7 * d)), T(heim ? team(1) : gegner), T(heim ? gegner : team(1)),
                  N(1), N(2)});
        for (int r = 2; r <= 10; ++r)
            tag.line({pwk::Item::date(start.addDays(7 * d)), T(QStringLiteral("X%1").arg(r)),
                      T(QStringLiteral("Y%1").arg(r)), N(0), N(0)});
        datei(QStringLiteral("\\liga\\Spieltage\\Spieltag") + pwk::spieltag_wort(d) + kLiga, tag);

        const QString key = gegner + QStringLiteral("2023") + (heim ? QStringLiteral("_(Heim)") : QStringLiteral("_(Ausw)"));
        liste.text(key);
        index.text(QStringLiteral("Noten_") + key);
        RecordWriter spiel;
        spiel.number(40);
        static const char* kArten[] = {"Tor", "Gegentor", "Auswechslungen", "Karten"};
        for (int e = 1; e <= 40; ++e) {
            spiel.line({T(QString::fromUtf8(kArten[e % 4])), N(e * 3 % 90 + 1)});
            spiel.line({T(spieler((e + d) % 45 + 1)), T(e % 4 == 2 ? spieler((e * 7 + d) % 45 + 1) : QStringLiteral("Kopfball")),
                        T(spieler(e % 11 + 1)), T(QStringLiteral("Flanke")), T(QStringLiteral("10 Meter"))});
            spiel.line({N(0.25), N(0.5)});
            spiel.line({N(0.1), N(0.2), N(0.3), N(0.4), N(0.5), N(0.6), N(0.7), N(0.8)});
        }
        for (int k = 1; k <= 11; ++k) spiel.text(spieler((k + d) % 45 + 1));
        spiel.line({T(QStringLiteral("4-4-2")), T(gegner)});
        datei(QStringLiteral("\\liga\\spiele\\SP106_") + key, spiel);

        static const char* kWorte[] = {"Sehr Gut", "Gut", "Befriedigend", "Ausreichend", "Mangelhaft", "Ungenügend"};
        RecordWriter noten;
        if (d % 2 == 0) {
            noten.number(45);
            for (int p = 1; p <= 45; ++p) noten.line({T(spieler(p)), N(1 + (p + d) % 7), T(QString())});
        } else {
            for (int p = 1; p <= 25; ++p)
                noten.line({T(spieler(p)), T(QString::fromUtf8(kWorte[(p + d) % 6])), T(QString())});
        }
        datei(QStringLiteral("/liga/spiele/Noten_") + key, noten);
    }
    datei(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, liste);
    datei(QStringLiteral("/liga/spiele/noten"), index);
    datei(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(kLiga));
    datei(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(team(1)));
}

pwk::PictureBox& seite() {
    static const bool fertig = [] {
        pwk::bench::grosser_datenordner();
        ligaAnlegen();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
    static auto bild = pwk::bench::seitenbild();
    return *bild;
}

template <void (*Seite)(const pwk::SeitenZiel&)>
void spielerseite(benchmark::State& state) {
    pwk::PictureBox& b = seite();
    pwk::DruckvorschauFenster& f = pwk::Forms::of<pwk::DruckvorschauFenster>();
    for (auto _ : state) {
        Seite({f, b, pwk::DruckFensterArt::Vorschau});
        benchmark::DoNotOptimize(b.anzeigeliste().data());
    }
    state.counters["befehle"] = static_cast<double>(b.anzeigeliste().size());
    if (!meldungen->gezeigt.empty()) state.SkipWithError(meldungen->gezeigt.front().text.toStdString().c_str());
}
BENCHMARK(spielerseite<pwk::torjaeger_drucken>)->Name("BM_TorjaegerSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(spielerseite<pwk::saisonspiegel_drucken>)->Name("BM_SaisonspiegelSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(spielerseite<pwk::noten_aktuell_drucken>)->Name("BM_NotenAktuellSeite")->Unit(benchmark::kMillisecond);

// Probe: the scorer tally with its reading, without drawing.
void BM_TorjaegerZaehlen(benchmark::State& state) {
    seite();
    for (auto _ : state) {
        pwk::LigaspielBasis basis = pwk::ligaspiel_basis_lesen();
        pwk::Torjaeger t(basis.spieler);
        pwk::ligaspiele_durchgehen(
            basis.schluessel, basis.dateifehler, [&](const QString& k, const pwk::Spieldatei& s) { t.spiel(k, s); },
            pwk::Lesefehler::Abbrechen);
        t.ordnen();
        benchmark::DoNotOptimize(t.schuetzen());
    }
}
BENCHMARK(BM_TorjaegerZaehlen)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::druckfenster_registrieren();
})
