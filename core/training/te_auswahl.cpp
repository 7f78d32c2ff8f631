/*
 * Keeps one remembered unit name and one display callback for the whole process, in function-local
 * statics made on first use. Setting the callback does not call it; the next `te_auswahl_merken`
 * does, passing a reference to the stored name.
 */
#include "core/training/te_auswahl.h"

#include <utility>

namespace pwk {

namespace {

QString& gemerkt() {
    static QString name;
    return name;
}

std::function<void(const QString&)>& anzeige() {
    static std::function<void(const QString&)> f;
    return f;
}

}  // namespace

void te_auswahl_merken(const QString& name) {
    if (!name.isEmpty()) gemerkt() = name;
    if (!gemerkt().isEmpty() && anzeige()) anzeige()(gemerkt());
}

const QString& te_auswahl() { return gemerkt(); }

void te_auswahl_anzeige_setzen(std::function<void(const QString&)> f) { anzeige() = std::move(f); }

void te_auswahl_zuruecksetzen() {
    gemerkt().clear();
    anzeige() = nullptr;
}

}  // namespace pwk
