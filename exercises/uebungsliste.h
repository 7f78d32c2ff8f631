// Fills lists and combo boxes with exercises or training units: each entry shows the name a
// coach reads (category and first description words) and stands for the file name, which
// list(), text() and setText() keep working with.
#pragma once

#include "platform/controls.h"

#include <QStringList>

namespace pwk {

void uebungen_eintragen(ListBox& liste, const QStringList& namen);
void uebungen_eintragen(ComboBox& liste, const QStringList& namen);
void einheiten_eintragen(ListBox& liste, const QStringList& namen);
void einheiten_eintragen(ComboBox& liste, const QStringList& namen);

}  // namespace pwk
