// The spreadsheet export and the screenshot sequence on the large data folder
// (bench/large_folder.h), current league of 20 teams, squad of 45 players, 300 sessions:
//   ExportMitDatei     "Datenexport (nach Excel)" answered "Ja": seven sheets, "SpK B" in the
//                      centre picture and the .xlsx written (opening it is a no-op here)
//   ExportFuellen      the seven sheets alone
//   Aufnahme           one capturing tick: the main window grabbed with a window over it
//   AufnahmeSpeichern  one saving tick: the grab written as JPEG into website_auftritt
//   AlleSeitenNeu      the same with the pages written anew (none there before)
//   SeiteSchreiben     one web page (Ligaverwaltung, sub-page 3) laid out and saved as HTML
//   AlleSeiten         the site's 24 pages laid out and saved
#include "bench/large_folder.h"
#include "bench/qt_bench_main.h"
#include "core/dateien/paths.h"
#include "core/laden/loaders.h"
#include "export/bildschirmfotos.h"
#include "export/datenexport.h"
#include "export/export_forms.h"
#include "export/internetseite.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/arbeitsmappe.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/standardprogramm.h"
#include "squad/squad_forms.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

pwk::SkriptMeldungen* meldungen = nullptr;

pwk::HauptFenster& vorbereiten() {
    pwk::bench::aktuelle_liga_einrichten();
    pwk::HauptFenster& f = pwk::hauptfenster();
    pwk::aktuelle_daten_laden();
    meldungen->gezeigt.clear();
    return f;
}

void pruefen(benchmark::State& state) {
    for (const pwk::Meldung& m : meldungen->gezeigt)
        if (m.knoepfe != pwk::Knoepfe::JaNein) return state.SkipWithError(m.text.toStdString().c_str());
}

void BM_ExportMitDatei(benchmark::State& state) {
    vorbereiten();
    meldungen->standard = pwk::Antwort::Ja;
    for (auto _ : state) {
        pwk::hauptfenster().ereignisAusloesen(pwk::Hauptereignis::DatenexportExcel);
        state.PauseTiming();
        QDir(QStringLiteral("Export")).removeRecursively();
        state.ResumeTiming();
    }
    pruefen(state);
}
BENCHMARK(BM_ExportMitDatei)->Unit(benchmark::kMillisecond);

void BM_ExportFuellen(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) {
        pwk::excel::Anwendung app;
        app.SheetsInNewWorkbook = 7;
        pwk::datenexport_fuellen(app.workbooksAdd());
    }
    pruefen(state);
}
BENCHMARK(BM_ExportFuellen)->Unit(benchmark::kMillisecond);

void BM_Aufnahme(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    f.Show();
    pwk::Form fenster(QStringLiteral("BeteiligungErfassenFenster"));
    fenster.resize(600, 400);
    fenster.Show();
    for (auto _ : state) benchmark::DoNotOptimize(pwk::hauptfenster_aufnahme().width());
}
BENCHMARK(BM_Aufnahme)->Unit(benchmark::kMillisecond);

void BM_AufnahmeSpeichern(benchmark::State& state) {
    pwk::HauptFenster& f = vorbereiten();
    f.Show();
    const QImage bild = pwk::hauptfenster_aufnahme();
    const QString datei = QDir(pwk::website_ordner()).filePath(QStringLiteral("PWK_Hauptseite.jpg"));
    for (auto _ : state) benchmark::DoNotOptimize(bild.save(datei, "JPEG"));
}
BENCHMARK(BM_AufnahmeSpeichern)->Unit(benchmark::kMillisecond);

// The site's pictures at the main window's size, and the pages' inputs.
pwk::Seitenvorgaben seitenvorgaben(const pwk::Seitentabelle& t) {
    vorbereiten();
    pwk::Seitenvorgaben v;
    v.arbeitsordner = pwk::arbeitsordner();
    v.ballbild = QDir(v.arbeitsordner).filePath(QStringLiteral("ball.png"));
    v.rechtezeile = QStringLiteral("© Pitchwerk-Team, pitchwerk@example.org");
    v.kontakt = QStringLiteral("pitchwerk@example.org");
    v.datum = QStringLiteral("16.12.2012");
    QDir().mkpath(v.siteOrdner());
    QImage bild(1280, 800, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    for (const QString& datei : pwk::benoetigte_bilder(t, v)) bild.save(datei);
    return v;
}

void BM_SeiteSchreiben(benchmark::State& state) {
    const pwk::Seitentabelle t = pwk::Seitentabelle::aufbauen();
    const pwk::Seitenvorgaben v = seitenvorgaben(t);
    pwk::excel::Anwendung app;
    for (auto _ : state) benchmark::DoNotOptimize(pwk::seite_erstellen(app, 4, 3, t, v).bild_gesetzt);
}
BENCHMARK(BM_SeiteSchreiben)->Unit(benchmark::kMillisecond);

void BM_AlleSeiten(benchmark::State& state) {
    const pwk::Seitentabelle t = pwk::Seitentabelle::aufbauen();
    const pwk::Seitenvorgaben v = seitenvorgaben(t);
    pwk::excel::Anwendung app;
    for (auto _ : state) pwk::seiten_schreiben(app, t, v);
}
BENCHMARK(BM_AlleSeiten)->Unit(benchmark::kMillisecond);

// The same with the pages and their picture copies removed first, as at the first export:
// every page and picture is written (the writer leaves files with the same bytes alone).
void BM_AlleSeitenNeu(benchmark::State& state) {
    const pwk::Seitentabelle t = pwk::Seitentabelle::aufbauen();
    const pwk::Seitenvorgaben v = seitenvorgaben(t);
    pwk::excel::Anwendung app;
    for (auto _ : state) {
        state.PauseTiming();
        // The pages and their picture folders go; the screenshots and the logo they show stay.
        const QDir site(v.siteOrdner());
        for (const QString& seite : site.entryList({QStringLiteral("*.htm")}, QDir::Files)) QFile::remove(site.filePath(seite));
        for (const QString& ordner : site.entryList({QStringLiteral("*-Dateien")}, QDir::Dirs))
            QDir(site.filePath(ordner)).removeRecursively();
        state.ResumeTiming();
        pwk::seiten_schreiben(app, t, v);
    }
}
BENCHMARK(BM_AlleSeitenNeu)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    meldungen = &skript;
    pwk::standardprogramm_setzen([](const QString&) { return true; });
    pwk::hauptfenster_formulare_registrieren();
    pwk::kader_formulare_registrieren();
    pwk::export_registrieren();
})
