// ErsterStartFenster, the start-up form: the first window the program loads, with no content of its
// own. It first tidies the working folder (arbeitsordner_aufraeumen); on a first start it
// welcomes the user and prepares the data folder; on every start it then hides itself and
// shows the start screen.
#pragma once

#include "platform/form.h"

namespace pwk {

// Before anything reads the working folder: finishes or undoes a restore that was cut off
// (an "Info" box says which) and removes the temporary files of rewrites cut off by a
// crash, leaving alone the files of a cut-off restore that could not be dealt with.
void arbeitsordner_aufraeumen();

// The same, with the removal of the temporary files left running on a thread of its own:
// it walks the whole data tree, whose folders grow with the seasons kept, and it touches
// nothing the program reads or writes meanwhile (only temporary files of processes that no
// longer run). arbeitsordner_aufgeraeumt waits for it (or, not begun yet, runs it); the
// start-up form prepares it and begins it at the start screen's first paint, and the first
// start and the start screen's first tick wait for it.
void arbeitsordner_aufraeumen_beginnen();
// Waits for the removal begun last, if any is running; returns how many files it removed
// (0 when none was running).
int arbeitsordner_aufgeraeumt();

class ErsterStartFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "ErsterStartFenster";
    ErsterStartFenster();

protected:
    void Load() override;
};

}  // namespace pwk
