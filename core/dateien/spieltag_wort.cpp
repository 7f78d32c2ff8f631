/*
 * Turns the number of a match day into the word its file name carries, by a lookup in a fixed
 * table.
 */
#include "core/dateien/spieltag_wort.h"

#include <array>

namespace pwk {

QString spieltag_wort(int tag) {
    // Spelled exactly as the existing match-day files are named; do not correct.
    static const std::array<const char*, kSpieltagWorteAnzahl> worte = {
        "_eins",           "_zwei",           "_drei",           "_vier",
        "_fünf",           "_sechs",          "_sieben",         "_acht",
        "_neun",           "_zehn",           "_elf",            "_zwoelf",
        "_dreizehn",       "_vierzehn",       "_fuenfzehn",      "_sechszehn",
        "_siebzehn",       "_achtzehn",       "_neunzehn",       "_zwanzig",
        "_einundzwanzig",  "_zweiundzwanzig", "_deiundzwanzig",  "_vierundzwanzig",
        "_fuenfundzwanzig", "_sechsundzwanzig", "_siebundzwanzig", "_achtundzwanzig",
        "_neunundzwanzig", "_dreizig",        "_einunddreizig",  "_zweiunddreizig",
        "_deiunddreizig",  "_vierunddreizig", "_fuenfunddreizig", "_sechsunddreizig",
        "_siebunddreizig", "_achtunddreizig",
    };
    // The table's size and this bound are the same constant, so a higher limit needs its words
    // added too.
    if (tag < 1 || tag > kSpieltagWorteAnzahl) return {};
    // Day 1 lies at index 0, so day 23 reads worte[22], "_deiundzwanzig". The decoding must be
    // UTF-8 because of the umlaut in "_fünf".
    return QString::fromUtf8(worte[static_cast<std::size_t>(tag - 1)]);
}

}  // namespace pwk
