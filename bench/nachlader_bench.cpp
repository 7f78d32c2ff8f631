// nachlader's work without its window: 20 MB fetched from a local HTTP server, checked
// against its SHA-256 and swapped in place of the program. Reports the peak memory growth
// of the process, which stays flat: the body goes to the file chunk by chunk (and the
// server, in this process too, streams it from its file).
#include "core/dateien/paths.h"
#include "platform/tests/server/http_testserver.h"
#include "platform/transfer.h"
#include "tools/nachlader/programm_tausch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kGroesse = 20 * 1024 * 1024;

long spitzeKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhalt);
}

void BM_Nachladen20MB(benchmark::State& state) {
    QTemporaryDir wurzel;
    QTemporaryDir arbeit;
    const QString datei = wurzel.filePath("pwk_download/final2012/pitchwerk.exe");
    {
        // Written in pieces, so the peak memory before the run does not hide the run's own.
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile f(datei);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray stueck(1 << 16, '\0');
        for (int anfang = 0; anfang < kGroesse; anfang += stueck.size()) {
            for (int i = 0; i < stueck.size(); ++i) stueck[i] = static_cast<char>(((anfang + i) * 31) & 0xff);
            f.write(stueck);
            hash.addData(stueck);
        }
        schreiben(datei + ".sha256", hash.result().toHex());
    }
    const pwk::test::HttpTestServer server(wurzel.path());
    QDir::setCurrent(arbeit.path());
    schreiben(arbeit.filePath("pitchwerk.ini"),
              "[server]\nweb=http://127.0.0.1:" + QByteArray::number(server.port()) + "\n");

    const long vorher = spitzeKb();
    for (auto _ : state) {
        state.PauseTiming();
        schreiben(arbeit.filePath("pitchwerk"), "ALT");
        state.ResumeTiming();
        const pwk::DownloadErgebnis e =
            pwk::gepruefterDownload(pwk::nachlader::download_adresse(), pwk::pfad(pwk::nachlader::kDownload),
                                    [](int p) { benchmark::DoNotOptimize(p); });
        if (!e.ok() || !pwk::nachlader::programm_tauschen()) {
            state.SkipWithError("the download or the swap failed");
            break;
        }
    }
    state.counters["MB"] = kGroesse / 1048576.0;
    state.counters["Speicherzuwachs_KB"] = static_cast<double>(spitzeKb() - vorher);
}
BENCHMARK(BM_Nachladen20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
