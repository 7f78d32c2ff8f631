// What a set of exercises holds: how often each classification value ("Kategorisierung")
// occurs, the sums of the three ratings and how many exercises were counted. The unit
// composer's overview, the previews of the weekly plans and the plan system's statistics
// all count so; they differ only in the options below.
#pragma once

#include "core/training/uebung.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pwk {

class Dateiordner;

// Values with their counts, in the order of first appearance until ordered.
using Zaehlliste = std::vector<std::pair<QString, int>>;

// Which classification values are left out of the tally.
enum class Auslassen {
    Ategorisierung,  // every value containing "ategorisierung" ("[Kategorisierung]" and the like)
    NurPlatzhalter,  // only "[Kategorisierung]" and the empty value
    NurKategorisierung,  // only "[Kategorisierung]": the empty value is counted like any other
};

// Which exercise files count as present.
enum class Namensregel {
    WiePfade,  // the program's path rule: letter case is ignored
    Genau,  // only a file of exactly that name (letter case counts)
};

struct ZaehlOptionen {
    Auslassen auslassen = Auslassen::Ategorisierung;
    // Exercises of the main categories "Spiel" and "Aufwaermen" are tallied but left out of
    // the ratings and of the number counted.
    bool spiel_ohne_bewertung = false;
    Namensregel namen = Namensregel::WiePfade;
};

struct Zusammenstellung {
    int anzahl = 0;  // exercises whose ratings were added
    std::array<int, 3> summen{};  // intensity, extent, fun
    Zaehlliste kategorien;  // classification value and count
};

// Raises the value's count, or appends it with 1 unless the options leave it out. Values
// are compared exactly.
void wert_zaehlen(Zaehlliste& liste, const QString& wert, Auslassen auslassen);
// Largest count first, by the program's exchange sort: for every place i, and inside it
// every place j, i and j change places when the count at i is greater than at j.
void nach_anzahl_ordnen(Zaehlliste& liste);

// Adds one exercise (its name decides the main category) to the tally.
void uebung_zaehlen(Zusammenstellung& z, const QString& name, const UebungsKopf& kopf, const ZaehlOptionen& o);

// Reads the exercises a tally looks at: the folders are resolved once. The exact rule asks the
// file system for the name as written, in the resolved folder (names are compared with their
// letter case there). A missing, damaged or unsafe exercise gives nothing.
class UebungsLeser {
public:
    explicit UebungsLeser(Namensregel regel);
    std::optional<UebungsKopf> kopf(const QString& name) const;
    std::optional<Uebung> uebung(const QString& name) const;
    std::optional<Einheit> einheit(const QString& name) const;
    bool vorhanden(const QString& name) const;
    // Whether a training unit of that name is there, by the same rule.
    bool einheit_vorhanden(const QString& name) const;
    // The exercise folder held open for the identities of its files (opened at the first
    // call); nullptr when there is none.
    const Dateiordner* uebungsdateien() const;

private:
    Namensregel regel_;
    Uebungsordner ordner_;
    QString uebungen_;  // the resolved folders
    QString einheiten_;
    mutable std::shared_ptr<const Dateiordner> uebungsdateien_;
};

// Tallies the named exercises in order; "[Name der Übung]" and exercises without a readable
// file are passed over (the same exercise twice counts twice). The result is ordered.
Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const ZaehlOptionen& o = {});
Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const UebungsLeser& leser,
                                            const ZaehlOptionen& o);

// The tally of a training unit's five exercises; nothing when the unit file is missing
// (by the options' name rule) or damaged.
std::optional<Zusammenstellung> einheit_zusammenstellung(const QString& einheit, const UebungsLeser& leser,
                                                         const ZaehlOptionen& o);

}  // namespace pwk
