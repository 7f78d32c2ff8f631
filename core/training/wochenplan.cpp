/*
 * Holds the weekly plan being worked on and moves plans between memory and their files. Each plan
 * has a file of its own, and a separate list file names the plans on offer. Saving writes the plan
 * in memory to both, loading replaces it from a plan file, and deleting takes the name off the
 * list only. The cells of a plan count from 1 to kPlanZellen.
 */
#include "core/training/wochenplan.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"

namespace pwk {

namespace {
Wochenplan g_plan;
}

// The category alone decides whether a cell is filled; the unit is not looked at. k must lie
// between 1 and kPlanZellen.
bool Wochenplan::belegt(int k) const {
    const Item& kat = kategorie[static_cast<std::size_t>(k)];
    return !kat.isEmpty() && !kat.toText().isEmpty();
}

QStringList Wochenplan::belegte_einheiten() const {
    QStringList namen;
    for (int k = 1; k <= kPlanZellen; ++k) {
        if (belegt(k)) namen << einheit[static_cast<std::size_t>(k)].toText();
    }
    return namen;
}

Wochenplan& wochenplan_daten() { return g_plan; }

QString wochenplan_pfad(const QString& name) {
    return pfad(QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_"), QStringList{name, QStringLiteral(".txt")});
}

std::optional<Wochenplan> wochenplan_lesen(const QString& name) {
    try {
        // The reads follow the order of the file: three head values, then category and unit for
        // each cell. A PwkFehler at any point discards the half-filled copy, so the caller gets a
        // complete plan or none, and the plan in memory is not touched.
        RecordReader r = readRecords(wochenplan_pfad(name));
        Wochenplan p;
        p.wochen = r.next();
        p.einheiten = r.next();
        p.farbe = r.next();
        for (int k = 1; k <= kPlanZellen; ++k) {
            p.kategorie[static_cast<std::size_t>(k)] = r.next();
            p.einheit[static_cast<std::size_t>(k)] = r.next();
        }
        return p;
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
}

namespace {

PaketPlan als_paket(const Wochenplan& p) {
    PaketPlan pp;
    pp.kopf = {p.wochen, p.einheiten, p.farbe};
    for (int k = 1; k <= kPlanZellen; ++k) {
        // The package counts its cells from 0, the plan from 1: cell 1 goes to zellen[0].
        pp.zellen[static_cast<std::size_t>(k - 1)] = {p.kategorie[static_cast<std::size_t>(k)],
                                                      p.einheit[static_cast<std::size_t>(k)]};
    }
    return pp;
}

QString listen_pfad() { return pfad(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt")); }

void liste_schreiben(const std::vector<PaketPlan>& eintraege) {
    Planpaket paket;
    // A list left without entries has an empty count line.
    if (!eintraege.empty()) paket.anzahl = Item::number(static_cast<double>(eintraege.size()));
    paket.plaene = eintraege;
    writeRecords(listen_pfad(), planListe(paket));
}

}  // namespace

RecordWriter wochenplan_datei(const Wochenplan& p) { return planDatei(als_paket(p)); }

std::vector<PaketPlan> wochenplan_liste_lesen() {
    RecordReader r = readRecords(listen_pfad());
    // An empty count line is an empty list; a count that is no whole number of at least 0,
    // or more than the file holds, makes the list damaged.
    const int n = anzahl_lesen(r, 3);
    std::vector<PaketPlan> eintraege;
    for (int i = 0; i < n; ++i) {
        PaketPlan e;
        // The values must be taken in the order in which saving fills them: name, weeks, units.
        for (Item& wert : e.listeneintrag) wert = r.next();
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

QStringList wochenplan_namen() {
    QStringList namen;
    for (const PaketPlan& e : wochenplan_liste_lesen()) namen << e.name().toText();
    return namen;
}

// The first rule broken gives the message; an empty result means the name can be used.
QString wochenplan_name_pruefen(const QString& name) {
    if (name.contains(u' ')) return QStringLiteral("Keine Leerzeichen im Namen benutzen.");
    if (name.contains(u'/') || name.contains(u'\\')) return QStringLiteral("Keine Schrägstriche im Namen benutzen.");
    if (name.isEmpty()) return QStringLiteral("Bitte einen Namen für den Trainingsplan eingeben.");
    for (const QChar c : name) {
        if (c == u'"' || c.category() == QChar::Other_Control) {
            return QStringLiteral("Dieser Name kann nicht als Dateiname verwendet werden.");
        }
    }
    return {};
}

PlanErgebnis trainingsplan_speichern(const QString& name) {
    if (const QString fehler = wochenplan_name_pruefen(name); !fehler.isEmpty()) return {false, fehler};
    // The list is read before any write, so an exception from it leaves both files as they were.
    std::vector<PaketPlan> eintraege = wochenplan_liste_lesen();
    for (const PaketPlan& e : eintraege) {
        // Paths resolve without regard to case, so "Abc" would write over the file of "abc".
        if (e.name().toText().compare(name, Qt::CaseInsensitive) == 0) {
            return {false, QStringLiteral("Der Name wird bereits verwendet.")};
        }
    }
    const Wochenplan& p = wochenplan_daten();
    PaketPlan neu;
    neu.listeneintrag = {Item::text(name), p.wochen, p.einheiten};
    eintraege.push_back(neu);
    // The plan file first: a list entry never names a plan that was not written.
    writeRecords(wochenplan_pfad(name), wochenplan_datei(p));
    liste_schreiben(eintraege);
    return {true, QStringLiteral("Der Trainingsplan wurde gespeichert.")};
}

PlanErgebnis trainingsplan_loeschen(const QString& name) {
    std::vector<PaketPlan> eintraege = wochenplan_liste_lesen();
    const auto vorher = eintraege.size();
    // Here the name must match in exact case, unlike the check on saving: "abc" does not remove
    // "Abc". Every entry with the name goes.
    std::erase_if(eintraege, [&](const PaketPlan& e) { return e.name().toText() == name; });
    if (eintraege.size() == vorher) return {false, QStringLiteral("Kein Trainingsplan mit diesem Namen vorhanden.")};
    // Only the list is rewritten. The plan file stays, and wochenplan_lesen can still read it by
    // its name.
    liste_schreiben(eintraege);
    return {true, QStringLiteral("Der Trainingsplan wurde herausgenommen.")};
}

bool trainingsplan_laden(const QString& name) {
    std::optional<Wochenplan> p = wochenplan_lesen(name);
    // A failed read returns before the assignment, so the plan in memory survives it.
    if (!p) return false;
    wochenplan_daten() = std::move(*p);
    return true;
}

// Puts a default-constructed plan in place of the one in memory; no file changes.
void wochenplan_zuruecksetzen() { g_plan = Wochenplan{}; }

}  // namespace pwk
