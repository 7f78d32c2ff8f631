/*
 * Walks a list of leagues and collects either one team's standings in each or the fixtures of them
 * all. For the standings a single table calculation per league does the work: its callback notes
 * the team's place after each match day and looks for the current day, and its result supplies the
 * final row. PwkFehler is caught inside the loops, so one league's fault does not end the walk,
 * while other exceptions reach the caller.
 */
#include "core/liga/ewige_statistik.h"

#include "core/dateien/fehler.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record_cache.h"

#include <optional>
#include <stdexcept>

namespace pwk {

namespace {

// The text is trimmed, so an item of blanks alone counts as empty.
bool leer(const Item& tor) { return tor.toText().trimmed().isEmpty(); }

// A fixture of the day dated after today with both goal items empty.
bool offen_nach(const Spieltag& tag, const Date& heute) {
    for (const Paarung& p : tag) {
        if (!leer(p.tore_heim) || !leer(p.tore_gast)) continue;
        try {
            if (p.datum.toDate() > heute) return true;
        } catch (const std::invalid_argument&) {
        }
    }
    return false;
}

}  // namespace

EwigeBilanz ewige_bilanz_berechnen(const QString& team, const QStringList& ligen, const Date& heute) {
    EwigeBilanz b;
    b.ligen = static_cast<int>(ligen.size());
    int zeile = 0;
    for (qsizetype l = 0; l < ligen.size(); ++l) {
        // Filled locally and appended only at the end, so a fault halfway through leaves no
        // partial entry.
        EwigeLiga e;
        e.liga = ligen[l];
        // Counts skipped leagues too, unlike zeile: a team listed only in the 2nd and 4th leagues
        // gets 2 and 4 here, but 1 and 2 there.
        e.listenplatz = static_cast<int>(l) + 1;
        std::optional<int> aktueller;
        try {
            const Liga kopf = liga_lesen(e.liga);
            if (!kopf.teams.contains(team)) continue;
            TabellenOptionen opt;
            opt.formdateien = Formdateien::Keine;
            opt.gelesene_liga = &kopf;
            opt.ergebnisliste_sammeln = false;
            opt.nach_jedem_spieltag_ordnen = true;
            opt.nach_spieltag_mit_paarungen = [&](int d, const std::vector<Tabellenzeile>& zeilen, const Spieltag& tag) {
                if (!aktueller && offen_nach(tag, heute)) aktueller = d;
                int platz = 0;
                for (std::size_t k = 0; k < zeilen.size() && platz == 0; ++k)
                    if (zeilen[k].mannschaft == team) platz = static_cast<int>(k) + 1;
                // A 0 is stored when the team has no row, which keeps index d - 1 matched to day
                // d.
                e.plaetze.push_back(platz);
            };
            const TabellenErgebnis t = tabelle_berechnen(e.liga, opt);
            for (std::size_t k = 0; k < t.zeilen.size(); ++k) {
                if (t.zeilen[k].mannschaft != team) continue;
                e.endstand = t.zeilen[k];
                e.endplatz = static_cast<int>(k) + 1;
                break;
            }
        } catch (const PwkFehler&) {
            continue;  // a league that cannot be read adds nothing
        }
        e.zeile = ++zeile;
        e.aktueller_spieltag = aktueller.value_or(static_cast<int>(e.plaetze.size()));
        b.eintraege.push_back(std::move(e));
    }
    return b;
}

std::vector<Rekordspiel> ewige_rekordspiele(const QStringList& ligen) {
    std::vector<Rekordspiel> alle;
    // Every league's games are read once for the records: files not kept already stay
    // unkept, so the walk leaves no season's games behind in memory.
    const DateiinhalteNichtBehalten nichtBehalten;
    for (const QString& liga : ligen) {
        try {
            // A fault in a late match day throws before anything is returned, so the league's
            // earlier days are not added either.
            std::vector<Rekordspiel> spiele = rekordspiele_lesen(liga);
            alle.insert(alle.end(), std::make_move_iterator(spiele.begin()), std::make_move_iterator(spiele.end()));
        } catch (const PwkFehler&) {
        }
    }
    return alle;
}

}  // namespace pwk
