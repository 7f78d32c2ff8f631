// Game files, game lists and form files on any bytes: the player balance over a league's
// games, the cup list and a team's form file. Only FileError and PathError may come out.
#include "core/dateien/paths.h"
#include "core/liga/tabelle.h"
#include "core/saison/spielerbilanz.h"
#include "core/spiel/spielliste.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::arbeitsordnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    // The game file among a list of two games, and the list itself as a second league's.
    fuzz::schreiben("Liga/Spiele/allespiele_Liga1", "2\r\n\"g\"\r\n\"g\"\r\n");
    fuzz::schreiben("Liga/Spiele/SP106_g", bytes);
    fuzz::schreiben("Liga/Spiele/allespiele_Liga2", bytes);
    fuzz::schreiben("Liga/Spiele/Pokalspiele_Liga1", bytes);
    fuzz::schreiben("Liga/Tendenz/A", bytes);
    (void)spielerbilanz_berechnen({QStringLiteral("Liga1"), QStringLiteral("Liga2")});
    try {
        (void)spielliste_lesen(SpielArt::Pokalspiele, QStringLiteral("Liga1"));
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    try {
        (void)formdatei_lesen(QStringLiteral("A"));
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    return 0;
}
