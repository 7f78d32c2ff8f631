// The attendance capture, the exercise overview and the two attendance pages on the large
// data folder (bench/large_folder.h: a squad of 45, 300 sessions in both attendance files)
// with 300 exercises of 30 elements in /temp/ube_temp:
//   ErfassungKlick     a press on a status cell of the grid with its reload and redraw
//   TBSpeichern        "TB speichern": both attendance files rewritten, then the redraw
//   UebersichtSeite    a page of twelve previews
//   Gesamtseite        the all-time attendance page (300 sessions of the old file)
//   Weltmeisterseite   the training-game ranking page of 45 players over 300 sessions
#include "bench/large_folder.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung.h"
#include "core/training/uebung.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/training_pages.h"
#include "training/attendance_capture.h"
#include "training/exercise_overview.h"
#include "training/unit_composer.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

// Null until the set-up at the end of the file points it at the message recorder. BM_TBSpeichern
// dereferences it without a check, so that set-up has to run before the benchmarks.
pwk::SkriptMeldungen* meldungen = nullptr;

void uebungen_anlegen() {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count; the flag keeps the 300 files from being written again on each call.
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    const QStringList arten = {"Passweg", "Laufweg", "Spieler", "Trainer", "Hütchen", "Ball",
                               "Tor - klein", "Fahne", "Stange", "Text"};
    QStringList namen;
    for (int n = 1; n <= 300; ++n) {
        pwk::Uebung u;
        for (pwk::Item& k : u.kategorien) k = pwk::Item::text(pwk::kOhneKategorie);
        u.bewertungen = {pwk::Item::number(5), pwk::Item::number(5), pwk::Item::number(5)};
        u.beschreibung = pwk::Item::text(QStringLiteral("x"));
        u.feldart = pwk::Item::text(QStringLiteral("ganz"));
        // Thirty elements over ten kinds give three of each: six paths (e = 0, 1, 10, 11, 20, 21)
        // and 24 points. The divisors keep the varying x below 1: paths end between 0.5 and 0.71,
        // points lie between 2/31 and 29/31.
        for (int e = 0; e < 30; ++e) {
            const QString art = arten[e % arten.size()];
            u.elemente.push_back(art.contains(QStringLiteral("weg"))
                                     ? pwk::UebungsElement::weg(art, QString(), 0.1, 0.2, 0.5 + e / 100.0, 0.6)
                                     : pwk::UebungsElement::punkt(art, QStringLiteral("Rot"), e / 31.0, 0.5, QStringLiteral("T")));
        }
        const QString name = QStringLiteral("B_%1").arg(n);
        namen << name;
        pwk::writeRecords(pwk::uebung_pfad(name), pwk::uebungDatei(u));
    }
    pwk::namensliste_schreiben(pwk::ube_temp_pfad(), namen);
}

// The folder comes first, because the loader and the window work on its data.
pwk::BeteiligungErfassenFenster& erfassung() {
    pwk::bench::grosser_datenordner();
    pwk::aktuelle_daten_laden();
    pwk::BeteiligungErfassenFenster& f = pwk::Forms::of<pwk::BeteiligungErfassenFenster>();
    f.Show();
    return f;
}

void BM_ErfassungKlick(benchmark::State& state) {
    pwk::BeteiligungErfassenFenster& f = erfassung();
    const double W = f.erfassungBild->scaleWidth();
    const double H = f.erfassungBild->scaleHeight();
    // The player rows share 0.88 of the height below a head of 0.1. With 45 players a row is about
    // 0.0196 H high, so the press at half a row lands near 0.11 H, inside the first row.
    const double r = 0.88 * H / pwk::bench::kSpieler;
    int k = 0;
    for (auto _ : state) {
        // Player 1 between "krank" and "teilg.".
        const double von = 0.42 + (k++ % 2) * 0.075;
        // The presses alternate between 0.45 W and 0.525 W, so no press repeats the column of the
        // one before it.
        f.erfassungGedrueckt((von + 0.03) * W, 0.1 * H + 0.5 * r);
        benchmark::DoNotOptimize(f.erfassungBild->anzeigeliste().size());
    }
}
BENCHMARK(BM_ErfassungKlick)->Unit(benchmark::kMillisecond);

void BM_TBSpeichern(benchmark::State& state) {
    pwk::BeteiligungErfassenFenster& f = erfassung();
    for (auto _ : state) {
        // Without this an earlier success message could pass for the result of the current save,
        // and the list would grow with each iteration.
        meldungen->gezeigt.clear();
        f.sitzungSpeichern();
        // The empty test must come first, since back() on an empty list is undefined.
        if (meldungen->gezeigt.empty() || meldungen->gezeigt.back().text != pwk::kMeldungGespeichert) {
            state.SkipWithError("not saved");
            break;
        }
    }
}
BENCHMARK(BM_TBSpeichern)->Unit(benchmark::kMillisecond);

void BM_UebersichtSeite(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    uebungen_anlegen();
    pwk::UebungsuebersichtFenster& f = pwk::Forms::of<pwk::UebungsuebersichtFenster>();
    // Each call starts from the same page, even if an earlier one stopped after an odd number of
    // steps.
    f.seiteFeld->setText(QStringLiteral("1"));
    f.Show();
    int k = 0;
    for (auto _ : state) {
        // Stepping forward and back in turn keeps the run on two neighbouring pages, however many
        // iterations there are.
        if (k++ % 2 == 0) f.seiteWeiter();
        else f.seiteZurueck();
        benchmark::DoNotOptimize(f.vorschauBilder(0)->anzeigeliste().size());
    }
}
BENCHMARK(BM_UebersichtSeite)->Unit(benchmark::kMillisecond);

// The caller owns the box, which has no parent. Both page benchmarks create it before their loop,
// so its construction is not timed.
std::unique_ptr<pwk::PictureBox> seitenbild() {
    auto b = std::make_unique<pwk::PictureBox>(nullptr, QStringLiteral("seitenBild"));
    b->setzeLage(0, 0, pwk::kSeitenBreite, pwk::kSeitenHoehe);
    return b;
}

void BM_Gesamtseite(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    auto b = seitenbild();
    for (auto _ : state) {
        pwk::trainingsbeteiligung_gesamt_zeichnen(*b);
        benchmark::DoNotOptimize(b->anzeigeliste().size());
    }
}
BENCHMARK(BM_Gesamtseite)->Unit(benchmark::kMillisecond);

void BM_Weltmeisterseite(benchmark::State& state) {
    pwk::bench::grosser_datenordner();
    auto b = seitenbild();
    for (auto _ : state) {
        pwk::trainingsweltmeister_zeichnen(*b);
        benchmark::DoNotOptimize(b->anzeigeliste().size());
    }
}
BENCHMARK(BM_Weltmeisterseite)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    // Static, because the pointer set below is used long after this function has returned.
    static pwk::SkriptMeldungen skript;
    // Questions get the answer Yes by default, so no run waits for a person.
    skript.standard = pwk::Antwort::Ja;
    meldungen = &skript;
    pwk::hauptfenster_formulare_registrieren();
    pwk::Forms::registerForm<pwk::BeteiligungErfassenFenster>();
    pwk::Forms::registerForm<pwk::EinheitZusammenstellenFenster>();
    pwk::Forms::registerForm<pwk::UebungsuebersichtFenster>();
})
