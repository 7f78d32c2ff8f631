/*
 * Computes a team's season course, its games and the monitor box's figures from the league,
 * match-day, game and grade files. For the season view, tabelle_berechnen replays the table and
 * calls back after each match day, and the callback fills the places and the next match day. The
 * game lists are collected from the match-day files, then filtered and sorted by date. The monitor
 * figures start from monitor_daten_lesen, whose result is passed to them; cards, goals and grades
 * share eigene_spiele_je_tag, which walks the match days and builds the keys of the own games.
 * Sorting goes through tauschsortieren, and companion data has to be swapped along with the
 * entries.
 */
#include "core/saison/kurzinfo.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/kader/kader.h"
#include "core/liga/tabelle.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

// Blank text counts as no goals, but a stored number does not, so a 0 is a real result.
bool leer(const Item& tor) { return tor.isEmpty() || (tor.isText() && tor.toText().trimmed().isEmpty()); }

// Accepts a date item or a German date text. Any other kind, such as a number, and any text that
// does not parse give no value instead of an exception.
std::optional<Date> als_datum(const Item& i) {
    try {
        if (i.isDate()) return i.toDate();
        if (i.isText()) return Date::parseGerman(i.toText());
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

int als_zahl(const QString& t) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(rundeGerade(v)) : 0;
}

template <class T>
void tauschen(std::vector<T>& v, int a, int b) {
    std::swap(v[static_cast<std::size_t>(a)], v[static_cast<std::size_t>(b)]);
}

}  // namespace

// 18 teams give 2 * 17 = 34 days; 17 teams also give 34, since one team rests on each day.
int kurzinfo_spieltage(int teams) { return teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams; }

QString tor_text(const Item& tor) { return tor.isEmpty() ? QString() : tor.toText(); }

MannschaftSaison mannschaft_saison_berechnen(const QString& liga, const QString& mannschaft, bool datum_pflicht) {
    MannschaftSaison s;
    s.liga = liga;
    const Date heute_ = heute();
    TabellenOptionen o;
    o.art = Tabellenart::Gesamt;
    o.formdateien = Formdateien::Neu;
    o.nach_jedem_spieltag_ordnen = true;
    bool gefunden = false;
    // Runs inside tabelle_berechnen, once the league header below has filled s.spieltage. It
    // captures s and the other locals by reference, so it must not outlive this call.
    o.nach_spieltag_mit_paarungen = [&](int tag, const std::vector<Tabellenzeile>& zeilen, const Spieltag& paarungen) {
        // Checked before anything is taken from this day; the exception leaves through
        // tabelle_berechnen and ends the calculation.
        if (datum_pflicht)
            for (const Paarung& p : paarungen)
                if (!p.datum.isEmpty() && !als_datum(p.datum))
                    throw FileError(spieltag_pfad(liga, tag), QStringLiteral("Ein Datum der Paarungen ist kein Datum."));
        if (!gefunden) {
            // The last day stands in until a match qualifies. With 34 days and the first open
            // future fixture on day 12, the value is 34 after days 1 to 11, then 12, and gefunden
            // keeps later days from changing it.
            s.naechster_spieltag = s.spieltage;
            for (const Paarung& p : paarungen) {
                const auto d = als_datum(p.datum);
                // The date must lie strictly after today, so a game played today does not make its
                // day the next one.
                if (d && *d > heute_ && leer(p.tore_heim) && leer(p.tore_gast)) {
                    s.naechster_spieltag = tag;
                    gefunden = true;
                    break;
                }
            }
        }
        // The vector is indexed by the match day itself, hence tag + 1 entries; new ones start at
        // 0, which stays if the team is not in the table.
        if (static_cast<int>(s.platz_verlauf.size()) <= tag) s.platz_verlauf.resize(static_cast<std::size_t>(tag) + 1, 0);
        // There is no early exit, so with equal names the last row sets the place, as in
        // tabellenplatz.
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].mannschaft == mannschaft) s.platz_verlauf[static_cast<std::size_t>(tag)] = static_cast<int>(i) + 1;
    };
    const Liga kopf = liga_lesen(liga);
    s.mannschaften = kopf.anzahlTeams();
    s.spieltage = kurzinfo_spieltage(s.mannschaften);
    // Keeps the limit between 0 and kMaxSpieltage, since the computed day count is negative for a
    // league without teams.
    o.bis_spieltag = std::max(0, std::min(s.spieltage, kMaxSpieltage));
    // Without match days there is no table to compute, so the names are returned in the order of
    // the league header.
    if (s.spieltage < 1) {
        s.tabellen_namen = kopf.teams;
        return s;
    }
    const TabellenErgebnis e = tabelle_berechnen(liga, o);
    for (const Tabellenzeile& z : e.zeilen) s.tabellen_namen << z.mannschaft;
    return s;
}

