// The number words of the match days. A match-day file is named "Spieltag", the word of
// its day (with its leading "_") and the league's name; the words are spelled as the
// files have always been named ("_fünf" but "_fuenfzehn", "_deiundzwanzig", "_dreizig").
#pragma once

#include <QString>

namespace pwk {

// The word of match day 1 to 38; an empty string for any other day.
QString spieltag_wort(int tag);

// The highest match day that has a word.
inline constexpr int kSpieltagWorteAnzahl = 38;

}  // namespace pwk
