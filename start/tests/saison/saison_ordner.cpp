// Writes the realistic season into a folder, to look at it in the real program:
//   saison_ordner <folder> [teams] [players]
// The folder must be empty or missing. Start pitchwerk in it with the clock at the season's
// "today" (printed) to see what the layout check sees, e.g. with faketime.
#include "start/tests/saison/echte_saison.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: saison_ordner <folder> [teams 4-20] [players 0-45]\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    pwk::test::SaisonVariante v;
    if (argc > 2) v.teams = std::atoi(argv[2]);
    if (argc > 3) v.spieler = std::atoi(argv[3]);
    if (v.teams < 4 || v.teams > 20 || v.spieler < 0 || v.spieler > 45) {
        std::fprintf(stderr, "teams 4 to 20, players 0 to 45\n");
        return 2;
    }
    if (!QDir().mkpath(ordner) || !QDir(ordner).isEmpty() || !QDir::setCurrent(ordner)) {
        std::fprintf(stderr, "the folder must be empty: %s\n", argv[1]);
        return 1;
    }
    try {
        pwk::test::echte_saison_schreiben(v, QStringLiteral(PWK_QUELLORDNER));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "the season could not be written\n");
        return 1;
    }
    std::printf("%s\n", pwk::test::echte_saison_heute().isoString().toUtf8().constData());
    return 0;
}