Date MannschaftsSpiel::datumWert() const { return als_datum(datum).value_or(Date()); }

std::vector<MannschaftsSpiel> mannschaftsspiele_sammeln(const QString& liga, int spieltage, const QString& mannschaft) {
    return mannschaftsspiele_sammeln(liga, spieltage, mannschaft, SpieltagBereich{});
}

std::vector<MannschaftsSpiel> mannschaftsspiele_sammeln(const QString& liga, int spieltage, const QString& mannschaft,
                                                        const SpieltagBereich& bereich) {
    std::vector<MannschaftsSpiel> spiele;
    // The range is cut to the days that exist: with 34 match days, a request for 30 to 40 reads 30
    // to 34. If nothing remains, the folder is not resolved and the result is empty.
    const int erster = std::max(1, bereich.von);
    const int letzter = std::min({spieltage, kMaxSpieltage, bereich.bis});
    // The days as kept parsed, from the folder resolved once: the short info, the fixture
    // list and the calendars collect a whole season's games at every drawing.
    const QString ordner = erster <= letzter ? spieltage_ordner() : QString();
    for (int tag = erster; tag <= letzter; ++tag) {
        // The shared pointer keeps the parsed day alive while p refers into it. Each entry copies
        // its texts and the row, so the result does not depend on the day afterwards.
        const std::shared_ptr<const Spieltag> paarungen = spieltag_geteilt_in(ordner, liga, tag);
        for (const Paarung& p : *paarungen) {
            const auto eintrag = [&](bool heim) {
                MannschaftsSpiel s{p.heim, p.gast, tor_text(p.tore_heim), tor_text(p.tore_gast), p.datum, tag, heim, p};
                spiele.push_back(std::move(s));
            };
            const bool heim = p.heim == mannschaft, gast = p.gast == mannschaft;
            if (bereich.zeileEinmal) {
                if (heim || gast) eintrag(!gast);
                continue;
            }
            if (heim) eintrag(true);
            if (gast) eintrag(false);
        }
    }
    return spiele;
}

void mannschaftsspiele_nach_datum(std::vector<MannschaftsSpiel>& spiele) {
    // Dates are converted once here rather than at every comparison. The comparison looks only at
    // this vector, so both vectors must be swapped together or dates and games would drift apart.
    std::vector<Date> daten;
    for (const MannschaftsSpiel& s : spiele) daten.push_back(s.datumWert());
    tauschsortieren(
        0, static_cast<int>(spiele.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return daten[static_cast<std::size_t>(i)] < daten[static_cast<std::size_t>(j)]; },
        [&](int i, int j) {
            tauschen(spiele, i, j);
            tauschen(daten, i, j);
        });
}

std::vector<MannschaftsSpiel> gespielte_spiele(const QString& liga, int spieltage, const QString& mannschaft) {
    std::vector<MannschaftsSpiel> spiele =
        mannschaftsspiele_sammeln(liga, spieltage, mannschaft, SpieltagBereich{1, kMaxSpieltage, true});
    // Filtering comes before sorting, because entries without a result could otherwise influence
    // the order the exchange scheme gives to games of equal date.
    std::erase_if(spiele, [](const MannschaftsSpiel& s) { return s.tore_heim.trimmed().isEmpty(); });
    mannschaftsspiele_nach_datum(spiele);
    return spiele;
}

