// The first start: prepares a new data folder below the working folder. A folder without
// "Bilder" has not been prepared; preparing it creates the folder tree, writes the default
// form of every file the program expects, imports the four packages shipped beside the
// program (tactics, exercises, training units, training plans), writes the pitch zones of
// the tactics and, last, the start flag "starter" = 1.
//
// Nothing here shows a window: the start-up form shows the welcome and any failure.
#pragma once

#include <QString>

namespace pwk {

// True when the working folder has no folder "Bilder" (in any case).
bool istErsterStart();

struct ErsterStartErgebnis {
    bool ok = true;
    QString meldung;  // German text for the user when the preparation failed
};

// Prepares the working folder. The four packages are read and checked before anything is
// created; a missing or damaged package, or a member name that would leave its folder,
// stops the preparation with nothing written. Files and folders that already exist are
// kept as they are. When writing fails part way, the folder "Bilder" is removed again
// when this run created it, so the next start prepares again.
ErsterStartErgebnis erster_start_ausfuehren();

}  // namespace pwk
