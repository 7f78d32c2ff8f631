/*
 * Turns attendance sessions into figures: a points table from the sessions with a final game, a
 * series of participant counts with its averages, and the quota of a single day. The table and the
 * series from a training file share one test of presence, while the day's quota looks at the
 * attendance code alone. The series has to be filled in a fixed order, the old file pairs before
 * the training file, because later sources are filtered against the last date already in it. The
 * averages then only read the finished series.
 */
#include "core/training/beteiligung_auswertung.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"

#include <unordered_map>
#include <utility>

namespace pwk {

// A free slot never counts, even with code 1, which a new session gives to all its slots. `worte`
// matters only in the old layout, where the word must match exactly, including case.
bool anwesend(const Beteiligungszeile& z, BeteiligungsLayout layout, const QStringList& worte) {
    if (z.name().isEmpty()) return false;
    if (layout == BeteiligungsLayout::Kodiert) return z.anwesenheitscode() == 1;
    return z.anwesenheit.isText() && worte.contains(z.anwesenheit.toText(), Qt::CaseSensitive);
}

namespace {

// A goal count: a whole number, or a text of digits only (leading zeros allowed).
std::optional<int> ganze_zahl(const Item& i) {
    if (i.isNumber()) {
        const double v = i.toNumber();
        // The round trip through int rejects fractions: 2.5 becomes 2, which differs, so the
        // result is empty.
        if (v >= 0 && v == static_cast<double>(static_cast<int>(v))) return static_cast<int>(v);
        return std::nullopt;
    }
    if (!i.isText()) return std::nullopt;
    const QString t = i.toText().trimmed();
    // At most nine digits, so the largest accepted text, 999999999, still fits an int.
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return t.toInt();
}

}  // namespace

// Credits each present squad player with the result of his team. A 3:2 gives a team A player 3
// points and goals 3:2, and everyone else present 0 points and goals 2:3, since any team code but
// 1 counts as the other side. Squad players who never took part keep their row.
std::vector<Weltmeisterzeile> weltmeister_tabelle(const QStringList& kader, const Beteiligungsdatei& datei,
                                                  const QStringList& worte) {
    std::vector<Weltmeisterzeile> zeilen(static_cast<std::size_t>(kader.size()));
    // The rows of each name (a name may stand twice in a squad), looked up once per slot.
    std::unordered_map<QString, std::vector<std::size_t>> positionen;
    for (qsizetype p = 0; p < kader.size(); ++p) {
        zeilen[static_cast<std::size_t>(p)].name = kader[p];
        positionen[kader[p]].push_back(static_cast<std::size_t>(p));
    }

    for (const Beteiligungssitzung& s : datei.sitzungen) {
        if (!s.mitAbschlussspiel(datei.layout)) continue;
        // A goal that is no whole number ("03" is 3) leaves the game uncounted.
        const std::optional<int> ta = ganze_zahl(s.tore_a);
        const std::optional<int> tb = ganze_zahl(s.tore_b);
        if (!ta || !tb) continue;
        const int a = *ta;
        const int b = *tb;
        for (const Beteiligungszeile& slot : s.zeilen) {
            if (!anwesend(slot, datei.layout, worte)) continue;
            const auto treffer = positionen.find(slot.name());
            // Players who are in the session but not in the squad get no row.
            if (treffer == positionen.end()) continue;
            const bool teamA = slot.teamcode() == 1;
            const int eigene = teamA ? a : b;
            const int andere = teamA ? b : a;
            for (const std::size_t p : treffer->second) {
                Weltmeisterzeile& z = zeilen[p];
                ++z.spiele;
                z.tore += eigene;
                z.gegentore += andere;
                if (eigene > andere) {
                    ++z.siege;
                    z.punkte += 3;
                } else if (eigene == andere) {
                    ++z.unentschieden;
                    z.punkte += 1;
                } else {
                    ++z.niederlagen;
                }
            }
        }
    }

    const int n = static_cast<int>(zeilen.size());
    auto zeile = [&](int i) -> Weltmeisterzeile& { return zeilen[static_cast<std::size_t>(i - 1)]; };
    auto tauschen = [&](int i, int j) { std::swap(zeile(i), zeile(j)); };
    tauschsortieren(1, n, Tauschschleife::Voll, [&](int i, int j) { return zeile(i).punkte > zeile(j).punkte; },
                    tauschen);
    // The second pass swaps only rows with equal points, so the order by points from the first
    // pass survives. It must therefore run second.
    tauschsortieren(
        1, n, Tauschschleife::Voll,
        [&](int i, int j) {
            return zeile(i).punkte == zeile(j).punkte && zeile(i).differenz() > zeile(j).differenz();
        },
        tauschen);
    return zeilen;
}

// With `nurSpaeter`, a session is dropped unless its date is strictly after that of the last
// entry, so an equal date is dropped too. An empty series takes any session.
void Trainingsreihe::anhaengen(const Reihensitzung& s, bool nurSpaeter) {
    if (nurSpaeter && !sitzungen.empty() && !(sitzungen.back().datum < s.datum)) return;
    sitzungen.push_back(s);
}

void reihe_aus_datei(Trainingsreihe& reihe, const Beteiligungsdatei& datei, const QStringList& worte,
                     bool nurSpaeter) {
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        int c = 0;
        for (const Beteiligungszeile& z : s.zeilen) {
            if (anwesend(z, datei.layout, worte)) ++c;
        }
        // A session nobody attended is still added, with count 0, and so lowers the averages.
        reihe.anhaengen({s.tag(), c}, nurSpaeter);
    }
}

