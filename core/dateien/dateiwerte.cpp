/*
 * Stores the names and texts of the table in large character blocks and keeps count of how much of
 * them is still in use. Replaced and removed texts leave dead space behind, which storing a text
 * later reclaims by copying the live ones into new blocks.
 */
#include "core/dateien/dateiwerte.h"

#include <algorithm>
#include <cstring>

namespace pwk {

namespace {

// Characters a block holds: about a thousand names and texts, so that a block lies apart
// from the program's small allocations.
constexpr std::size_t kBlockZeichen = std::size_t{64} << 10;

}  // namespace

QStringView Dateitexte::ablage(QStringView text) {
    const auto n = static_cast<std::size_t>(text.size());
    if (n == 0) return {};
    // A block never grows or moves its characters, so views into it stay valid; what is left of a
    // block too small for the text goes unused.
    if (bloecke_.empty() || bloecke_.back().groesse - bloecke_.back().belegt < n) {
        const std::size_t groesse = std::max(n, kBlockZeichen);
        bloecke_.push_back({std::make_unique_for_overwrite<char16_t[]>(groesse), groesse, 0});
        kapazitaet_ += groesse;
    }
    Block& b = bloecke_.back();
    char16_t* ziel = b.zeichen.get() + b.belegt;
    std::memcpy(ziel, text.utf16(), n * sizeof(char16_t));
    b.belegt += n;
    lebend_ += n;
    return {ziel, static_cast<qsizetype>(n)};
}

void Dateitexte::ablegen(const QString& name, const Dateistand::Kennung& kennung, const QString& text, bool ruhig) {
    auto it = eintraege_.find(QStringView(name));
    if (it == eintraege_.end()) {
        eintraege_.insert(ablage(name), {kennung, ablage(text), ruhig});
    } else {
        lebend_ -= static_cast<std::size_t>(it->text.size());
        *it = {kennung, ablage(text), ruhig};
    }
    // With 10000 live characters the limit is 85536: one block stays, a second triggers the
    // copying. It comes last because it replaces the table that the iterator points into.
    if (kapazitaet_ > 2 * lebend_ + kBlockZeichen) verdichten();
}

void Dateitexte::entfernen(const QString& name) {
    const auto it = eintraege_.find(QStringView(name));
    if (it == eintraege_.end()) return;
    lebend_ -= static_cast<std::size_t>(it.key().size() + it->text.size());
    eintraege_.erase(it);
}

// The text stays; the next lookup compares the file's identity before using it again.
void Dateitexte::unruhig(const QString& name) {
    if (const auto it = eintraege_.find(QStringView(name)); it != eintraege_.end()) it->ruhig = false;
}

void Dateitexte::alle_unruhig() {
    for (Eintrag& e : eintraege_) e.ruhig = false;
}

void Dateitexte::verdichten() {
    QHash<QStringView, Eintrag> alt = std::exchange(eintraege_, {});
    // The old blocks must live until the loop ends, since the keys and texts in alt still point
    // into them.
    std::vector<Block> alteBloecke = std::exchange(bloecke_, {});
    kapazitaet_ = 0;
    lebend_ = 0;
    eintraege_.reserve(alt.size());
    for (auto it = alt.cbegin(); it != alt.cend(); ++it) {
        Eintrag e = it.value();
        const QStringView name = ablage(it.key());
        e.text = ablage(e.text);
        eintraege_.insert(name, e);
    }
}

void Dateitexte::vergessen() {
    eintraege_.clear();
    bloecke_.clear();
    kapazitaet_ = 0;
    lebend_ = 0;
    ordner_.clear();
    ordnerNummer_ = 0;
}

}  // namespace pwk
