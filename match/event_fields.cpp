/*
 * Serves the event frame of the recorder with lookup tables, holding no state that changes.
 * rahmenwort turns an event kind into a button word, and ereignisfelder turns that word into
 * captions, visibility and entries for the five combos. The two angabe functions take the event
 * kind itself, not the button word, and say which stored text belongs to a combo. A change to the
 * combo order in ereignisfelder therefore has to be matched in zuordnung, or texts appear under
 * the wrong caption.
 */
#include "match/event_fields.h"

namespace pwk {

namespace {

const QStringList kTorarten{QStringLiteral("Schuss mit rechts"), QStringLiteral("Schuss mit links"),
                            QStringLiteral("Kopfball"),          QStringLiteral("direkter Freistoss"),
                            QStringLiteral("Elfmeter"),          QStringLiteral("abgefälscht")};
const QStringList kEntfernungen{QStringLiteral("1 Meter"),  QStringLiteral("5 Meter"),  QStringLiteral("10 Meter"),
                                QStringLiteral("20 Meter"), QStringLiteral("25 Meter"), QStringLiteral("40 Meter")};
const QStringList kVorlagen{QStringLiteral("langer Pass"), QStringLiteral("kurzer Pass"), QStringLiteral("Flanke"),
                            QStringLiteral("Eckball"),     QStringLiteral("Freistoss"),   QStringLiteral("Kopfball"),
                            QStringLiteral("Doppelpass")};
const QStringList kWechselgruende{QStringLiteral("Taktik"),
                                  QStringLiteral("Verletzung"),
                                  QStringLiteral("Rot gefährdet"),
                                  QStringLiteral("Disziplinlosigkeit"),
                                  QStringLiteral("schlechte Leistung"),
                                  QStringLiteral("Spielpraxis"),
                                  QStringLiteral("Zuschauer wollen es so...")};
const QStringList kKarten{QStringLiteral("Rot"), QStringLiteral("Gelb"), QStringLiteral("Gelb/Rot")};
const QStringList kKartengruende{QStringLiteral("Tätlichkeit"), QStringLiteral("Foulspiel"), QStringLiteral("Meckern"),
                                 QStringLiteral("nichts")};

// Per kind, the text each combo shows and stores (0-based; -1 none).
struct Zuordnung {
    std::array<int, 5> zeigen;
    std::array<int, 5> speichern;
};

// The order on screen differs from the order in the event. For "Karten" combo 1 is the player but
// the event keeps the card first, so combo 1 maps to text 1 and combo 2 to text 0. Any kind not
// named here gets the goal order, where combo 4, the "Vorlagengeber", is text 2.
Zuordnung zuordnung(const QString& art) {
    if (art == QLatin1String("Auswechslungen")) return {{0, 2, 4, 1, 3}, {0, 2, 3, 1, 4}};
    if (art == QLatin1String("Karten")) return {{1, 0, 2, -1, -1}, {1, 0, 2, -1, -1}};
    return {{0, 1, 4, 2, 3}, {0, 1, 4, 2, 3}};
}

}  // namespace

Ereignisfelder ereignisfelder(const QString& wort) {
    Ereignisfelder f;
    if (wort == QLatin1String("Tor") || wort == QLatin1String("Gegentor")) {
        f.beschriftung = {QStringLiteral("Torschütze:"), QStringLiteral("Art des Tores:"), QStringLiteral("Entfernung:"),
                          QStringLiteral("Vorlagengeber:"), QStringLiteral("Art der Vorlage:")};
        f.auswahl[1] = kTorarten;
        f.auswahl[2] = kEntfernungen;
        f.auswahl[4] = kVorlagen;
        const bool tor = wort == QLatin1String("Tor");
        // A goal against shares captions and lists with a goal but hides combos 1 and 4, which
        // hold the players.
        f.sichtbar = {tor, true, true, tor, true};
    } else if (wort == QLatin1String("Wechsel")) {
        f.beschriftung[0] = QStringLiteral("Ausgewechselt:");
        f.beschriftung[1] = QStringLiteral("Grund:");
        f.beschriftung[3] = QStringLiteral("Eingewechselt:");
        f.auswahl[1] = kWechselgruende;
        f.sichtbar = {true, true, false, true, false};
    } else if (wort == QLatin1String("Karte")) {
        f.beschriftung[0] = QStringLiteral("Spieler:");
        f.beschriftung[1] = QStringLiteral("Art der Karte:");
        f.beschriftung[2] = QStringLiteral("Grund:");
        f.auswahl[1] = kKarten;
        f.auswahl[2] = kKartengruende;
        f.sichtbar = {true, true, true, false, false};
    }
    // An unknown word reaches this point with the initial values: no caption set, nothing visible,
    // all lists empty.
    return f;
}

QString rahmenwort(const QString& art) {
    if (art == QLatin1String("Tor") || art == QLatin1String("Gegentor")) return art;
    if (art == QLatin1String("Auswechslungen")) return QStringLiteral("Wechsel");
    if (art == QLatin1String("Karten")) return QStringLiteral("Karte");
    return {};
}

int angabe_anzeigen(const QString& art, int combo) {
    // Combos count from 1 and the arrays from 0, so the range test must come before the index.
    // Combo 0 or 6 gives -1.
    return combo < 1 || combo > 5 ? -1 : zuordnung(art).zeigen[static_cast<std::size_t>(combo - 1)];
}

int angabe_speichern(const QString& art, int combo) {
    return combo < 1 || combo > 5 ? -1 : zuordnung(art).speichern[static_cast<std::size_t>(combo - 1)];
}

}  // namespace pwk
