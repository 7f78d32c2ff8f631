#include "core/saison/saisonwerte.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/training/sitzungen_im_zeitraum.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace pwk {

namespace {

const QString kBeteiligungsordner = QStringLiteral("\\liga\\trainingsbeteiligung\\");
const QString kKarten = QStringLiteral("Karten");
const QString kTeilgenommen = QStringLiteral("teilgenommen");

// The game figures of one game for one player (the same steps for every competition).
void spiel_zaehlen(const Spieldatei& s, const QString& name, Spielwerte& w, bool jede_einwechslung) {
    bool aufgestellt = false;
    for (const QString& a : s.aufstellung)
        if (a == name) {
            ++w.spiele;
            aufgestellt = true;
        }
    bool behandelt = false;
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art == kEreignisWechsel) {
            if (e.angabe[1] == name) {
                ++w.eingewechselt;
                if (jede_einwechslung || (!behandelt && !aufgestellt)) ++w.spiele;
                behandelt = true;
            }
            if (e.angabe[0] == name) {
                ++w.ausgewechselt;
                behandelt = true;
            }
        } else if (e.art == kEreignisTor) {
            if (e.angabe[0] == name) ++w.tore;
            if (e.angabe[2] == name) ++w.vorlagen;
        }
    }
}

void tore_im_spiel_zaehlen(const Spieldatei& s, SpielerSaisonwerte& w) {
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art != kEreignisTor) continue;
        if (e.angabe[0] == w.name) ++w.tore_im_spiel;
        if (e.angabe[2] == w.name) ++w.vorlagen_im_spiel;
    }
}

void karten_zaehlen(const Spieldatei& s, SpielerSaisonwerte& w) {
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art != kKarten || e.angabe[1] != w.name) continue;
        if (e.angabe[0] == QStringLiteral("Gelb")) ++w.liga_gelb;
        if (e.angabe[0] == QStringLiteral("Gelb/Rot")) ++w.liga_gelb_rot;
        if (e.angabe[0] == QStringLiteral("Rot")) ++w.liga_rot;
    }
}

void position_zaehlen(std::vector<Positionseintrag>& liste, const QString& code) {
    for (Positionseintrag& p : liste)
        if (p.code == code) {
            ++p.starts;
            return;
        }
    liste.push_back({code, 1});
}

void positionen_ordnen(std::vector<Positionseintrag>& p) {
    tauschsortieren(
        0, static_cast<int>(p.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return p[static_cast<std::size_t>(i)].starts > p[static_cast<std::size_t>(j)].starts; },
        [&](int i, int j) { std::swap(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)]); });
}

// The tactics of one computation, each file read once.
class Taktiken {
public:
    explicit Taktiken(QStringList& dateifehler) : fehler_(dateifehler) {}
    // The positions of the tactic; none for an empty name or a file that cannot be read
    // (named once).
    const std::vector<Taktikposition>* holen(const QString& name) {
        if (name.isEmpty()) return nullptr;
        auto it = cache_.find(name);
        if (it == cache_.end()) {
            std::optional<std::vector<Taktikposition>> p;
            dateifehler_sammeln(fehler_, [&] { p = taktik_lesen(name); });
            it = cache_.emplace(name, std::move(p)).first;
        }
        return it->second ? &*it->second : nullptr;
    }

private:
    QStringList& fehler_;
    std::map<QString, std::optional<std::vector<Taktikposition>>> cache_;
};

void positionen_eines_spiels(const Spieldatei& s, const std::vector<Positionszone>& zonen, Positionsregel regel,
                             Taktiken& taktiken, SpielerSaisonwerte& w) {
    int platz = 0;
    for (int k = 0; k < kAufstellungGroesse; ++k)
        if (s.aufstellung[static_cast<std::size_t>(k)] == w.name) platz = k + 1;
    if (platz == 0) return;
    const std::vector<Taktikposition>* t = taktiken.holen(s.taktik);
    // No tactic, or a place beyond its positions: no position for this start.
    if (!t || platz > static_cast<int>(t->size())) return;
    const Taktikposition& pos = (*t)[static_cast<std::size_t>(platz - 1)];
    if (regel == Positionsregel::LetzteZone) {
        position_zaehlen(w.positionen, zone_von(zonen, pos.x, pos.y));
        return;
    }
    for (const Positionszone& z : zonen)
        if (z.x1 <= pos.x && pos.x <= z.x2 && z.y1 <= pos.y && pos.y <= z.y2) position_zaehlen(w.positionen, z.code);
}

// The keys of a competition's list; a missing list has no games and is no fault.
QStringList schluessel_der_liste(const Spielordner& ordner, SpielArt art, const QString& liga,
                                 QStringList& dateifehler) {
    QStringList schluessel;
    dateifehler_sammeln(dateifehler, [&] {
        if (const auto liste = ordner.liste_wenn_vorhanden(art, liga))
            for (const SpielEintrag& e : *liste) schluessel << e.schluessel;
    });
    return schluessel;
}

// The game of the key; null when it cannot be read (named in dateifehler).
std::shared_ptr<const Spieldatei> spiel_holen(const Spielordner& ordner, SpielArt art, const QString& key,
                                              QStringList& dateifehler) {
    std::shared_ptr<const Spieldatei> s;
    dateifehler_sammeln(dateifehler, [&] { s = ordner.lesen(spieldatei_praefix(art) + key); });
    return s;
}

void spiele_durchgehen(const Spielordner& ordner, SpielArt art, const QStringList& schluessel, QStringList& dateifehler,
                       Lesefehler umgang, const std::function<void(const QString& key, const Spieldatei&)>& schritt) {
    for (const QString& key : schluessel) {
        if (umgang == Lesefehler::Abbrechen)
            schritt(key, *ordner.lesen(spieldatei_praefix(art) + key));
        else if (const auto s = spiel_holen(ordner, art, key, dateifehler))
            schritt(key, *s);
    }
}

// True when the folder of the attendance files holds the file under exactly this name,
// letter case included (the path lookup finds names in any case).
bool in_beteiligungsordner(const QString& dateiname) { return dateiGenauVorhanden(kBeteiligungsordner, dateiname); }

