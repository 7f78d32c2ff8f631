/*
 * Derives runs of results, record games and a table among the first six from a league's match
 * days. For the runs, each match day becomes a set of flags per team, the flags become runs, and
 * the runs of all teams are merged into one ordered list per kind. serien_dateien_schreiben then
 * turns that finished result into files. Record games are read per league and afterwards measured
 * and ordered by kind. The top six need two table calculations, because the first decides which
 * teams count in the second.
 */
#include "core/liga/ligaserien.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/mehrere_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/liga/ligastatistik.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace pwk {

namespace {

const QString kStatistikOrdner = QStringLiteral("\\liga\\statistik\\");

// The per-team run file of a kind: "temp_ausw_", "temp_ausw_2_", ... before the team's
// name. "Nicht verloren" shares the file of the losses, which it overwrites.
QString laufdatei_vorsilbe(Serienart art) {
    switch (art) {
        case Serienart::Siege:
            return QStringLiteral("temp_ausw_");
        case Serienart::Unentschieden:
            return QStringLiteral("temp_ausw_2_");
        case Serienart::Niederlagen:
        case Serienart::NichtVerloren:
            return QStringLiteral("temp_ausw_3_");
        case Serienart::ZuNull:
            return QStringLiteral("temp_ausw_4_");
    }
    return {};
}

// The list file of a kind; the last three kinds share one, the clean sheets' list stays.
QString listendatei(Serienart art) {
    switch (art) {
        case Serienart::Siege:
            return QStringLiteral("temp_aus_siege");
        case Serienart::Unentschieden:
            return QStringLiteral("temp_aus_unent");
        default:
            return QStringLiteral("temp_aus_nied");
    }
}

// A mark item: the number 1 or the empty text.
Item merkmal(bool gesetzt) { return gesetzt ? Item::number(1) : Item::text(QString()); }

RecordWriter laufinhalt(const std::vector<Serie>& serien) {
    RecordWriter w;
    w.number(static_cast<double>(serien.size()));
    for (const Serie& s : serien) w.line({Item::number(s.laenge), Item::number(s.erster), Item::number(s.letzter)});
    return w;
}

// Like laufinhalt, but the lines start with the team's name, since this list mixes the runs of all
// teams.
RecordWriter listeninhalt(const std::vector<SerienEintrag>& liste) {
    RecordWriter w;
    w.number(static_cast<double>(liste.size()));
    for (const SerienEintrag& e : liste) {
        w.line({Item::text(e.mannschaft), Item::number(e.serie.laenge), Item::number(e.serie.erster),
                Item::number(e.serie.letzter)});
    }
    return w;
}

}  // namespace

QString serien_text(Serienart art) {
    switch (art) {
        case Serienart::Siege:
            return QStringLiteral("Siege");
        case Serienart::Unentschieden:
            return QStringLiteral("Unentschieden");
        case Serienart::Niederlagen:
            return QStringLiteral("Niederlagen");
        case Serienart::NichtVerloren:
            return QStringLiteral("Nicht verloren");
        case Serienart::ZuNull:
            return QStringLiteral("Zu null");
    }
    return {};
}

bool Tagesmerker::zaehlt(Serienart art) const {
    switch (art) {
        case Serienart::Siege:
            return sieg;
        case Serienart::Unentschieden:
            return remis;
        case Serienart::Niederlagen:
            return niederlage;
        case Serienart::NichtVerloren:
            // Ignores the loss flag: a team with both a draw and a loss on the same match day
            // still counts as unbeaten for that day.
            return sieg || remis;
        case Serienart::ZuNull:
            return zu_null;
    }
    return false;
}

// Returns one entry per match day, so index d - 1 belongs to day d. A day on which the team has no
// fixture with a result keeps its flags unset.
std::vector<Tagesmerker> tagesmerker_setzen(const std::vector<Spieltag>& tage, const QString& mannschaft) {
    std::vector<Tagesmerker> merker(tage.size());
    for (std::size_t d = 0; d < tage.size(); ++d) {
        Tagesmerker& m = merker[d];
        for (const Paarung& p : tage[d]) {
            if (!p.hatErgebnis()) continue;
            int eigene = 0;
            int fremde = 0;
            if (p.heim == mannschaft) {
                eigene = p.toreHeim();
                fremde = p.toreGast();
            } else if (p.gast == mannschaft) {
                eigene = p.toreGast();
                fremde = p.toreHeim();
            } else {
                continue;
            }
            // The flags are combined with "or", so a second fixture of the team on the same day
            // adds to them and does not replace them. A 0:0 sets both the draw and the clean
            // sheet.
            m.sieg = m.sieg || eigene > fremde;
            m.remis = m.remis || eigene == fremde;
            m.niederlage = m.niederlage || eigene < fremde;
            m.zu_null = m.zu_null || fremde == 0;
        }
    }
    return merker;
}

