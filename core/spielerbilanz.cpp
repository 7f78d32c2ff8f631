/*
 * Adds up games, substitutions, goals and assists for each player over the recorded games of the
 * given leagues. For each league the keys are listed, each game is read completely into a Spiel,
 * and only then does Bilanz count it, so totals hold whole games. Bilanz keeps one row a name
 * across all leagues and hands the rows out sorted at the end. Unreadable lists and games leave a
 * message in the result and the run goes on with the next.
 */
#include "core/spielerbilanz.h"

#include "core/exchange_sort.h"
#include "core/liga_dateien.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"

#include <QHash>

#include <array>
#include <utility>

namespace pwk {

namespace {

constexpr int kAufstellung = 11;
// An event: (kind, minute), five texts, the goal-mouth point, eight pitch coordinates.
constexpr int kEreignisItems = 2 + 5 + 2 + 8;

const QString kAuswechslung = QStringLiteral("Auswechslungen");
const QString kTor = QStringLiteral("Tor");

// Holds the four items of an event that the totals need. What the texts mean depends on art, so
// art must be tested before they are used.
struct Ereignis {
    QString art;
    QString text1;  // scorer / player taken off
    QString text2;  // player brought on
    QString text3;  // player who gave the assist
};

struct Spiel {
    std::vector<Ereignis> ereignisse;
    std::array<QString, kAufstellung> aufstellung;
};

// The keys of a league's game list; empty when the league has none.
QStringList spielliste(const QString& liga) {
    const QString datei = pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga);
    auto daten = dateiinhalt(datei);
    if (!daten) return {};
    Dateileser r(daten, datei);
    const int n = anzahl_lesen(r);
    QStringList schluessel;
    for (int k = 0; k < n; ++k) schluessel.append(r.next().toText());
    return schluessel;
}

// A league game file, read whole before anything is counted, so a damaged file adds
// nothing.
Spiel spielLesen(const QString& schluessel) {
    const QString datei = pfad(QStringLiteral("\\liga\\spiele\\SP106_"), schluessel);
    auto daten = dateiinhalt(datei);
    if (!daten) throw FileError::nichtLesbar(datei);
    Dateileser r(daten, datei);
    Spiel s;
    // Passing the items an event takes lets the count be checked against the rest of the file
    // before the reservation: 34 remaining items can hold at most 2 events of 17.
    const int n = anzahl_lesen(r, kEreignisItems);
    s.ereignisse.reserve(static_cast<std::size_t>(n));
    for (int e = 0; e < n; ++e) {
        Ereignis ev;
        ev.art = r.next().toText();
        r.skip(1);
        ev.text1 = r.next().toText();
        ev.text2 = r.next().toText();
        ev.text3 = r.next().toText();
        // Five items are used up by now: kind, minute and three texts. The other 12 are two texts,
        // the goal-mouth point and eight coordinates; without this skip the next event would start
        // in the middle of this one.
        r.skip(kEreignisItems - 5);
        s.ereignisse.push_back(std::move(ev));
    }
    for (QString& name : s.aufstellung) name = r.next().toText();
    return s;
}

// Rows live in zeilen_, and index_ maps a name to its row's position. Positions stay valid because
// rows are only appended while counting.
class Bilanz {
public:
    void spielZaehlen(const Spiel& s) {
        // Rows: the line-up, then every player brought on.
        for (const QString& name : s.aufstellung) zeile(name);
        for (const Ereignis& ev : s.ereignisse)
            if (ev.art == kAuswechslung) zeile(ev.text2);

        // Relies on the loop above having made a row for each name; for an unknown name, value()
        // would give 0 and credit the first row.
        for (const QString& name : s.aufstellung) ++zeilen_[static_cast<std::size_t>(index_.value(name))].spiele;

        // A player's games of this game: marked at his first substitution event; brought
        // on there without a line-up place, the game counts for him.
        QHash<QString, bool> markiert;
        auto inAufstellung = [&](const QString& name) {
            for (const QString& a : s.aufstellung)
                if (a == name) return true;
            return false;
        };
        for (const Ereignis& ev : s.ereignisse) {
            if (ev.art != kAuswechslung) continue;
            if (SpielerbilanzZeile* z = finde(ev.text2)) {
                ++z->einwechslungen;
                // Someone without a line-up place who comes on, goes off and comes on again gets
                // einwechslungen 2 but only one game, because the second entry finds him marked.
                if (!markiert.contains(ev.text2)) {
                    markiert.insert(ev.text2, true);
                    if (!inAufstellung(ev.text2)) ++z->spiele;
                }
            }
            if (SpielerbilanzZeile* z = finde(ev.text1)) {
                ++z->auswechslungen;
                // Marks him here too, so that a player who is first taken off and later brought on
                // gets no further game for it.
                markiert.insert(ev.text1, true);
            }
        }

        for (const Ereignis& ev : s.ereignisse) {
            if (ev.art != kTor) continue;
            // Goals and assists go through finde, not zeile: they are credited to names that
            // already have a row and do not create one.
            if (SpielerbilanzZeile* z = finde(ev.text1)) ++z->tore;
            if (SpielerbilanzZeile* z = finde(ev.text3)) ++z->vorlagen;
        }
    }

    // Sorting compares spiele alone and moves rows without updating index_, so nothing may be
    // counted afterwards. The && qualifier makes callers give up the object. The size is cast
    // before 1 is subtracted, so that no rows give -1 instead of a huge unsigned value.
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
        // The size before the append is the new row's position: the third name gets 2. Appending
        // first would make the index one too high.
        index_.insert(name, static_cast<int>(zeilen_.size()));
        zeilen_.push_back(SpielerbilanzZeile{name});
    }
    // The pointer goes into zeilen_ and may dangle after the next zeile call, which can move the
    // rows; use it at once and don't keep it.
    SpielerbilanzZeile* finde(const QString& name) {
        const auto it = index_.constFind(name);
        return it == index_.cend() ? nullptr : &zeilen_[static_cast<std::size_t>(*it)];
    }

    std::vector<SpielerbilanzZeile> zeilen_;
    QHash<QString, int> index_;
};

template <class Koerper>
bool versuchen(QStringList& fehler, Koerper koerper) {
    try {
        koerper();
        return true;
    } catch (const FileError& f) {
        if (!fehler.contains(f.meldung())) fehler.append(f.meldung());
    } catch (const PathError& f) {
        if (!fehler.contains(f.meldung())) fehler.append(f.meldung());
    }
    return false;
}

}  // namespace

Spielerbilanz spielerbilanz_berechnen(const QStringList& ligen) {
    Spielerbilanz ergebnis;
    ergebnis.ligen = ligen;
    Bilanz bilanz;
    for (const QString& liga : ligen) {
        QStringList schluessel;
        if (!versuchen(ergebnis.dateifehler, [&] { schluessel = spielliste(liga); })) continue;
        for (const QString& s : schluessel) {
            Spiel spiel;
            // Counting happens only after a complete read. Keys are not compared across leagues,
            // so a league named twice in ligen is counted twice.
            if (versuchen(ergebnis.dateifehler, [&] { spiel = spielLesen(s); })) bilanz.spielZaehlen(spiel);
        }
    }
    ergebnis.zeilen = std::move(bilanz).geordnet();
    return ergebnis;
}

// ligen_lesen runs outside versuchen, so a fault in the list of leagues reaches the caller as an
// exception and not as an entry in dateifehler.
Spielerbilanz spielerbilanz_aller_ligen() { return spielerbilanz_berechnen(ligen_lesen()); }

}  // namespace pwk