QString beteiligung_praefix(BeteiligungsLayout layout) {
    return layout == BeteiligungsLayout::Kodiert ? QStringLiteral("trainingsbeteiligung_") : QStringLiteral("TDPWK_");
}

}  // namespace

bool beteiligungsdatei_vorhanden(BeteiligungsLayout layout, const QString& td) {
    return !td.isEmpty() && in_beteiligungsordner(beteiligung_praefix(layout) + td);
}

namespace {

const QString kZuSpaet = QStringLiteral("zu spät");

// Which rows count as attended: coded code 1; old "teilgenommen" (and "zu spät" if asked).
class Teilnahme {
public:
    Teilnahme(const Beteiligungsraster& r, bool zu_spaet)
        : kodiert_(r.datei->layout == BeteiligungsLayout::Kodiert),
          teilgenommen_(r.wortNr(kTeilgenommen)),
          zu_spaet_(zu_spaet ? r.wortNr(kZuSpaet) : -1) {}
    bool operator()(const Beteiligungsraster::Zeile& z) const {
        if (kodiert_) return z.code == 1;
        return z.wort == teilgenommen_ || (zu_spaet_ >= 0 && z.wort == zu_spaet_);
    }

private:
    bool kodiert_;
    int teilgenommen_;
    int zu_spaet_;
};

std::vector<Date> geplante_tage_aus_speicher() {
    std::vector<Date> tage;
    const TrainingstageListe& t = daten().trainingstage_liste;
    for (int i = 1; i <= t.trainingstage_anzahl; ++i) {
        const Item& d = t.trainingstage_datum[i];
        try {
            if (!d.isEmpty()) tage.push_back(d.toDate());
        } catch (const std::invalid_argument&) {
            // A planned day that is no date plans nothing.
        }
    }
    return tage;
}

// The entries asked for under each name number of the file (a name asked for twice has
// two); the empty name only with `leere_namen`.
using Namensindex = std::vector<std::vector<std::size_t>>;
Namensindex namensindex(const std::vector<SpielerSaisonwerte>& spieler, const Beteiligungsraster& r, bool leere_namen) {
    Namensindex index(static_cast<std::size_t>(r.namen.size()));
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        if (spieler[i].name.isEmpty() && !leere_namen) continue;
        const int nr = r.nameNr(spieler[i].name);
        if (nr >= 0) index[static_cast<std::size_t>(nr)].push_back(i);
    }
    return index;
}

// One session's rows for every name: listed, attended, and attended in the rule's second
// window (the last four sessions, or the recent days).
void sitzung_zaehlen(const Beteiligungsraster& r, std::size_t sitzung, const Teilnahme& teilnahme,
                     bool zweites_fenster, std::vector<SpielerSaisonwerte>& spieler, const Namensindex& index) {
    for (std::size_t k = r.anfang[sitzung]; k < r.anfang[sitzung + 1]; ++k) {
        const Beteiligungsraster::Zeile& z = r.zeilen[k];
        const std::vector<std::size_t>& treffer = index[static_cast<std::size_t>(z.name)];
        if (treffer.empty()) continue;
        const bool da = teilnahme(z);
        for (const std::size_t i : treffer) {
            SpielerSaisonwerte& w = spieler[i];
            ++w.trainings_erfasst;
            if (da) {
                ++w.trainings_teilgenommen;
                if (zweites_fenster) ++w.teilgenommen_letzte4;
            }
        }
    }
}

void beteiligung_zaehlen(const Beteiligungsraster& r, const SaisonwerteOptionen& o, Saisonergebnis& e) {
    const Beteiligungsdatei& datei = *r.datei;
    const int S = static_cast<int>(datei.sitzungen.size());
    e.sitzungen = S;
    if (o.beteiligung == Beteiligungsregel::AlleSitzungen) {
        const Namensindex index = namensindex(e.spieler, r, false);
        const Teilnahme teilnahme(r, true);
        for (int s = 1; s <= S; ++s)
            sitzung_zaehlen(r, static_cast<std::size_t>(s - 1), teilnahme, S - s < 4, e.spieler, index);
        for (SpielerSaisonwerte& w : e.spieler) {
            // Divided first, then times 100, as the figures have always been computed.
            if (S >= 1) w.beteiligung_prozent = rundeGerade(static_cast<double>(w.trainings_teilgenommen) / S * 100, 2);
            if (S >= 4) w.beteiligung_prozent_letzte4 = rundeGerade(w.teilgenommen_letzte4 / 4.0 * 100, 2);
        }
        return;
    }
    if (o.beteiligung == Beteiligungsregel::LetzteVierSitzungen) {
        const Namensindex index = namensindex(e.spieler, r, false);
        const Teilnahme teilnahme(r, o.anteil_der_sitzungen);
        for (int s = 1; s <= S; ++s)
            sitzung_zaehlen(r, static_cast<std::size_t>(s - 1), teilnahme, S - s < 4, e.spieler, index);
        for (SpielerSaisonwerte& w : e.spieler) {
            const int basis = o.anteil_der_sitzungen ? S : w.trainings_erfasst;
            if (basis > 1) w.beteiligung_prozent = rundeGerade(100.0 * w.trainings_teilgenommen / basis, 2);
            if (S > 4 || o.letzte4_immer) w.beteiligung_prozent_letzte4 = rundeGerade(100.0 * w.teilgenommen_letzte4 / 4.0, 2);
        }
        return;
    }
    // Planned days: every date once, however often the list holds it.
    std::vector<Date> tage = o.trainingstage ? *o.trainingstage : geplante_tage_aus_speicher();
    QSet<int> geplant;
    for (const Date& d : tage) geplant.insert(d.serial());
    const Date heute = pwk::heute();
    const Date von = heute.addDays(-14);
    const Date bis = heute.addDays(1);
    const Namensindex index = namensindex(e.spieler, r, true);
    const Teilnahme teilnahme(r, false);
    const auto zaehlen = [&](std::size_t s, const Date& tag) {
        const bool neu = von <= tag && tag <= bis;
        if (neu) ++e.einheiten_2wo;
        sitzung_zaehlen(r, s, teilnahme, neu, e.spieler, index);
    };
    if (r.nach_tag_vollstaendig) {
        // Only the sessions on planned days, found by day: the file's other seasons cost nothing.
        for (const int tag : geplant) sitzungen_nach_tag(r, tag, tag, [&](std::size_t s) { zaehlen(s, Date(tag)); });
    } else {
        for (std::size_t s = 0; s < datei.sitzungen.size(); ++s) {
            const Date tag = datei.sitzungen[s].tag();
            if (geplant.contains(tag.serial())) zaehlen(s, tag);
        }
    }
    for (SpielerSaisonwerte& w : e.spieler) {
        if (w.trainings_erfasst > 0)
            w.beteiligung_prozent = rundeGerade(static_cast<double>(w.trainings_teilgenommen) / w.trainings_erfasst, 4);
        if (e.einheiten_2wo > 0)
            w.beteiligung_prozent_letzte4 = rundeGerade(static_cast<double>(w.teilgenommen_letzte4) / e.einheiten_2wo, 4);
    }
}

