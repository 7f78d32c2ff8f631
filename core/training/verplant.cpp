/*
 * Keeps the assignment of units to days as six parallel lists that share one index from 1 to
 * verplant_anzahl. Both ways of assigning, a single unit or a whole plan, look up the day's record
 * and then fill all six fields of it; removal closes the gaps in place. These changes touch memory
 * only and set one shared flag, which saving clears again.
 */
#include "core/training/verplant.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/training/wochenplan.h"

#include <stdexcept>

namespace pwk {

namespace {

bool g_ungespeichert = false;

VerplantDaten& gruppe() { return datenbestand().verplant_daten; }

// An empty item, or one that toDate refuses, matches no day, so one unreadable record does not end
// a search through the list.
bool gleicher_tag(const Item& i, Date tag) {
    try {
        return !i.isEmpty() && i.toDate() == tag;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// The last record of the day, or a new one at the end.
int platz_fuer(Date tag) {
    VerplantDaten& v = gruppe();
    int gefunden = 0;
    for (int i = 1; i <= v.verplant_anzahl; ++i) {
        if (gleicher_tag(v.verplant_datum[i], tag)) gefunden = i;
    }
    // Without a match the count grows here, before the new record has content, so the caller must
    // fill the returned index at once: with 4 records it returns 5 and the count is 5.
    return gefunden > 0 ? gefunden : ++v.verplant_anzahl;
}

void schreiben(int i, Date tag, const Item& einheit, const Item& plan, const Item& position, const Item& groesse,
               const Item& farbe) {
    VerplantDaten& v = gruppe();
    v.verplant_datum.slot(i) = Item::date(tag);
    v.verplant_einheit.slot(i) = einheit;
    v.verplant_plan.slot(i) = plan;
    v.verplant_woche.slot(i) = position;
    v.verplant_nummer.slot(i) = groesse;
    v.verplant_farbe.slot(i) = farbe;
    g_ungespeichert = true;
}

}  // namespace

void einheit_zuordnen(Date tag, const QString& einheit) {
    schreiben(platz_fuer(tag), tag, Item::text(einheit), Item::text(QString()), Item::text(QStringLiteral("1")),
              Item::text(QStringLiteral("1")), Item::text(QStringLiteral("-")));
}

QString Verteilung::meldung(const QString& plan) const {
    switch (art) {
    case Art::PlanFehlt: return QStringLiteral("Der Trainingsplan „%1“ wurde nicht gefunden.").arg(plan);
    case Art::ZuWenigTage:
        return QStringLiteral("Es sind nicht genügend Trainingstage geplant. %1 von %2 Einheiten wurden eingetragen.")
            .arg(eingetragen)
            .arg(einheiten);
    case Art::Eingetragen: break;
    }
    return {};
}

Verteilung plan_verteilen(int position, const QString& plan) {
    Verteilung erg;
    const std::optional<Wochenplan> p = wochenplan_lesen(plan);
    if (!p) {
        erg.art = Verteilung::Art::PlanFehlt;
        return erg;
    }
    std::vector<int> zellen;
    for (int k = 1; k <= kPlanZellen; ++k) {
        if (p->belegt(k)) zellen.push_back(k);
    }
    const int n_gesamt = static_cast<int>(zellen.size());
    erg.einheiten = n_gesamt;
    const TrainingstageListe& tl = daten().trainingstage_liste;
    for (int n = 1; n <= n_gesamt; ++n) {
        // Unit n goes to list place position + n - 1: from position 4, three units want places 4,
        // 5 and 6. If the list ends at 5, two are entered and the result is ZuWenigTage.
        const int stelle = position + n - 1;
        if (stelle < 1 || stelle > tl.trainingstage_anzahl) break;
        Date tag;
        try {
            tag = tl.trainingstage_datum[stelle].toDate();
        } catch (const std::invalid_argument&) {
            // A planned day without a readable date ends the spreading; the units entered before
            // it stay.
            break;
        }
        const auto k = static_cast<std::size_t>(zellen[static_cast<std::size_t>(n - 1)]);
        schreiben(platz_fuer(tag), tag, p->einheit[k], Item::text(plan), Item::number(n), Item::number(n_gesamt),
                  p->farbe);
        ++erg.eingetragen;
    }
    // A plan without filled slots gives 0 of 0 and so stays Eingetragen, with no message.
    if (erg.eingetragen < n_gesamt) erg.art = Verteilung::Art::ZuWenigTage;
    return erg;
}

void zuordnung_entfernen(Date tag) {
    VerplantDaten& v = gruppe();
    int n = 0;
    for (int i = 1; i <= v.verplant_anzahl; ++i) {
        const bool ohne_einheit = v.verplant_einheit[i].isEmpty() || v.verplant_einheit[i].toText().isEmpty();
        if (gleicher_tag(v.verplant_datum[i], tag) || ohne_einheit) continue;
        ++n;
        // n never exceeds i, so a record is overwritten only after it was looked at. If record 2
        // of 4 goes, 3 moves to 2, 4 moves to 3 and the count becomes 3.
        if (n != i) {
            v.verplant_datum.slot(n) = v.verplant_datum[i];
            v.verplant_einheit.slot(n) = v.verplant_einheit[i];
            v.verplant_plan.slot(n) = v.verplant_plan[i];
            v.verplant_woche.slot(n) = v.verplant_woche[i];
            v.verplant_nummer.slot(n) = v.verplant_nummer[i];
            v.verplant_farbe.slot(n) = v.verplant_farbe[i];
        }
    }
    v.verplant_anzahl = n;
    g_ungespeichert = true;
}

void verplant_speichern() {
    const VerplantDaten& v = daten().verplant_daten;
    RecordWriter w;
    w.number(v.verplant_anzahl);
    for (int i = 1; i <= v.verplant_anzahl; ++i) {
        w.line({v.verplant_datum[i], v.verplant_einheit[i], v.verplant_plan[i], v.verplant_woche[i],
                v.verplant_nummer[i], v.verplant_farbe[i]});
    }
    writeRecords(pfad(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt")), w);
    // Reached only when the write did not throw; after a failed write the changes still count as
    // unsaved.
    g_ungespeichert = false;
}

bool verplant_ungespeichert() { return g_ungespeichert; }
// Only the flag falls; the records in memory stay as they are.
void verplant_verwerfen() { g_ungespeichert = false; }
void verplant_zuruecksetzen() { g_ungespeichert = false; }

}  // namespace pwk
