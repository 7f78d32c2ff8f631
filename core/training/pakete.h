// The four exchange packages: tactics, exercises, training units and training plans,
// each a group's index followed by every member's file, item for item. They are read
// whole into memory before anything is written from them; every item keeps its kind, so
// the member files made from a package hold exactly the package's items.
//
//   Taktikenpaket                  N; per tactic: name; count c; c lines (x, y)
//   uebungenpaket                  M; per exercise: name; 5 categories; 3 ratings;
//                                  description; pitch kind; count c; c lines of 7 items
//   trainingseinheiten_paket.txt   U; U lines (name, category); 5 x U exercise names,
//                                  the five of the first unit first
//   trainingsplan_paket.txt        P; P plan-list records of 3 items (name first); per
//                                  plan in list order: header of 3 items, 56 slots of 2
//                                  items (week 1 units 1 to 7, then week 2, ... week 8)
//
// The stores grow with the package: no member count is cut off.
#pragma once

#include "core/dateien/record.h"
#include "core/training/uebung.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <vector>

namespace pwk {

inline constexpr int kPlanWochen = 8;
inline constexpr int kPlanEinheitenProWoche = 7;
inline constexpr int kPlanZellen = kPlanWochen * kPlanEinheitenProWoche;  // 56

struct PaketTaktik {
    Item name;
    Item anzahl;  // the position count as stored
    std::vector<std::array<Item, 2>> positionen;
};

struct Taktikenpaket {
    Item anzahl;
    std::vector<PaketTaktik> taktiken;
};

struct PaketUebung {
    Item name;
    Uebung uebung;
    // False for a member built while the index's first name is empty: no file was read, and
    // the package holds its name with empty items, the element count included.
    bool gelesen = true;
};

struct Uebungenpaket {
    Item anzahl;
    std::vector<PaketUebung> uebungen;
};

struct PaketEinheit {
    Item name;
    Einheit einheit;
};

struct Einheitenpaket {
    Item anzahl;
    std::vector<PaketEinheit> einheiten;
};

struct PaketPlan {
    std::array<Item, 3> listeneintrag;  // name, weeks, units per week
    std::array<Item, 3> kopf;  // weeks, units per week, colour
    std::array<std::array<Item, 2>, kPlanZellen> zellen;  // (unit category, unit name)
    const Item& name() const { return listeneintrag[0]; }
};

struct Planpaket {
    Item anzahl;
    std::vector<PaketPlan> plaene;
};

// Readers: throw FileError when the package ends early or a count is not a whole number
// of at least 0. Items after the last member are ignored.
Taktikenpaket taktikenpaketLesen(RecordReader& r);
Uebungenpaket uebungenpaketLesen(RecordReader& r);
// The same reading, each exercise handed to `je` as soon as it is read and not kept (a
// package checked or counted without holding all of it). Returns the count as stored.
Item uebungenpaketDurchgehen(RecordReader& r, const std::function<void(PaketUebung&&)>& je);
Einheitenpaket einheitenpaketLesen(RecordReader& r);
Planpaket planpaketLesen(RecordReader& r);

// The member files and indexes made from a package, one write statement a line. An
// exercise's file is uebungDatei(u.uebung, KategorienZeilen::Eine), a unit's
// einheitDatei(e.einheit) (core/training/uebung.h).
RecordWriter taktikDatei(const PaketTaktik& t);  // \liga\taktiken\TK_<name>
RecordWriter taktikenListe(const Taktikenpaket& p);  // \liga\taktiken\taktiken_alle
RecordWriter uebungenListe(const Uebungenpaket& p);  // \liga\uebungen\alle_uebungen
RecordWriter einheitenListe(const Einheitenpaket& p);  // \liga\trainingseinheiten\alle_tes
RecordWriter planDatei(const PaketPlan& p);  // \liga\trainingsplanung\Trainingsplan_<name>.txt
RecordWriter planListe(const Planpaket& p);  // \liga\trainingsplanung\training_plan.txt

// Builders: a group's index and every member file, read from the data tree before anything
// is written. A missing index is an empty group; a missing or damaged member file throws
// FileError naming it. When the exercise index's first name is empty no exercise file is
// read and every member has its name and empty items (no elements).
Uebungenpaket uebungenpaket_bauen();
// uebungenpaketDatei(uebungenpaket_bauen()), each exercise written as soon as it is read.
QByteArray uebungenpaket_datei_bauen();
Taktikenpaket taktikenpaket_bauen();
Einheitenpaket einheitenpaket_bauen();
Planpaket planpaket_bauen();

// A file of a folder that holds many (exercises, games, match days): `ordner` is the
// folder's real path, resolved once; the name is opened as written there, and only when
// that file does not exist is it looked up as paths go (literal + name, case-blind).
RecordReader ordnerdatei_lesen(const QString& ordner, const QString& literal, const QString& name);

// The package files, in the layouts above.
QByteArray uebungenpaketDatei(const Uebungenpaket& p);
QByteArray taktikenpaketDatei(const Taktikenpaket& p);
QByteArray einheitenpaketDatei(const Einheitenpaket& p);
QByteArray planpaketDatei(const Planpaket& p);

// Where the packing commands write (the first start reads \Taktikenpaket, which the
// tactics command does not write).
inline const QString kUebungenpaketDatei = QStringLiteral("\\liga\\uebungen\\uebungenpaket");
inline const QString kUebungenpaketKopie = QStringLiteral("\\uebungenpaket");
inline const QString kTaktikenpaketDatei = QStringLiteral("\\liga\\taktiken\\Taktikenpaket");
inline const QString kEinheitenpaketDatei = QStringLiteral("\\trainingseinheiten_paket.txt");
inline const QString kPlanpaketDatei = QStringLiteral("\\trainingsplan_paket.txt");

}  // namespace pwk
