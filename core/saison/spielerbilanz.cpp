/*
 * Counts games, substitutions, goals and assists per player name from parsed game files.
 * spielerbilanz_berechnen hands the games of the given leagues one by one to a single Bilanz,
 * which keeps adding up across leagues, and takes the ordered rows out once at the end.
 * spieler_im_spiel works on its own: it scans one game for one name and shares no state with
 * Bilanz.
 */
#include "core/saison/spielerbilanz.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"

#include <QHash>

#include <array>
#include <utility>

namespace pwk {

namespace {


// A name has one row across all games counted. Rows are only appended while counting goes on, so
// the positions kept in index_ stay right until geordnet.
class Bilanz {
public:
    void spielZaehlen(const Spieldatei& s) {
        // Rows: the line-up, then every player brought on.
        for (const QString& name : s.aufstellung) zeile(name);
        // All rows of this game must exist before the counting loops start: a name without a row
        // is skipped there, and adding one could move the vector under a pointer from finde.
        for (const Spielereignis& ev : s.ereignisse)
            if (ev.art == kEreignisWechsel) zeile(ev.angabe[1]);

        // A name standing twice in the line-up gets two games.
        for (const QString& name : s.aufstellung) ++zeilen_[static_cast<std::size_t>(index_.value(name))].spiele;

        // A player's games of this game: marked at his first substitution event; brought
        // on there without a line-up place, the game counts for him.
        QHash<QString, bool> markiert;
        auto inAufstellung = [&](const QString& name) {
            for (const QString& a : s.aufstellung)
                if (a == name) return true;
            return false;
        };
        for (const Spielereignis& ev : s.ereignisse) {
            if (ev.art != kEreignisWechsel) continue;
            if (SpielerbilanzZeile* z = finde(ev.angabe[1])) {
                ++z->einwechslungen;
                // Example: a player outside the line-up is brought on, taken off and brought on
                // again. He gets two einwechslungen, one auswechslungen and one game, as the
                // second entry finds him marked. Had his first event taken him off, that mark
                // would keep a later entry from adding a game.
                if (!markiert.contains(ev.angabe[1])) {
                    markiert.insert(ev.angabe[1], true);
                    if (!inAufstellung(ev.angabe[1])) ++z->spiele;
                }
            }
            if (SpielerbilanzZeile* z = finde(ev.angabe[0])) {
                ++z->auswechslungen;
                markiert.insert(ev.angabe[0], true);
            }
        }

        for (const Spielereignis& ev : s.ereignisse) {
            if (ev.art != kEreignisTor) continue;
            if (SpielerbilanzZeile* z = finde(ev.angabe[0])) ++z->tore;
            if (SpielerbilanzZeile* z = finde(ev.angabe[2])) ++z->vorlagen;
        }
    }

    // Sorting leaves index_ at the old positions and the rows are then moved out, so the object is
    // spent; the && makes the caller say so with std::move.
    std::vector<SpielerbilanzZeile> geordnet() && {
        const int letzte = static_cast<int>(zeilen_.size()) - 1;
        auto& z = zeilen_;
        tauschsortieren(
            0, letzte, Tauschschleife::Voll,
            [&](int i, int j) { return z[static_cast<std::size_t>(i)].spiele > z[static_cast<std::size_t>(j)].spiele; },
            [&](int i, int j) { std::swap(z[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(j)]); });
        return std::move(zeilen_);
    }

private:
    void zeile(const QString& name) {
        if (index_.contains(name)) return;
        index_.insert(name, static_cast<int>(zeilen_.size()));
        zeilen_.push_back(SpielerbilanzZeile{name});
    }
    SpielerbilanzZeile* finde(const QString& name) {
        const auto it = index_.constFind(name);
        return it == index_.cend() ? nullptr : &zeilen_[static_cast<std::size_t>(*it)];
    }

    std::vector<SpielerbilanzZeile> zeilen_;
    QHash<QString, int> index_;
};

}  // namespace

// Unlike the tally this needs no row: goals and assists count even when neither line-up nor
// substitution names the player, and eingesetzt then stays false.
SpielerImSpiel spieler_im_spiel(const Spieldatei& spiel, const QString& spieler) {
    SpielerImSpiel w;
    for (const Spielereignis& ev : spiel.ereignisse) {
        if (ev.art == kEreignisTor) {
            if (ev.angabe[0] == spieler) ++w.tore;
            if (ev.angabe[2] == spieler) ++w.vorlagen;
        } else if (ev.art == kEreignisWechsel) {
            if (ev.angabe[1] == spieler) {
                ++w.eingewechselt;
                w.eingesetzt = true;
            }
            if (ev.angabe[0] == spieler) ++w.ausgewechselt;
        } else if (ev.art == QStringLiteral("Karten") && ev.angabe[1] == spieler) {
            if (ev.angabe[0] == QStringLiteral("Gelb")) w.karte = Spielkarte::Gelb;
            else if (ev.angabe[0] == QStringLiteral("Rot")) w.karte = Spielkarte::Rot;
            else if (ev.angabe[0] == QStringLiteral("Gelb/Rot")) w.karte = Spielkarte::GelbRot;
        }
    }
    for (const QString& name : spiel.aufstellung)
        if (name == spieler) w.eingesetzt = true;
    return w;
}

Spielerbilanz spielerbilanz_berechnen(const QStringList& ligen) {
    Spielerbilanz ergebnis;
    ergebnis.ligen = ligen;
    Bilanz bilanz;
    // Every game of every league is read once for the counts: the files not kept already are
    // not kept for it, or one click would fill the kept files (and their parsed games) with
    // every season's games, held long after the view is left.
    const DateiinhalteNichtBehalten nichtBehalten;
    for (const QString& liga : ligen) {
        QStringList schluessel;
        // A game list that fails skips this league only; what is counted already stays.
        if (!dateifehler_sammeln(ergebnis.dateifehler, [&] { schluessel = ligaspiel_schluessel(liga); })) continue;
        ligaspiele_durchgehen(schluessel, ergebnis.dateifehler,
                              [&](const QString&, const Spieldatei& spiel) { bilanz.spielZaehlen(spiel); });
    }
    ergebnis.zeilen = std::move(bilanz).geordnet();
    return ergebnis;
}

Spielerbilanz spielerbilanz_aller_ligen() { return spielerbilanz_berechnen(ligen_lesen()); }

}  // namespace pwk
