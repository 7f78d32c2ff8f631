// The training unit the training-unit manager is to select: remembered by a click on a
// calendar day that holds a unit, selected again at each activation of the manager.
#pragma once

#include <QString>
#include <functional>

namespace pwk {

// Remembers a non-empty name; then, when a name is remembered (now or before), hands it to
// the manager's selection, if one is attached. The empty text only selects again.
void te_auswahl_merken(const QString& name);
// The remembered name; empty until the first non-empty call.
const QString& te_auswahl();
// The manager's list selection: called with the remembered name. The window that owns the
// list attaches it; nullptr detaches.
void te_auswahl_anzeige_setzen(std::function<void(const QString&)> anzeige);
// Forgets the name and the selection (program start, tests).
void te_auswahl_zuruecksetzen();

}  // namespace pwk
