// Writes the benchmarks' large data folder (bench/large_folder.h) into the folder given,
// over what it holds, for the start-up measurement (scripts/startzeit). With a growth shape
// ("ligen" or "verein") and a factor, the folder grown as pwk::bench::auf_faktor grows it
// (its current league filled) is copied there instead.
#include "bench/large_folder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString ziel = argc >= 2 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
    const std::string form = argc >= 3 ? argv[2] : "";
    const int faktor = argc >= 4 ? std::atoi(argv[3]) : 1;
    const bool gewachsen = argc == 4 && (form == "ligen" || form == "verein") && faktor >= 1;
    if ((argc != 2 && !gewachsen) || !QDir(ziel).exists()) {
        std::fprintf(stderr, "usage: grosser_ordner <data folder> [ligen|verein <factor>]\n");
        return 2;
    }
    if (!gewachsen) {
        QDir::setCurrent(ziel);
        pwk::bench::detail::ordnerFuellen();
        return 0;
    }
    const auto w = form == "ligen" ? pwk::bench::Wachstum::Ligen : pwk::bench::Wachstum::Verein;
    pwk::bench::auf_faktor(w, faktor);
    std::error_code fehler;
    std::filesystem::copy(QDir::currentPath().toStdString(), ziel.toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          fehler);
    if (fehler) {
        std::fprintf(stderr, "grosser_ordner: %s\n", fehler.message().c_str());
        return 1;
    }
    return 0;
}
