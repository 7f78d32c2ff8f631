// The printed top-six table and the season tables dialog on the large folder
// (bench/large_folder.h: the current league Liga1, first of the league list, has 20 teams
// and 38 match days): the top-six page into the print preview, the dialog's button up to
// its question, and the season tables print page printed to a PDF.
#include "bench/ansicht_bench.h"
#include "bench/bench_setup.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/printer.h"
#include "printouts/season_tables_print.h"
#include "printouts/table_page.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using pwk::bench::fenster;
using pwk::bench::meldungen;

// Only the expected messages were shown: the question, the PDF's note; anything else
// makes the figure not the page's.
void nurErwartete(benchmark::State& state, const QString& erwartet) {
    for (const pwk::Meldung& m : meldungen()->gezeigt)
        if (!m.text.startsWith(erwartet)) {
            state.SkipWithError(m.text.toStdString().c_str());
            break;
        }
    meldungen()->gezeigt.clear();
}

void BM_Top6SeiteVorschau(benchmark::State& state) {
    fenster();
    pwk::writeRecords(pwk::pfad(QStringLiteral("\\temp\\druck_aktuell")), pwk::RecordWriter().text(pwk::druck::top6));
    pwk::bench::seiteInVorschauMessen(state);
    pwk::bench::pruefen(state);
}
BENCHMARK(BM_Top6SeiteVorschau)->Unit(benchmark::kMillisecond);

// SaisontabellenLigenDialog's "Tabellen drucken" for Liga1, answered "Nein": the five tables computed, the form
// files written and the page drawn into the centre picture.
void BM_SaisontabellenBisZurFrage(benchmark::State& state) {
    fenster();
    pwk::SaisontabellenLigenDialog& f = pwk::oeffnen<pwk::SaisontabellenLigenDialog>();
    meldungen()->standard = pwk::Antwort::Nein;
    for (auto _ : state) {
        f.ligaDrucken();
        benchmark::DoNotOptimize(pwk::hauptfenster().hauptbild->anzeigeliste().data());
    }
    meldungen()->standard = pwk::Antwort::Ok;
    nurErwartete(state, QStringLiteral("Wollen Sie wirklich für diese Liga die Tabellen drucken?"));
}
BENCHMARK(BM_SaisontabellenBisZurFrage)->Unit(benchmark::kMillisecond);

// SaisontabellenDruckSeite's print pass into a PDF: the page drawn, copied and written.
void BM_SaisontabellenDruckPdf(benchmark::State& state) {
    fenster();
    QTemporaryDir ausgabe;
    pwk::DruckAuftrag::setZiel(pwk::DruckZiel::Pdf);
    pwk::DruckAuftrag::setAusgabeOrdner(ausgabe.path());
    pwk::SaisontabellenDruckSeite& seite = pwk::Forms::of<pwk::SaisontabellenDruckSeite>();
    meldungen()->gezeigt.clear();
    for (auto _ : state) {
        if (!seite.drucken().gedruckt) state.SkipWithError("not printed");
    }
    pwk::DruckAuftrag::setAusgabeOrdner(QString());
    nurErwartete(state, QString());
}
BENCHMARK(BM_SaisontabellenDruckPdf)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    pwk::bench::ansicht_bench_einrichten();
    pwk::druckfenster_registrieren();
    pwk::tabellen_druckseiten_registrieren();
    pwk::saisontabellen_druckseite_registrieren();
})
