/*
 * Keeps the state of a game being entered in three small working files and turns it into a stored
 * game. Each change to the events reads the whole working list, alters it in memory and writes it
 * back, so no list is held between calls. The picked points wait in their own files until
 * ereignis_anhaengen moves them into an event and empties those files. Saving takes two steps:
 * ereignisspiel_planen reads and checks without writing, then ereignisspiel_schreiben stores the
 * plan. The remaining functions order events, count scores and create an empty grade file.
 */
#include "core/spiel/spielereignisse.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/spiel/noten.h"

#include <algorithm>
#include <utility>

namespace pwk {

namespace {

const QString kSpieleingeben = QStringLiteral("\\temp\\spieleingeben");
const QString kTotreffer = QStringLiteral("\\temp\\totreffer");
const QString kTorablauf = QStringLiteral("\\temp\\torablauf");

// Reads n points; a missing, short or damaged file gives empty points.
template <std::size_t N>
std::array<Punkt, N> punkte_lesen(const QString& literal) {
    std::array<Punkt, N> p{};
    const QString datei = pfad(literal);
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) return p;
    try {
        Dateileser r(std::move(inhalt), datei);
        // Filled apart from p, so that a file breaking off after two of four points gives four
        // empty points, not a mixture.
        std::array<Punkt, N> gelesen{};
        for (Punkt& q : gelesen) {
            q.x = r.nextNumber();
            q.y = r.nextNumber();
        }
        p = gelesen;
    } catch (const FileError&) {
    }
    return p;
}

template <std::size_t N>
RecordWriter punkte_form(const std::array<Punkt, N>& p) {
    RecordWriter w;
    for (const Punkt& q : p) w.line({Item::number(q.x), Item::number(q.y)});
    return w;
}

}  // namespace

QString spieleingeben_pfad() { return pfad(kSpieleingeben); }

std::vector<Spielereignis> spieleingeben_lesen() {
    const QString datei = spieleingeben_pfad();
    auto inhalt = dateiinhalt(datei);
    std::vector<Spielereignis> ereignisse;
    if (!inhalt) return ereignisse;
    Dateileser r(std::move(inhalt), datei);
    // A file without items counts as no events; reading on would look for a count that is not
    // there.
    if (r.atEnd()) return ereignisse;
    ereignisse_einlesen(r, ereignisse);
    return ereignisse;
}

void spieleingeben_schreiben(const std::vector<Spielereignis>& ereignisse) {
    RecordWriter w;
    ereignisse_schreiben(w, ereignisse);
    writeRecords(spieleingeben_pfad(), w);
}

Punkt totreffer_lesen() { return punkte_lesen<1>(kTotreffer)[0]; }
void totreffer_schreiben(const Punkt& p) { writeRecords(pfad(kTotreffer), punkte_form(std::array<Punkt, 1>{p})); }
Ablaufpunkte torablauf_lesen() { return punkte_lesen<4>(kTorablauf); }
void torablauf_schreiben(const Ablaufpunkte& p) { writeRecords(pfad(kTorablauf), punkte_form(p)); }
RecordWriter totreffer_leer() { return punkte_form(std::array<Punkt, 1>{}); }
RecordWriter torablauf_leer() { return punkte_form(Ablaufpunkte{}); }

std::optional<int> minute_aus_text(const QString& text) {
    bool ok = false;
    // Only the form is judged: " 45 " gives 45, while "45+2" and an empty box give nullopt. The
    // range of the minute is not checked here.
    const int m = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return m;
}

void nach_minute_ordnen(std::vector<Spielereignis>& e) {
    // The loop runs on the minutes and a list of places; the events move once at the end,
    // which leaves them exactly where exchanging whole events would.
    const int n = static_cast<int>(e.size());
    std::vector<int> minute(e.size());
    std::vector<int> platz(e.size());
    for (int i = 0; i < n; ++i) {
        minute[static_cast<std::size_t>(i)] = e[static_cast<std::size_t>(i)].minute;
        platz[static_cast<std::size_t>(i)] = i;
    }
    // The callbacks work on positions, not events, so each exchange must swap both lists to keep a
    // minute beside its event's old place. Do not replace this with in_minutenfolge: that one is
    // stable, while here equal minutes may change their order.
    tauschsortieren(
        0, n - 1, Tauschschleife::Voll,
        [&](int i, int j) { return minute[static_cast<std::size_t>(i)] < minute[static_cast<std::size_t>(j)]; },
        [&](int i, int j) {
            std::swap(minute[static_cast<std::size_t>(i)], minute[static_cast<std::size_t>(j)]);
            std::swap(platz[static_cast<std::size_t>(i)], platz[static_cast<std::size_t>(j)]);
        });
    std::vector<Spielereignis> geordnet;
    geordnet.reserve(e.size());
    // platz[k] is the old index of the event that now belongs at k: minutes 50, 10 give places 1,
    // 0. Each old index occurs once, so no event is moved from twice.
    for (int p : platz) geordnet.push_back(std::move(e[static_cast<std::size_t>(p)]));
    e = std::move(geordnet);
}

