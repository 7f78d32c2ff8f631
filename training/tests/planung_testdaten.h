// Exercise and unit files for the tests of the planning windows.
#pragma once

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/uebung.h"

#include <QString>
#include <array>

namespace pwk::test {

// \liga\uebungen\<name>: the classification values, intensity, extent and fun, the
// description "Text <name>", the pitch kind and no elements.
inline void uebung_anlegen(const QString& name, const std::array<QString, 5>& kategorien, int intensitaet,
                           int umfang, int spass, const QString& feldart = QStringLiteral("ganz")) {
    Uebung e;
    for (std::size_t j = 0; j < 5; ++j) e.kategorien[j] = Item::text(kategorien[j]);
    e.bewertungen = {Item::number(intensitaet), Item::number(umfang), Item::number(spass)};
    e.beschreibung = Item::text(QStringLiteral("Text ") + name);
    e.feldart = Item::text(feldart);
    writeRecords(pfad(QStringLiteral("\\liga\\uebungen\\"), name), uebungDatei(e));
}

// \liga\trainingseinheiten\<name>: the category "Technik" and the five slots.
inline void einheit_anlegen(const QString& name, const std::array<QString, 5>& uebungen) {
    Einheit e;
    e.kategorie = Item::text(QStringLiteral("Technik"));
    for (std::size_t j = 0; j < 5; ++j) e.uebungen[j] = Item::text(uebungen[j]);
    writeRecords(pfad(QStringLiteral("\\liga\\trainingseinheiten\\"), name), einheitDatei(e));
}

}  // namespace pwk::test
