/*
 * Ranks a league's teams in four ways and combines the ranks with the fixture list to describe one
 * opponent. gegner_ranglisten chains its table calculations, each taking over the order of the one
 * before, so their sequence affects how ties end. gegner_analysieren reads the match days, fixes
 * the next day, derives the match date and recent fixtures from it, and then looks the opponent up
 * in the rankings. Dates pass through datum_von, so an unreadable one is passed over and does not
 * stop the analysis.
 */
#include "core/liga/gegneranalyse.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligastatistik.h"

#include <stdexcept>

namespace pwk {

namespace {

QStringList reihenfolge(const std::vector<Tabellenzeile>& zeilen) {
    QStringList namen;
    for (const Tabellenzeile& z : zeilen) namen.append(z.mannschaft);
    return namen;
}

// The exchange loop knows only places, so the two lambdas turn places into rows. An empty list
// gives the last place -1.
template <class Test>
void ein_durchgang(std::vector<Tabellenzeile>& z, Test test) {
    tauschsortieren(
        0, static_cast<int>(z.size()) - 1, Tauschschleife::Voll,
        [&](int a, int b) { return test(z[static_cast<std::size_t>(a)], z[static_cast<std::size_t>(b)]); },
        [&](int a, int b) { std::swap(z[static_cast<std::size_t>(a)], z[static_cast<std::size_t>(b)]); });
}

std::optional<Date> datum_von(const Paarung& p) {
    try {
        return p.datum.toDate();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

// k must be 0 to kRanglisten - 1; it is not checked.
QString rangliste_titel(int k) {
    static const QString titel[kRanglisten] = {QStringLiteral("Heimstärke:"), QStringLiteral("Auswärtsstärke:"),
                                               QStringLiteral("Offensive:"), QStringLiteral("Defensive:")};
    return titel[k];
}

GegnerRanglisten gegner_ranglisten(const QString& liga) {
    GegnerRanglisten r;
    TabellenOptionen opt;
    opt.formdateien = Formdateien::Keine;
    opt.art = Tabellenart::Heim;
    const TabellenErgebnis heim = tabelle_berechnen(liga, opt);
    r.teams = heim.teams;
    r.zeilen[0] = heim.zeilen;
    // Only the first ranking is filled here; the other three stay empty, so rang_in finds rank 0
    // in them.
    if (heim.keineDaten()) return r;

    opt.art = Tabellenart::Auswaerts;
    opt.startreihenfolge = reihenfolge(r.zeilen[0]);
    r.zeilen[1] = tabelle_berechnen(liga, opt).zeilen;

    opt.art = Tabellenart::Gesamt;
    opt.startreihenfolge = reihenfolge(r.zeilen[1]);
    // Asks for unordered rows, so the goals pass below starts from ranking 2's order and ties in
    // goals still reflect it.
    opt.ungeordnet = true;
    r.zeilen[2] = tabelle_berechnen(liga, opt).zeilen;
    ein_durchgang(r.zeilen[2], [](const Tabellenzeile& a, const Tabellenzeile& b) { return a.tore > b.tore; });

    r.zeilen[3] = r.zeilen[2];
    ein_durchgang(r.zeilen[3], [](const Tabellenzeile& a, const Tabellenzeile& b) { return a.gegentore < b.gegentore; });
    return r;
}

int rang_in(const std::vector<Tabellenzeile>& zeilen, const QString& mannschaft) {
    int rang = 0;
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        if (zeilen[k].mannschaft == mannschaft) rang = static_cast<int>(k) + 1;
    return rang;
}

int staerke_aus_rang(int n, int rang) {
    if (n <= 2 || rang < 1) return 0;
    // With 18 teams, rank 1 gives 6 * 17 / 17 = 6, rank 9 gives 54 / 17, rounded to 3, and rank 18
    // gives 0. Halves go to the even number: with 5 teams, rank 2 gives 4.5 and so 4, rank 4 gives
    // 1.5 and so 2.
    return static_cast<int>(rundeVerhaeltnis(6LL * (n - rang), n - 1));
}

namespace {

// The first match day (from 1) holding a fixture dated after today; 0 when none does.
int naechster_tag(const std::vector<Spieltag>& tage, const Date& heute) {
    // Goes by match-day number, not by the earliest date: a day 3 fixture postponed into the
    // future makes day 3 the next one, even if day 10 is played sooner. A fixture dated today does
    // not count.
    for (std::size_t d = 0; d < tage.size(); ++d)
        for (const Paarung& p : tage[d]) {
            const std::optional<Date> datum = datum_von(p);
            if (datum && *datum > heute) return static_cast<int>(d) + 1;
        }
    return 0;
}

}  // namespace

std::optional<NaechstesLigaspiel> naechstes_ligaspiel(const QString& liga, const QString& eigene, const Date& heute) {
    const std::vector<Spieltag> tage = ligatage_lesen(liga, liga_lesen(liga).anzahlTeams());
    const int d = naechster_tag(tage, heute);
    if (d == 0) return std::nullopt;
    std::optional<NaechstesLigaspiel> spiel;
    for (const Paarung& p : tage[static_cast<std::size_t>(d - 1)]) {
        // Only this one day is searched. If the own team has no fixture on it, the result is none,
        // even when later days hold one.
        if (p.heim != eigene && p.gast != eigene) continue;
        spiel = NaechstesLigaspiel{p.heim == eigene ? p.gast : p.heim, p.heim == eigene, datum_von(p)};
    }
    return spiel;
}

GegnerAnalyse gegner_analysieren(const QString& liga, const QString& eigene, const QString& gegner, const QString& seite,
                                 const Date& heute) {
    GegnerAnalyse a;
    const Liga kopf = liga_lesen(liga);
    a.teams = kopf.anzahlTeams();
    const std::vector<Spieltag> tage = ligatage_lesen(liga, a.teams);
    const int d_anzahl = static_cast<int>(tage.size());

    // The next match day: the first holding a fixture dated after today.
    const int naechster = naechster_tag(tage, heute);
    // With no future fixture left, the last match day stands in, so the recent fixtures can still
    // be picked.
    a.naechster_spieltag = naechster > 0 ? naechster : d_anzahl;
    if (naechster > 0)
        for (const Paarung& p : tage[static_cast<std::size_t>(naechster - 1)]) {
            if (p.heim != eigene && p.gast != eigene) continue;
            if (const std::optional<Date> datum = datum_von(p)) a.spieldatum = *datum;
        }

    // The match date by side, and the opponent's fixtures from day n - 5 on.
    const int n = a.naechster_spieltag;
    for (int d = 1; d <= d_anzahl; ++d) {
        for (const Paarung& p : tage[static_cast<std::size_t>(d - 1)]) {
            const bool passt = (seite == QStringLiteral("Heim") && p.heim == eigene && p.gast == gegner) ||
                               (seite == QStringLiteral("Ausw") && p.gast == eigene && p.heim == gegner);
            if (passt) {
                // There is no break, so the last matching fixture with a readable date wins; an
                // unreadable date keeps the value found before.
                if (const std::optional<Date> datum = datum_von(p)) a.spieldatum = *datum;
            }
        }
        for (const Paarung& p : tage[static_cast<std::size_t>(d - 1)]) {
            if (p.heim != gegner && p.gast != gegner) continue;
            // For n = 10 the window opens at day 5; an opponent with one fixture a day fills the
            // five places with days 5 to 9. If it has none on one of those days, day 10 moves in.
            if (n >= 6 && d >= n - 5 && a.ergebnisliste.size() < 5) a.ergebnisliste.push_back(p);
        }
    }

    const GegnerRanglisten r = gegner_ranglisten(liga);
    for (int k = 0; k < kRanglisten; ++k) {
        a.rang[static_cast<std::size_t>(k)] = rang_in(r.zeilen[static_cast<std::size_t>(k)], gegner);
        a.staerke[static_cast<std::size_t>(k)] = staerke_aus_rang(r.teams, a.rang[static_cast<std::size_t>(k)]);
    }
    return a;
}

}  // namespace pwk
