// Why a write failed, in the words a message adds to "Die Datei … konnte nicht gespeichert
// werden.": the disk (or the user's quota) is full, the folder may not be written (a
// read-only medium or mount, no permission), or another fault the system names.
#pragma once

#include "core/dateien/record.h"

#include <QString>

namespace pwk {

enum class Schreibursache { Keine, KeinPlatz, Schreibgeschuetzt, Andere };
// From the errno the system gave.
Schreibursache schreibursache(int fehlernummer);
// The cause as a German sentence: "Auf dem Datenträger ist kein Platz mehr.", "Der Ordner
// „<folder>“ ist schreibgeschützt." (the folder of realPath, or realPath itself when it is a
// folder, as messages show it), "Der Ordner „<folder>“ ist nicht vorhanden.", else a
// sentence naming the system's error. Empty for 0.
QString schreibursache_text(int fehlernummer, const QString& realPath);
// "Der Ordner „<folder>“ ist schreibgeschützt." for the folder (a real path) as messages
// show it.
QString ordner_schreibgeschuetzt(const QString& ordner);
// "Die Datei <name> konnte nicht gespeichert werden." followed by the cause.
FileError schreibfehler(const QString& realPath, int fehlernummer);
// The cause of a failed write as above, for a message in words of its own; empty for a
// fault that is no failed write or whose cause is not known.
QString schreibursache_text(const FileError& f);

}  // namespace pwk
