// The contacts, the phone chain page, the packing commands and the exchange mirror on the
// large data folder (bench/large_folder.h, 2000 exercises of 40 elements) with a book of
// 2000 contacts:
//   Kontaktliste     the contacts book's list of 14 rows at the end of 2000 contacts
//   KontaktAnfuegen  reading 2000 contacts, appending one and rewriting the file
//   Telefonkette     the printed phone chain page
//   Uebungenpacken   the exercise package (2000 exercises), both copies written
//   Spiegel          the whole exchange mirror: squads, 10 leagues with games and match
//                    days, both packages, the training file
//   Paket300Anfrage  the exercise download's request: a package of 300 new exercises (40
//                    elements each) read and counted against the index of 2000 names
//   Paket300Packen   the upload window's packing of a catalogue of 300 exercises into
//                    the mirror's package
//   LigaDownload20Teams  "Download" of a listed league of 20 teams from the loopback server:
//                    its file and 38 match days fetched, read and written (the local ones
//                    removed first, so every file is written), the selection set
#include "bench/large_folder.h"
#include "contacts/contacts_book.h"
#include "core/austausch/spiegel.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/spieltag_wort.h"
#include "core/kontakte/kontakte.h"
#include "core/training/pakete.h"
#include "core/training/uebungskatalog.h"
#include "exchange/exchange_forms.h"
#include "exchange/exercise_upload.h"
#include "exchange/league_download.h"
#include "exchange/packing.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/server/http_testserver.h"
#include "printouts/phone_chain_page.h"

#include "bench/qt_bench_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    for (auto _ : state) pwk::uebungenPacken();
}
BENCHMARK(BM_Uebungenpacken)->Unit(benchmark::kMillisecond);

void BM_Spiegel(benchmark::State& state) {
    vorbereiten();
    for (auto _ : state) pwk::spiegel_schreiben();
}
BENCHMARK(BM_Spiegel)->Unit(benchmark::kMillisecond);

void BM_Paket300Anfrage(benchmark::State& state) {
    vorbereiten();
    pwk::Uebungenpaket paket = pwk::uebungenpaket_bauen();
    paket.uebungen.resize(300);
    for (std::size_t i = 0; i < paket.uebungen.size(); ++i)
        paket.uebungen[i].name = pwk::Item::text(QStringLiteral("Neu_%1").arg(i));
    paket.anzahl = pwk::Item::number(300);
    const QByteArray koerper = pwk::uebungenpaketDatei(paket);
    for (auto _ : state) {
        if (pwk::uebungenpaket_neue_bloecke(koerper) != 300) state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_Paket300Anfrage)->Unit(benchmark::kMillisecond);

void BM_Paket300Packen(benchmark::State& state) {
    vorbereiten();
    const QString index = pwk::uebungsindex_pfad();
    const QStringList alle = pwk::namensliste_lesen(index);
    pwk::namensliste_schreiben(index, alle.mid(0, 300));
    for (auto _ : state) benchmark::DoNotOptimize(pwk::uebungenpaket_packen());
    pwk::namensliste_schreiben(index, alle);
}
BENCHMARK(BM_Paket300Packen)->Unit(benchmark::kMillisecond);

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_LigaDownload20Teams(benchmark::State& state) {
    vorbereiten();
    const QString liga = QStringLiteral("Liga1");
    QTemporaryDir wurzel;
    const auto anbieten = [&](const QString& rel, const QByteArray& inhalt) {
        const QString ziel = wurzel.path() + QStringLiteral("/internetaktualisierungen/") + rel;
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QFile f(ziel);
        if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
    };
    const QString ligadatei = pwk::pfad(QStringLiteral("\\liga\\"), liga);
    QStringList lokal{ligadatei};
    anbieten(QStringLiteral("ligen"), "1\r\n\"Liga1\"\r\n");
    anbieten(liga, dateiInhalt(ligadatei));
    for (int d = 1; d <= 38; ++d) {
        lokal << pwk::spieltag_pfad(liga, d);
        anbieten(QStringLiteral("spieltage/spieltag") + pwk::spieltag_wort(d) + liga, dateiInhalt(lokal.back()));
    }
    const pwk::test::HttpTestServer server(wurzel.path());
    const QString adresse = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    pwk::writeRecords(pwk::pfad(QStringLiteral("\\liga\\INTV")), pwk::RecordWriter().text(adresse));
    (void)pwk::hauptfenster();
    pwk::LigenLadenFenster& f = pwk::oeffnen<pwk::LigenLadenFenster>();
    f.internetadresseFeld->setText(adresse);  // this run's server, also when the window stayed loaded
    f.namenAuswahl->setText(liga);
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& p : lokal) QFile::remove(p);
        state.ResumeTiming();
        f.herunterladenUndSpeichern();
    }
    for (const QString& p : lokal)
        if (!QFile::exists(p)) state.SkipWithError("a file of the league was not written");
}
BENCHMARK(BM_LigaDownload20Teams)->Unit(benchmark::kMillisecond);

}  // namespace

PWK_QT_BENCHMARK_MAIN([] {
    static pwk::SkriptMeldungen skript;
    skript.standard = pwk::Antwort::Ok;
    pwk::hauptfenster_formulare_registrieren();
    pwk::austausch_registrieren();
})
