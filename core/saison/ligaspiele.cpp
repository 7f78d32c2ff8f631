/*
 * Turns a team's recorded league games into figures: goal times, scorers, finishes, passes before
 * goals and a table of squad by match day. The selection and the list of game keys are read first;
 * then the walk loads each game by its key and hands it to a step such as a tally's spiel method,
 * which adds to the counts already held. A failed read either ends the walk or leaves its message
 * in dateifehler. The squad table starts from the fixtures instead: it builds the key the day's
 * game would have and looks for it in the list.
 */
#include "core/saison/ligaspiele.h"
#include "core/dateien/gemeinsame_dateien.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/vorhanden.h"
#include "core/kader/kader.h"
#include "core/liga/ligastatistik.h"
#include "core/spiel/spielliste.h"

#include <algorithm>
#include <utility>

namespace pwk {

namespace {

// The tally of the row whose text equals t, when one does.
template <std::size_t N>
void zaehlen(const std::array<QString, N>& texte, const QString& t, std::array<int, N>& tally) {
    // The search stops at the first equal text, so an event raises at most one row. A text that
    // equals none is dropped silently, so the rows can sum to less than the number of goals.
    for (std::size_t i = 0; i < N; ++i) {
        if (texte[i] == t) {
            ++tally[i];
            return;
        }
    }
}

}  // namespace

QStringList ligaspiel_schluessel(const QString& liga) {
    // This test turns a missing list into an empty result. ligaspielliste_lesen reads the same
    // list without it, so there the missing file surfaces as an error.
    if (!lesbar_vorhanden(spielliste_pfad(SpielArt::Ligaspiele, liga))) return {};
    QStringList schluessel;
    for (const SpielEintrag& e : spielliste_lesen(SpielArt::Ligaspiele, liga)) schluessel.append(e.schluessel);
    return schluessel;
}

bool dateifehler_sammeln(QStringList& dateifehler, const std::function<void()>& koerper) {
    // Whole messages are compared, so a failure met repeatedly is listed once, at the place of its
    // first occurrence.
    auto merken = [&dateifehler](const QString& meldung) {
        if (!dateifehler.contains(meldung)) dateifehler.append(meldung);
    };
    try {
        // Nothing is rolled back on failure: what koerper changed before it threw stays changed.
        // Exceptions other than PwkFehler and its derived types pass through to the caller.
        koerper();
        return true;
    } catch (const PwkFehler& f) {
        merken(f.meldung());
    }
    return false;
}

Spieldatei ligaspiel_lesen(const QString& schluessel) {
    return spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel);
}

void ligaspiele_durchgehen(const QStringList& schluessel, QStringList& dateifehler,
                           const std::function<void(const QString& schluessel, const Spieldatei& spiel)>& schritt,
                           Lesefehler umgang) {
    for (const QString& s : schluessel) {
        if (umgang == Lesefehler::Abbrechen) {
            // With no catch around the read, the first failing game ends the walk. Steps already
            // run for earlier games keep their effect, and dateifehler is not touched.
            schritt(s, ligaspiel_lesen(s));
            continue;
        }
        Spieldatei spiel;
        // Only the read runs under the error collection. An exception from schritt itself leaves
        // the walk, and a game that failed to load never reaches schritt.
        if (dateifehler_sammeln(dateifehler, [&] { spiel = ligaspiel_lesen(s); })) schritt(s, spiel);
    }
}

Ligaspielliste ligaspielliste_lesen() {
    Ligaspielliste l;
    l.liga = dateien::aktuelle_liga_lesen();
    for (const SpielEintrag& e : spielliste_lesen(SpielArt::Ligaspiele, l.liga)) l.schluessel.append(e.schluessel);
    return l;
}

QStringList kader_namen_lesen(const QString& kader) {
    const KaderDaten k = kader_lesen(kader);
    QStringList namen;
    namen.reserve(k.kader_anzahl);
    // The squad arrays count from 1, the list from 0: player p ends up at index p - 1.
    for (int p = 1; p <= k.kader_anzahl; ++p) namen.append(k.kader_name[p].toText());
    return namen;
}