// Wins on days 1, 2 and 4 but not on day 3 give the runs {2, 1, 2} and {1, 4, 4}. A day without a
// result ends a run just as a different result does.
std::vector<Serie> serien_finden(const std::vector<Tagesmerker>& merker, Serienart art) {
    std::vector<Serie> serien;
    const int m = static_cast<int>(merker.size());
    for (int d = 1; d <= m; ++d) {
        if (!merker[static_cast<std::size_t>(d - 1)].zaehlt(art)) continue;
        if (d > 1 && merker[static_cast<std::size_t>(d - 2)].zaehlt(art)) {
            // The previous day counted as well, so it has already opened or extended a run and the
            // list cannot be empty here.
            Serie& s = serien.back();
            ++s.laenge;
            s.letzter = d;
        } else {
            serien.push_back({1, d, d});
        }
    }
    return serien;
}

// Longest runs come first. Length is the only key, so runs of equal length stay in whatever order
// the exchanges leave them.
void serienliste_ordnen(std::vector<SerienEintrag>& liste) {
    tauschsortieren(
        0, static_cast<int>(liste.size()) - 1, Tauschschleife::Voll,
        [&](int a, int b) {
            return liste[static_cast<std::size_t>(a)].serie.laenge > liste[static_cast<std::size_t>(b)].serie.laenge;
        },
        [&](int a, int b) { std::swap(liste[static_cast<std::size_t>(a)], liste[static_cast<std::size_t>(b)]); });
}

SerienErgebnis serien_berechnen(const QString& liga) {
    const Liga kopf = liga_lesen(liga);
    SerienErgebnis e;
    e.teams = kopf.teams;
    // Without teams no match day is read, and the result goes back with its lists unfilled;
    // serien_dateien_schreiben makes the same test.
    if (e.keineDaten()) return e;
    // The match days carry the league's name as its file holds it.
    const std::vector<Spieltag> tage = ligatage_lesen(kopf.name, static_cast<int>(e.teams.size()));
    e.spieltage = static_cast<int>(tage.size());
    // Added in team order, so merker[t] belongs to teams[t]. The flags are set once and serve all
    // the kinds below.
    for (const QString& team : e.teams) e.merker.push_back(tagesmerker_setzen(tage, team));
    for (Serienart art : kAlleSerienarten) {
        const auto k = static_cast<std::size_t>(art);
        for (int t = 0; t < e.teams.size(); ++t) {
            // Also added in team order: serien_dateien_schreiben pairs serien[k][t] with teams[t]
            // when it names the run files.
            e.serien[k].push_back(serien_finden(e.merker[static_cast<std::size_t>(t)], art));
            for (const Serie& s : e.serien[k].back()) e.listen[k].push_back({e.teams[t], s});
        }
        serienliste_ordnen(e.listen[k]);
    }
    return e;
}