namespace {

struct Altpaar {
    QString anzahl;
    QString sitzungen;
    int itemsJeSlot;
    bool nurSpaeter;
};

// Adds the sessions of one old pair: the first file holds how many sessions to read from the
// second. If either file is missing, the pair adds nothing.
void altpaar_lesen(Trainingsreihe& reihe, const Altpaar& paar) {
    const QString anzahlPfad = pfad(paar.anzahl);
    const QString sitzungenPfad = pfad(paar.sitzungen);
    if (!dateiExistiert(anzahlPfad) || !dateiExistiert(sitzungenPfad)) return;
    RecordReader zaehler = readRecords(anzahlPfad);
    const int k = zaehler.nextInt();
    RecordReader r = readRecords(sitzungenPfad);
    for (int s = 0; s < k; ++s) {
        const Date datum = r.nextDate();
        r.skip();  // the title
        int c = 0;
        for (int slot = 0; slot < kSlotsAlt; ++slot) {
            const Item name = r.next();
            const Item wort = r.next();
            // The third item must be consumed even though it is unused, otherwise it would be read
            // as the next slot's name. For the same reason all 25 slots are read, free ones
            // included.
            if (paar.itemsJeSlot == 3) r.skip();
            if (!name.isEmpty() && !name.toText().isEmpty() && wort.isText() &&
                wort.toText() == QLatin1String("teilgenommen")) {
                ++c;
            }
        }
        reihe.anhaengen({datum, c}, paar.nurSpaeter);
    }
}

}  // namespace

void reihe_aus_altpaaren(Trainingsreihe& reihe) {
    static const Altpaar paare[] = {
        {QStringLiteral("\\liga\\trainingsbeteiligung\\kopie von anzahl_te"),
         QStringLiteral("\\liga\\trainingsbeteiligung\\kopie von trainingseinheiten"), 2, false},
        {QStringLiteral("\\liga\\trainingsbeteiligung\\anzahl_te"),
         QStringLiteral("\\liga\\trainingsbeteiligung\\trainingseinheiten"), 2, false},
        {QStringLiteral("\\liga\\trainingsbeteiligung\\anzahl_te_wpk"),
         QStringLiteral("\\liga\\trainingsbeteiligung\\trainingseinheiten_wpk"), 3, true},
    };
    // The order matters: the first two pairs are appended unfiltered, the third only where its
    // dates lie after what they left at the end.
    for (const Altpaar& p : paare) altpaar_lesen(reihe, p);
}