std::vector<Spielereignis> ereignis_anhaengen(const QString& art, const std::array<std::optional<QString>, 5>& texte,
                                              int minute, bool nach_minute) {
    const Ablaufpunkte ablauf = torablauf_lesen();
    const Punkt tor = totreffer_lesen();
    std::vector<Spielereignis> ereignisse = spieleingeben_lesen();
    Spielereignis e;
    e.art = art;
    e.minute = minute;
    for (std::size_t k = 0; k < texte.size(); ++k) {
        // A new Spielereignis starts with placeholder texts. For nullopt the text must be cleared
        // and the bit set, because ereignisse_schreiben writes an item without a value only when
        // both hold.
        if (texte[k]) {
            e.angabe[k] = *texte[k];
        } else {
            e.angabe[k].clear();
            e.ohne_wert |= 1u << k;
        }
    }
    e.torpunkt_x = tor.x;
    e.torpunkt_y = tor.y;
    for (std::size_t k = 0; k < ablauf.size(); ++k) {
        // Flattens the points into x, y pairs: V2 is ablauf[2] and goes to punkte[4] and
        // punkte[5].
        e.punkte[2 * k] = ablauf[k].x;
        e.punkte[2 * k + 1] = ablauf[k].y;
    }
    ereignisse.push_back(std::move(e));
    if (nach_minute) nach_minute_ordnen(ereignisse);
    // The list is written before the point files are emptied, so if this write throws, the picked
    // points are still there.
    spieleingeben_schreiben(ereignisse);
    writeRecords(pfad(kTorablauf), torablauf_leer());
    writeRecords(pfad(kTotreffer), totreffer_leer());
    return ereignisse;
}

std::vector<Spielereignis> letztes_ereignis_entfernen() {
    std::vector<Spielereignis> ereignisse = spieleingeben_lesen();
    // Removes the last place in the list, which after a sort by minute need not be the event
    // entered last. The check is needed because pop_back on an empty vector is undefined.
    if (!ereignisse.empty()) ereignisse.pop_back();
    spieleingeben_schreiben(ereignisse);
    return ereignisse;
}

// Writes a count of 0 and keeps the file itself, which ereignisspiel_planen requires to exist.
void ereignisse_leeren() { spieleingeben_schreiben({}); }

std::vector<Spielereignis> in_minutenfolge(const std::vector<Spielereignis>& ereignisse) {
    std::vector<Spielereignis> folge = ereignisse;
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Spielereignis& a, const Spielereignis& b) { return a.minute < b.minute; });
    return folge;
}

std::vector<Spielstand> laufender_spielstand(const std::vector<Spielereignis>& ereignisse) {
    std::vector<Spielstand> stand;
    stand.reserve(ereignisse.size());
    for (std::size_t i = 0; i < ereignisse.size(); ++i) {
        Spielstand s;
        for (std::size_t j = 0; j < ereignisse.size(); ++j) {
            // The event itself counts, through j <= i. With Tor 50, Gegentor 10, Tor 50 in the
            // list, the scores are 1:1, 0:1 and 2:1: the first goal includes the earlier minute 10
            // but not the later entry of minute 50.
            const bool vorher = ereignisse[j].minute < ereignisse[i].minute ||
                                (ereignisse[j].minute == ereignisse[i].minute && j <= i);
            if (!vorher) continue;
            if (ereignisse[j].art == QStringLiteral("Tor")) ++s.tore;
            if (ereignisse[j].art == QStringLiteral("Gegentor")) ++s.gegentore;
        }
        stand.push_back(s);
    }
    return stand;
}

