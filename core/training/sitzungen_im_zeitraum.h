// The sessions of an attendance file that lie in a period, found through the day index of
// the file's compact form (Beteiligungsraster::nach_tag, made once per load): a view of a
// few days or of one season then costs the same in a file of one season as in one of ten.
#pragma once

#include "core/dateien/date.h"
#include "core/training/beteiligung.h"

#include <algorithm>
#include <cstddef>

namespace pwk {

// Calls f(s) for every session number s of a complete day index whose day lies from `von`
// to `bis` (serial day numbers), by day and, on one day, in file order.
template <class F>
void sitzungen_nach_tag(const Beteiligungsraster& r, int von, int bis, F&& f) {
    auto it = std::lower_bound(r.nach_tag.begin(), r.nach_tag.end(), von,
                               [](const auto& eintrag, int t) { return eintrag.first < t; });
    for (; it != r.nach_tag.end() && it->first <= bis; ++it) f(it->second);
}

// Calls f(session) for every session of the raster's file whose day lies from `von` to
// `bis`. Through the day index when it is complete; otherwise (a session's date is no
// date) every session is walked in file order and its date read as every reader of the
// file reads it, so the caller fails at that session as it always has.
template <class F>
void sitzungen_im_zeitraum(const Beteiligungsraster& r, const Date& von, const Date& bis, F&& f) {
    const Beteiligungsdatei& datei = *r.datei;
    if (r.nach_tag_vollstaendig) {
        sitzungen_nach_tag(r, von.serial(), bis.serial(), [&](std::size_t s) { f(datei.sitzungen[s]); });
        return;
    }
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        const Date tag = s.tag();
        if (von <= tag && tag <= bis) f(s);
    }
}

}  // namespace pwk