Trainingsreihe trainingsreihe_lesen(const QString& td) {
    Trainingsreihe reihe;
    reihe_aus_altpaaren(reihe);
    const Beteiligungsdatei datei = auswertungsdatei_lesen_oder_leer(td);
    // Passing true keeps out sessions dated up to the last one from the old pairs, so an overlap
    // is not counted twice. The words apply only if the old layout was chosen.
    reihe_aus_datei(reihe, datei, {QStringLiteral("teilgenommen"), QStringLiteral("zu spät")}, true);
    return reihe;
}

// `k` runs from 0 for Monday to 6 for Sunday. A weekday without sessions gives 0 instead of a
// division by zero.
double Reihenwerte::wochentag_schnitt(int k) const {
    const auto i = static_cast<std::size_t>(k);
    return wochentag_anzahl[i] == 0 ? 0.0 : static_cast<double>(wochentag_summe[i]) / wochentag_anzahl[i];
}

Reihenwerte reihenwerte(const Trainingsreihe& reihe) {
    Reihenwerte w;
    w.n = reihe.n();
    for (const Reihensitzung& s : reihe.sitzungen) {
        w.gesamt += s.teilnehmer;
        // The strict comparison keeps the earliest entry on a tie. If no session had a
        // participant, the highest value and its date stay unset.
        if (s.teilnehmer > w.hoechste.value_or(0)) {
            w.hoechste = s.teilnehmer;
            w.hoechste_datum = s.datum;
        }
        // The lowest count of the sessions shown, with its date: a squad of more than 25
        // never comes below 25, and a start at 25 would print 25 without a date.
        if (!w.niedrigste_datum || s.teilnehmer < w.niedrigste) {
            w.niedrigste = s.teilnehmer;
            w.niedrigste_datum = s.datum;
        }
        // weekday(): 1 = Sunday; the columns run from Monday.
        const auto k = static_cast<std::size_t>((s.datum.weekday() + 5) % 7);
        // Sunday gives (1 + 5) % 7 = 6 and Monday (2 + 5) % 7 = 0.
        ++w.wochentag_anzahl[k];
        w.wochentag_summe[k] += s.teilnehmer;
    }
    if (w.n > 0) w.durchschnitt = rundeGerade(static_cast<double>(w.gesamt) / w.n, 2);
    return w;
}

namespace {

// Mean of the `breite` sessions ending at session `i`, counted from 1. For i = 7 and width 5 it
// sums sessions 3 to 7. Until the window is full, or past the end, the result is 0.
double gleitend(const Trainingsreihe& reihe, int i, int breite) {
    if (i < breite || i > reihe.n()) return 0;
    int summe = 0;
    for (int k = i - breite + 1; k <= i; ++k) summe += reihe.c(k);
    return static_cast<double>(summe) / breite;
}

}  // namespace

double gd5(const Trainingsreihe& reihe, int i) { return gleitend(reihe, i, 5); }
double gd20(const Trainingsreihe& reihe, int i) { return gleitend(reihe, i, 20); }

// Pools all sessions of the date: 18 present among 24 named slots give 0.75. Free slots count on
// neither side, and a day without named players gives "-", which also avoids dividing by zero.
QString tagesquote(const Beteiligungsdatei& datei, const Date& tag) {
    int gelistet = 0;
    int da = 0;
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        if (s.tag() != tag) continue;
        for (const Beteiligungszeile& z : s.zeilen) {
            if (z.name().isEmpty()) continue;
            ++gelistet;
            if (z.anwesenheitscode() == 1) ++da;
        }
    }
    if (gelistet == 0) return QStringLiteral("-");
    return formatZahl(static_cast<double>(da) / gelistet, QStringLiteral("00%"));
}

}  // namespace pwk
