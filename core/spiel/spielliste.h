// The lists of recorded matches of a league: league games (\liga\spiele\allespiele_<liga>),
// friendly and cup games (/liga/spiele/Freundschaftsspiele_<liga>, Pokalspiele_<liga>).
// Each holds a count and then one entry a match: its key and, for friendly and cup games,
// its date.
#pragma once

#include "core/dateien/record_cache.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pwk {

enum class SpielArt { Ligaspiele, Freundschaftsspiele, Pokalspiele };

// The kind named exactly by "Ligaspiele", "Freundschaftsspiele" or "Pokalspiele".
std::optional<SpielArt> spielart_aus_text(const QString& text);

// One entry: the match's key and, for friendly and cup games, its date as stored (a league
// game has none: an empty item).
struct SpielEintrag {
    QString schluessel;
    Item datum;
    bool operator==(const SpielEintrag&) const = default;
};

// \liga\spiele\allespiele_<liga>, /liga/spiele/Freundschaftsspiele_<liga> or
// /liga/spiele/Pokalspiele_<liga>. Throws PathError for a league name that cannot be part
// of a file name.
QString spielliste_pfad(SpielArt art, const QString& liga);
// The start of the list's file name: "allespiele_", "Freundschaftsspiele_" or "Pokalspiele_".
QString spielliste_praefix(SpielArt art);

// The count (an empty count is 0), then that many entries, each added whole to `ziel`, so
// that what was read before a fault stays. Throws FileError on a fault.
void spielliste_einlesen(Dateileser& r, SpielArt art, std::vector<SpielEintrag>& ziel);
// The count (an empty count is 0), then that many entries. Throws FileError when the file
// is missing or holds fewer entries than its count.
std::vector<SpielEintrag> spielliste_lesen(SpielArt art, const QString& liga);
// Rewrites the list whole: the count, then one entry a line.
void spielliste_schreiben(SpielArt art, const QString& liga, const std::vector<SpielEintrag>& eintraege);

struct Entfernung {
    int entfernt = 0;  // entries taken off
    std::vector<SpielEintrag> behalten;  // the others, in their order
};

// Reads the whole list, takes off every entry for which weg answers true (asked once per
// entry, in file order) and rewrites the list with all the others, only when one was
// taken off. Throws FileError or PathError.
Entfernung spiele_entfernen(SpielArt art, const QString& liga,
                            const std::function<bool(const SpielEintrag&)>& weg);
// Takes off every entry with exactly this key.
Entfernung spiel_entfernen(SpielArt art, const QString& liga, const QString& schluessel);

}  // namespace pwk