// Expects the games ascending by date. With 12 games up to today and 8 after it, the fifth later
// game is entry 17, so 17 is returned; with 3 after it, the result is the size, 15.
int endmarke(const std::vector<MannschaftsSpiel>& spiele, const Date& heute_) {
    int f = 0;
    for (std::size_t k = 0; k < spiele.size(); ++k) {
        if (spiele[k].datumWert() > heute_ && ++f == 5) return static_cast<int>(k) + 1;
    }
    return static_cast<int>(spiele.size());
}

Spielausgang spielausgang(const MannschaftsSpiel& s, const QString& mannschaft) {
    Spielausgang a = Spielausgang::Offen;
    // Equal goal texts settle the draw. The number tests below cannot overwrite it, since equal
    // texts give equal numbers and neither h > g nor h < g holds.
    if (!s.tore_gast.isEmpty() && s.tore_heim == s.tore_gast) a = Spielausgang::Remis;
    if (!s.tore_heim.isEmpty()) {
        const int h = als_zahl(s.tore_heim);
        const int g = als_zahl(s.tore_gast);
        // A team on neither side can get no win or loss here. For "3" against "1" the home team
        // gets Sieg and the away team Niederlage.
        const bool heim = s.heim == mannschaft;
        const bool gast = s.gast == mannschaft;
        if (h > g && heim) a = Spielausgang::Sieg;
        if (h > g && gast) a = Spielausgang::Niederlage;
        if (h < g && heim) a = Spielausgang::Niederlage;
        if (h < g && gast) a = Spielausgang::Sieg;
    }
    return a;
}

int tabellenplatz(const QStringList& namen, const QString& mannschaft) {
    int platz = 0;
    for (qsizetype i = 0; i < namen.size(); ++i)
        if (namen[i] == mannschaft) platz = static_cast<int>(i) + 1;
    return platz;
}

std::optional<std::pair<int, int>> auf_und_abstiegsplaetze() {
    // Accepts a number without a fraction or a text holding a whole number: 2.0 and " 2 " give 2,
    // while 2.5 gives nothing. Both items must pass, otherwise the pair as a whole is missing.
    const auto ganz = [](const Item& i) -> std::optional<int> {
        if (i.isNumber()) {
            const double v = i.toNumber();
            if (v == static_cast<int>(v)) return static_cast<int>(v);
            return std::nullopt;
        }
        if (i.isText()) {
            bool ok = false;
            const int v = i.toText().trimmed().toInt(&ok);
            if (ok) return v;
        }
        return std::nullopt;
    };
    const std::array<Item, 2> werte = dateien::aufsteiger_lesen();
    const auto a = ganz(werte[0]);
    const auto b = ganz(werte[1]);
    if (a && b) return std::make_pair(*a, *b);
    return std::nullopt;
}

// --- monitor box -------------------------------------------------------------------------

MonitorDaten monitor_daten_lesen() {
    MonitorDaten d;
    // Runs one step and swallows its file and conversion errors, so a failed step does not stop
    // the next ones. The order of the calls matters: the squad step needs d.kader and the league
    // step needs d.liga.
    const auto versuch = [](auto&& f) {
        try {
            f();
        } catch (const PwkFehler&) {
        } catch (const std::invalid_argument&) {
        }
    };
    versuch([&] { d.notendateien = notenindex_lesen(); });
    versuch([&] { d.liga = dateien::aktuelle_liga_lesen(); });
    versuch([&] { d.mannschaft = dateien::aktuelle_mannschaft_lesen(); });
    versuch([&] { d.kader = dateien::aktueller_kader_lesen(); });
    versuch([&] {
        KaderDaten k = kader_lesen(d.kader);
        // Slots count from 1. Name and birthday are appended together because naechste_geburtstage
        // reads both lists with the same index.
        for (int p = 1; p <= k.kader_anzahl; ++p) {
            d.spieler << item_text(k.kader_name.slot(p));
            d.geburtstage.push_back(k.kader_geburtstag.slot(p));
        }
    });
    // If the league cannot be read, mannschaften stays 0, which makes the match-day count negative
    // and lets eigene_spiele_je_tag visit no day.
    versuch([&] {
        const Liga l = liga_lesen(d.liga);
        d.saison = l.saison.isEmpty() ? QString() : l.saison.toText();
        d.mannschaften = l.anzahlTeams();
    });
    return d;
}

