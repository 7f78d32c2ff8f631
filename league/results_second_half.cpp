/*
 * Builds the second half of a league in memory from its stored first half and writes it in a
 * separate step. rueckrunde_berechnen only reads, so its caller can act on tageMitErgebnissen
 * before rueckrunde_schreiben replaces those days.
 */
#include "league/results_logic.h"

#include "core/dateien/record.h"

#include <stdexcept>

namespace pwk {

namespace {

// Blank text counts as no goal, matching the empty text that saving stores for an unplayed
// fixture.
bool torEingetragen(const Item& tore) { return !tore.isEmpty() && !tore.toText().trimmed().isEmpty(); }

bool hatErgebnisse(const Spieltag& tag) {
    for (const Paarung& p : tag) {
        if (torEingetragen(p.tore_heim) || torEingetragen(p.tore_gast)) return true;
    }
    return false;
}

}  // namespace

Paarung rueckspiel(const Paarung& hinspiel) {
    DateTime datum = hinspiel.datum.toDateTime();  // throws std::invalid_argument for no date
    datum.date = datum.date.addDays(kRueckrundeTageSpaeter);
    return Paarung{Item::date(datum), hinspiel.gast, hinspiel.heim, Item::text(QString()), Item::text(QString())};
}

Rueckrunde rueckrunde_berechnen(const QString& liga) {
    Rueckrunde r;
    r.spieltage = liga_lesen(liga).anzahlSpieltage();
    // tage stays empty here, so writing this result would touch no file; spieltage still tells the
    // caller which limit was missed.
    if (r.spieltage <= 0 || r.spieltage > kMaxSpieltage) return r;
    r.hinrunde = r.spieltage / 2;

    for (int d = 1; d <= r.hinrunde; ++d) {
        const Spieltag hin = spieltag_lesen(liga, d);
        Spieltag rueck;
        for (int z = 0; z < kPaarungenProSpieltag; ++z) {
            try {
                rueck[static_cast<std::size_t>(z)] = rueckspiel(hin[static_cast<std::size_t>(z)]);
            } catch (const std::invalid_argument&) {
                // Becomes a FileError naming the day's file and the row counted from 1; one bad
                // date ends the whole calculation.
                throw FileError(spieltag_pfad(liga, d),
                                QStringLiteral("Das Datum in Zeile %1 ist kein Datum.").arg(z + 1));
            }
        }
        r.tage.push_back(rueck);
    }

    for (int t = r.hinrunde + 1; t <= r.spieltage; ++t) {
        // Caught per day, so one unreadable file does not stop the search through the later days.
        try {
            if (hatErgebnisse(spieltag_lesen(liga, t))) r.tageMitErgebnissen.push_back(t);
        } catch (const FileError&) {
            // A missing or damaged second-half day holds nothing to lose; it is written anew.
        }
    }
    return r;
}

void rueckrunde_schreiben(const QString& liga, const Rueckrunde& rueckrunde) {
    for (std::size_t i = 0; i < rueckrunde.tage.size(); ++i) {
        // With hinrunde 17, tage[0] goes to day 18 and tage[16] to day 34.
        spieltag_schreiben(liga, rueckrunde.hinrunde + 1 + static_cast<int>(i), rueckrunde.tage[i]);
    }
}

}  // namespace pwk
