/*
 * Checks the ten typed rows of a match day and rewrites the day's file only when every row passes.
 * ergebnisse_speichern bounds the day, ergebnisse_pruefen turns the rows into records or reports
 * the first faulty one, and the write comes last, so a refused save leaves the stored file as it
 * was.
 */
#include "league/results_logic.h"

#include "core/dateien/record.h"

#include <algorithm>

namespace pwk {

bool tor_gueltig(const QString& tore) {
    const QString t = tore.trimmed();
    // At most three characters reach toInt, so it cannot overflow: "007" counts as 7, while "101"
    // fails only at the limit below.
    if (t.isEmpty() || t.size() > 3) return false;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return false;
    }
    return t.toInt() <= 100;
}

bool tore_gueltig(const QString& toreHeim, const QString& toreGast) {
    // A single empty box falls through and fails, because tor_gueltig refuses empty text: "2"
    // beside "" is an error, not 2:0.
    if (toreHeim.trimmed().isEmpty() && toreGast.trimmed().isEmpty()) return true;
    return tor_gueltig(toreHeim) && tor_gueltig(toreGast);
}

std::optional<Spieltag> ergebnisse_pruefen(const ErgebnisZeilen& zeilen, SpeicherErgebnis& ergebnis) {
    Spieltag tag;
    // Every date must convert before anything is checked or written.
    for (int r = 0; r < kPaarungenProSpieltag; ++r) {
        const ErgebnisZeile& z = zeilen[static_cast<std::size_t>(r)];
        const std::optional<DateTime> datum = datum_lesen(z.datum);
        if (!datum) {
            ergebnis = {SpeicherFehler::Datum, r};
            return std::nullopt;
        }
        Paarung& p = tag[static_cast<std::size_t>(r)];
        p.datum = Item::date(*datum);
        p.heim = z.heim;
        p.gast = z.gast;
        p.tore_heim = Item::text(z.toreHeim.trimmed());
        p.tore_gast = Item::text(z.toreGast.trimmed());
    }
    // A separate pass, so a bad date in the last row is reported ahead of bad goals in the first.
    for (int r = 0; r < kPaarungenProSpieltag; ++r) {
        const ErgebnisZeile& z = zeilen[static_cast<std::size_t>(r)];
        if (!tore_gueltig(z.toreHeim, z.toreGast)) {
            ergebnis = {SpeicherFehler::Tore, r};
            return std::nullopt;
        }
    }
    ergebnis = {};
    return tag;
}

SpeicherErgebnis ergebnisse_speichern(const QString& liga, int tag, const ErgebnisZeilen& zeilen) {
    // The cap keeps tag within the day files when the league counts more match days.
    const int spieltage = std::min(liga_lesen(liga).anzahlSpieltage(), kMaxSpieltage);
    if (tag < 1 || tag > spieltage) return {SpeicherFehler::KeinSpieltag, -1};
    SpeicherErgebnis ergebnis;
    const std::optional<Spieltag> paarungen = ergebnisse_pruefen(zeilen, ergebnis);
    if (paarungen) spieltag_schreiben(liga, tag, *paarungen);
    return ergebnis;
}

}  // namespace pwk