// For each match day of the league whose file can be read: the keys of the own team's
// games of the day (home test before away test, row by row) and the date of the last one.
template <class Schritt>
void eigene_spiele_je_tag(const MonitorDaten& d, Schritt schritt) {
    const int letzter = std::min(kurzinfo_spieltage(d.mannschaften), kMaxSpieltage);
    // The keys carry the first four characters of the season: an opponent "Nord" in a season
    // starting with "2023" gives "Nord2023_(Heim)" for a home game.
    const QString saison4 = d.saison.left(4);
    for (int tag = 1; tag <= letzter; ++tag) {
        Spieltag paarungen;
        try {
            paarungen = spieltag_lesen(d.liga, tag);
        } catch (const PwkFehler&) {
            continue;
        }
        QStringList keys;
        Date datum;
        for (const Paarung& p : paarungen) {
            if (p.heim == d.mannschaft) {
                keys << p.gast + saison4 + QStringLiteral("_(Heim)");
                datum = als_datum(p.datum).value_or(Date());
            }
            if (p.gast == d.mannschaft) {
                keys << p.heim + saison4 + QStringLiteral("_(Ausw)");
                datum = als_datum(p.datum).value_or(Date());
            }
        }
        // Also called for a readable day without an own game, with keys empty, so the callers have
        // to cope with that.
        schritt(keys, datum);
    }
}

std::vector<std::pair<QString, Date>> letzte_ereignisse(const MonitorDaten& d, int figur) {
    std::vector<std::pair<QString, Date>> liste;
    QStringList schluessel;
    try {
        schluessel = ligaspiel_schluessel(d.liga);
    } catch (const PwkFehler&) {
        return liste;
    }
    // The day's date is attached to each event of its game, since the list is sorted by it
    // afterwards.
    eigene_spiele_je_tag(d, [&](const QStringList& keys, const Date& datum) {
        // A day on which the team stands in two rows joins both keys, as the list was
        // always looked up; such a key is in no game list.
        const QString key = keys.join(QString());
        if (key.isEmpty() || !schluessel.contains(key)) return;
        Spieldatei spiel;
        try {
            spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + key);
        } catch (const PwkFehler&) {
            return;
        }
        // For cards the first detail is the kind and the second the player; for goals the first is
        // already the name. A figur other than 1, 4 or 7 matches nothing and leaves the list
        // empty.
        for (const Spielereignis& e : spiel.ereignisse) {
            const QString& a1 = e.angabe[0];
            if (figur == 1 && e.art == QStringLiteral("Karten") && a1 == QStringLiteral("Gelb"))
                liste.emplace_back(e.angabe[1], datum);
            if (figur == 4 && e.art == kEreignisTor) liste.emplace_back(a1, datum);
            if (figur == 7 && e.art == QStringLiteral("Karten") &&
                (a1 == QStringLiteral("Rot") || a1 == QStringLiteral("Gelb/Rot")))
                liste.emplace_back(e.angabe[1], datum);
        }
    });
    tauschsortieren(
        0, static_cast<int>(liste.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return liste[static_cast<std::size_t>(i)].second > liste[static_cast<std::size_t>(j)].second; },
        [&](int i, int j) { tauschen(liste, i, j); });
    return liste;
}

QString durchschnitt_text(int summe, int anzahl) {
    // Works in whole hundredths, with 100LL so the product is computed in 64 bits. A sum of 8 over
    // 3 grades gives 267 and so 2.67. beste_noten calls this only with a count above 0.
    const double schnitt = static_cast<double>(rundeVerhaeltnis(100LL * summe, anzahl)) / 100.0;
    return druckForm(schnitt) + QStringLiteral("- (") + QString::number(anzahl) + QStringLiteral(")");
}

