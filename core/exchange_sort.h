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
