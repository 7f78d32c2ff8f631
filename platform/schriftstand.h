// How often the program's fonts have been registered in this process, and a keeper of
// measurements made in fonts: a measurement kept from before a registration may belong to
// another face, so the keeper starts afresh when the count has changed.
#pragma once

#include <QHash>

#include <cstdint>

namespace pwk {

std::uint64_t schriftenStand();

// Measurements by key (a font, or a font and a text), at most hoechstens of them; measuring
// a text is what fitting it to its cell does again and again, size after size and row after
// row.
template <class Schluessel, class Wert>
class Messungen {
public:
    explicit Messungen(qsizetype hoechstens) : hoechstens_(hoechstens) {}

    // The value kept for the key, measured by messen() when there is none.
    template <class Messen>
    Wert wert(const Schluessel& schluessel, Messen messen) {
        if (stand_ != schriftenStand()) {
            werte_.clear();
            stand_ = schriftenStand();
        }
        auto it = werte_.constFind(schluessel);
        if (it == werte_.cend()) {
            if (werte_.size() >= hoechstens_) werte_.clear();
            it = werte_.insert(schluessel, messen());
        }
        return *it;
    }

private:
    QHash<Schluessel, Wert> werte_;
    qsizetype hoechstens_;
    std::uint64_t stand_ = schriftenStand();
};

}  // namespace pwk
