#include "core/dateien/exchange_sort.h"

#include <QCollator>
#include <QLocale>

#include <deque>
#include <map>

namespace pwk {

std::vector<int> tauschreihenfolge_absteigend(const std::vector<int>& schluessel) {
    const int n = static_cast<int>(schluessel.size());
    std::vector<int> platz(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) platz[static_cast<std::size_t>(k)] = k;
    if (n == 0) return platz;
    const auto key = [&](int stelle) { return schluessel[static_cast<std::size_t>(platz[static_cast<std::size_t>(stelle)])]; };

    // Pass 1 as the loop runs it: place 0 is exchanged with every strictly smaller key.
    for (int j = 1; j < n; ++j) {
        if (key(0) > key(j)) std::swap(platz[0], platz[static_cast<std::size_t>(j)]);
    }

    // The ordered front as runs of equal keys, greatest key first. After pass 1 place 0
    // holds a smallest key, so later passes never exchange with a place behind their own.
    std::map<int, std::deque<int>, std::greater<>> laeufe;
    laeufe[key(0)].push_back(platz[0]);
    for (int i = 1; i < n; ++i) {
        const int neu = key(i);
        for (auto it = laeufe.upper_bound(neu); it != laeufe.end(); ++it) {
            std::deque<int>& lauf = it->second;
            if (lauf.size() > 1) {
                lauf.push_back(lauf.front());
                lauf.pop_front();
            }
        }
        laeufe[neu].push_back(platz[static_cast<std::size_t>(i)]);
    }
    std::vector<int> ergebnis;
    ergebnis.reserve(static_cast<std::size_t>(n));
    for (const auto& [k, lauf] : laeufe) ergebnis.insert(ergebnis.end(), lauf.begin(), lauf.end());
    return ergebnis;
}

bool deutsch_vor(const QString& a, const QString& b) {
    // One collator for the thread: making one is dear, and the views sort on one thread.
    thread_local const QCollator deutsch(QLocale(QLocale::German, QLocale::Germany));
    return deutsch.compare(a, b) < 0;
}

}  // namespace pwk
