#include "league/matchday_files.h"

#include "core/dateien/liga_dateien.h"
#include "core/liga/ligastatistik.h"

#include <algorithm>

namespace pwk {

PanelLiga panel_liga_lesen(const QString& liga) {
    static_assert(std::tuple_size_v<PanelTag> == kPaarungenProSpieltag);
    const Liga kopf = liga_lesen(liga);
    PanelLiga l;
    l.saison = kopf.saison;
    l.teamanzahl = kopf.teamanzahl;
    l.teams = kopf.anzahlTeams();
    l.spieltage = kopf.anzahlSpieltage();
    const int n = std::min(l.spieltage, kMaxSpieltage);
    l.tage.reserve(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<Spieltag> gelesen;
    gelesen.reserve(l.tage.capacity());
    // The panel is redrawn at every click and every full refresh and reads all days of the
    // league each time: the days as the tables and the other views keep them parsed, from
    // the folder resolved once.
    const QString ordner = n >= 1 ? spieltage_ordner() : QString();
    for (int d = 1; d <= n; ++d) {
        const Spieltag& s = gelesen.emplace_back(*spieltag_geteilt_in(ordner, liga, d));
        PanelTag t;
        for (std::size_t k = 0; k < t.size(); ++k) {
            const Paarung& p = s[k];
            PanelBegegnung& b = t[k];
            b.datum = p.datum.toDate();
            b.heim = p.heim;
            b.gast = p.gast;
            b.heimOffen = p.heim == kMannschaftEingeben;
            b.gastOffen = p.gast == kMannschaftEingeben;
            b.gespielt = paarung_gespielt(p);
            b.toreHeimText = p.tore_heim.toText();
            b.toreGastText = p.tore_gast.toText();
            b.toreHeim = p.tore_heim.toNumber();
            b.toreGast = p.tore_gast.toNumber();
        }
        l.tage.push_back(t);
    }
    l.ersterOffenerTag = erster_offener_spieltag(gelesen);
    return l;
}

}  // namespace pwk
