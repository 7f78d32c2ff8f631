#include "core/wochenplan.h"

#include "core/fehler.h"
#include "core/paths.h"

namespace pwk {

namespace {
Wochenplan g_plan;
}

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

RecordWriter wochenplan_datei(const Wochenplan& p) {
    RecordWriter w;
    w.line({p.wochen, p.einheiten, p.farbe});
    for (int k = 1; k <= kPlanZellen; ++k) {
        w.line({p.kategorie[static_cast<std::size_t>(k)], p.einheit[static_cast<std::size_t>(k)]});
    }
    return w;
}

void wochenplan_zuruecksetzen() { g_plan = Wochenplan{}; }

}  // namespace pwk