QString alsText(const Item& i) { return item_text(i); }

}  // namespace

std::array<int, 10> SpielerSaisonwerte::zehn_werte() const {
    return {pokal.spiele,        pokal.eingewechselt,        pokal.ausgewechselt,        pokal.tore,        pokal.vorlagen,
            freundschaft.spiele, freundschaft.eingewechselt, freundschaft.ausgewechselt, freundschaft.tore, freundschaft.vorlagen};
}

Saisonergebnis spieler_saisonwerte(const QStringList& namen, const SaisonwerteOptionen& o) {
    Saisonergebnis e;
    for (const QString& n : namen) {
        SpielerSaisonwerte w;
        w.name = n;
        e.spieler.push_back(std::move(w));
    }
    const AktuelleAuswahl& a = daten().aktuelle_auswahl;
    if (o.auswahl_neu_lesen) {
        dateifehler_sammeln(e.dateifehler, [&] {
            e.liga = dateien::aktuelle_liga_lesen();
            e.mannschaft = dateien::aktuelle_mannschaft_lesen();
            e.kader = dateien::aktueller_kader_lesen();
        });
    } else {
        e.liga = alsText(a.aktuelle_liga);
        e.mannschaft = alsText(a.aktuelle_mannschaft);
        e.kader = alsText(a.aktueller_kader);
    }
    e.trainingsdatei = alsText(a.aktuelle_trainingsdatei);
    bool trainingsdatei_gelesen = true;
    if (o.trainingsdatei_neu_lesen && o.beteiligung != Beteiligungsregel::Keine) {
        e.trainingsdatei.clear();
        trainingsdatei_gelesen =
            dateifehler_sammeln(e.dateifehler, [&] { e.trainingsdatei = dateien::wert_lesen(dateien::trainingsdatei); });
    }

    const Spielordner ordner;  // every game list and game file of the computation
    if (o.liga && (o.ligaspiele || !e.liga.isEmpty())) {
        std::vector<Positionszone> zonen;
        if (o.positionen) {
            if (o.zonen)
                zonen = *o.zonen;
            else
                dateifehler_sammeln(e.dateifehler, [&] { zonen = taktikzonen_lesen(); });
        }
        Taktiken taktiken(e.dateifehler);
        const QStringList keys =
            o.ligaspiele ? *o.ligaspiele : schluessel_der_liste(ordner, SpielArt::Ligaspiele, e.liga, e.dateifehler);
        spiele_durchgehen(ordner, SpielArt::Ligaspiele, keys, e.dateifehler, o.lesefehler,
                          [&](const QString& key, const Spieldatei& s) {
            const bool gezeigt = o.gezeigtes_spiel && key == *o.gezeigtes_spiel;
            for (SpielerSaisonwerte& w : e.spieler) {
                spiel_zaehlen(s, w.name, w.liga, o.jede_einwechslung_zaehlt);
                for (const QString& platz : s.aufstellung)
                    if (platz == w.name) ++w.liga_startelf;
                if (gezeigt) tore_im_spiel_zaehlen(s, w);
                if (o.karten) karten_zaehlen(s, w);
                if (o.positionen) positionen_eines_spiels(s, zonen, o.positionsregel, taktiken, w);
            }
        });
        for (SpielerSaisonwerte& w : e.spieler) positionen_ordnen(w.positionen);
    }
    if (!e.liga.isEmpty()) {
        const auto wettbewerb = [&](SpielArt art, Spielwerte SpielerSaisonwerte::* feld) {
            const QStringList keys = schluessel_der_liste(ordner, art, e.liga, e.dateifehler);
            spiele_durchgehen(ordner, art, keys, e.dateifehler, o.lesefehler, [&](const QString&, const Spieldatei& s) {
                for (SpielerSaisonwerte& w : e.spieler) spiel_zaehlen(s, w.name, w.*feld, o.jede_einwechslung_zaehlt);
            });
        };
        if (o.pokal) wettbewerb(SpielArt::Pokalspiele, &SpielerSaisonwerte::pokal);
        if (o.freundschaft) wettbewerb(SpielArt::Freundschaftsspiele, &SpielerSaisonwerte::freundschaft);
    }

    if (o.beteiligung != Beteiligungsregel::Keine && trainingsdatei_gelesen) {
        BeteiligungsLayout layout = o.beteiligungsdatei;
        if (o.kodierte_bevorzugt && !e.trainingsdatei.isEmpty()) {
            try {
                layout = auswertungslayout(e.trainingsdatei);
            } catch (const PwkFehler&) {
                // A name that cannot be a file name: the check below finds no file.
            }
        }
        e.beteiligungslayout = layout;
        if (!beteiligungsdatei_vorhanden(layout, e.trainingsdatei)) {
            e.beteiligungsdatei_fehlt = true;
        } else {
            std::shared_ptr<const Beteiligungsraster> raster;
            if (dateifehler_sammeln(e.dateifehler,
                                    [&] { raster = beteiligung_raster(layout, e.trainingsdatei); }))
                beteiligung_zaehlen(*raster, o, e);
        }
    }
    return e;
}

SpielerSaisonwerte spieler_saisonwerte(const QString& name, const SaisonwerteOptionen& o) {
    return spieler_saisonwerte(QStringList{name}, o).spieler.front();
}

// --- Age -------------------------------------------------------------------------------------

