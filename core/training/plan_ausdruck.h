// What a printed training plan is made of, before anything is drawn: the units of a saved
// weekly plan or of the plan system's hand-over file, the short names and captions of the
// overview, the exercise categories counted over the plan and their order on the overview.
#pragma once

#include "core/training/inhalt_zaehlung.h"
#include "core/training/tplan.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// A printout has at most this many unit sheets; further units are counted and not printed.
inline constexpr int kPlanDruckEinheiten = 12;
inline constexpr int kPlanDruckUebungen = 5;  // exercises of a unit
// What stands in a plan system slot without an exercise.
inline const QString kKeineUebung = QStringLiteral("Keine Übung");

// One unit of a printed plan.
struct PlanDruckEinheit {
    QString kategorie;  // weekly plan: the slot's unit category (the unit lists show it)
    QString name;  // weekly plan: the training unit's name; empty for a unit without one
    std::array<QString, kPlanDruckUebungen> uebungen;  // the exercise names of slots 1 to 5
};

// The input of one printout.
struct PlanDruckEingabe {
    QString farbe;  // the weekly plan's colour word; empty in the plan system
    int belegt = 0;  // units the plan holds (every filled slot, or the hand-over count)
    std::vector<PlanDruckEinheit> einheiten;  // the units printed, at most 12
};

// Reading went wrong: the German reason (for an "Info" box), nothing to print.
struct PlanDruckLesung {
    std::optional<PlanDruckEingabe> eingabe;
    QString meldung;
};

// The saved weekly plan of that name: every slot with a unit category is a unit, in slot
// order, whatever the plan's weeks and units a week say; the first 12 are printed. Each
// unit's five exercises come from its training-unit file; a unit whose file is missing or
// damaged is printed as one without a unit name. A missing, damaged or unusable plan file
// (an empty name included) gives its reason.
PlanDruckLesung wochenplan_ausdruck_lesen(const QString& name);
// The plan system's hand-over file: the unit count, then five exercise names a unit.
PlanDruckLesung plansystem_ausdruck_lesen();

// The exercise's short name on the overview: the text before its first "_"; a name without
// "_" loses its last character ("[Name der Übung]" gives "[Name der Übung").
QString uebung_kurzname(const QString& name);
// The overview's slot of "[Name der Übung]" stays empty.
inline const QString kLeererKurzname = QStringLiteral("[Name der Übung");
// The name bar of a description: the text before the first "_" when it stands after the first
// character, else the whole name.
QString uebung_namensbalken(const QString& name);
// The caption of a weekly plan's unit: its name up to the first "_", or the whole name.
QString einheit_kurzname(const QString& name);

// The category tally of a printout: every category field of every exercise found, the empty
// word included, only "[Kategorisierung]" left out; in the order first met.
void kategorien_zaehlen(Zaehlliste& tabelle, const std::array<QString, 5>& kategorien);

// The category table as the overview draws it: largest count first (the program's exchange
// order, which decides the order of equal counts), the largest count and the total.
struct KategorienAnteile {
    Zaehlliste zeilen;
    int groesste = 0;
    int summe = 0;
};
KategorienAnteile kategorien_anteile(Zaehlliste tabelle);
// A share as the overview prints it: whole per cent, a half rounded away from zero, "13%".
QString kategorie_prozent(int anzahl, int summe);

// The colours of a weekly plan's colour word: "Rot", "Blau", "Grün" (exact case). Any other
// word, and the plan system, have none.
std::optional<Farbpaar> plan_farbe(const QString& wort);

}  // namespace pwk