// "SV Nord", "2023/24" and "_(Heim)" give "SV Nord2023_(Heim)". ligaspiel_gegner relies on the
// tail being 4 + 7 = 11 characters.
QString ereignisspiel_ligaschluessel(const Ereignisspiel& s) { return s.gegner + s.saison.left(4) + s.heim_ausw; }

QString ereignisspiel_name(const QString& gegner, SpielArt art, const std::vector<SpielEintrag>& eintraege) {
    QString name = gegner;
    const auto vergeben = [&](const QString& n) {
        for (const SpielEintrag& e : eintraege) {
            if (e.schluessel.compare(n, Qt::CaseInsensitive) == 0) return true;
        }
        // The list alone does not settle it, since a game file can exist without an entry. If "SV
        // Nord" is listed and the file for "SV Nord_I" exists, the result is "SV Nord_I_I".
        return dateiExistiert(spieldatei_pfad(spieldatei_praefix(art) + n));
    };
    while (vergeben(name)) name += QStringLiteral("_I");
    return name;
}

Speicherplan ereignisspiel_planen(const Ereignisspiel& s, const QString& liga) {
    Speicherplan plan;
    plan.art = s.pokal ? SpielArt::Pokalspiele : s.freundschaft ? SpielArt::Freundschaftsspiele : SpielArt::Ligaspiele;
    // Every name is checked before anything is read or written.
    spielliste_pfad(plan.art, liga);
    if (!nameFuerDatei(s.gegner)) throw PathError(QStringLiteral("Der Name \"%1\" kann kein Dateiname sein.").arg(s.gegner));
    plan.liste = spielliste_lesen(plan.art, liga);
    if (plan.art == SpielArt::Ligaspiele) {
        plan.schluessel = ereignisspiel_ligaschluessel(s);
        for (const SpielEintrag& e : plan.liste) {
            if (e.schluessel == plan.schluessel) plan.schon_erfasst = true;
        }
        // A league game already listed keeps its entry, and a new one is listed without a date.
        // Cup and friendly games instead get a fresh name and their date.
        if (!plan.schon_erfasst) plan.liste.push_back({plan.schluessel, Item()});
    } else {
        plan.schluessel = ereignisspiel_name(s.gegner, plan.art, plan.liste);
        plan.liste.push_back({plan.schluessel, Item::date(s.datum)});
    }
    // Checks the finished key as well, since season and home mark have joined the opponent's name
    // by now.
    spieldatei_pfad(spieldatei_praefix(plan.art) + plan.schluessel);
    const QString arbeitsdatei = spieleingeben_pfad();
    // spieleingeben_lesen takes a missing file for an empty list, so without this check a game
    // with no events would be saved.
    if (!dateiExistiert(arbeitsdatei)) throw FileError::nichtLesbar(arbeitsdatei);
    plan.datei.ereignisse = spieleingeben_lesen();
    plan.datei.aufstellung = s.aufstellung;
    plan.datei.taktik = s.taktik;
    plan.datei.gegner = s.gegner;
    return plan;
}

void ereignisspiel_schreiben(const Speicherplan& plan, const QString& liga) {
    // The game file comes first, so if writing it fails, the list does not gain an entry for a
    // game that was not stored. For a key already listed, only the game file is replaced.
    spieldatei_schreiben(spieldatei_praefix(plan.art) + plan.schluessel, plan.datei);
    if (!plan.schon_erfasst) spielliste_schreiben(plan.art, liga, plan.liste);
}

bool leere_notendatei_anlegen(const QString& schluessel, std::optional<QString>* indexfehler) {
    const QString datei = notendatei_pfad(schluessel);
    if (dateiExistiert(datei)) return false;
    RecordWriter w;
    // The empty first item is what marks the older layout for the reader, which then expects
    // exactly this number of records.
    for (int i = 0; i < kNotenAeltereZeilen; ++i) w.line({Item(), Item(), Item()});
    writeRecords(datei, w);
    const std::optional<QString> fehler = notenindex_eintragen(QStringLiteral("Noten_") + schluessel);
    // Also assigned when there is no fault, which clears a message left from an earlier call. When
    // the grade file already existed, the early return leaves it untouched.
    if (indexfehler) *indexfehler = fehler;
    return true;
}

}  // namespace pwk
