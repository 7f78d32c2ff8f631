// Small shared rules of the training plans: the category of a unit or exercise name and a
// player's name as "surname, first names".
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace pwk {

// How a view takes the category from a name: the whole name; the part before the first "_"
// (empty for a leading "_", the whole name without one); or the first `laenge` characters.
enum class KategorieAus { GanzerName, VorUnterstrich };
QString kategorie_von(const QString& name, KategorieAus art);
QString kategorie_von(const QString& name, int laenge);

// "Jan de Vries" -> "Vries, Jan de": the surname is the part after the last blank; a name
// without a blank is all surname.
QString nachname_zuerst(const QString& name);
QString nachname_von(const QString& name);

// The date an item holds; nothing for an empty item or one that is no date.
std::optional<Date> datum_wenn_gueltig(const Item& i);

}  // namespace pwk
