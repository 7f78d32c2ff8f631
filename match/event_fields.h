// The event frame of the match recorder: one layout of five labelled combo boxes per kind
// of event, and which text of the event each combo shows and stores.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pwk {

// The layout for a button word ("Tor", "Gegentor", "Wechsel", "Karte"). Combos 1 and 4
// list the players and are never refilled; an empty list of combo 2, 3 or 5 empties it.
struct Ereignisfelder {
    std::array<std::optional<QString>, 5> beschriftung;  // unset: the label keeps its caption
    std::array<bool, 5> sichtbar{};
    std::array<QStringList, 5> auswahl;  // entries of combos 2, 3 and 5
};
// Any other word: all five pairs hidden, captions kept.
Ereignisfelder ereignisfelder(const QString& wort);

// The button word of an event kind: "Tor", "Gegentor", "Wechsel" ("Auswechslungen"),
// "Karte" ("Karten"); empty for any other kind.
QString rahmenwort(const QString& art);

// Which text (0 to 4 for angabe1 to angabe5) combo 1 to 5 shows, and into which a pick is
// stored, for an event of the kind; -1 for none (the combo then shows an empty text).
int angabe_anzeigen(const QString& art, int combo);
int angabe_speichern(const QString& art, int combo);

}  // namespace pwk
