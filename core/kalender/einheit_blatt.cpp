/*
 * Picks the match days for the training sheet, loads the league's days and turns attendance into
 * percentages. The day found by blatt_spieltage_lesen has the form spieltage_waehlen expects as f,
 * with 0 for none.
 */
#include "core/kalender/einheit_blatt.h"

#include "core/dateien/numbers.h"
#include "core/kalender/monatsseite.h"

namespace pwk {

SpieltagWahl spieltage_waehlen(int f, bool letzter_rechts, bool letzter_links, int D) {
    SpieltagWahl w;
    // With f = 5 and the last day wanted this gives 4. With f = 1 it gives 0, which the right
    // panel raises to day 1 while the left stays empty.
    const int rechts = f > 0 ? f - (letzter_rechts ? 1 : 0) : 0;
    w.rechts = rechts >= 1 ? rechts : 1;
    const int links = f > 0 ? f - (letzter_links ? 1 : 0) : 0;
    w.links = links >= 1 ? links : 0;
    // Also covers D = 0, where the fallback day 1 does not exist.
    if (w.rechts > D) w.rechts = 0;
    if (w.links > D) w.links = 0;
    return w;
}

BlattSpieltage blatt_spieltage_lesen(const QString& liga, const Date& heute) {
    BlattSpieltage s;
    const Liga kopf = liga_lesen(liga);
    s.liga = kopf.name;
    s.teams = kopf.anzahlTeams();
    s.D = std::min(kopf.anzahlSpieltage(), kMaxSpieltage);
    for (int d = 1; d <= s.D; ++d) {
        s.tage.push_back(spieltag_lesen(s.liga, d));
        // Once set, later days no longer change it, though all are still loaded.
        if (s.naechster == 0) {
            const std::optional<Date> siebter = kalender_datum(s.tage.back()[6].datum);
            if (siebter && *siebter > heute) s.naechster = d;
        }
    }
    return s;
}

std::vector<Beteiligungsbalken> beteiligung_balken(const Beteiligungsdatei& datei, int kadergroesse) {
    std::vector<Beteiligungsbalken> balken;
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        const int a = teilnahme(s, datei.layout).teilgenommen;
        const double p = kadergroesse > 0 ? rundeGerade(100.0 * a / kadergroesse, 2) : 0.0;
        balken.push_back({s.tag(), p});
    }
    return balken;
}

}  // namespace pwk
