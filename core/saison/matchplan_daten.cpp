/*
 * Holds the match plan's settings in one object shared by the whole process, and turns attendance
 * and league data into plain figures. Values kept per squad place go through bounds-checked
 * helpers, so a caller may ask for a place that was never filled. The attendance ratios take all
 * their input as parameters, while the opponent's data is fetched by league name through the file
 * readers. None of these computations writes to the shared object; storing a result there is up to
 * the caller.
 */
#include "core/saison/matchplan_daten.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/liga/ligastatistik.h"
#include "core/saison/kurzinfo.h"

#include <stdexcept>
#include <utility>

namespace pwk {

double quote_an(const std::vector<double>& q, int platz) {
    if (platz < 0 || platz >= static_cast<int>(q.size())) return 0.0;
    return q[static_cast<std::size_t>(platz)];
}

int MatchplanDaten::bank(int platz) const {
    if (platz < 0 || platz >= static_cast<int>(bank_markierung.size())) return 0;
    return bank_markierung[static_cast<std::size_t>(platz)];
}

void MatchplanDaten::bank_setzen(int platz, int wert) {
    if (platz < 0) return;
    // Grows only up to the place asked for and fills the gap with 0: with 3 entries, setting place
    // 5 gives 6 entries, and places 3 and 4 still read as 0.
    if (platz >= static_cast<int>(bank_markierung.size())) bank_markierung.resize(static_cast<std::size_t>(platz) + 1, 0);
    bank_markierung[static_cast<std::size_t>(platz)] = wert;
}

MatchplanDaten& matchplan_daten() {
    static MatchplanDaten d;
    return d;
}

// Assigns fresh defaults to the same static object, so references taken earlier stay valid and see
// the cleared state.
void matchplan_daten_zuruecksetzen() { matchplan_daten() = {}; }

namespace {

Date datum_oder_null(const Item& i) {
    try {
        return i.toDate();
    } catch (const std::invalid_argument&) {
        return Date();
    }
}

double verhaeltnis(int zaehler, int nenner) {
    if (nenner <= 0) return 0.0;
    return rundeGerade(static_cast<double>(zaehler) / nenner, 4);
}

}  // namespace

Beteiligungsquoten beteiligungsquoten_berechnen(const Beteiligungsdatei& datei, const QStringList& namen,
                                                const std::vector<Date>& trainingstage, const Date& heute) {
    const std::size_t n = static_cast<std::size_t>(namen.size()) + 1;
    std::vector<int> gelistet(n, 0), anwesend(n, 0);
    std::array<std::vector<int>, 3> im_fenster{std::vector<int>(n, 0), std::vector<int>(n, 0),
                                               std::vector<int>(n, 0)};
    std::array<int, 3> sitzungen{};
    constexpr std::array<int, 3> kTage{14, 30, 60};

    // A date that occurs twice in trainingstage has its sessions counted twice, in the divisors as
    // well as in the attended counts.
    for (const Date& tag : trainingstage) {
        for (const Beteiligungssitzung& s : datei.sitzungen) {
            const Date datum = datum_oder_null(s.datum);
            if (datum != tag) continue;
            std::array<bool, 3> drin{};
            for (std::size_t w = 0; w < 3; ++w) {
                drin[w] = heute.addDays(-kTage[w]) <= datum && datum <= heute;
                // Counted per session, whether or not a player is listed in it, so a missing row
                // lowers the window ratios but not "alle". A player listed in 6 of 10 window
                // sessions and present at 3 gets 0.3 for the window; if there are no other
                // sessions, "alle" is 0.5.
                if (drin[w]) ++sitzungen[w];
            }
            const std::size_t zeilen = std::min<std::size_t>(s.zeilen.size(), kZeilenJeSitzung);
            for (std::size_t k = 0; k < zeilen; ++k) {
                const Beteiligungszeile& z = s.zeilen[k];
                const QString name = z.name();
                for (std::size_t j = 1; j < n; ++j) {
                    // The search goes on after a match, so a name held by two places is credited
                    // to both.
                    if (namen[static_cast<qsizetype>(j - 1)] != name) continue;
                    ++gelistet[j];
                    if (z.anwesenheitscode() != 1) continue;
                    ++anwesend[j];
                    for (std::size_t w = 0; w < 3; ++w) {
                        if (drin[w]) ++im_fenster[w][j];
                    }
                }
            }
        }
    }

    Beteiligungsquoten q;
    q.alle.assign(n, 0.0);
    q.zwei_wochen.assign(n, 0.0);
    q.vier_wochen.assign(n, 0.0);
    q.acht_wochen.assign(n, 0.0);
    for (std::size_t j = 1; j < n; ++j) {
        q.alle[j] = verhaeltnis(anwesend[j], gelistet[j]);
        q.zwei_wochen[j] = verhaeltnis(im_fenster[0][j], sitzungen[0]);
        q.vier_wochen[j] = verhaeltnis(im_fenster[1][j], sitzungen[1]);
        q.acht_wochen[j] = verhaeltnis(im_fenster[2][j], sitzungen[2]);
    }
    return q;
}

QString datum_anzeige(const Item& datum) {
    try {
        return datum.toDate().toString();
    } catch (const std::invalid_argument&) {
        return datum.toText();
    }
}

int ergebnis_fuer(const Paarung& p, const QString& gegner) {
    // A team that is not the home side is taken as the guest, so the caller must pass one that
    // plays in p.
    const int eigene = p.heim == gegner ? p.toreHeim() : p.toreGast();
    const int andere = p.heim == gegner ? p.toreGast() : p.toreHeim();
    return eigene > andere ? 1 : (eigene == andere ? 0 : -1);
}

GegnerSpiele gegner_spiele_lesen(const QString& liga, const QString& gegner) {
    GegnerSpiele g;
    const Liga kopf = liga_lesen(liga);
    g.teams = kopf.anzahlTeams();
    g.saison = kopf.saison;
    g.teamanzahl = kopf.teamanzahl;
    g.spieltage = kopf.anzahlSpieltage();
    const std::vector<Spieltag> tage = ligatage_lesen(liga, g.teams);
    for (const Spieltag& tag : tage) {
        for (const Paarung& p : tag) {
            if (p.heim != gegner && p.gast != gegner) continue;
            // Overwritten at each match, so the last listed fixture wins, played or not, even if
            // an earlier match day carries a later date.
            g.letztes_datum = p.datum;
        }
    }
    for (const MannschaftsSpiel& s : gespielte_spiele(liga, static_cast<int>(tage.size()), gegner))
        g.spiele.push_back(s.paarung);

    const GegnerRanglisten r = gegner_ranglisten(liga);
    for (std::size_t k = 0; k < kRanglisten; ++k) g.rang[k] = rang_in(r.zeilen[k], gegner);
    return g;
}

}  // namespace pwk
