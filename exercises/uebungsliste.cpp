/*
 * Turns file names into list entries: each public overload picks the exercise or the unit name
 * function and hands it to one template, which adds an entry per name in the given order.
 */
#include "exercises/uebungsliste.h"

#include "core/training/anzeigenamen.h"

namespace pwk {

namespace {

template <class Liste, class Anzeige>
void eintragen(Liste& liste, const QStringList& namen, Anzeige anzeige) {
    // One reader serves the whole loop, so all names of a call are read under the same
    // Namensregel.
    const UebungsLeser leser(Namensregel::WiePfade);
    for (const QString& n : namen) liste.addEintrag(n, anzeige(n, leser));
}

QString uebung(const QString& n, const UebungsLeser& l) { return uebung_anzeigename(n, l); }
QString einheit(const QString& n, const UebungsLeser& l) { return einheit_anzeigename(n, l); }

}  // namespace

void uebungen_eintragen(ListBox& liste, const QStringList& namen) { eintragen(liste, namen, uebung); }
void uebungen_eintragen(ComboBox& liste, const QStringList& namen) { eintragen(liste, namen, uebung); }
void einheiten_eintragen(ListBox& liste, const QStringList& namen) { eintragen(liste, namen, einheit); }
void einheiten_eintragen(ComboBox& liste, const QStringList& namen) { eintragen(liste, namen, einheit); }

}  // namespace pwk
