// The plan system: a training plan of up to 10 units of 5 exercises, kept for the whole
// program run (tplan_daten), its files \liga\trainingsplanung\TPlan_<name>.txt (the count,
// then slots 1 to 500, one a line: a quoted name, "" for an emptied slot, an empty line for
// a slot never set), the category colours and the hand-over file for printing.
#pragma once

#include "core/dateien/record.h"
#include "core/training/inhalt_zaehlung.h"

#include <QStringList>
#include <array>
#include <optional>

namespace pwk {

inline constexpr int kTplanPlaetze = 500;
inline constexpr int kTplanUebungenJeEinheit = 5;

struct TPlanDaten {
    std::optional<int> anzahl;  // units of the plan; none until the window first loads
    std::array<Item, kTplanPlaetze + 1> uebungen;  // slot 5 (u - 1) + k: exercise k of unit u
    std::optional<int> einheit;  // the unit the unit page shows

    static int platz(int einheit, int k) { return kTplanUebungenJeEinheit * (einheit - 1) + k; }
    // The exercise name of a slot; the empty text for an empty one.
    QString uebung(int platz) const;
};

TPlanDaten& tplan_daten();
void tplan_zuruecksetzen();

QString tplan_pfad(const QString& name);
RecordWriter tplan_datei(const TPlanDaten& p);

// The plan names of the plan files in \liga\trainingsplanung\ ("TPlan*.*"), each without
// its first 6 and last 4 characters, in name order; names shorter than 10 characters are
// left out. The window's list is filled from it at load and after a save alike.
QStringList tplan_namen();

// Saves the plan under the name; returns the message to show and whether it was written.
struct TPlanErgebnis {
    bool erledigt = false;
    QString meldung;
};
TPlanErgebnis tplan_speichern(const QString& name);
// Loads the plan of that name; a missing or damaged file leaves the plan as it was. A
// count outside 1 to 100 is held at the nearer end.
TPlanErgebnis tplan_laden(const QString& name);

// The fill and text colour of a category's label, as red, green, blue.
struct Farbpaar {
    std::array<int, 3> farbe{0, 0, 0};
    std::array<int, 3> textfarbe{255, 255, 255};
};
Farbpaar kategorie_name(const QString& kategorie);

// The statistics tab's own procedure: it has nothing to do.
inline void plan_tab_wechseln() {}

// The statistics of slots 1 to 50: the exercises' main categories and the classification
// values in their files ("[Kategorisierung]" and empty values left out), each largest count
// first with its total, and per unit 1 to 10 the exercises rated (games and warm-ups left
// out) with their rating sums. Exercises without a readable file count by name only.
struct TPlanStatistik {
    Zaehlliste kategorien;
    int kategorien_summe = 0;
    Zaehlliste werte;
    int werte_summe = 0;
    std::array<Zusammenstellung, 11> einheiten{};  // units 1 to 10
};
TPlanStatistik tplan_statistik(const TPlanDaten& p);

// A share in whole per cent, a half rounded away from zero, as "13 %".
QString anteil_text(int anzahl, int summe);

QString tplan_druck_pfad();
// Writes the hand-over file for the print page: the unit count n, then slots 1 to 5n.
void plan_druck_datei_schreiben();

}  // namespace pwk
