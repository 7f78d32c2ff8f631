/*
 * Reads a league's match days into one vector, day d at index d - 1, and derives figures from it.
 * The two searches for the current day and the result tally take that vector directly, while the
 * cross table first flattens it into a plain list of fixtures. That list can then be written out
 * as the work file, and a single fixture is placed in the grid by looking up both team names.
 * Apart from one constant score table nothing is kept between calls.
 */
#include "core/liga/ligastatistik.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

int lesbare_spieltage(int teams) { return std::min(spieltage_anzahl(teams), kMaxSpieltage); }

std::vector<Spieltag> ligatage_lesen(const QString& liga, int teams) {
    std::vector<Spieltag> tage;
    const int d = lesbare_spieltage(teams);
    tage.reserve(static_cast<std::size_t>(d));
    for (int tag = 1; tag <= d; ++tag) tage.push_back(spieltag_lesen(liga, tag));
    return tage;
}

bool paarung_gespielt(const Paarung& p) {
    // Only the home goals are looked at, and a text item without characters counts as empty too.
    return !(p.tore_heim.isEmpty() || (p.tore_heim.isText() && p.tore_heim.toText().isEmpty()));
}

std::optional<int> erster_offener_spieltag(const std::vector<Spieltag>& tage) {
    for (std::size_t d = 0; d < tage.size(); ++d)
        if (!paarung_gespielt(tage[d][0]) && !paarung_gespielt(tage[d][1])) return static_cast<int>(d) + 1;
    return std::nullopt;
}

int aktueller_spieltag_nach_datum(const std::vector<Spieltag>& tage, const Date& heute) {
    constexpr std::size_t kEntscheidendeZeile = 6;  // the seventh row
    for (std::size_t d = 0; d < tage.size(); ++d) {
        try {
            // The comparison is strict, so a day dated today is passed over and the next later one
            // is taken. The try block sits inside the loop so that an unreadable date skips one
            // day and not the rest.
            if (tage[d][kEntscheidendeZeile].datum.toDate() > heute) return static_cast<int>(d) + 1;
        } catch (const std::invalid_argument&) {
            // a row without a readable date decides nothing
        }
    }
    return 1;
}

// --- Result distribution -----------------------------------------------------------------

const std::array<ErgebnisPosition, kErgebnisPositionen>& ergebnis_positionen() {
    // The index in this table is also the index into the counts of the tally, so reordering rows
    // moves every count. For example 2:1 stands at index 6 and 0:1, the first away win, at index
    // 8.
    static const std::array<ErgebnisPosition, kErgebnisPositionen> positionen{{
        {4, 2, 0, 1}, {4, 1, 0, 2}, {3, 2, 0, 3}, {3, 1, 0, 4}, {3, 0, 0, 5}, {2, 0, 0, 6}, {2, 1, 0, 7},
        {1, 0, 0, 8}, {0, 1, 1, 1}, {1, 2, 1, 2}, {0, 2, 1, 3}, {0, 3, 1, 4}, {1, 3, 1, 5}, {2, 3, 1, 6},
        {1, 4, 1, 7}, {2, 4, 1, 8}, {0, 0, 2, 1}, {1, 1, 2, 2}, {2, 2, 2, 3}, {3, 3, 2, 4}, {4, 4, 2, 5},
    }};
    return positionen;
}

std::optional<int> ergebnis_position(int heim, int gast) {
    const auto& p = ergebnis_positionen();
    for (int i = 0; i < kErgebnisPositionen; ++i) {
        if (p[static_cast<std::size_t>(i)].heim == heim && p[static_cast<std::size_t>(i)].gast == gast) return i;
    }
    return std::nullopt;
}

int Ergebnisverteilung::hoechste() const { return *std::max_element(anzahl.begin(), anzahl.end()); }

Ergebnisverteilung ergebnisverteilung_zaehlen(const std::vector<Spieltag>& tage) {
    Ergebnisverteilung v;
    for (const Spieltag& tag : tage) {
        for (const Paarung& p : tag) {
            if (!p.hatErgebnis()) continue;
            const int h = p.toreHeim();
            const int a = p.toreGast();
            // A score such as 5:0 has no position but still enters the games, home wins and goals
            // below. The 21 counts can therefore add up to less than the number of games.
            if (const auto pos = ergebnis_position(h, a)) ++v.anzahl[static_cast<std::size_t>(*pos)];
            ++v.spiele;
            if (h > a)
                ++v.heimsiege;
            else if (h == a)
                ++v.unentschieden;
            else
                ++v.auswaertssiege;
            v.tore_heim += h;
            v.tore_gast += a;
        }
    }
    return v;
}

// --- Cross table ---------------------------------------------------------------------------

std::vector<Paarung> kreuztabelle_spielliste(const std::vector<Spieltag>& tage) {
    std::vector<Paarung> liste;
    liste.reserve(tage.size() * kPaarungenProSpieltag);
    for (const Spieltag& tag : tage) liste.insert(liste.end(), tag.begin(), tag.end());
    return liste;
}

std::optional<int> team_index(const QStringList& teams, const QString& name) {
    const auto i = teams.lastIndexOf(name);
    if (i < 0) return std::nullopt;
    return static_cast<int>(i);
}

std::optional<KreuzZelle> kreuz_zelle(const QStringList& teams, const Paarung& p) {
    const auto z = team_index(teams, p.heim);
    const auto s = team_index(teams, p.gast);
    if (!z || !s) return std::nullopt;
    return KreuzZelle{*z, *s};
}

namespace {

// A word that names the kind of club: short, with two capitals or a digit.
bool vereinsart(const QString& wort) {
    // Length is tested first, so a longer word is rejected even with digits. "1." passes by its
    // digit, "SpVgg" by S and V.
    if (wort.size() > 5) return false;
    int gross = 0;
    for (const QChar c : wort) {
        if (c.isDigit()) return true;
        if (c.isUpper()) ++gross;
    }
    return gross >= 2;
}

}  // namespace

QString kreuz_kopfname(const QString& team) {
    const QStringList woerter = team.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype erstes = 0;
    while (erstes < woerter.size() && vereinsart(woerter[erstes])) ++erstes;
    // Also returns the name untouched when no word was dropped, which keeps its original spacing;
    // otherwise the remaining words are joined by single spaces.
    if (erstes == 0 || erstes == woerter.size()) return team;
    return woerter.mid(erstes).join(QLatin1Char(' '));
}

namespace {

// The fixture's date as a date value; a date kept as text becomes a date, anything that
// reads as no date stays as it was read.
Item alsDatum(const Item& datum) {
    if (datum.isDate()) return datum;
    try {
        return Item::date(datum.toDateTime());
    } catch (const std::invalid_argument&) {
        return datum;
    }
}

}  // namespace

void alle_spiele_schreiben(const std::vector<Paarung>& spielliste) {
    const QString ziel = pfad(QStringLiteral("\\liga\\spiele\\alle_spiele"));
    RecordWriter w;
    // Splits the fixed line count into fixture lines and filler: 38 days of ten rows give 380
    // fixture lines and 70 filler lines.
    const std::size_t belegt = std::min<std::size_t>(spielliste.size(), kAlleSpieleZeilen);
    for (std::size_t k = 0; k < belegt; ++k) {
        const Paarung& p = spielliste[k];
        w.line({alsDatum(p.datum), Item::text(p.heim), Item::text(p.gast), p.tore_heim, p.tore_gast});
    }
    for (std::size_t k = belegt; k < kAlleSpieleZeilen; ++k) w.line({Item::date(Date()), Item(), Item(), Item(), Item()});
    writeRecords(ziel, w);
}

}  // namespace pwk