void serien_dateien_schreiben(const SerienErgebnis& e) {
    if (e.keineDaten()) return;
    // Every path first: a team name that cannot become a file name writes nothing.
    std::vector<std::pair<QString, RecordWriter>> dateien;
    for (int t = 0; t < e.teams.size(); ++t) {
        const QString& team = e.teams[t];
        RecordWriter w;
        // One line per match day and no count in front, unlike the run and list files.
        for (const Tagesmerker& m : e.merker[static_cast<std::size_t>(t)])
            w.line({merkmal(m.sieg), merkmal(m.remis), merkmal(m.niederlage), merkmal(m.zu_null)});
        dateien.emplace_back(pfad(kStatistikOrdner, QStringLiteral("temp_") + team), std::move(w));
    }
    // In the order of the kinds, so a file two kinds share holds the later one's content.
    std::map<QString, RecordWriter> spaeter;
    // The map sorts by path, so this list keeps the order in which the files were first named.
    std::vector<QString> reihenfolge;
    const auto vormerken = [&](const QString& datei, RecordWriter w) {
        // A path named again keeps its first position and only its content is replaced. The
        // losses' run file thus ends up holding the unbeaten runs, provided that kind comes later
        // in kAlleSerienarten.
        if (!spaeter.count(datei)) reihenfolge.push_back(datei);
        spaeter[datei] = std::move(w);
    };
    for (Serienart art : kAlleSerienarten) {
        const auto k = static_cast<std::size_t>(art);
        for (int t = 0; t < e.teams.size(); ++t) {
            vormerken(pfad(kStatistikOrdner, laufdatei_vorsilbe(art) + e.teams[t]),
                      laufinhalt(e.serien[k][static_cast<std::size_t>(t)]));
        }
        vormerken(pfad(kStatistikOrdner, listendatei(art)), listeninhalt(e.listen[k]));
    }
    // Each path stands in the list once, so no content is moved out of the map twice.
    for (const QString& datei : reihenfolge) dateien.emplace_back(datei, std::move(spaeter[datei]));

    dateien_schreiben(dateien);
}

// --- Record games ------------------------------------------------------------------------

QString rekordart_titel(Rekordart art) {
    switch (art) {
        case Rekordart::Heimsiege:
            return QStringLiteral("Die höchsten Heimsiege:");
        case Rekordart::Auswaertssiege:
            return QStringLiteral("Die höchsten Auswärtssiege:");
        case Rekordart::Tore:
            return QStringLiteral("Die meisten Tore in einem Spiel:");
    }
    return {};
}

std::vector<Rekordspiel> rekordspiele_lesen(const QString& liga) {
    const Liga kopf = liga_lesen(liga);
    const int n = kopf.anzahlTeams();
    std::vector<Rekordspiel> spiele;
    const int tage = lesbare_spieltage(n);
    // The folder is looked up once for all days, and not at all when there are no days to read.
    const QString ordner = tage > 0 ? spieltage_ordner() : QString();
    for (int d = 1; d <= tage; ++d) {
        const std::shared_ptr<const Spieltag> tag = spieltag_geteilt_in(ordner, liga, d);
        // 18 teams give 9 fixtures a day and 17 give 8. The second limit keeps r within the rows
        // that a match day holds.
        for (int r = 0; r < n / 2 && r < kPaarungenProSpieltag; ++r) {
            const Paarung& p = (*tag)[static_cast<std::size_t>(r)];
            Rekordspiel s;
            s.heim = p.heim;
            s.gast = p.gast;
            // One goal missing is no result: both count as missing.
            if (const auto ergebnis = p.ergebnis()) {
                s.tore_heim = ergebnis->first;
                s.tore_gast = ergebnis->second;
            }
            try {
                s.datum = p.datum.toDate();
            } catch (const std::invalid_argument&) {
                // A date that cannot be read ends the whole call, so the caller gets no games of
                // this league, not even those of earlier days.
                throw FileError::beschaedigt(spieltag_pfad_in(ordner, liga, d), -1,
                                             QStringLiteral("Das Datum eines Spiels ist kein Datum."));
            }
            spiele.push_back(std::move(s));
        }
    }
    return spiele;
}

// The measure can be negative: a 1:4 gives -3 as a home win, 3 as an away win and 5 for the goals.
// With ohne_ergebnis_null a game without a result counts 0 and therefore ranks above that 1:4
// among the home wins.
int rekord_mass(const Rekordspiel& s, Rekordart art, bool ohne_ergebnis_null) {
    if (ohne_ergebnis_null && !s.hatErgebnis()) return 0;
    switch (art) {
        case Rekordart::Heimsiege:
            return s.tore_heim - s.tore_gast;
        case Rekordart::Auswaertssiege:
            return s.tore_gast - s.tore_heim;
        case Rekordart::Tore:
            return s.tore_heim + s.tore_gast;
    }
    return 0;
}

std::optional<std::size_t> rekordspiel_finden(const std::vector<Rekordspiel>& spiele, Rekordart art) {
    std::optional<std::size_t> bestes;
    int wert = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        if (!spiele[i].hatErgebnis()) continue;
        const int m = rekord_mass(spiele[i], art);
        // The best value starts at 0 and must be exceeded. A league without a home win thus has no
        // highest one, a 0:0 is never the game with the most goals, and among equals the first
        // stays.
        if (m > wert) {
            wert = m;
            bestes = i;
        }
    }
    return bestes;
}

