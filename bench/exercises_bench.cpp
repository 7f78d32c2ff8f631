// Speed of the exercise drawing and the training-unit composer on a large folder (2000
// exercises of 40 elements): 300 elements of every kind drawn into the editor's drawing
// box, the composer's load (its data work) and a tab click, a filter run over every
// exercise file, and saving an exercise when the index holds 4999 names.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/paths.h"
#include "core/training/uebung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/exercise_editor.h"
#include "exercises/exercises_forms.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/form.h"
#include "training/training_forms.h"
#include "training/unit_composer.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

// The editor's drawing box on a 1920 x 1080 screen: 0.5 x 0.41 of a window of 0.65 x 0.85.
void BM_EditorDreihundertElemente(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    QDir().mkpath(QStringLiteral("Liga"));
    UebungErstellenFenster& f = Forms::of<UebungErstellenFenster>();
    f.zeichenfeld->setzeLage(0, 0, 0.5 * 0.65 * bench::kBildschirmBreite, 0.41 * 0.85 * bench::kBildschirmHoehe);
    std::vector<UebungsElement> elemente;
    for (int i = 0; i < 300; ++i) {
        const QString art = element_arten()[i % element_arten().size()];
        const double x = 0.05 + 0.003 * i;
        const double y = 0.9 - 0.0025 * i;
        elemente.push_back(i % element_arten().size() < 4
                               ? UebungsElement::weg(art, QStringLiteral("Blau"), x, y, 1 - x, 1 - y)
                               : UebungsElement::punkt(art, QStringLiteral("Grün"), x, y, QStringLiteral("12")));
    }
    for (auto _ : state) {
        uebung_darstellen(QStringLiteral("Uebungenerstellen"), QStringLiteral("ganz"), elemente, 1);
        QImage bild = f.zeichenfeld->image();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_EditorDreihundertElemente)->Unit(benchmark::kMillisecond);

// The composer's load, its data work: the index read and sorted, the work file written,
// the first exercise read and the counts of the 21 tabs.
void BM_ComposerLadenDaten(benchmark::State& state) {
    bench::grosser_datenordner();
    QDir().mkpath(QStringLiteral("temp"));
    for (auto _ : state) {
        const QStringList namen = nach_zeichencode(uebungsindex_lesen());
        namensliste_schreiben(ube_temp_pfad(), namen);
        const Uebung erste = uebung_lesen(namen.front());
        int summe = tab_anzahl(kTabAlle, namen);
        for (const QString& k : hauptkategorie_liste()) summe += tab_anzahl(k, namen);
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(erste.elemente.data());
    }
}
BENCHMARK(BM_ComposerLadenDaten)->Unit(benchmark::kMillisecond);

// A click on the tab "alle Übungen" and on a category tab of the loaded composer: the list
// refilled and the work file written.
void BM_ComposerReiterKlick(benchmark::State& state) {
    bench::grosser_datenordner();
    EinheitZusammenstellenFenster& f = Forms::of<EinheitZusammenstellenFenster>();
    const int reiter = static_cast<int>(state.range(0));
    f.kategorienReiter->setSelectedIndex(reiter);
    for (auto _ : state) {
        f.kategorieWechseln();
        benchmark::DoNotOptimize(f.uebungenListe->listCount());
    }
    state.SetLabel(f.kategorienReiter->caption(reiter).toStdString());
}
BENCHMARK(BM_ComposerReiterKlick)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

// A filter run over the 2000 exercise files.
void BM_FilterUeberAlleDateien(benchmark::State& state) {
    bench::grosser_datenordner();
    const QStringList index = uebungsindex_lesen();
    UebungsFilter filter;
    filter.kategorieAn = true;
    filter.kategorie = QStringLiteral("Passen");
    filter.intensitaetAn = true;
    filter.intensitaet = 3;
    for (auto _ : state) {
        const QStringList treffer = uebungen_filtern(index, filter);
        benchmark::DoNotOptimize(treffer.size());
    }
}
BENCHMARK(BM_FilterUeberAlleDateien)->Unit(benchmark::kMillisecond);

// Saving an exercise when the index holds 4999 names: the file, then the index rewritten.
void BM_UebungSpeichernBei4999(benchmark::State& state) {
    bench::Arbeitsordner ordner;
    QDir().mkpath(QStringLiteral("Liga/Uebungen"));
    QStringList namen;
    for (int n = 0; n < kMaxUebungen - 1; ++n) namen << bench::detail::uebungsname_nr(n);
    Uebung u;
    for (Item& k : u.kategorien) k = Item::text(kOhneKategorie);
    u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
    u.beschreibung = Item::text(kOhneBeschreibung);
    u.feldart = Item::text(QStringLiteral("halb"));
    for (int e = 0; e < 40; ++e) {
        u.elemente.push_back(UebungsElement::punkt(QStringLiteral("Ball"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText));
    }
    const QString neu = QStringLiteral("Passen_NEU_5_5_5");
    for (auto _ : state) {
        state.PauseTiming();
        namensliste_schreiben(uebungsindex_pfad(), namen);
        QFile::remove(uebung_pfad(neu));
        state.ResumeTiming();
        if (uebung_speichern(neu, u) != Eintragung::Gespeichert) {
            state.SkipWithError("not saved");
            break;
        }
    }
}
BENCHMARK(BM_UebungSpeichernBei4999)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pwk::bench::qtBenchmarksAusfuehren(argc, argv, [] {
        pwk::uebungen_formulare_registrieren();
        pwk::training_formulare_registrieren();
    });
}
