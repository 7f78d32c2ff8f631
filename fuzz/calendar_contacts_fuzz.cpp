// The calendar's and the contacts book's files on any bytes: the phone numbers, the special
// dates, the index of day messages and a day's message. Only the program's own errors may
// come out.
#include "core/kalender/nachrichten.h"
#include "core/kalender/sondertermine.h"
#include "core/kontakte/kontakte.h"
#include "fuzz/fuzz_hilfe.h"

using namespace pwk;

PWK_FUZZ_ARBEITSORDNER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);
    fuzz::schreiben({"wichtige_telefonnumern", "WPK_sondertermine", "Liga/Sondertermine/nachricht_termine",
                     "Liga/Sondertermine/nachricht05.03.2024"}, bytes);
    fuzz::lesen([] { (void)kontakte_lesen(); });
    fuzz::lesen([] { (void)sondertermine_lesen(); });
    fuzz::lesen([] { (void)nachrichtentage_lesen(); });
    fuzz::lesen([] { (void)nachricht_lesen(Date::fromYmd(2024, 3, 5)); });
    return 0;
}
