// The exchange sort the program orders its lists with: a double loop over all pairs of
// places that exchanges two whole rows when a test holds. Its order for equal rows is
// part of the results, so nothing else (std::sort, std::stable_sort) stands in for it.
#pragma once

#include <cstddef>

namespace pwk {

enum class Tauschschleife {
    // i from first to last, inside it j from first to last; exchange when test(i, j).
    Voll,
    // i from first to last, inside it j from i + 1 to last; exchange when test(i, j).
    Oberhalb,
};

// Sorts places first..last (inclusive) of some parallel arrays. test(i, j) decides,
// swap(i, j) exchanges the whole rows i and j.
template <class Test, class Swap>
void tauschsortieren(int first, int last, Tauschschleife schleife, Test test, Swap swap) {
    for (int i = first; i <= last; ++i) {
        for (int j = (schleife == Tauschschleife::Voll ? first : i + 1); j <= last; ++j) {
            if (test(i, j)) swap(i, j);
        }
    }
}

}  // namespace pwk

#include <QString>
#include <vector>

namespace pwk {

// The order the full exchange loop (Voll, exchange when key(i) > key(j)) leaves on a list
// of whole-number keys, greatest first, equal keys included, found in far fewer steps:
// position k of the result is the index (0-based) of the entry that the loop leaves at
// place k. The loop's first pass brings a smallest key to the front, exchanging at every
// strictly smaller key on the way; every later pass i takes the entry at place i into the
// ordered front, behind the keys not smaller than its own, and moves the first entry of
// every run of equal smaller keys behind the others of its run.
std::vector<int> tauschreihenfolge_absteigend(const std::vector<int>& schluessel);

// Whether name a comes before name b in German order (as a telephone book reads: "Öztürk"
// among the O, "Schäfer" before "Schwarz", small and capital letters together), for lists
// that a person reads; stored orders keep their own.
bool deutsch_vor(const QString& a, const QString& b);

}  // namespace pwk
