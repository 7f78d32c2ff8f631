// Opening a file with the desktop's program for its kind (a spreadsheet, a page). One
// replaceable service: tests install their own and see which files would be opened.
#pragma once

#include <QString>
#include <functional>

namespace pwk {

using DateiOeffner = std::function<bool(const QString& pfad)>;

// True when the desktop took the file.
bool mit_standardprogramm_oeffnen(const QString& pfad);
// Installs an opener and returns the one before; an empty function is the desktop's.
DateiOeffner standardprogramm_setzen(DateiOeffner oeffner);

}  // namespace pwk
