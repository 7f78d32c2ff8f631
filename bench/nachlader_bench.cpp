// nachlader's work without its window: 20 MB fetched from a local HTTP server, checked
// against its SHA-256 and swapped in place of the program. Reports the peak memory growth
// of the process, which stays flat: the body goes to the file chunk by chunk.
#include "core/paths.h"
#include "platform/transfer.h"
#include "tools/nachlader/programm_tausch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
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
    QProcess server;
    server.start("python3", {QStringLiteral(PWK_QUELLORDNER "/platform/tests/http_testserver.py"), wurzel.path(),
                             wurzel.filePath("anfragen.log")});
    server.waitForStarted();
    while (!server.canReadLine() && server.waitForReadyRead(10000)) {
    }
    const QString port = QString::fromLatin1(server.readLine().trimmed().mid(5));
    QDir::setCurrent(arbeit.path());
    schreiben(arbeit.filePath("pitchwerk.ini"), "[server]\nweb=http://127.0.0.1:" + port.toLatin1() + "\n");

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
    server.kill();
    server.waitForFinished();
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
