// The start's hold on its working folder: one program per folder, and a folder that can be
// written, before anything at the start writes there.
#pragma once

#include <QString>

namespace pwk {

// The lock file in the working folder. A dot-file: the backup copies only the data files it
// names and the check of the data tree looks only at those, so neither takes it for data.
inline constexpr char kSperrdatei[] = ".pitchwerk_sperre";

struct Arbeitsordnerzugriff {
    enum Ausgang {
        Gehalten,           // the lock is held until the process ends; the folder can be written
        SchonGeoeffnet,     // another running program holds the lock: nothing was written
        NichtBeschreibbar,  // the folder cannot be written (fehlernummer says why)
    } ausgang = Gehalten;
    int fehlernummer = 0;  // errno of the refused write
    QString ordner;        // the folder that cannot be written (real path)
};

// Takes the lock on the folder: the lock file held with flock, which the system releases
// when the process ends in whatever way (also when it is killed), so no stale lock remains.
// A folder whose lock another process holds is left as it is. Otherwise a file is made and
// removed again in the folder and, where it exists, in its data folder `liga`, so that a
// folder that cannot be written is told before anything is written. Calling it again for the
// folder held already gives Gehalten.
Arbeitsordnerzugriff arbeitsordner_sperren(const QString& ordner);

}  // namespace pwk
