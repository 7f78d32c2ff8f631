/*
 * Builds the list of the current league's recorded games, with one player's part and, where found,
 * the fixture, and formats a fixture as a line of text. The reads build on one another: selection,
 * then match days, then game list, then game files. A failure in the first three returns with the
 * list still empty.
 */
#include "core/saison/spieleruebersicht.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/spieldatei.h"

namespace pwk {

Spieleruebersicht spieleruebersicht_lesen(const QString& spieler) {
    Spieleruebersicht u;
    QString liga;
    QString mannschaft;
    if (!dateifehler_sammeln(u.dateifehler, [&] {
            liga = dateien::aktuelle_liga_lesen();
            mannschaft = dateien::aktuelle_mannschaft_lesen();
        }))
        return u;
    const Ligaspieltage spieltage = ligaspieltage_lesen(liga, u.dateifehler);
    if (!spieltage.vollstaendig) return u;
    QStringList schluessel;
    if (!dateifehler_sammeln(u.dateifehler, [&] { schluessel = ligaspiel_schluessel(liga); })) return u;

    // 18 teams give 9 rows per match day, 17 give 8. With 0 or 1 team it is 0 and the fixture
    // lookup is skipped, but the game is still listed.
    DatierungsOptionen datierung{Heimregel::AuswEndung, spieltage.teams / 2};
    ligaspiele_durchgehen(schluessel, u.dateifehler, [&](const QString& key, const Spieldatei& s) {
        UebersichtSpiel spiel{key, std::nullopt, std::nullopt, spieler_im_spiel(s, spieler)};
        // A league of fewer than two teams takes no row of its match days.
        const Paarung* p = datierung.zeilen > 0
                               ? ligaspiel_paarung(key, mannschaft, s.gegner, spieltage.tage, datierung)
                               : nullptr;
        if (p) {
            spiel.paarung = *p;
            spiel.datum = datum_oder_text(p->datum);
        }
        u.spiele.push_back(std::move(spiel));
    });
    return u;
}

QString paarung_ergebniszeile(const Paarung& p) {
    const QString paarung = p.heim + QLatin1Char('-') + p.gast;
    if (!p.hatErgebnis()) return paarung;
    return paarung + QStringLiteral("  ") + strForm(p.toreHeim()) + QLatin1Char(':') + strForm(p.toreGast());
}

}  // namespace pwk
