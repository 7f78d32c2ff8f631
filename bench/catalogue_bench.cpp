// Speed of the exercise catalogue on the large folder (2000 exercises of 40 elements): the
// exercise manager's load and tab clicks, one e-book page drawn, the contents page, the
// whole e-book printed into a PDF, and a package of 500 new exercises fetched from a
// loopback web server and merged into the catalogue.
#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/record.h"
#include "core/training/uebung.h"
#include "core/training/uebungskatalog.h"
#include "exercises/ebook.h"
#include "exercises/exercise_manager.h"
#include "exercises/exercises_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/tests/server/http_testserver.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace pwk;

// The manager's whole load: layout, category boxes, the sorted list, the first exercise
// drawn and the 21 tab counts.
void BM_VerwaltungLaden(benchmark::State& state) {
    bench::grosser_datenordner();
    SkriptMeldungen meldungen;
    for (auto _ : state) {
        UebungenVerwaltenFenster& f = Forms::of<UebungenVerwaltenFenster>();
        benchmark::DoNotOptimize(f.uebungsListe->listCount());
        state.PauseTiming();
        bench::entladen(f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VerwaltungLaden)->Unit(benchmark::kMillisecond);

// A click on the tab "alle Übungen" and on a category tab: the index read and sorted
// again and the list refilled.
void BM_VerwaltungReiterKlick(benchmark::State& state) {
    bench::grosser_datenordner();
    SkriptMeldungen meldungen;
    UebungenVerwaltenFenster& f = Forms::of<UebungenVerwaltenFenster>();
    const int reiter = static_cast<int>(state.range(0));
    f.kategorieReiter->setSelectedIndex(reiter);
    for (auto _ : state) {
        f.listeFiltern();
        benchmark::DoNotOptimize(f.uebungsListe->listCount());
    }
    state.SetLabel(f.kategorieReiter->caption(reiter).toStdString());
    bench::entladen(f);
}
BENCHMARK(BM_VerwaltungReiterKlick)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The e-book window with its boxes at their printed size. Its load prints the whole
// e-book once (into a PDF, removed again).
struct EbookBoxen {
    SkriptMeldungen meldungen;
    EbookDruckFenster& f;
    EbookBoxen() : f(laden()) {}
    ~EbookBoxen() { bench::entladen(f); }
    static EbookDruckFenster& laden() {
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        EbookDruckFenster& f = Forms::of<EbookDruckFenster>();
        QFile::remove(f.letzterDruck().pdfPfad);
        return f;
    }
};

// One exercise page: five exercises (drawing and texts) and the footer.
void BM_EbookSeite(benchmark::State& state) {
    bench::grosser_datenordner();
    const QStringList index = uebungsindex_lesen();
    EbookBoxen boxen;
    EbookDruckFenster& f = boxen.f;
    for (auto _ : state) {
        for (int s = 0; s < 5; ++s) {
            f.zeichnungsBilder(s)->clear();
            f.textBilder(s)->clear();
            f.ebook_uebungen_einzeichnen(s, index[s], QStringLiteral("Passen"), s + 1);
        }
        f.seitenende(QStringLiteral("Passen"), 2);
        benchmark::DoNotOptimize(f.fusszeileBild->anzeigeliste().size());
    }
}
BENCHMARK(BM_EbookSeite)->Unit(benchmark::kMillisecond);

// The first page's contents: the index read and planned, 20 rows drawn.
void BM_EbookInhalt(benchmark::State& state) {
    bench::grosser_datenordner();
    EbookBoxen boxen;
    for (auto _ : state) {
        boxen.f.titel_blatt();
        benchmark::DoNotOptimize(boxen.f.inhaltBild->anzeigeliste().size());
    }
}
BENCHMARK(BM_EbookInhalt)->Unit(benchmark::kMillisecond);

// The whole e-book of the 2000 exercises into a PDF.
void BM_EbookGanz(benchmark::State& state) {
    bench::grosser_datenordner();
    SkriptMeldungen meldungen;
    meldungen.standard = Antwort::Ja;  // "Jetzt drucken?" answered as a coach who prints
    DruckAuftrag::setZiel(DruckZiel::Pdf);
    int seiten = 0;
    for (auto _ : state) {
        EbookDruckFenster& f = Forms::of<EbookDruckFenster>();
        seiten = ebook_plan(uebungsindex_lesen()).letzteSeite + 1;
        benchmark::DoNotOptimize(f.letzterDruck().gedruckt);
        state.PauseTiming();
        const bool gedruckt = f.letzterDruck().gedruckt;
        QFile::remove(f.letzterDruck().pdfPfad);
        bench::entladen(f);
        state.ResumeTiming();
        // Skipped only with the timer running: resuming a skipped benchmark aborts the run.
        if (!gedruckt) {
            state.SkipWithError("not printed");
            break;
        }
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_EbookGanz)->Unit(benchmark::kMillisecond)->Iterations(2);

// 500 exercises of 40 elements that the catalogue does not hold: fetched and merged (the
// work file, 500 exercise files and the index of 2500 names written).
void BM_Paket500Einfuegen(benchmark::State& state) {
    bench::grosser_datenordner();
    QTemporaryDir wurzel;
    QDir().mkpath(wurzel.filePath(QStringLiteral("internetaktualisierungen")));
    const Uebung vorlage = uebung_lesen(uebungsindex_lesen().front());
    RecordWriter paket;
    paket.number(500);
    QByteArray text = paket.bytes();
    for (int n = 0; n < 500; ++n) {
        RecordWriter w;
        w.text(QStringLiteral("Paket_%1_1_2_3").arg(n));
        text += w.bytes() + uebungDatei(vorlage, KategorienZeilen::Eine).bytes();
    }
    text.replace("\r\n", "\n");
    QFile datei(wurzel.filePath(QStringLiteral("internetaktualisierungen/uebungenpaket")));
    if (!datei.open(QIODevice::WriteOnly)) std::abort();
    datei.write(text);
    datei.close();
    const pwk::test::HttpTestServer server(wurzel.path());
    if (server.port() == 0) {
        state.SkipWithError("no web server");
        return;
    }
    const QString adresse =
        QStringLiteral("http://127.0.0.1:%1/internetaktualisierungen/uebungenpaket").arg(server.port());
    const QByteArray indexVorher = [] {
        QFile f(uebungsindex_pfad());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (auto _ : state) {
        const GanzesErgebnis antwort = ganzHolen(adresse, {}, Schemata::NurHttp);
        const PaketEinfuegung e = uebungenpaket_einfuegen(antwort.inhalt);
        state.PauseTiming();
        writeBytes(uebungsindex_pfad(), indexVorher);
        state.ResumeTiming();
        if (e.hinzugefuegt.size() != 500) {
            state.SkipWithError("not merged");
            break;
        }
    }
}
BENCHMARK(BM_Paket500Einfuegen)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] { pwk::uebungen_formulare_registrieren(); })
