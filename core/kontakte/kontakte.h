// The contacts file \wichtige_telefonnumern: a count, then one record of 7 items per
// contact (name, street, place, phone I, II, III as texts, the birthday as a date), in the
// order of entry. Contacts are numbered 1 to N by their place in the file.
//
// Stored records are written back exactly as read, so one record whose birthday is no date
// never blocks adding or changing another. A missing file counts as an empty book.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <array>
#include <vector>

namespace pwk {

inline const QString kKontaktDatei = QStringLiteral("\\wichtige_telefonnumern");

struct Kontakt {
    enum Feld { Name, Strasse, Ort, Telefon1, Telefon2, Telefon3, Geburtstag, Felder };
    std::array<Item, Felder> items;

    QString text(Feld f) const;  // the item as text; a birthday that is a date as dd.mm.yyyy
};

// The contacts in file order; throws FileError when the file is damaged.
std::vector<Kontakt> kontakte_lesen();
// The count, then every contact, whole.
void kontakte_schreiben(const std::vector<Kontakt>& kontakte);

}  // namespace pwk