std::vector<std::vector<Rekordspiel>> rekordlisten(std::vector<Rekordspiel> spiele, const std::vector<Rekordart>& arten,
                                                   bool ohne_ergebnis_null) {
    // A fixture row without teams (a match day with fewer fixtures than rows) is no game.
    std::erase_if(spiele, [](const Rekordspiel& s) { return s.heim.isEmpty() && s.gast.isEmpty(); });
    std::vector<std::vector<Rekordspiel>> listen;
    for (Rekordart art : arten) {
        // Each kind reorders the list that the previous kind left, so the sequence in arten
        // influences how ties end in the later lists.
        rekordspiele_ordnen(spiele, art, ohne_ergebnis_null);
        const auto n = static_cast<std::ptrdiff_t>(std::min(kRekordplaetze, spiele.size()));
        // Copied, not moved, because the next kind needs the full list again. The copies keep the
        // key of their own kind, which the next ordering overwrites in spiele.
        listen.emplace_back(spiele.begin(), spiele.begin() + n);
    }
    return listen;
}

void rekordspiele_ordnen(std::vector<Rekordspiel>& spiele, Rekordart art, bool ohne_ergebnis_null) {
    std::vector<int> schluessel;
    schluessel.reserve(spiele.size());
    for (Rekordspiel& s : spiele) {
        s.schluessel = rekord_mass(s, art, ohne_ergebnis_null);
        schluessel.push_back(s.schluessel);
    }
    // Only the keys are ordered here. The result names the old index for each new place, and each
    // index may occur only once, since the loop below moves that game out of its old place.
    const std::vector<int> reihenfolge = tauschreihenfolge_absteigend(schluessel);
    std::vector<Rekordspiel> geordnet;
    geordnet.reserve(spiele.size());
    for (int k : reihenfolge) geordnet.push_back(std::move(spiele[static_cast<std::size_t>(k)]));
    spiele = std::move(geordnet);
}

// --- Top six -----------------------------------------------------------------------------

Top6Ergebnis top6_berechnen(const QString& liga) {
    Top6Ergebnis e;
    TabellenOptionen gesamt;
    gesamt.formdateien = Formdateien::Keine;
    const TabellenErgebnis alle = tabelle_berechnen(liga, gesamt);
    // No places are filled in this case: top6 stays without entries, whereas a league with data
    // gets six.
    if (alle.keineDaten()) {
        e.tabelle = alle;
        return e;
    }
    QStringList reihenfolge;
    for (const Tabellenzeile& z : alle.zeilen) reihenfolge.append(z.mannschaft);
    // A league of four teams gives four names and two empty texts, so a reader of the result can
    // rely on six entries.
    for (int k = 0; k < 6; ++k) e.top6.append(k < reihenfolge.size() ? reihenfolge[k] : QString());
    std::set<QString> sechs;
    // The padding stays out of the set; otherwise a fixture row with empty team names would count
    // as a game among the six.
    for (const QString& n : e.top6)
        if (!n.isEmpty()) sechs.insert(n);
    // Holds its own copy of the set, and so does each function object made from it below, so none
    // of them depends on a local variable.
    const auto dabei = [sechs](const QString& name) { return sechs.count(name) > 0; };

    TabellenOptionen unter_sich;
    unter_sich.formdateien = Formdateien::Neu;
    // The second table starts from the order of the full table, so the full league's standing can
    // still show where the games among the six leave teams level.
    unter_sich.startreihenfolge = reihenfolge;
    unter_sich.paarung_zaehlt = [dabei](const QString& h, const QString& g) { return dabei(h) && dabei(g); };
    unter_sich.in_auswahl = dabei;

    // The games among the six are listed first (the reading fails before any form file is
    // written), then the table rebuilds the form files.
    for (int d = 1; d <= alle.spieltage && d <= kMaxSpieltage; ++d) {
        // There is no test for a result, so fixtures still to be played are listed too, in
        // match-day order.
        for (const Paarung& p : spieltag_lesen(liga, d))
            if (dabei(p.heim) && dabei(p.gast)) e.spiele.push_back({d, p});
    }
    e.tabelle = tabelle_berechnen(liga, unter_sich);
    return e;
}

}  // namespace pwk
