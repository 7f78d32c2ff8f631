#include "core/liga/saisonverlauf.h"

#include "core/dateien/liga_dateien.h"
#include "core/liga/tabelle.h"

#include <stdexcept>

namespace pwk {

Saisonverlauf saisonverlauf_berechnen(const QString& liga, const QString& mannschaft, const QStringList& startreihenfolge,
                                      const Date& heute) {
    Saisonverlauf v;
    if (startreihenfolge.isEmpty()) return v;
    const bool dabei = startreihenfolge.contains(mannschaft);

    TabellenOptionen opt;
    opt.art = Tabellenart::Gesamt;
    opt.formdateien = Formdateien::Keine;
    opt.startreihenfolge = startreihenfolge;
    opt.nach_jedem_spieltag_ordnen = true;
    // The date test is made on the own team's row: a team outside the league never finds
    // a next match day.
    opt.spieltag_gelesen = [&](int tag, const Spieltag& paarungen) {
        if (!dabei || v.naechster_spieltag > 0) return;
        for (const Paarung& p : paarungen) {
            try {
                if (p.datum.toDate() > heute) {
                    v.naechster_spieltag = tag;
                    return;
                }
            } catch (const std::invalid_argument&) {
                // A fixture without a date lies on no day; it is not a fixture to come.
            }
        }
    };
    opt.nach_spieltag = [&](int, const std::vector<Tabellenzeile>& zeilen) {
        int platz = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].mannschaft == mannschaft) {
                platz = static_cast<int>(i) + 1;
                break;
            }
        }
        v.platz_nach_spieltag.push_back(platz);
    };
    const TabellenErgebnis e = tabelle_berechnen(liga, opt);
    v.spieltage = static_cast<int>(v.platz_nach_spieltag.size());
    (void)e;
    return v;
}

}  // namespace pwk
