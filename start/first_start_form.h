// Form55, the start-up form: the first window the program loads, with no content of its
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

class Form55 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form55";
    Form55();

protected:
    void Load() override;
};

}  // namespace pwk