LigaspielBasis ligaspiel_basis_lesen(bool mit_spielliste) {
    // The order matters: the squad names need b.kader and the keys need b.liga. An exception
    // leaves at once, so the caller gets a fully read basis or none.
    LigaspielBasis b;
    b.liga = dateien::aktuelle_liga_lesen();
    b.mannschaft = dateien::aktuelle_mannschaft_lesen();
    b.kader = dateien::aktueller_kader_lesen();
    b.spieler = kader_namen_lesen(b.kader);
    if (mit_spielliste) b.schluessel = ligaspiel_schluessel(b.liga);
    return b;
}

// --- When the goals fell -------------------------------------------------------------------

int torzeit_periode(int minute) {
    // These two tests take care of the ends, so the division sees only 16 to 75 and the result is
    // a valid array index for every int. Subtracting 1 keeps a period's last minute inside it: 30
    // gives 29 / 15 = 1, while 31 gives 30 / 15 = 2.
    if (minute <= 15) return 0;
    if (minute >= 76) return 5;
    return (minute - 1) / 15;
}

void Torzeiten::spiel(const Spieldatei& s) {
    auto plus = [](Periodenzaehler& z, int minute) {
        auto& p = z[static_cast<std::size_t>(torzeit_periode(minute))];
        // An empty period starts from 0 here and so becomes 1 with its first event; periods
        // without an event stay empty rather than 0.
        p = p.value_or(0) + 1;
    };
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art == kEreignisTor) plus(tore, e.minute);
        if (e.art == kEreignisGegentor) plus(gegentore, e.minute);
        if (e.art == kEreignisWechsel) plus(wechsel, e.minute);
    }
}

int Torzeiten::summe(const Periodenzaehler& z) {
    int n = 0;
    for (const auto& p : z) n += p.value_or(0);
    return n;
}

int Torzeiten::hoechster(const Periodenzaehler& z) {
    // Starting at 0 makes the result 0 when no period has a value.
    int m = 0;
    for (const auto& p : z) m = std::max(m, p.value_or(0));
    return m;
}

// --- Scorer list ---------------------------------------------------------------------------

Torjaeger::Torjaeger(const QStringList& spieler) {
    zeilen_.reserve(static_cast<std::size_t>(spieler.size()));
    // Later matching is by name alone: a scorer who is not in spieler gets no row, and a name
    // listed twice collects its goals in both rows.
    for (const QString& n : spieler) zeilen_.push_back(TorjaegerZeile{n, {}});
}

void Torjaeger::spiel(const QString& schluessel, const Spieldatei& s) {
    // The venue comes from the end of the key, as spielschluessel writes it. A key with neither
    // ending still counts in column 0, but in neither venue column.
    const bool heim = schluessel.endsWith(QStringLiteral("Heim)"));
    const bool auswaerts = schluessel.endsWith(QStringLiteral("Ausw)"));
    // The order of these texts fixes columns 5 to 8. Goals finished in another way, such as
    // "direkter Freistoss", raise none of them, so the four can sum to less than column 0.
    static const std::array<QString, 4> kAbschluesse = {QStringLiteral("Schuss mit rechts"),
                                                       QStringLiteral("Schuss mit links"), QStringLiteral("Kopfball"),
                                                       QStringLiteral("Elfmeter")};
    for (TorjaegerZeile& z : zeilen_) {
        for (const Spielereignis& e : s.ereignisse) {
            if (e.art != kEreignisTor || e.angabe[0] != z.name) continue;
            auto& w = z.werte;
            ++w[0];
            if (heim) ++w[1];
            if (auswaerts) ++w[2];
            // Minute 45 is still the first half. A home goal in minute 50 with "Kopfball" raises
            // columns 0, 1, 4 and 7.
            ++w[e.minute <= 45 ? 3 : 4];
            for (std::size_t k = 0; k < kAbschluesse.size(); ++k) {
                if (e.angabe[1] == kAbschluesse[k]) ++w[5 + k];
            }
        }
    }
}

void Torjaeger::ordnen() {
    auto& z = zeilen_;
    // Whole rows are exchanged, so a name keeps its counts. Only column 0 decides; rows with equal
    // totals never test as greater than each other.
    tauschsortieren(
        0, static_cast<int>(z.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return z[static_cast<std::size_t>(i)].werte[0] > z[static_cast<std::size_t>(j)].werte[0]; },
        [&](int i, int j) { std::swap(z[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(j)]); });
}

