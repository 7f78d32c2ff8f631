// The bodies the exchange downloads take, on any bytes, read by the readers the download
// windows check them with: a league file and a match day, a squad, a game as the games
// download copies it, and a training file as the training-file download copies it. Only the
// program's own errors may come out.
#include "core/dateien/liga_dateien.h"
#include "core/kader/kader.h"
#include "core/sicherung/sicherung.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"Liga/L", "Liga/Spieltage/Spieltag_einsL", "Liga/Spielerkader/K"}, bytes);
    const QString l = QStringLiteral("L");
    fuzz::lesen([&] { (void)liga_lesen(l); });
    fuzz::lesen([&] { (void)spieltag_lesen(l, 1); });
    fuzz::lesen([] { (void)kader_lesen(QStringLiteral("K")); });
    fuzz::lesen([&] {
        RecordReader r(bytes, QStringLiteral("SP106_g"));
        (void)spieldatei_kopieren(r);
    });
    fuzz::lesen([&] {
        RecordReader r(bytes, QStringLiteral("Training_pwk"));
        (void)trainingsdatei_kopieren(r);
    });
    return 0;
}
