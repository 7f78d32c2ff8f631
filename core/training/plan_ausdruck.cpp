/*
 * Collects the content of a printout and prepares its texts, counts and colours; nothing is drawn
 * here. The two reading functions return either a filled `eingabe` or a German `meldung`, never
 * both, so callers can decide by `eingabe` alone. The small functions below them are independent
 * of that reading and keep no state: the caller owns the category tally, fills it with
 * `kategorien_zaehlen` for each exercise and then passes it to `kategorien_anteile`.
 */
#include "core/training/plan_ausdruck.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/pakete.h"
#include "core/training/uebung.h"
#include "core/training/wochenplan.h"

#include <algorithm>

namespace pwk {

namespace {

QString meldung_nicht_lesbar(const QString& was) {
    return QStringLiteral("%1 konnte nicht gelesen werden. Es wurde nichts gedruckt.").arg(was);
}

}  // namespace

PlanDruckLesung wochenplan_ausdruck_lesen(const QString& name) {
    PlanDruckLesung l;
    if (name.isEmpty()) {
        l.meldung = QStringLiteral("Kein Wochenplan ausgewählt. Es wurde nichts gedruckt.");
        return l;
    }
    // The reader refuses a missing, damaged or unusable file alike.
    const std::optional<Wochenplan> plan = wochenplan_lesen(name);
    if (!plan) {
        l.meldung = meldung_nicht_lesbar(QStringLiteral("Der Wochenplan \"%1\"").arg(name));
        return l;
    }
    PlanDruckEingabe e;
    e.farbe = plan->farbe.toText();
    // Slots are numbered from 1 to 56 in the plan's arrays, hence the start at 1.
    for (int k = 1; k <= kPlanZellen; ++k) {
        const QString kategorie = plan->kategorie[static_cast<std::size_t>(k)].toText();
        if (kategorie.isEmpty()) continue;
        ++e.belegt;
        // Counted first, then limited: a plan with 15 filled slots gives `belegt` 15 and 12
        // entries in `einheiten`.
        if (static_cast<int>(e.einheiten.size()) >= kPlanDruckEinheiten) continue;
        PlanDruckEinheit u;
        u.kategorie = kategorie;
        u.name = plan->einheit[static_cast<std::size_t>(k)].toText();
        e.einheiten.push_back(u);
    }
    // Each printed unit's exercises; a unit file that cannot be read makes the unit one
    // without a name: its sheet shows the column only.
    for (PlanDruckEinheit& u : e.einheiten) {
        if (u.name.isEmpty()) continue;
        try {
            const Einheit datei = einheit_lesen(u.name);
            for (std::size_t k = 0; k < u.uebungen.size(); ++k) u.uebungen[k] = datei.uebungen[k].toText();
        } catch (const PwkFehler&) {
            u.name.clear();
        }
    }
    l.eingabe = std::move(e);
    return l;
}

PlanDruckLesung plansystem_ausdruck_lesen() {
    PlanDruckLesung l;
    try {
        RecordReader r = readRecords(tplan_druck_pfad());
        const int c = r.nextInt();
        // Thrown inside the `try`, so a negative count ends in the same message as a missing or
        // damaged file.
        if (c < 0) throw FileError::beschaedigt(tplan_druck_pfad(), 0);
        PlanDruckEingabe e;
        e.belegt = c;
        // Every name is read; those of units past the twelfth are not printed.
        for (int n = 1; n <= c; ++n) {
            PlanDruckEinheit u;
            for (QString& s : u.uebungen) s = r.next().toText();
            if (n <= kPlanDruckEinheiten) e.einheiten.push_back(u);
        }
        // Set only after every name was read. A file that ends early leaves `eingabe` empty, even
        // if twelve units were already complete.
        l.eingabe = std::move(e);
    } catch (const PwkFehler&) {
        l.meldung = meldung_nicht_lesbar(QStringLiteral("Der Trainingsplan zum Drucken"));
    }
    return l;
}

QString uebung_kurzname(const QString& name) {
    const qsizetype strich = name.indexOf(u'_');
    // `p` is the 1-based place of the "_", or the length when there is none, and the text before
    // `p` is kept. "Passen_kurz" gives p = 7 and "Passen"; "Passen" gives p = 6 and "Passe". A
    // leading "_" or a single character gives the empty string.
    const qsizetype p = strich >= 0 ? strich + 1 : name.size();
    return p <= 1 ? QString() : name.left(p - 1);
}

QString uebung_namensbalken(const QString& name) {
    const qsizetype strich = name.indexOf(u'_');
    // A leading "_" keeps the whole name, so the bar is not blank. `einheit_kurzname` differs
    // here: "_A" becomes empty there.
    return strich > 0 ? name.left(strich) : name;
}

QString einheit_kurzname(const QString& name) {
    const qsizetype strich = name.indexOf(u'_');
    return strich >= 0 ? name.left(strich) : name;
}

void kategorien_zaehlen(Zaehlliste& tabelle, const std::array<QString, 5>& kategorien) {
    for (const QString& k : kategorien) wert_zaehlen(tabelle, k, Auslassen::NurKategorisierung);
}

// Takes the table by value because it is reordered; the caller's tally stays in the order first
// met. Counts of 3 and 5 give `groesste` 5 and `summe` 8, an empty table gives 0 for both.
KategorienAnteile kategorien_anteile(Zaehlliste tabelle) {
    KategorienAnteile a;
    nach_anzahl_ordnen(tabelle);
    for (const auto& [wort, anzahl] : tabelle) {
        a.groesste = std::max(a.groesste, anzahl);
        a.summe += anzahl;
    }
    a.zeilen = std::move(tabelle);
    return a;
}

QString kategorie_prozent(int anzahl, int summe) {
    // The check prevents a division by zero for a plan without counted categories. The cast keeps
    // the fraction: 1 of 8 is 0.125 and prints as "13%", where integer division would give 0.
    return summe <= 0 ? QString() : formatZahl(static_cast<double>(anzahl) / summe, QStringLiteral("0%"), Rundung::HalbWeg);
}

std::optional<Farbpaar> plan_farbe(const QString& wort) {
    if (wort == u"Rot") return Farbpaar{{255, 0, 0}, {255, 255, 255}};
    if (wort == u"Blau") return Farbpaar{{0, 0, 255}, {255, 255, 255}};
    if (wort == u"Grün") return Farbpaar{{0, 255, 0}, {0, 0, 0}};
    return std::nullopt;
}

}  // namespace pwk