int Torjaeger::schuetzen() const {
    return static_cast<int>(
        std::count_if(zeilen_.begin(), zeilen_.end(), [](const TorjaegerZeile& z) { return z.werte[0] > 0; }));
}

std::array<int, kTorjaegerSpalten> Torjaeger::summen() const {
    std::array<int, kTorjaegerSpalten> s{};
    for (const TorjaegerZeile& z : zeilen_)
        for (std::size_t c = 0; c < s.size(); ++c) s[c] += z.werte[c];
    return s;
}

// --- How the goals were finished, which passes led to them -----------------------------------

const std::array<QString, kAbschlussZeilen>& abschluss_arten() {
    // The row number links this table with abschluss_beschriftungen and with the art arrays of
    // Abschluss, so a change of order must be made in both tables. These texts are matched against
    // stored ones; wording for display belongs in the labels.
    static const std::array<QString, kAbschlussZeilen> t = {
        QStringLiteral("Schuss mit rechts"), QStringLiteral("Schuss mit links"),   QStringLiteral("Kopfball"),
        QStringLiteral("direkter Freistoss"), QStringLiteral("Elfmeter"), QStringLiteral("abgefälscht")};
    return t;
}

const std::array<QString, kAbschlussZeilen>& abschluss_beschriftungen() {
    static const std::array<QString, kAbschlussZeilen> t = {
        QStringLiteral("Torschuss (rechts)"), QStringLiteral("Torschuss (links)"), QStringLiteral("Kopfball"),
        QStringLiteral("direkter Freistoß"), QStringLiteral("Elfmeter"), QStringLiteral("abgefälscht")};
    return t;
}

const std::array<QString, kAbschlussZeilen>& abschluss_entfernungen() {
    // These are exact texts, not ranges: a stored "15 Meter" would match no row.
    static const std::array<QString, kAbschlussZeilen> t = {
        QStringLiteral("1 Meter"),  QStringLiteral("5 Meter"),  QStringLiteral("10 Meter"),
        QStringLiteral("20 Meter"), QStringLiteral("25 Meter"), QStringLiteral("40 Meter")};
    return t;
}

const std::array<QString, kVorlagenZeilen>& vorlagen_arten() {
    static const std::array<QString, kVorlagenZeilen> t = {
        QStringLiteral("langer Pass"), QStringLiteral("kurzer Pass"), QStringLiteral("Flanke"),
        QStringLiteral("Eckball"),     QStringLiteral("Freistoss"),   QStringLiteral("Kopfball"),
        QStringLiteral("Doppelpass")};
    return t;
}

// The stored words keep their old spelling ("Freistoss"); the rows read them as words.
const std::array<QString, kVorlagenZeilen>& vorlagen_beschriftungen() {
    // Built from the stored words, so both tables keep the same row order. The lambda runs once,
    // at the first call, and changes just the one word.
    static const std::array<QString, kVorlagenZeilen> t = [] {
        std::array<QString, kVorlagenZeilen> w = vorlagen_arten();
        for (QString& s : w) s.replace(QStringLiteral("Freistoss"), QStringLiteral("Freistoß"));
        return w;
    }();
    return t;
}

QString abschluss_kopf() { return QStringLiteral("Art des Abschlusses"); }
QString vorlagen_kopf() { return QStringLiteral("Art der Vorlage"); }

void Abschluss::spiel(const Spieldatei& s) {
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art == kEreignisTor) {
            // Finish and distance are looked up independently. A goal may match in one table and
            // not in the other, so their sums can differ.
            zaehlen(abschluss_arten(), e.angabe[1], art_tore);
            zaehlen(abschluss_entfernungen(), e.angabe[4], entfernung_tore);
        }
    }
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art == kEreignisGegentor) {
            zaehlen(abschluss_arten(), e.angabe[1], art_gegentore);
            zaehlen(abschluss_entfernungen(), e.angabe[4], entfernung_gegentore);
        }
    }
}

