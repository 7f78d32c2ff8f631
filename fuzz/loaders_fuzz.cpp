// The start-up loaders on a data folder whose files come from the input: it is cut at each
// "~" into the selection, the league file, the league list, a match day, the squad with its
// details and absences, the list of squads, a game list and a game file. The loaders never
// throw; they report.
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "fuzz/fuzz_hilfe.h"

#include <array>

using namespace pwk;

namespace {

constexpr std::array<const char*, 11> kDateien = {
    "Liga/WPK_aktuelle_liga", "Liga/Liga1", "Liga/ligen", "Liga/Spieltage/Spieltag_einsLiga1",
    "Liga/Spielerkader/K", "Liga/Spielerkader/spielerkader_details_K", "Liga/Spielerkader/spielerkader_info_K",
    "Liga/Spielerkader_alle", "Liga/Spiele/allespiele_Liga1", "Liga/Spiele/SP106_1", "ferien.txt"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::arbeitsordnerAnlegen();
    fuzz::schreiben("Liga/WPK_aktuelle_mannschaft", "\"A\"\r\n");
    fuzz::schreiben("Liga/WPK_aktuelle_spielerkadereinheit", "\"K\"\r\n");
    fuzz::schreiben("Liga/trainingsdatei", "\"T\"\r\n");
    fuzz::schreiben("Liga/Trainingsbeteiligung/einsatzplanung_K", "0\r\n");
    fuzz::schreiben("temp/bundesland.txt", "\"Bayern\"\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> teile = fuzz::eingabe(data, size).split('~');
    std::size_t k = 0;
    for (qsizetype t = 0; t < teile.size() && k < kDateien.size(); ++t) {
        if (teile[t].isEmpty()) continue;
        fuzz::schreiben(kDateien[k++], teile[t]);
    }
    for (; k < kDateien.size(); ++k) fuzz::schreiben(kDateien[k], "0\r\n");
    datenbestand() = Datenbestand{};
    (void)aktuelle_daten_laden();
    (void)spiele_laden();
    return 0;
}
