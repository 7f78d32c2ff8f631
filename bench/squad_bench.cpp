// The squad windows on the large data folder (bench/large_folder.h) with the squads
// "erste", "k2" and "k3" of 45 players each:
//   KaderListe          the squad editor's list of 45 players (file read and drawing)
//   DetailsDiagramm     the player details chart of 45 players
//   AlleAdressen        the address list of all squads, 135 entries: read, sorted, page 1
//   SpielerHinzufuegen  adding the 45th player: squad file and details file written
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "squad/address_list_view.h"
#include "squad/player_details.h"
#include "squad/squad_common.h"
#include "squad/squad_editor.h"

#include "bench/qt_bench_main.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Measures drawing, reading and changing squads on one shared data folder. The set-up at the end
// creates the message object this pointer refers to and registers both windows; each benchmark
// then calls vorbereiten() before it fetches a window or reads entries, so the squads are on disk
// and the store is loaded. Adding a player changes files the other benchmarks also use, so that
// benchmark restores them when it finishes.
pwk::SkriptMeldungen* meldungen = nullptr;

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray bytes(const QString& literal) {
    QFile f(pwk::pfad(literal));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The large folder, the squads k2 and k3 of 45 players written beside "erste", and the
// store loaded.
void vorbereiten() {
    pwk::bench::grosser_datenordner();
    for (const char* name : {"k2", "k3"}) {
        pwk::RecordWriter w;
        w.number(pwk::bench::kSpieler);
        for (int p = 1; p <= pwk::bench::kSpieler; ++p) {
            // arg(p) replaces both %1 marks and the second arg the %2: player 7 of k2 becomes
            // "Vorname7 k2Nach7", so names differ between the two squads as well.
            w.line({pwk::Item::text(QStringLiteral("Vorname%1 %2Nach%1").arg(p).arg(QString::fromUtf8(name))),
                    pwk::Item::text(QStringLiteral("Weg %1").arg(p)), pwk::Item::text(QStringLiteral("Ort")),
                    pwk::Item::text(QStringLiteral("0123")), pwk::Item::text(QString()),
                    pwk::Item::text(QStringLiteral("0170")), pwk::Item::text(QStringLiteral("01.01.1990")), pwk::Item()});
        }
        pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\spielerkader\\") + QString::fromUtf8(name)), w);
    }
    // Loaded last, so that the store is read with both extra squads already in place.
    pwk::aktuelle_daten_laden();
}

void BM_KaderListe(benchmark::State& state) {
    vorbereiten();
    pwk::KaderBearbeitenFenster& f = pwk::Forms::of<pwk::KaderBearbeitenFenster>();
    for (auto _ : state) {
        f.kader_erfassung_zeichnen(0.5 * f.kaderliste->scaleHeight());
        benchmark::DoNotOptimize(f.kaderliste->anzeigeliste().size());
    }
}
BENCHMARK(BM_KaderListe)->Unit(benchmark::kMillisecond);

void BM_DetailsDiagramm(benchmark::State& state) {
    vorbereiten();
    pwk::SpielerDetailsFenster& f = pwk::Forms::of<pwk::SpielerDetailsFenster>();
    for (auto _ : state) {
        f.spielerprofil_zeichnen();
        benchmark::DoNotOptimize(f.spielerprofil->anzeigeliste().size());
    }
}
BENCHMARK(BM_DetailsDiagramm)->Unit(benchmark::kMillisecond);

void BM_AlleAdressen(benchmark::State& state) {
    vorbereiten();
    auto bild = pwk::bench::mittelbild();
    for (auto _ : state) {
        const pwk::Adressliste liste = pwk::adressliste_sammeln();
        // Three squads of 45 make 135; another squad in the folder or a changed kSpieler needs a
        // new number here. SkipWithError does not leave the loop, hence the break.
        if (liste.eintraege.size() != 135) {
            state.SkipWithError("not 135 entries");
            break;
        }
        pwk::alle_adressen_zeichnen(*bild, liste.eintraege);
        // Inside the timed loop, so its cost counts along with collecting and drawing.
        pwk::dateien::menue_schreiben(QStringLiteral("Alle Adressen"));
    }
}
BENCHMARK(BM_AlleAdressen)->Unit(benchmark::kMillisecond);

void BM_SpielerHinzufuegen(benchmark::State& state) {
    vorbereiten();
    const QString kader = QStringLiteral("\\liga\\spielerkader\\erste");
    const QString details = QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste");
    // Both files are kept as bytes before the loop, so that each pass can start from the same
    // state.
    const QByteArray kaderVorher = bytes(kader);
    const QByteArray detailsVorher = bytes(details);
    pwk::KaderBearbeitenFenster& f = pwk::Forms::of<pwk::KaderBearbeitenFenster>();
    for (auto _ : state) {
        state.PauseTiming();
        // 44 players: the 45th is taken; his details record is appended and written.
        pwk::writeBytes(pwk::pfad(kader), kaderVorher);
        // The file has just been replaced, so remembered contents are dropped before the squad is
        // read again.
        pwk::dateiinhalte_vergessen();
        pwk::KaderDaten k = pwk::kader_lesen(QStringLiteral("erste"));
        pwk::kader_spieler_entfernen(QStringLiteral("erste"), k, QStringLiteral("Spieler45"));
        // Put back after the removal, so the details file starts each pass with the saved bytes
        // whatever the removal did to it.
        pwk::writeBytes(pwk::pfad(details), detailsVorher);
        pwk::dateiinhalte_vergessen();
        pwk::aktuelle_daten_laden();
        f.nameFeld->setText(QStringLiteral("Neuer Spieler"));
        f.geburtstagFeld->setText(QStringLiteral("01.01.1990"));
        // Emptied before each addition, so that the count checked below covers this pass alone.
        meldungen->gezeigt.clear();
        state.ResumeTiming();
        f.spieler_hinzufuegen();
        // Exactly two messages count as a successful addition; any other number ends the benchmark
        // with an error.
        if (meldungen->gezeigt.size() != 2) {
            state.SkipWithError("the player was not added");
            break;
        }
    }
    // Also reached after the break, so a failed pass does not leave "erste" with 44 players.
    pwk::writeBytes(pwk::pfad(kader), kaderVorher);
    pwk::writeBytes(pwk::pfad(details), detailsVorher);
}
BENCHMARK(BM_SpielerHinzufuegen)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    // Static because meldungen still points to it when the benchmarks run, after this lambda has
    // returned.
    static pwk::SkriptMeldungen skript;
    skript.standard = pwk::Antwort::Ja;
    meldungen = &skript;
    pwk::Forms::registerForm<pwk::KaderBearbeitenFenster>();
    pwk::Forms::registerForm<pwk::SpielerDetailsFenster>();
})
