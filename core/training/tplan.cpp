/*
 * Keeps one training plan in memory for the whole program run, saves it to and loads it from named
 * text files, and derives category counts, unit tallies and the print hand-over from it. Saving,
 * loading and printing work on the shared g_plan, while tplan_datei and tplan_statistik take the
 * plan as an argument. tplan_laden reads the records in the order tplan_datei writes them, so the
 * two must change together.
 */
#include "core/training/tplan.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"

#include <QDir>
#include <algorithm>

namespace pwk {

namespace {
TPlanDaten g_plan;

QString ordner() { return pfad(QStringLiteral("\\liga\\trainingsplanung\\")); }
}  // namespace

QString TPlanDaten::uebung(int p) const {
    if (p < 1 || p > kTplanPlaetze) return {};
    const Item& i = uebungen[static_cast<std::size_t>(p)];
    return i.isEmpty() ? QString() : i.toText();
}

TPlanDaten& tplan_daten() { return g_plan; }
// Assigns into the existing object, so references handed out by tplan_daten stay valid and see the
// emptied plan.
void tplan_zuruecksetzen() { g_plan = TPlanDaten{}; }

QString tplan_pfad(const QString& name) {
    return pfad(QStringLiteral("\\liga\\trainingsplanung\\TPlan_"), QStringList{name, QStringLiteral(".txt")});
}

RecordWriter tplan_datei(const TPlanDaten& p) {
    RecordWriter w;
    w.line({p.anzahl ? Item::number(*p.anzahl) : Item()});
    for (int k = 1; k <= kTplanPlaetze; ++k) w.line({p.uebungen[static_cast<std::size_t>(k)]});
    return w;
}

QStringList tplan_namen() {
    QStringList namen;
    QDir d;
    try {
        d = QDir(ordner());
    } catch (const PwkFehler&) {
        return namen;
    }
    QStringList dateien = d.entryList({QStringLiteral("TPlan*.*")}, QDir::Files, QDir::Name);
    std::sort(dateien.begin(), dateien.end());
    for (const QString& f : dateien) {
        // "TPlan_Mai.txt" has 13 characters, so 3 are taken from position 6: "Mai". The size test
        // keeps the length from going negative; with -1, mid would take the whole rest.
        if (f.size() >= 10) namen << f.mid(6, f.size() - 10);
    }
    return namen;
}

TPlanErgebnis tplan_speichern(const QString& name) {
    if (name.isEmpty()) return {false, QStringLiteral("Kein Name eingegeben.")};
    if (name.contains(u'/') || name.contains(u'\\')) return {false, QStringLiteral("Keine Schrägstriche im Namen benutzen.")};
    writeRecords(tplan_pfad(name), tplan_datei(g_plan));
    return {true, QStringLiteral("Plan wurde gespeichert.")};
}

TPlanErgebnis tplan_laden(const QString& name) {
    if (name.isEmpty()) return {false, QStringLiteral("Kein Name eingegeben.")};
    if (name.contains(u'/') || name.contains(u'\\')) return {false, QStringLiteral("Keine Schrägstriche im Namen benutzen.")};
    // Reads into a copy that replaces g_plan after the last slot. An error halfway leaves no mix
    // of two plans, and the unit shown (einheit), which the file does not hold, is carried over.
    TPlanDaten neu = g_plan;
    try {
        RecordReader r = readRecords(tplan_pfad(name));
        neu.anzahl = std::clamp(r.nextInt(), 1, 100);
        for (int k = 1; k <= kTplanPlaetze; ++k) neu.uebungen[static_cast<std::size_t>(k)] = r.next();
    } catch (const PwkFehler&) {
        return {false, QStringLiteral("Die Datei „%1“ fehlt oder ist beschädigt.").arg(name)};
    }
    g_plan = std::move(neu);
    return {true, QStringLiteral("Trainingplan wurde geladen.")};
}

Farbpaar kategorie_name(const QString& k) {
    struct Zeile {
        const char16_t* name;
        Farbpaar farben;
    };
    static const Zeile tabelle[] = {
        {u"Sprint", {{100, 100, 255}, {255, 255, 255}}},  {u"Ausdauer", {{255, 100, 100}, {255, 255, 255}}},
        {u"Spiel", {{0, 255, 0}, {0, 0, 0}}},             {u"Aufwaermen", {{255, 200, 200}, {0, 0, 0}}},
        {u"Technik", {{130, 130, 255}, {0, 0, 0}}},       {u"Passen", {{150, 150, 255}, {0, 0, 0}}},
        {u"Torschuss", {{200, 200, 255}, {0, 0, 0}}},     {u"Taktik", {{100, 255, 100}, {0, 0, 0}}},
        {u"Zweikampf", {{80, 255, 80}, {0, 0, 0}}},
    };
    // The comparison is exact: "sprint" finds no row and takes the defaults of Farbpaar, white
    // text on black.
    for (const Zeile& z : tabelle) {
        if (k == QStringView(z.name)) return z.farben;
    }
    return {};
}

TPlanStatistik tplan_statistik(const TPlanDaten& p) {
    TPlanStatistik st;
    const UebungsLeser leser(Namensregel::WiePfade);
    const ZaehlOptionen optionen{Auslassen::NurPlatzhalter, true, Namensregel::WiePfade};
    for (int s = 1; s <= 10 * kTplanUebungenJeEinheit; ++s) {
        const QString name = p.uebung(s);
        if (name.isEmpty()) continue;
        const int u = (s - 1) / kTplanUebungenJeEinheit + 1;
        // Counted before the file is looked up, so an exercise without a readable header still
        // enters kategorien, though neither werte nor einheiten.
        wert_zaehlen(st.kategorien, hauptkategorie(name), Auslassen::NurPlatzhalter);
        const std::optional<UebungsKopf> k = leser.kopf(name);
        if (!k) continue;
        Zusammenstellung& e = st.einheiten[static_cast<std::size_t>(u)];
        uebung_zaehlen(e, name, *k, optionen);
        for (const QString& w : k->kategorien) wert_zaehlen(st.werte, w, Auslassen::NurPlatzhalter);
    }
    nach_anzahl_ordnen(st.kategorien);
    nach_anzahl_ordnen(st.werte);
    for (const auto& [n, c] : st.kategorien) st.kategorien_summe += c;
    for (const auto& [n, c] : st.werte) st.werte_summe += c;
    return st;
}

QString anteil_text(int anzahl, int summe) {
    // Without a total there is no share to show. 1 of 8 gives (200 + 8) / 16 = 13, so 12.5 becomes
    // "13 %".
    if (summe <= 0) return {};
    // Whole per cent, a half away from zero: (200 a + s) div 2 s for counts of at least 0.
    const long long prozent = (200LL * anzahl + summe) / (2LL * summe);
    return QString::number(prozent) + QStringLiteral(" %");
}

QString tplan_druck_pfad() { return pfad(QStringLiteral("\\liga\\trainingsplanung\\temp_tp_drucken.txt")); }

void plan_druck_datei_schreiben() {
    const int n = g_plan.anzahl.value_or(0);
    RecordWriter w;
    w.number(n);
    // The second bound keeps the index inside the array should the count exceed 100. With no count
    // set, n is 0 and the file holds no slots.
    for (int k = 1; k <= kTplanUebungenJeEinheit * n && k <= kTplanPlaetze; ++k) {
        w.line({g_plan.uebungen[static_cast<std::size_t>(k)]});
    }
    writeRecords(tplan_druck_pfad(), w);
}

}  // namespace pwk