void Vorlagen::spiel(const Spieldatei& s) {
    for (const Spielereignis& e : s.ereignisse) {
        // A goal whose angabe[3] is none of the listed pass kinds is left out, so these rows need
        // not add up to all goals.
        if (e.art == kEreignisTor) zaehlen(vorlagen_arten(), e.angabe[3], tore);
    }
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art == kEreignisGegentor) zaehlen(vorlagen_arten(), e.angabe[3], gegentore);
    }
}

// --- Season mirror ---------------------------------------------------------------------------

QString spielschluessel(const QString& gegner, const QString& saison, bool heim) {
    // Opponent "Nord" and season "2023/24" at home give "Nord2023_(Heim)", with nothing between
    // name and year. The text must equal the listed key exactly for the game to be found.
    return gegner + saison.left(4) + (heim ? QStringLiteral("_(Heim)") : QStringLiteral("_(Ausw)"));
}

std::optional<QString> spieltag_schluessel(const Spieltag& tag, const QString& mannschaft, const QString& saison) {
    std::optional<QString> schluessel;
    // The loop has no early exit, so if several pairings name the own team, the last one decides.
    for (const Paarung& p : tag) {
        std::optional<QString> hier;
        if (p.heim == mannschaft) hier = spielschluessel(p.gast, saison, true);
        if (p.gast == mannschaft) hier = spielschluessel(p.heim, saison, false);
        if (hier) schluessel = hier;
    }
    return schluessel;
}

void spiegel_spiel_anwenden(const QStringList& spieler, const Spieldatei& s, std::vector<SpiegelZelle>& zellen) {
    // Cell p belongs to spieler[p]. Cells already filled are kept, so a second game applied to the
    // same day adds its goals and changes a state only where it sets one.
    zellen.resize(static_cast<std::size_t>(spieler.size()));
    for (qsizetype p = 0; p < spieler.size(); ++p) {
        SpiegelZelle& z = zellen[static_cast<std::size_t>(p)];
        const QString& name = spieler[p];
        // The line-up has to come before the events, because a substitution overwrites this state.
        // Among the events the later one wins: a player brought on and then taken off ends as
        // Ausgewechselt.
        if (std::find(s.aufstellung.begin(), s.aufstellung.end(), name) != s.aufstellung.end())
            z.zustand = SpiegelZustand::Durchgespielt;
        for (const Spielereignis& e : s.ereignisse) {
            if (e.art == kEreignisWechsel && e.angabe[0] == name) z.zustand = SpiegelZustand::Ausgewechselt;
            if (e.art == kEreignisWechsel && e.angabe[1] == name) z.zustand = SpiegelZustand::Eingewechselt;
            if (e.art == kEreignisTor && e.angabe[0] == name) ++z.tore;
        }
    }
}

Saisonspiegel saisonspiegel_berechnen(LigaspielBasis& basis, const Liga& liga, Lesefehler umgang) {
    Saisonspiegel sp;
    sp.teams = liga.anzahlTeams();
    sp.spieltage = lesbare_spieltage(sp.teams);
    const QString saison = liga.saison.toText();
    sp.tage.reserve(static_cast<std::size_t>(sp.spieltage));
    for (int d = 1; d <= sp.spieltage; ++d) {
        std::vector<SpiegelZelle> zellen(static_cast<std::size_t>(basis.spieler.size()));
        // This read is not covered by umgang: a match-day file that fails ends the whole
        // calculation, even when game errors are collected.
        const Spieltag tag = spieltag_lesen(basis.liga, d);
        if (const auto schluessel = spieltag_schluessel(tag, basis.mannschaft, saison)) {
            // If the day's key is not in the list, treffer stays empty, the walk does nothing and
            // the cells keep their defaults.
            QStringList treffer;
            for (const QString& k : basis.schluessel)
                if (k == *schluessel) treffer.append(k);
            ligaspiele_durchgehen(
                treffer, basis.dateifehler,
                [&](const QString&, const Spieldatei& spiel) { spiegel_spiel_anwenden(basis.spieler, spiel, zellen); },
                umgang);
        }
        // Added even for a day without an own game, so tage[d - 1] is always match day d. The move
        // must follow the walk, whose step writes to zellen by reference.
        sp.tage.push_back(std::move(zellen));
    }
    return sp;
}

}  // namespace pwk
