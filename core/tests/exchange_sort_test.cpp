#include "core/dateien/exchange_sort.h"

#include <QString>
#include <gtest/gtest.h>

#include <random>

#include <string>
#include <utility>
#include <vector>

namespace pwk {
namespace {

// Sorts parallel arrays (names and points, places 1..n as the program counts them) and
// returns the names in their final order.
std::string sortieren(std::vector<std::pair<char, int>> zeilen, Tauschschleife schleife, bool groesserTauscht) {
    std::vector<char> name(zeilen.size() + 1);
    std::vector<int> punkte(zeilen.size() + 1);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        name[k + 1] = zeilen[k].first;
        punkte[k + 1] = zeilen[k].second;
    }
    tauschsortieren(
        1, static_cast<int>(zeilen.size()), schleife,
        [&](int i, int j) { return groesserTauscht ? punkte[i] > punkte[j] : punkte[i] < punkte[j]; },
        [&](int i, int j) {
            std::swap(name[i], name[j]);
            std::swap(punkte[i], punkte[j]);
        });
    return std::string(name.begin() + 1, name.end());
}

TEST(Tauschsortieren, FullLoopLeavesEqualRowsInItsOwnOrder) {
    // Points a 1, b 2, c 1, d 2. A stable sort by points, highest first, would give
    // b d a c; the full loop leaves the rows with 1 point the other way round.
    EXPECT_EQ(sortieren({{'a', 1}, {'b', 2}, {'c', 1}, {'d', 2}}, Tauschschleife::Voll, true), "bdca");
    EXPECT_EQ(sortieren({{'a', 1}, {'b', 1}, {'c', 2}}, Tauschschleife::Voll, true), "cba");
    // Rows already in order still move: the equal b and c come out as c b.
    EXPECT_EQ(sortieren({{'a', 3}, {'b', 2}, {'c', 2}, {'d', 1}}, Tauschschleife::Voll, true), "acbd");
}

TEST(Tauschsortieren, UpperLoopLeavesEqualRowsInItsOwnOrder) {
    // Stable would be b d a c, c a b, d a c b.
    EXPECT_EQ(sortieren({{'a', 1}, {'b', 2}, {'c', 1}, {'d', 2}}, Tauschschleife::Oberhalb, false), "bdca");
    EXPECT_EQ(sortieren({{'a', 1}, {'b', 1}, {'c', 2}}, Tauschschleife::Oberhalb, false), "cba");
    EXPECT_EQ(sortieren({{'a', 2}, {'b', 1}, {'c', 2}, {'d', 3}}, Tauschschleife::Oberhalb, false), "dcab");
}


// The fast order against the loop itself, on keys drawn from narrow and wide ranges, with
// the lengths around the edges (empty, one, two) and up to a few thousand entries.
TEST(Tauschreihenfolge, GleichtDerVollenSchleife) {
    std::mt19937 zufall(22);
    for (const auto& [n, spanne] : std::vector<std::pair<int, int>>{
             {0, 3}, {1, 3}, {2, 1}, {2, 2}, {5, 2}, {17, 3}, {60, 5}, {300, 12}, {1000, 40}, {2500, 3}, {6000, 25}}) {
        std::vector<int> schluessel(static_cast<std::size_t>(n));
        for (int& k : schluessel) k = static_cast<int>(zufall() % static_cast<unsigned>(2 * spanne + 1)) - spanne;
        std::vector<int> platz(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) platz[static_cast<std::size_t>(k)] = k;
        tauschsortieren(
            0, n - 1, Tauschschleife::Voll,
            [&](int a, int b) {
                return schluessel[static_cast<std::size_t>(platz[static_cast<std::size_t>(a)])] >
                       schluessel[static_cast<std::size_t>(platz[static_cast<std::size_t>(b)])];
            },
            [&](int a, int b) { std::swap(platz[static_cast<std::size_t>(a)], platz[static_cast<std::size_t>(b)]); });
        EXPECT_EQ(tauschreihenfolge_absteigend(schluessel), platz) << "n = " << n << ", spanne = " << spanne;
    }
}

// The loop's own small case: keys 0, 0, 0, 1, 0 end as d, b, c, a, e.
TEST(Tauschreihenfolge, GleicheSchluesselWieDieSchleife) {
    EXPECT_EQ(tauschreihenfolge_absteigend({0, 0, 0, 1, 0}), (std::vector<int>{3, 1, 2, 0, 4}));
}

}  // namespace
}  // namespace pwk
