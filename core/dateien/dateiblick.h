// The presence of many files below the working folder at one moment, by the lookup rules of
// core/dateien/paths.h (implemented with them in core/dateien/paths.cpp).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

// literal + names as pfad() resolves them, for each list of names, and whether a plain file
// stands there (as dateiExistiert() tells), all at one moment: through the folders' kept
// listings a check of the presence of many files makes no status call per file. A name
// that pfad() refuses gives its PathError's message instead.
struct Dateiblick {
    QString pfad;
    bool datei = false;
    // Told by the watched listings of the local file system alone, without a status call of
    // the file (the kernel reports every change in those folders, and stamps it by its clock).
    bool beobachtet = false;
    QString fehler;  // not empty: the names were refused, nothing was looked up
};
std::vector<Dateiblick> dateien_ansehen(const QString& literal, const std::vector<QStringList>& namen);

}  // namespace pwk
