/*
 * Gathers what falls on the days of a range: birthdays, the own team's league games, appointments,
 * messages, and cup and friendly games. The four collectors run in turn on one Kalendertage, and
 * aus_dateien decides whether they start from the store or from the files. Faults handed to fehler
 * are either skipped or end the run, depending on bei_fehler, and a collector that returns false
 * stops the ones after it. The remaining functions look up a day in tables already loaded, work
 * out attendance percentages and build labels.
 */
#include "core/kalender/kalendertage.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/spielliste.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"

#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace pwk {

namespace {

// A goal that counts: a whole number (as number or text).
std::optional<int> ganze_tore(const Item& tore) {
    // Empty items, blank texts, fractions and unreadable texts all give no goal count: 3 and "3"
    // give 3, while 2.5 gives none.
    if (tore.isEmpty()) return std::nullopt;
    try {
        if (tore.isText() && tore.toText().trimmed().isEmpty()) return std::nullopt;
        // The range is tested before the cast, because converting a double beyond the int range is
        // undefined. Written as a negated condition, the test also turns away a NaN, for which
        // both comparisons are false.
        const double v = tore.toNumber();
        // A count beyond an int is no goal count, as for the fixtures' own results.
        if (!(v >= INT_MIN && v <= INT_MAX) || v != std::floor(v)) return std::nullopt;
        return static_cast<int>(v);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Both ends belong to the range.
bool im_bereich(const KalenderOptionen& o, Date d) { return d >= o.von && d <= o.bis; }

// Marks a fault: false with Abbrechen (the caller stops), true with Auslassen.
bool fehler(const KalenderOptionen& o, Kalendertage& ziel);

// The loader's file faults, added to the collection's.
void uebernehmen(Kalendertage& ziel, const LadeErgebnis& e) {
    // The same file can be met more than once in a collection, so each sentence is kept once.
    for (const QString& satz : e.dateifehler) {
        if (!ziel.dateifehler.contains(satz)) ziel.dateifehler << satz;
    }
}

// Callers leave at once on false and go on with the next record on true. What was collected before
// a stop stays in ziel, and abgebrochen tells that it is incomplete.
bool fehler(const KalenderOptionen& o, Kalendertage& ziel) {
    if (o.bei_fehler == BeiFehler::Auslassen) return true;
    ziel.abgebrochen = true;
    return false;
}

// The own team's game of one fixture, when it is one on a day of the range.
void ligaspiel_pruefen(const KalenderOptionen& o, const QString& team, const Date& tag, const QString& heim,
                       const QString& gast, const Item& th, const Item& tg, Kalendertage& ziel) {
    if (!im_bereich(o, tag)) return;
    if (heim != team && gast != team) return;
    KalenderLigaspiel s;
    s.tag = tag;
    s.heim = heim;
    s.gast = gast;
    s.heimspiel = heim == team;
    s.eintrag_heim = item_text(th).trimmed();
    s.eintrag_gast = item_text(tg).trimmed();
    const auto h = ganze_tore(th);
    const auto g = ganze_tore(tg);
    // Both sides must be whole numbers: an entry of 2 against an empty one is no result, though
    // eintrag_heim and eintrag_gast still hold what was entered.
    s.hat_ergebnis = h && g;
    if (s.hat_ergebnis) {
        s.tore_heim = item_text(th).trimmed();
        s.tore_gast = item_text(tg).trimmed();
        // Turns home and guest into own and opponent: an away game that ended 1:3 gives 3 own
        // goals and 1 for the opponent.
        s.eigene_tore = s.heimspiel ? *h : *g;
        s.gegner_tore = s.heimspiel ? *g : *h;
    }
    ziel.ligaspiele.push_back(std::move(s));
}

// Notes a file that was left out.
void melden(Kalendertage& ziel, const std::exception& f) {
    const QString satz = QString::fromUtf8(f.what());
    if (!ziel.dateifehler.contains(satz)) ziel.dateifehler << satz;
}

// The league list; a missing one is empty.
bool ligen_lesen_oder_melden(QStringList& ligen, Kalendertage& ziel) {
    // When the list cannot be read, the assignment never happens and ligen keeps what the caller
    // put in. A missing file, in contrast, empties it and counts as success.
    try {
        ligen = dateiExistiert(ligen_pfad()) ? ligen_lesen() : QStringList();
        return true;
    } catch (const PwkFehler& f) {
        melden(ziel, f);
        return false;
    }
}

// The own team's fixtures on match days 1 to tage of a league's files in the match-day
// folder `ordner`.
bool spieltage_sammeln(const KalenderOptionen& o, const QString& ordner, const QString& team, const QString& liga,
                       int tage, Kalendertage& ziel) {
    // A day that cannot be read costs that whole day, an undatable fixture only itself. The date
    // is tested before the teams, so a fixture between two other teams also counts as a fault when
    // it has no date.
    for (int t = 1; t <= tage; ++t) {
        Spieltag tag;
        try {
            tag = spieltag_lesen_in(ordner, liga, t);
        } catch (const PwkFehler& f) {
            melden(ziel, f);
            if (!fehler(o, ziel)) return false;
            continue;
        }
        for (const Paarung& p : tag) {
            const auto d = kalender_datum(p.datum);
            if (!d) {
                if (!fehler(o, ziel)) return false;
                continue;
            }
            ligaspiel_pruefen(o, team, *d, p.heim, p.gast, p.tore_heim, p.tore_gast, ziel);
        }
    }
    return true;
}

}  // namespace

// The shared date test for this code: empty items, blank texts and anything toDate rejects become
// nullopt, so callers need no exception handling of their own.
std::optional<Date> kalender_datum(const Item& item) {
    if (item.isEmpty()) return std::nullopt;
    try {
        if (item.isText() && item.toText().trimmed().isEmpty()) return std::nullopt;
        return item.toDate();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool geburtstage_sammeln(const KalenderOptionen& o, Kalendertage& ziel) {
    LadeErgebnis e;
    // Hands the loader's faults to ziel on every way out, the early returns included. It must be
    // declared after e, because locals are destroyed in reverse order and the destructor still
    // reads e.
    struct Melder {
        Kalendertage& z;
        LadeErgebnis& e;
        ~Melder() { uebernehmen(z, e); }
    } melder{ziel, e};
    AlleKader alle;
    if (o.aus_dateien) {
        // With Auslassen the run goes on with whatever squads alle holds after the failed read.
        if (!alle_kader_lesen(alle, e) && !fehler(o, ziel)) return false;
    } else {
        alle = daten().alle_kader;
    }
    for (int s = 1; s <= alle.alle_kader_anzahl; ++s) {
        KaderDaten k;
        // The players come through the squad file reader in both modes; only the list of squads
        // may come from the store.
        if (!kaderdatei_lesen(item_text(alle.alle_kader_name[s]), k, e)) {
            if (!fehler(o, ziel)) return false;
            continue;
        }
        for (int p = 1; p <= k.kader_anzahl; ++p) {
            const auto geb = kalender_datum(k.kader_geburtstag[p]);
            if (!geb) {
                if (!fehler(o, ziel)) return false;
                continue;
            }
            const QString name = item_text(k.kader_name[p]);
            // Walks the range day by day and compares day and month only, so the year of birth
            // plays no part. A range from 20.12.2023 to 10.01.2024 finds 05.01.1990 on 05.01.2024,
            // and a range of several years gives one entry per year. Someone born on 29.02.
            // appears in leap years only.
            for (Date d = o.von; d <= o.bis; d = d.addDays(1)) {
                if (d.day() != geb->day() || d.month() != geb->month()) continue;
                ziel.geburtstage.push_back({d, name});
            }
        }
    }
    return true;
}

bool ligakopf_sammeln(const KalenderOptionen& o, Kalendertage& ziel) {
    Liga kopf;
    try {
        kopf = liga_lesen(item_text(daten().aktuelle_auswahl.aktuelle_liga));
    } catch (const PwkFehler&) {
        // With Auslassen this returns true although nothing was filled in, so callers must look at
        // liga_teamanzahl before using the header.
        return fehler(o, ziel);
    }
    ziel.liga_saison = kopf.saison;
    ziel.liga_teamanzahl = kopf.teamanzahl;
    ziel.liga_spieltage = std::min(kopf.anzahlSpieltage(), kMaxSpieltage);
    return true;
}

// The store's leagues, in its order.
QStringList gespeicherte_ligen() {
    // League l of the store lands at index l - 1, and the flags of Zeitraumligen are read with
    // that same shift.
    const LigenListe& ll = daten().ligen_liste;
    QStringList ligen;
    for (int l = 1; l <= ll.ligen_anzahl; ++l) ligen << item_text(ll.ligen_name[l]);
    return ligen;
}

// While the store's fixtures wait for their first read, a collection that leaves faults out
// reads only the leagues whose fixtures and lists may lie on its days, each from its files as
// that read would take it into the store: the store then need not hold every stored league
// for a month's days. None (the store as it stands) otherwise.
std::optional<Zeitraumligen> wartende_ligen(const KalenderOptionen& o) {
    // Both conditions are needed: with Abbrechen the store's own tables are used even while their
    // first read is pending.
    if (!daten().spieltage_daten.aufgeschoben() || o.bei_fehler != BeiFehler::Auslassen) return std::nullopt;
    return ligen_im_zeitraum(gespeicherte_ligen(), o.von, o.bis);
}

bool ligaspiele_sammeln(const KalenderOptionen& o, Kalendertage& ziel) {
    const Datenbestand& ds = daten();
    const QString team = item_text(ds.aktuelle_auswahl.aktuelle_mannschaft);
    if (!o.aus_dateien) {
        const std::optional<Zeitraumligen> wartend = wartende_ligen(o);
        for (int l = 1; l <= ds.ligen_liste.ligen_anzahl; ++l) {
            // Leagues without fixtures in the range are passed over before their header is read.
            if (wartend && !wartend->spieltage[static_cast<std::size_t>(l - 1)]) continue;
            LadeErgebnis e;
            LigaKopf kopf;
            // A league without a readable header or team count has no known number of match days
            // and is passed over.
            if (!ligadatei_lesen(item_text(ds.ligen_liste.ligen_name[l]), kopf, e)) continue;
            int teams = 0;
            try {
                teams = kopf.liga_teamanzahl.toInt();
            } catch (const std::invalid_argument&) {
                continue;
            }
            const int tage = std::min(spieltage_fuer_teams(teams), kMaxSpieltage);
            LigaSpieltage gelesen;
            // Read into a local table that lives for this league only, so the fixtures of one
            // league at a time are held here.
            if (wartend) liga_spieltage_lesen(item_text(ds.ligen_liste.ligen_name[l]), tage, gelesen, e);
            for (int t = 1; t <= tage; ++t) {
                for (int r = 1; r <= kZeilenJeSpieltag; ++r) {
                    const PaarungImSpeicher& p = wartend ? gelesen.spieltag[t][static_cast<std::size_t>(r)]
                                                         : ds.spieltage_daten->paarung(l, t, r);
                    const auto tag = kalender_datum(p.datum);
                    // Rows without a date are passed over quietly in this branch, while the file
                    // branch treats them as a fault.
                    if (!tag) continue;
                    ligaspiel_pruefen(o, team, *tag, item_text(p.heim), item_text(p.gast), p.tore_heim, p.tore_gast,
                                      ziel);
                }
            }
        }
        return true;
    }
    if (o.alle_ligen) {
        // The own team as its file holds it now.
        const std::optional<Item> eigene = dateien::wert_wenn_lesbar(dateien::aktuelle_mannschaft);
        // An unreadable team file gives an empty name rather than an error.
        const QString mannschaft = eigene ? item_text(*eigene) : QString();
        QStringList ligen;
        // If the list failed and faults are left out, ligen is still empty and the loop below adds
        // nothing.
        if (!ligen_lesen_oder_melden(ligen, ziel) && !fehler(o, ziel)) return false;
        const QString ordner = spieltage_ordner();
        for (const QString& liga : ligen) {
            Liga kopf;
            try {
                kopf = liga_lesen(liga);
            } catch (const PwkFehler& f) {
                melden(ziel, f);
                if (!fehler(o, ziel)) return false;
                continue;
            }
            const int tage = std::min(kopf.anzahlSpieltage(), kMaxSpieltage);
            if (!spieltage_sammeln(o, ordner, mannschaft, liga, tage, ziel)) return false;
        }
        return true;
    }
    const QString liga = item_text(ds.aktuelle_auswahl.aktuelle_liga);
    // A header that ligakopf_sammeln has already put into ziel is reused; otherwise it is fetched
    // now.
    if (!ziel.liga_teamanzahl && !ligakopf_sammeln(o, ziel)) return false;
    if (!ziel.liga_teamanzahl) return true;  // no header: no games
    return spieltage_sammeln(o, spieltage_ordner(), team, liga, ziel.liga_spieltage, ziel);
}

bool termine_sammeln(const KalenderOptionen& o, Kalendertage& ziel) {
    // From the store, entries without a date are simply not shown; only the file branch below
    // reports them through fehler.
    if (!o.aus_dateien) {
        const NachrichtenDaten& nd = daten().nachrichten_daten;
        for (int i = 1; i <= nd.sondertermine_anzahl; ++i) {
            const auto d = kalender_datum(nd.sondertermin_datum[i]);
            if (d && im_bereich(o, *d)) ziel.sondertermine.push_back({*d, item_text(nd.sondertermin_text[i])});
        }
        for (int i = 1; i <= nd.nachrichten_anzahl; ++i) {
            const auto d = kalender_datum(nd.nachricht_tag[i]);
            if (d && im_bereich(o, *d)) ziel.nachrichten.push_back({*d, item_text(nd.nachricht_text[i])});
        }
        return true;
    }
    LadeErgebnis e;
    struct Melder {
        Kalendertage& z;
        LadeErgebnis& e;
        ~Melder() { uebernehmen(z, e); }
    } melder{ziel, e};
    // A local table, so reading the files leaves the store's appointments as they are.
    NachrichtenDaten nd;
    // A read that broke off still leaves its entries up to that point. They are collected first
    // and the fault is raised after the loop, so even a run that stops there has kept them.
    const bool ganz = sondertermine_lesen(nd, e);
    for (int i = 1; i <= nd.sondertermine_anzahl; ++i) {
        const auto d = kalender_datum(nd.sondertermin_datum[i]);
        if (!d) {
            if (!fehler(o, ziel)) return false;
            continue;
        }
        if (im_bereich(o, *d)) ziel.sondertermine.push_back({*d, item_text(nd.sondertermin_text[i])});
    }
    if (!ganz && !fehler(o, ziel)) return false;
    std::vector<Item> tage;
    const bool termineGanz = nachricht_termine_lesen(tage, e);
    for (const Item& t : tage) {
        const auto d = kalender_datum(t);
        if (!d) {
            if (!fehler(o, ziel)) return false;
            continue;
        }
        if (!im_bereich(o, *d)) continue;
        // The text counts as read from the start, so a caller that did not ask for texts sees no
        // failure. Only an attempted read can set the flag to false.
        KalenderTermin n{*d, QString(), true};
        if (o.nachrichtentexte) {
            Item text;
            // The message is looked up by the item as it was listed, not by the converted date.
            n.text_gelesen = nachricht_text_lesen(t, text, e);
            n.text = item_text(text);
        }
        ziel.nachrichten.push_back(std::move(n));
    }
    if (!termineGanz && !fehler(o, ziel)) return false;
    return true;
}

bool listenspiele_sammeln(const KalenderOptionen& o, Kalendertage& ziel) {
    const Datenbestand& ds = daten();
    // Returns false only when the run must stop; an entry outside the range is dropped and still
    // gives true.
    auto eintragen = [&](const Item& datum, const QString& name, Listenart art) {
        const auto d = kalender_datum(datum);
        if (!d) return fehler(o, ziel);
        if (im_bereich(o, *d)) ziel.listenspiele.push_back({*d, name, art});
        return true;
    };
    if (!o.aus_dateien) {
        const std::optional<Zeitraumligen> wartend = wartende_ligen(o);
        for (int l = 1; l <= ds.ligen_liste.ligen_anzahl; ++l) {
            Spielliste pokal, freundschaft;
            if (wartend) {
                // Only the lists that may hold a day of the range; an unread one stays empty.
                const auto i = static_cast<std::size_t>(l - 1);
                LadeErgebnis e;
                const QString liga = item_text(ds.ligen_liste.ligen_name[l]);
                if (wartend->pokalspiele[i]) liga_spielliste_lesen(true, liga, pokal, e);
                if (wartend->freundschaftsspiele[i]) liga_spielliste_lesen(false, liga, freundschaft, e);
            }
            const Spielliste& p = wartend ? pokal : ds.spieltage_daten->liga[l].pokalspiele;
            const Spielliste& f = wartend ? freundschaft : ds.spieltage_daten->liga[l].freundschaftsspiele;
            // Friendly and cup games are taken alternately up to the longer list: with 2
            // friendlies and 3 cup games the order is F1, P1, F2, P2, P3.
            const int n = std::max(f.anzahl, p.anzahl);
            for (int k = 1; k <= n; ++k) {
                if (k <= f.anzahl) eintragen(f.eintrag[k].datum, item_text(f.eintrag[k].schluessel), Listenart::Freundschaftsspiel);
                if (k <= p.anzahl) eintragen(p.eintrag[k].datum, item_text(p.eintrag[k].schluessel), Listenart::Pokalspiel);
            }
        }
        return true;
    }
    // Starts with the current league, which the full list replaces when all leagues are wanted. If
    // that list cannot be read and faults are left out, the current league remains and is still
    // collected.
    QStringList ligen{item_text(ds.aktuelle_auswahl.aktuelle_liga)};
    if (o.alle_ligen && !ligen_lesen_oder_melden(ligen, ziel) && !fehler(o, ziel)) return false;
    // The order differs from the store branch: the friendlies of all leagues come first, then all
    // cup games.
    for (const auto& [art, liste] : {std::pair{SpielArt::Freundschaftsspiele, Listenart::Freundschaftsspiel},
                                     std::pair{SpielArt::Pokalspiele, Listenart::Pokalspiel}}) {
        for (const QString& liga : ligen) {
            std::vector<SpielEintrag> eintraege;
            try {
                // A missing list holds no games.
                if (!o.alle_ligen || dateiExistiert(spielliste_pfad(art, liga))) eintraege = spielliste_lesen(art, liga);
            } catch (const PwkFehler& f) {
                melden(ziel, f);
                if (!fehler(o, ziel)) return false;
                continue;
            }
            for (const SpielEintrag& s : eintraege) {
                if (!eintragen(s.datum, s.schluessel, liste)) return false;
            }
        }
    }
    return true;
}

Kalendertage kalendertage_sammeln(const KalenderOptionen& o) {
    Kalendertage t;
    // The && chain carries the stop: once a collector returns false, the later ones are not
    // called. The last result is not needed, since abgebrochen already records it.
    if (geburtstage_sammeln(o, t) && ligaspiele_sammeln(o, t) && termine_sammeln(o, t)) listenspiele_sammeln(o, t);
    return t;
}

std::map<int, QString> beteiligung_prozente(Date von, Date bis) {
    std::map<int, QString> prozente;
    // The list of training files, which the load fills at once; the sessions it may leave to
    // the store's first read are not needed here (nor taken into the store for this).
    const BeteiligungDaten& b = daten().beteiligung_daten.ohne_nachladen();
    QStringList tdateien;
    for (int i = 1; i <= b.trainingsdateien_anzahl; ++i) {
        const QString td = item_text(b.trainingsdateien_name[i]);
        try {
            // Names without a file, and those whose check throws, drop out here, so the indexes
            // below count only the files that remain.
            if (kodierte_datei_vorhanden(td)) tdateien << td;
        } catch (const PwkFehler&) {
        }
    }
    // Only the files whose sessions reach into the range (by their kept spans of days): a folder
    // of many seasons has the other seasons' files neither read nor held parsed. A single file,
    // which the load has parsed already, is read without asking.
    const std::vector<bool> im_zeitraum =
        tdateien.size() > 1 ? trainingsdateien_im_zeitraum(tdateien, BeteiligungsLayout::Kodiert, von, bis)
                            : std::vector<bool>(static_cast<std::size_t>(tdateien.size()), true);
    // tdateien and im_zeitraum run in parallel, so neither may be filtered or sorted without the
    // other.
    for (qsizetype i = 0; i < tdateien.size(); ++i) {
        if (!im_zeitraum[static_cast<std::size_t>(i)]) continue;
        const QString& td = tdateien[i];
        // The sessions of the range alone: a file of every season need not be held parsed.
        std::shared_ptr<const Beteiligungsdatei> datei;
        try {
            datei = beteiligung_im_zeitraum(BeteiligungsLayout::Kodiert, td, von, bis);
        } catch (const PwkFehler&) {
            continue;
        }
        for (const Beteiligungssitzung& s : datei->sitzungen) {
            const std::optional<Date> tag = kalender_datum(s.datum);
            // Each session is tested again, because one without a readable date has no day to be
            // entered under.
            if (!tag || *tag < von || *tag > bis) continue;
            int zeilen = 0, da = 0;
            for (const Beteiligungszeile& z : s.zeilen) {
                // Rows without a name count neither as squad nor as present: 20 rows with 4
                // unnamed and 12 present give 12 / 16, shown as 75%.
                if (z.name().isEmpty()) continue;
                ++zeilen;
                if (anwesend(z, BeteiligungsLayout::Kodiert)) ++da;
            }
            // Guards the division; a session without named rows leaves its day without an entry.
            // If a day has several sessions, the one read last replaces the others.
            if (zeilen > 0) {
                prozente[tag->serial()] = formatZahl(static_cast<double>(da) / zeilen, QStringLiteral("0%"));
            }
        }
    }
    return prozente;
}

// Returns the row numbers, counted from 1, of the holidays in the selected state that include the
// day; the first and the last day both count. A row lacking either date never matches.
std::vector<int> ferien_am(const FerienDaten& f, Date tag) {
    std::vector<int> treffer;
    const QString land = item_text(f.bundesland);
    for (int i = 1; i <= f.ferien_anzahl; ++i) {
        if (item_text(f.ferien_land[i]) != land) continue;
        const auto von = kalender_datum(f.ferien_von[i]);
        const auto bis = kalender_datum(f.ferien_bis[i]);
        if (von && bis && *von <= tag && tag <= *bis) treffer.push_back(i);
    }
    return treffer;
}

std::vector<int> feiertage_am(const FerienDaten& f, Date tag) {
    std::vector<int> treffer;
    for (int i = 1; i <= f.feiertage_anzahl; ++i) {
        // An item without a date gives an empty optional, which never equals a date, so such rows
        // need no test of their own. The two functions below rely on this as well.
        if (kalender_datum(f.feiertag_datum[i]) == tag) treffer.push_back(i);
    }
    return treffer;
}

// Returns how many rows carry the day, not which ones; a date entered twice counts 2.
int trainingstage_am(const TrainingstageListe& t, Date tag) {
    int n = 0;
    for (int i = 1; i <= t.trainingstage_anzahl; ++i) {
        if (kalender_datum(t.trainingstage_datum[i]) == tag) ++n;
    }
    return n;
}

// The results are row numbers counted from 1, the form in which woche_und_nummer takes its n.
std::vector<int> verplant_am(const VerplantDaten& v, Date tag) {
    std::vector<int> treffer;
    for (int i = 1; i <= v.verplant_anzahl; ++i) {
        if (kalender_datum(v.verplant_datum[i]) == tag) treffer.push_back(i);
    }
    return treffer;
}

// Cuts at the first underscore: "Passen_12_a" gives "Passen". A leading underscore gives an empty
// category, which is not the same as nullopt for a name without any underscore.
std::optional<QString> einheit_kategorie(const QString& einheit) {
    const qsizetype u = einheit.indexOf(u'_');
    if (u < 0) return std::nullopt;
    return einheit.left(u);
}

// Spaces are removed from the joined text, inner ones included, so "12 " and " 3" become "12/3".
QString woche_und_nummer(const VerplantDaten& v, int n) {
    QString t = item_text(v.verplant_woche[n]) + QStringLiteral("/") + item_text(v.verplant_nummer[n]);
    t.remove(u' ');
    return t;
}

// The marker must stand at the very first character; a leading space already gives an empty
// result. Each marker ends with its bracket and none begins another, so their order in the table
// does not matter.
QString nachricht_markierung(const QString& text) {
    static const QString marken[] = {QStringLiteral("[Pokalspiel]"), QStringLiteral("[Freundschaftsspiel]"),
                                     QStringLiteral("[Ligaspiel]"), QStringLiteral("[Sondertermin]"),
                                     QStringLiteral("[Geburtstag]"), QStringLiteral("[Trainingseinheit]"),
                                     QStringLiteral("[Text]"), QStringLiteral("[Nachrichten]")};
    for (const QString& m : marken) {
        if (text.startsWith(m)) return m;
    }
    return {};
}

QString ligaspiel_gegner_etikett(const KalenderLigaspiel& s) {
    // The opponent and the venue as a coach reads them ("Nord (H) "), not the game key's
    // underscore.
    return s.gegner() + (s.heimspiel ? QStringLiteral(" (H) ") : QStringLiteral(" (A) "));
}

// Uses the entries as typed and not the checked goals, so a score that is no valid result is still
// shown. The home entry decides: if it is empty, the label ends after the venue, otherwise it
// reads like "Nord (H) 2:1". The space between comes from the end of the opponent label.
QString ligaspiel_etikett(const KalenderLigaspiel& s) {
    QString text = ligaspiel_gegner_etikett(s);
    if (!s.eintrag_heim.isEmpty()) text += s.eintrag_heim + QLatin1Char(':') + s.eintrag_gast;
    return text;
}

}  // namespace pwk
