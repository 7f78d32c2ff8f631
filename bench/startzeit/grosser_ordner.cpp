// Writes the benchmarks' large data folder (bench/large_folder.h) into the folder given,
// over what it holds, for the start-up measurement (scripts/startzeit).
#include "bench/large_folder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: grosser_ordner <data folder>\n");
        return 2;
    }
    pwk::bench::detail::ordnerFuellen();
    return 0;
}