std::vector<MonitorZeile> beste_noten(const MonitorDaten& d) {
    struct Platz {
        QString name;
        int summe = 0;
        int anzahl = 0;
        std::int64_t schnitt100 = 700;  // the average times 100; 7 without a grade
    };
    std::vector<Platz> plaetze;
    // One entry per squad player, in squad order; grades of players outside the squad find no
    // match and are dropped.
    for (const QString& n : d.spieler) plaetze.push_back({n});
    eigene_spiele_je_tag(d, [&](const QStringList& keys, const Date&) {
        // Each key is looked up by itself here, so a day with two keys can contribute two grade
        // files, unlike the joined key in letzte_ereignisse.
        for (const QString& key : keys) {
            if (!d.notendateien.contains(QStringLiteral("Noten_") + key)) continue;
            Notendatei datei;
            try {
                datei = notendatei_lesen(key);
            } catch (const PwkFehler&) {
                continue;  // a listed file that is missing or damaged counts nothing
            }
            for (const Notenzeile& z : datei.zeilen) {
                const int wert = notenwert(z.note);
                // A grade without a usable value changes neither sum nor count, so it does not
                // pull the average down.
                if (wert < 1) continue;
                for (Platz& p : plaetze) {
                    if (p.name != z.spieler) continue;
                    p.summe += wert;
                    ++p.anzahl;
                }
            }
        }
    });
    for (Platz& p : plaetze)
        if (p.anzahl > 0) p.schnitt100 = rundeVerhaeltnis(100LL * p.summe, p.anzahl);
    tauschsortieren(
        0, static_cast<int>(plaetze.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) {
            return plaetze[static_cast<std::size_t>(i)].schnitt100 < plaetze[static_cast<std::size_t>(j)].schnitt100;
        },
        [&](int i, int j) { tauschen(plaetze, i, j); });
    std::vector<MonitorZeile> zeilen;
    // Players without a grade are left out only now; they took part in the sort with 700 and can
    // influence how it orders equal averages.
    for (const Platz& p : plaetze)
        if (p.anzahl > 0) zeilen.push_back({p.name, durchschnitt_text(p.summe, p.anzahl)});
    return zeilen;
}

std::vector<MonitorZeile> naechste_geburtstage(const MonitorDaten& d, const Date& heute_) {
    // Month * 100 + day gives a key that grows through the calendar year, for example 315 for the
    // 15th of March.
    const int heute_schluessel = heute_.month() * 100 + heute_.day();
    struct Eintrag {
        MonitorZeile zeile;
        int rang = 0;
    };
    std::vector<Eintrag> liste;
    for (qsizetype p = 0; p < d.spieler.size(); ++p) {
        const Item& g = d.geburtstage[static_cast<std::size_t>(p)];
        const auto datum = als_datum(g);
        int rang = 999999;  // no key: last
        if (datum) {
            const int key = datum->month() * 100 + datum->day();
            const int abstand = key - heute_schluessel;
            // Coming birthdays by distance; passed ones (today's too) after them, in
            // calendar order from January.
            rang = abstand > 0 ? abstand : 10000 + key;
        }
        liste.push_back({{d.spieler[p], item_text(g)}, rang});
    }
    tauschsortieren(
        0, static_cast<int>(liste.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return liste[static_cast<std::size_t>(i)].rang < liste[static_cast<std::size_t>(j)].rang; },
        [&](int i, int j) { tauschen(liste, i, j); });
    std::vector<MonitorZeile> zeilen;
    for (const Eintrag& e : liste) zeilen.push_back(e.zeile);
    return zeilen;
}

std::vector<TendenzEintrag> tendenzliste(const QString& liga, const QString& mannschaft) {
    std::vector<TendenzEintrag> liste;
    TabellenOptionen o;
    o.art = Tabellenart::Gesamt;
    o.formdateien = Formdateien::Keine;
    TabellenErgebnis e;
    try {
        // A league whose files cannot be read gives an empty trend instead of an exception.
        e = tabelle_berechnen(liga, o);
    } catch (const PwkFehler&) {
        return liste;
    }
    // Walks the result list from its end to get the latest games first. The limit counts entries
    // already taken, so other teams' games passed over do not use up the nine.
    for (auto it = e.ergebnisliste.rbegin(); it != e.ergebnisliste.rend() && liste.size() < 9; ++it) {
        if (it->mannschaft() != mannschaft) continue;
        liste.push_back({!it->heim(), it->ergebnis, QString::number(it->spieltag)});
    }
    return liste;
}

}  // namespace pwk
