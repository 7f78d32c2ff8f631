#include "core/dateien/spieltag_wort.h"

#include <gtest/gtest.h>

namespace {

struct WortFall {
    int tag;
    const char* wort;  // UTF-8
};

// The words as the existing match-day files are named, including their odd spellings.
const WortFall kWorte[] = {
    {1, "_eins"},
    {2, "_zwei"},
    {3, "_drei"},
    {4, "_vier"},
    {5, "_fünf"},
    {6, "_sechs"},
    {7, "_sieben"},
    {8, "_acht"},
    {9, "_neun"},
    {10, "_zehn"},
    {11, "_elf"},
    {12, "_zwoelf"},
    {13, "_dreizehn"},
    {14, "_vierzehn"},
    {15, "_fuenfzehn"},
    {16, "_sechszehn"},
    {17, "_siebzehn"},
    {18, "_achtzehn"},
    {19, "_neunzehn"},
    {20, "_zwanzig"},
    {21, "_einundzwanzig"},
    {22, "_zweiundzwanzig"},
    {23, "_deiundzwanzig"},
    {24, "_vierundzwanzig"},
    {25, "_fuenfundzwanzig"},
    {26, "_sechsundzwanzig"},
    {27, "_siebundzwanzig"},
    {28, "_achtundzwanzig"},
    {29, "_neunundzwanzig"},
    {30, "_dreizig"},
    {31, "_einunddreizig"},
    {32, "_zweiunddreizig"},
    {33, "_deiunddreizig"},
    {34, "_vierunddreizig"},
    {35, "_fuenfunddreizig"},
    {36, "_sechsunddreizig"},
    {37, "_siebunddreizig"},
    {38, "_achtunddreizig"},
};

TEST(SpieltagWort, AlleAchtunddreissigWorteWieGespeichert) {
    ASSERT_EQ(std::size(kWorte), 38u);
    for (const auto& f : kWorte) {
        EXPECT_EQ(pwk::spieltag_wort(f.tag), QString::fromUtf8(f.wort)) << "Tag " << f.tag;
    }
}

TEST(SpieltagWort, KeinWortAusserhalbEinsBisAchtunddreissig) {
    for (int tag : {-1, 0, 39, 40, 100}) {
        EXPECT_TRUE(pwk::spieltag_wort(tag).isEmpty()) << "Tag " << tag;
    }
}

}  // namespace