int alter_in_jahren(const Date& g, const Date& heute) {
    int alter = heute.year() - g.year();
    if (g.month() > heute.month() || (g.month() == heute.month() && g.day() > heute.day())) --alter;
    return alter;
}

std::optional<Date> datum_oder_text(const Item& g) {
    if (g.isDate()) return g.toDate();
    if (g.isText()) return Date::parseGerman(g.toText());
    return std::nullopt;
}

std::optional<Date> geburtstag_lesen(const Item& g) { return datum_oder_text(g); }

std::optional<int> alter_in_jahren(const Item& g, const Date& heute) {
    const auto d = geburtstag_lesen(g);
    if (!d) return std::nullopt;
    return alter_in_jahren(*d, heute);
}

// --- Year view ---------------------------------------------------------------------------------

int saisonjahr_begrenzen(int jahr, const Date& heute) { return std::clamp(jahr, 2000, heute.year() + 1); }

std::optional<int> kalenderjahr_lesen() {
    try {
        RecordReader r = readRecords(pfad(QStringLiteral("/temp/kalenderjahr")));
        const Item& i = r.next();
        if (i.isEmpty()) return std::nullopt;
        const double v = i.toNumber();
        // A whole number that an int holds; anything else names no year.
        if (!(v >= INT_MIN && v <= INT_MAX) || v != std::trunc(v)) return std::nullopt;
        return static_cast<int>(v);
    } catch (const PwkFehler&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

int laufendes_saisonjahr(const Date& heute) { return heute.month() >= 7 ? heute.year() : heute.year() - 1; }

int kalenderjahr_oder_laufende_saison() { return kalenderjahr_lesen().value_or(laufendes_saisonjahr(heute())); }

void kalenderjahr_schreiben(int jahr) {
    writeRecords(pfad(QStringLiteral("/temp/kalenderjahr")), RecordWriter().number(jahr));
}

const Saisontag* Saisontabelle::tag(const Date& d) const {
    if (tage.empty()) return nullptr;
    const int i = d.serial() - tage.front().datum.serial();
    if (i < 0 || i >= static_cast<int>(tage.size())) return nullptr;
    return &tage[static_cast<std::size_t>(i)];
}

const Paarung* ligaspiel_paarung(const QString& schluessel, const QString& mannschaft, const QString& gegner,
                                 const std::vector<Spieltag>& spieltage, const DatierungsOptionen& o) {
    const bool heim = o.heimregel == Heimregel::HeimEndung ? schluessel.endsWith(QStringLiteral("_(Heim)"))
                                                           : !schluessel.endsWith(QStringLiteral("(Ausw)"));
    const int zeilen = o.zeilen > 0 ? std::min(o.zeilen, kPaarungenProSpieltag) : kPaarungenProSpieltag;
    const Paarung* treffer = nullptr;
    for (const Spieltag& tag : spieltage)
        for (int z = 0; z < zeilen; ++z) {
            const Paarung& p = tag[static_cast<std::size_t>(z)];
            if (heim ? (p.heim == mannschaft && p.gast == gegner) : (p.gast == mannschaft && p.heim == gegner))
                treffer = &p;
        }
    return treffer;
}

Ligaspieltage ligaspieltage_lesen(const QString& liga, QStringList& dateifehler) {
    Ligaspieltage l;
    Liga kopf;
    if (!dateifehler_sammeln(dateifehler, [&] { kopf = liga_lesen(liga); })) {
        l.vollstaendig = false;
        return l;
    }
    l.teams = kopf.anzahlTeams();
    const int tage = std::min(kopf.anzahlSpieltage(), kMaxSpieltage);
    // The match-day folder resolved once for all days; a folder that cannot be resolved has
    // each day report it, as its own read does.
    QString ordner;
    try {
        ordner = spieltage_ordner();
    } catch (const PwkFehler&) {
    }
    for (int g = 1; g <= tage; ++g) {
        Spieltag st{};
        // An unreadable day keeps its place empty, so the days after it keep their numbers.
        if (!dateifehler_sammeln(dateifehler, [&] {
                st = ordner.isEmpty() ? spieltag_lesen(liga, g) : spieltag_lesen_in(ordner, liga, g);
            }))
            l.vollstaendig = false;
        l.tage.push_back(st);
    }
    return l;
}

std::optional<Date> ligaspiel_datieren(const QString& schluessel, const QString& mannschaft, const QString& gegner,
                                       const std::vector<Spieltag>& spieltage, const DatierungsOptionen& o) {
    const Paarung* treffer = ligaspiel_paarung(schluessel, mannschaft, gegner, spieltage, o);
    if (!treffer) return std::nullopt;
    return datum_oder_text(treffer->datum);
}

Saisontabelle saisontabelle_berechnen(const QString& spieler, int saisonjahr, const QStringList& ligen) {
    return saisontabelle_berechnen(spieler, saisonjahr, ligen, {});
}

namespace {

// The days a league's fixtures, a game list or a training file's sessions fall on, as serial
// day numbers; a source whose files could not all be read has none and is always read, so
// that its faults are reported where they were.
struct Spanne {
    bool lesbar = false;
    bool leer = true;
    int von = 0, bis = 0;

    void dazu(const std::optional<Date>& d) {
        if (!d) return;
        von = leer ? d->serial() : std::min(von, d->serial());
        bis = leer ? d->serial() : std::max(bis, d->serial());
        leer = false;
    }
    bool trifft(const Date& erster, const Date& letzter) const {
        return !lesbar || (!leer && von <= letzter.serial() && bis >= erster.serial());
    }
    bool trifft(const Saisontabelle& t) const { return trifft(t.tage.front().datum, t.tage.back().datum); }
};

// The spans of every source the season table looks at, each taken once from its files and
// kept while they stay the same: one look at each folder tells that nothing was written
// there since (see Dateistand). The season table of one year then reads the leagues and
// training files of its days only, however many seasons the folder holds. A change in
// those folders has every span taken anew at the next table: one look per folder while
// nothing changed is worth more than a look at each source's files at every table.
//
// The spans are kept for the next process too, in \temp\spannen with the stand of the
// folders they were taken from: the first calendar after a start then reads only the
// sources of its days instead of every season's. A file that is missing, damaged, made for
// another working folder or whose folders changed since is not used; its spans are taken
// anew and the file written again.
class Spannen {
public:
    // Forgets every span when the working folder changed or a file read for one did.
    void pruefen() {
        const QString ordner = arbeitsordner();
        if (ordner == ordner_) {
            if (stand_.unveraendert() &&
                std::all_of(geerbt_.cbegin(), geerbt_.cend(), [](const Dateistand& s) { return s.unveraendert(); }))
                return;
            vergessen();
            return;
        }
        ordner_ = ordner;
        vergessen();
        aus_datei_lesen();
    }
    // Counts the times every span was forgotten: results built on the spans of one count
    // still hold while it stays.
    std::uint64_t nr() const { return nr_; }
    // The span kept under `schluessel`; `ermitteln(Spanne&)` reads it from the files (its
    // reads recorded) when none is kept, returning false when they could not all be read.
    template <class Ermitteln>
    const Spanne& holen(const QString& schluessel, Ermitteln ermitteln) {
        const auto it = spannen_.constFind(schluessel);
        if (it != spannen_.cend()) return *it;
        Spanne sp;
        {
            // Only the dates are kept: the files of the sources on the table's days are read
            // again by the table (and kept then), the others need not take memory. The reads
            // join those of the spans taken before, so that a change to any of them is seen.
            const Dateistand::Aufzeichnung aufzeichnung(stand_, Dateistand::Aufzeichnung::Fortsetzen);
            const DateiinhalteNichtBehalten nichtBehalten;
            sp.lesbar = ermitteln(sp);
        }
        neu_ = true;
        ++ermittelt_;
        return *spannen_.insert(schluessel, sp);
    }
    // Everything held, as in a new process: the next check reads the file.
    void abgeben() {
        vergessen();
        ordner_.clear();
    }
    std::uint64_t ermittelt() const { return ermittelt_; }
    // Writes the spans for the next process when some were taken since the file was read.
    // A file that cannot be written is left: the next process takes its spans itself.
    void sichern() {
        if (!neu_) return;
        RecordWriter w;
        w.text(kKennzeile).text(ordner_).number(static_cast<double>(spannen_.size()));
        for (auto it = spannen_.cbegin(); it != spannen_.cend(); ++it)
            w.line({Item::text(it.key()), Item::number(it->lesbar ? 1 : 0), Item::number(it->leer ? 1 : 0),
                    Item::number(it->von), Item::number(it->bis)});
        w.number(static_cast<double>(geerbt_.size() + 1));
        for (const Dateistand& s : geerbt_)
            if (!s.schreiben(w)) return;
        // A folder written to a moment ago cannot be trusted yet: a later table tries again.
        if (!stand_.schreiben(w)) return;
        neu_ = false;
        try {
            writeRecords(pfad(kDatei), w);
        } catch (const PwkFehler&) {
        }
    }

private:
    static inline const QString kKennzeile = QStringLiteral("Spannen 1");
    static inline const QString kDatei = QStringLiteral("\\temp\\spannen");

    void vergessen() {
        stand_ = Dateistand{};
        geerbt_.clear();
        spannen_.clear();
        neu_ = false;
        ++nr_;
    }
    // The spans of the file when it was made for this folder and its folders are unchanged.
    void aus_datei_lesen() {
        QHash<QString, Spanne> spannen;
        std::vector<Dateistand> staende;
        try {
            // Its read is no source of what any load or table shows.
            Dateistand unbeachtet;
            const Dateistand::Aufzeichnung aufzeichnung(unbeachtet);
            RecordReader r = readRecords(pfad(kDatei));
            if (r.nextText() != kKennzeile || r.nextText() != ordner_) return;
            const int n = anzahl_lesen(r, 5);
            for (int i = 0; i < n; ++i) {
                const QString schluessel = r.nextText();
                Spanne sp;
                const int lesbar = r.nextInt(), leer = r.nextInt();
                sp.von = r.nextInt();
                sp.bis = r.nextInt();
                if (lesbar < 0 || lesbar > 1 || leer < 0 || leer > 1 || (!leer && sp.von > sp.bis)) return;
                sp.lesbar = lesbar == 1;
                sp.leer = leer == 1;
                spannen.insert(schluessel, sp);
            }
            const int m = anzahl_lesen(r, 1, 64);
            for (int i = 0; i < m; ++i) {
                std::optional<Dateistand> s = Dateistand::lesen(r);
                if (!s || !s->unveraendert()) return;
                staende.push_back(std::move(*s));
            }
            if (!r.atEnd()) return;
        } catch (const PwkFehler&) {
            return;
        }
        spannen_ = std::move(spannen);
        geerbt_ = std::move(staende);
    }

    QString ordner_;
    Dateistand stand_;  // the reads of the spans taken in this process
    std::vector<Dateistand> geerbt_;  // the stands of the spans read from the file
    QHash<QString, Spanne> spannen_;
    bool neu_ = false;  // spans were taken since the file was read or written
    std::uint64_t nr_ = 0;
    std::uint64_t ermittelt_ = 0;
};

Spannen& spannen() {
    static Spannen s;
    return s;
}

// The span of the league's fixtures.
const Spanne& spieltage_spanne(const QString& liga) {
    return spannen()
        .holen(QStringLiteral("Spieltage\n") + liga,
               [&](Spanne& sp) {
                   QStringList fehler;
                   // The header (read past the parsed-file cache) names the number of days.
                   dateifehler_sammeln(fehler, [&] { dateistand_merken(liga_pfad(liga)); });
                   const Ligaspieltage l = ligaspieltage_lesen(liga, fehler);
                   for (const Spieltag& tag : l.tage)
                       for (const Paarung& p : tag) sp.dazu(datum_oder_text(p.datum));
                   return fehler.isEmpty() && l.vollstaendig;
               });
}

// Whether any fixture of the league lies on the table's days.
bool liga_im_zeitraum(const QString& liga, const Saisontabelle& t) { return spieltage_spanne(liga).trifft(t); }

// The span of the league's cup or friendly list.
const Spanne& liste_spanne(const Spielordner& ordner, SpielArt art, const QString& liga) {
    return spannen()
        .holen(spieldatei_praefix(art) + u'\n' + liga,
               [&](Spanne& sp) {
                   try {
                       for (const SpielEintrag& e : ordner.liste(art, liga)) sp.dazu(datum_oder_text(e.datum));
                   } catch (const PwkFehler&) {
                       return false;
                   }
                   return true;
               });
}

// Whether any entry of the league's cup or friendly list lies on the table's days.
bool liste_im_zeitraum(const Spielordner& ordner, SpielArt art, const QString& liga, const Saisontabelle& t) {
    return liste_spanne(ordner, art, liga).trifft(t);
}

// The span of the sessions of a training file's attendance file: of the file the figures
// come from (auswertungslayout) without a layout given, else of that layout's file.
const Spanne& trainingsspanne(const QString& td, std::optional<BeteiligungsLayout> layout) {
    const QString art = !layout                                    ? QStringLiteral("Training\n")
                        : *layout == BeteiligungsLayout::Kodiert ? QStringLiteral("Training kodiert\n")
                                                                  : QStringLiteral("Training alt\n");
    return spannen().holen(art + td, [&](Spanne& sp) {
        try {
            for (const Date& d : beteiligung_tage(layout ? *layout : auswertungslayout(td), td)) sp.dazu(d);
        } catch (const PwkFehler&) {
            return false;
        }
        return true;
    });
}

// Whether any session of the training file's attendance file lies on the table's days.
bool trainingsdatei_im_zeitraum(const QString& td, const Saisontabelle& t) {
    return trainingsspanne(td, std::nullopt).trifft(t);
}

// The own team's fixtures of one league and the player's league games dated by them.
void ligaspiele_eintragen(const QString& spieler, const QString& liga, const SaisontabellenOptionen& o,
                          Saisontabelle& t) {
    const auto tag = [&](const Date& d) -> Saisontag* { return const_cast<Saisontag*>(t.tag(d)); };
    const std::vector<Spieltag> spieltage = ligaspieltage_lesen(liga, t.dateifehler).tage;
    bool im_zeitraum = false;  // a fixture of the own team lies on one of the table's days
    for (std::size_t i = 0; i < spieltage.size(); ++i) {
        const int g = static_cast<int>(i) + 1;
        for (const Paarung& p : spieltage[i]) {
            const bool heim = p.heim == o.mannschaft, gast = p.gast == o.mannschaft;
            if (!heim && !gast) continue;
            const auto d = datum_oder_text(p.datum);
            Saisontag* s = d ? tag(*d) : nullptr;
            if (!s) continue;
            im_zeitraum = true;
            int ergebnis = 0;
            if (p.hatErgebnis()) {
                const int eigene = heim ? p.toreHeim() : p.toreGast(), andere = heim ? p.toreGast() : p.toreHeim();
                ergebnis = eigene > andere ? 1 : eigene == andere ? 2 : 3;
            }
            s->ligaspieltag = true;
            s->ligaspiel_spieltag = g;
            s->ligaspiel_ergebnis = ergebnis;
        }
    }
    // A game is dated by a fixture of the own team; without one on the table's days no game
    // of the league can mark a day, and its files are not read.
    if (!im_zeitraum || spieler.isEmpty()) return;
    const Spielordner ordner;
    const QStringList keys = schluessel_der_liste(ordner, SpielArt::Ligaspiele, liga, t.dateifehler);
    for (const QString& key : keys) {
        const auto s = spiel_holen(ordner, SpielArt::Ligaspiele, key, t.dateifehler);
        if (!s) continue;
        const auto d = ligaspiel_datieren(key, o.mannschaft, s->gegner, spieltage);
        Saisontag* st = d ? tag(*d) : nullptr;
        if (!st) continue;
        for (const QString& a : s->aufstellung)
            if (a == spieler) st->liga_aufgestellt = true;
        for (const Spielereignis& ev : s->ereignisse) {
            if (ev.art == kEreignisWechsel && ev.angabe[1] == spieler) st->liga_eingewechselt = true;
            if (ev.art == kEreignisTor && ev.angabe[0] == spieler) ++st->liga_tore;
        }
    }
}

}  // namespace

void saisonspannen_vergessen() { spannen().abgeben(); }

std::uint64_t saisonspannen_ermittelt() { return spannen().ermittelt(); }

Zeitraumligen ligen_im_zeitraum(const QStringList& ligen, const Date& von, const Date& bis) {
    spannen().pruefen();
    Zeitraumligen z;
    const Spielordner ordner;
    for (const QString& liga : ligen) {
        z.spieltage.push_back(spieltage_spanne(liga).trifft(von, bis));
        z.pokalspiele.push_back(liste_spanne(ordner, SpielArt::Pokalspiele, liga).trifft(von, bis));
        z.freundschaftsspiele.push_back(liste_spanne(ordner, SpielArt::Freundschaftsspiele, liga).trifft(von, bis));
    }
    spannen().sichern();
    return z;
}

std::vector<bool> trainingsdateien_im_zeitraum(const QStringList& tdateien, BeteiligungsLayout layout, const Date& von,
                                              const Date& bis) {
    spannen().pruefen();
    std::vector<bool> im_zeitraum;
    im_zeitraum.reserve(static_cast<std::size_t>(tdateien.size()));
    for (const QString& td : tdateien) im_zeitraum.push_back(trainingsspanne(td, layout).trifft(von, bis));
    spannen().sichern();
    return im_zeitraum;
}

Saisontabelle saisontabelle_berechnen(const QString& spieler, int saisonjahr, const QStringList& ligen,
                                      const SaisontabellenOptionen& optionen) {
    Saisontabelle t;
    t.saisonjahr = saisonjahr;
    const Date start = Date::fromYmd(saisonjahr, 7, 1);
    t.tage.resize(kSaisontage);
    for (int i = 0; i < kSaisontage; ++i) t.tage[static_cast<std::size_t>(i)].datum = start.addDays(i);
    const auto tag = [&](const Date& d) -> Saisontag* { return const_cast<Saisontag*>(t.tag(d)); };
    const bool mit_spieler = !spieler.isEmpty();

    // The attendance file of every training file.
    QStringList tdateien;
    dateifehler_sammeln(t.dateifehler, [&] {
        RecordReader r = readRecords(pfad(kBeteiligungsordner + QStringLiteral("Tdateien")));
        const int n = anzahl_lesen(r);
        for (int i = 0; i < n; ++i) tdateien << item_text(r.next());
    });
    spannen().pruefen();
    for (const QString& td : tdateien) {
        if (!trainingsdatei_im_zeitraum(td, t)) continue;
        // Only the sessions of the table's days, from the file the figures come from (the coded
        // one, which holds the whole squad; the old one only as auswertungslayout falls back to
        // it): a file of many seasons is read past, not held.
        std::shared_ptr<const Beteiligungsdatei> datei;
        if (!dateifehler_sammeln(t.dateifehler, [&] {
                datei = beteiligung_im_zeitraum(auswertungslayout(td), td, t.tage.front().datum, t.tage.back().datum);
            }))
            continue;
        const bool kodiert = datei->layout == BeteiligungsLayout::Kodiert;
        static const std::array<QString, 4> worte = {kTeilgenommen, QStringLiteral("verhindert"), QStringLiteral("krank"),
                                                     QStringLiteral("verletzt")};
        // The coded file's attendance codes (1 teilgenommen, 2 krank, 3 verletzt, 4 verhindert)
        // as the day's state; another code leaves the state as it is.
        constexpr std::array<int, 5> kZustandDesCodes = {0, 1, 3, 4, 2};
        for (const Beteiligungssitzung& s : datei->sitzungen) {
            Saisontag* st = tag(s.tag());
            if (!st) continue;
            st->training = true;
            if (!mit_spieler) continue;
            // The player's rows (his name exactly) and the four words exactly: the last row wins.
            for (const Beteiligungszeile& z : s.zeilen) {
                if (z.name() != spieler) continue;
                if (kodiert) {
                    const int code = z.anwesenheitscode();
                    if (code >= 1 && code <= 4) st->zustand = kZustandDesCodes[static_cast<std::size_t>(code)];
                    continue;
                }
                const QString wort = item_text(z.anwesenheit);
                for (std::size_t w = 0; w < worte.size(); ++w)
                    if (wort == worte[w]) st->zustand = static_cast<int>(w) + 1;
            }
        }
    }

    if (optionen.ligaspiele)
        for (const QString& liga : ligen)
            if (liga_im_zeitraum(liga, t)) ligaspiele_eintragen(spieler, liga, optionen, t);

    // Cup and friendly games of every league.
    const Spielordner ordner;
    const auto spiele = [&](SpielArt art, bool Saisontag::* marke, int Saisontag::* teil, int Saisontag::* tore) {
        for (const QString& liga : ligen) {
            if (!liste_im_zeitraum(ordner, art, liga, t)) continue;
            std::vector<SpielEintrag> liste;
            if (!dateifehler_sammeln(t.dateifehler, [&] { liste = ordner.liste(art, liga); })) continue;
            for (const SpielEintrag& e : liste) {
                const auto d = datum_oder_text(e.datum);  // an entry without a date marks no day
                if (Saisontag* st = d ? tag(*d) : nullptr) st->*marke = true;
            }
            if (!mit_spieler) continue;
            // Only the games on the table's days are read: the others mark nothing.
            for (const SpielEintrag& e : liste) {
                const auto d = datum_oder_text(e.datum);
                Saisontag* st = d ? tag(*d) : nullptr;
                if (!st) continue;
                const auto s = spiel_holen(ordner, art, e.schluessel, t.dateifehler);
                if (!s) continue;
                for (const QString& a : s->aufstellung)
                    if (a == spieler) st->*teil = 1;
                for (const Spielereignis& ev : s->ereignisse) {
                    if (ev.art == kEreignisWechsel) {
                        if (ev.angabe[0] == spieler) st->*teil = 2;
                        if (ev.angabe[1] == spieler) st->*teil = 3;
                    } else if (ev.art == kEreignisTor && ev.angabe[0] == spieler) {
                        ++(st->*tore);
                    }
                }
            }
        }
    };
    spiele(SpielArt::Pokalspiele, &Saisontag::pokalspiel, &Saisontag::pokal_teil, &Saisontag::pokal_tore);
    spiele(SpielArt::Freundschaftsspiele, &Saisontag::freundschaftsspiel, &Saisontag::freundschaft_teil,
           &Saisontag::freundschaft_tore);
    spannen().sichern();
    return t;
}

// --- Day marks -------------------------------------------------------------------------------

namespace {

// What the files give for one player's season: the sessions of its days, the own team's
// fixtures on them with the player's part, the faults met.
struct Dateimarken {
    QHash<int, std::vector<bool>> sitzungen;
    QHash<int, std::vector<TagesLigaspiel>> spiele;
    QStringList dateifehler;
    bool fehlt = false;
};

// What the marks of a season are read from besides the files.
struct Markenschluessel {
    QString ordner, spieler, trainingsdatei, mannschaft;
    QStringList ligen;
    int saisonjahr = 0;
    bool operator==(const Markenschluessel&) const = default;
};

Dateimarken dateimarken_lesen(const Markenschluessel& k) {
    Dateimarken dm;
    const Date von = Date::fromYmd(k.saisonjahr, 7, 1), bis = Date::fromYmd(k.saisonjahr + 1, 6, 30);
    const auto im_jahr = [&](const Date& d) { return von <= d && d <= bis; };
    const QString& spieler = k.spieler;
    const QString& td = k.trainingsdatei;
    if (!beteiligungsdatei_vorhanden(BeteiligungsLayout::Kodiert, td)) {
        // Recorded missing, so that its coming is seen.
        if (!td.isEmpty()) dateistand_merken(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td));
        dm.fehlt = true;
    } else {
        // Only the sessions of the season are parsed and kept; the file's others are read
        // past, so a fault anywhere in it is still reported.
        std::shared_ptr<const Beteiligungsdatei> datei;
        if (dateifehler_sammeln(dm.dateifehler, [&] { datei = beteiligung_im_zeitraum(BeteiligungsLayout::Kodiert, td, von, bis); }))
            for (const Beteiligungssitzung& s : datei->sitzungen) {
                bool da = false;
                for (const Beteiligungszeile& z : s.zeilen)
                    if (z.name() == spieler && z.anwesenheitscode() == 1) {
                        da = true;
                        break;
                    }
                dm.sitzungen[s.tag().serial()].push_back(da);
            }
    }

    // The own team's fixtures on the season's days, from the leagues whose fixtures reach into
    // them (each league's span of days is taken once while the folder stays the same), and
    // its recorded games there: a folder of many seasons has only its season's leagues read.
    // A league's files that cannot be read mark nothing; the load names them, as for every
    // stored league.
    const QString& mannschaft = k.mannschaft;
    const Spielordner ordner;
    QStringList ligenfehler;
    spannen().pruefen();
    for (const QString& liga : k.ligen) {
        if (!spieltage_spanne(liga).trifft(von, bis)) continue;
        // The header and the game list are read past the parsed-file cache or may be missing.
        dateistand_merken(liga_pfad(liga));
        if (nameFuerDatei(liga)) dateistand_merken(spielliste_pfad(SpielArt::Ligaspiele, liga));
        QString saison;
        if (!dateifehler_sammeln(ligenfehler, [&] { saison = alsText(liga_lesen(liga).saison).left(4); })) continue;
        const std::vector<Spieltag> spieltage = ligaspieltage_lesen(liga, ligenfehler).tage;
        // The league's recorded games by key, each as often as its list names it; read at the
        // league's first fixture of the own team in the season.
        QHash<QString, int> erfasste;
        bool erfasste_gelesen = false;
        for (std::size_t i = 0; i < spieltage.size(); ++i) {
            for (const Paarung& p : spieltage[i]) {
                const bool heim = p.heim == mannschaft;
                if (!heim && p.gast != mannschaft) continue;
                // The date as the store takes it from the match day (a number or a text of a
                // date too).
                Date datum;
                try {
                    datum = p.datum.toDate();
                } catch (const std::invalid_argument&) {
                    continue;
                }
                if (!im_jahr(datum)) continue;
                MannschaftsSpiel m;
                m.heim = p.heim;
                m.gast = p.gast;
                const QString key = heim ? spielschluessel(m.gast, saison, true) : spielschluessel(m.heim, saison, false);
                m.tore_heim = alsText(p.tore_heim);
                m.tore_gast = alsText(p.tore_gast);
                if (!erfasste_gelesen) {
                    for (const QString& s : schluessel_der_liste(ordner, SpielArt::Ligaspiele, liga, ligenfehler)) ++erfasste[s];
                    erfasste_gelesen = true;
                }
                TagesLigaspiel g;
                g.spieltag = static_cast<int>(i) + 1;
                g.ausgang = m.tore_heim.isEmpty() ? Spielausgang::Offen : spielausgang(m, mannschaft);
                const int mal = erfasste.value(key);
                g.erfasst = mal > 0;
                const std::shared_ptr<const Spieldatei> spiel =
                    g.erfasst ? spiel_holen(ordner, SpielArt::Ligaspiele, key, ligenfehler) : nullptr;
                for (int n = 0; spiel && n < mal; ++n) {
                    for (const QString& a : spiel->aufstellung)
                        if (a == spieler) g.aufgestellt = true;
                    for (const Spielereignis& ev : spiel->ereignisse) {
                        if (ev.art == kEreignisWechsel) {
                            if (ev.angabe[0] == spieler) g.ausgewechselt = true;
                            if (ev.angabe[1] == spieler) g.eingewechselt = true;
                        } else if (ev.art == kEreignisTor && ev.angabe[0] == spieler) {
                            ++g.tore;
                        }
                    }
                }
                dm.spiele[datum.serial()].push_back(g);
            }
        }
    }
    spannen().sichern();
    return dm;
}

// The year view draws the marks of the season it shows at every paint: those of the last
// season read are kept (a few KiB) while the store names the same sources and no file read
// for them, nor a league's span of days, changed since.
class LetzteDateimarken {
public:
    const Dateimarken& holen(const Markenschluessel& k) {
        spannen().pruefen();
        if (gueltig_ && k == schluessel_ && spannen_nr_ == spannen().nr() && stand_.unveraendert()) return marken_;
        gueltig_ = false;
        {
            const Dateistand::Aufzeichnung aufzeichnung(stand_);
            marken_ = dateimarken_lesen(k);
        }
        schluessel_ = k;
        spannen_nr_ = spannen().nr();
        gueltig_ = true;
        return marken_;
    }

private:
    bool gueltig_ = false;
    Markenschluessel schluessel_;
    std::uint64_t spannen_nr_ = 0;
    Dateistand stand_;
    Dateimarken marken_;
};

}  // namespace

Tagesmarkendaten::Tagesmarkendaten(const QString& spieler, int saisonjahr) : spieler_(spieler) {
    if (spieler.isEmpty()) return;
    const Date von = Date::fromYmd(saisonjahr, 7, 1), bis = Date::fromYmd(saisonjahr + 1, 6, 30);
    for (const Date& d : geplante_tage_aus_speicher())
        if (von <= d && d <= bis) geplant_.insert(d.serial(), true);

    const Datenbestand& ds = daten();
    Markenschluessel k;
    k.ordner = arbeitsordner();
    k.spieler = spieler;
    k.trainingsdatei = alsText(ds.aktuelle_auswahl.aktuelle_trainingsdatei);
    k.mannschaft = alsText(ds.aktuelle_auswahl.aktuelle_mannschaft);
    for (int l = 1; l <= ds.ligen_liste.ligen_anzahl; ++l) k.ligen << alsText(ds.ligen_liste.ligen_name[l]);
    k.saisonjahr = saisonjahr;
    static LetzteDateimarken letzte;
    const Dateimarken& dm = letzte.holen(k);
    // The tables share their data with the kept ones: no copy is made.
    sitzungen_ = dm.sitzungen;
    spiele_ = dm.spiele;
    dateifehler_ = dm.dateifehler;
    fehlt_ = dm.fehlt;
}

Tagesmarken Tagesmarkendaten::marken(const Date& tag) const {
    Tagesmarken m;
    if (spieler_.isEmpty()) return m;
    m.geplant = geplant_.contains(tag.serial());
    if (m.geplant) m.sitzungen = sitzungen_.value(tag.serial());
    m.ligaspiele = spiele_.value(tag.serial());
    return m;
}

}  // namespace pwk
