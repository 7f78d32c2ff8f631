// Form55, the start-up form: the first window the program loads, with no content of its
// own. On a first start it welcomes the user and prepares the data folder; on every
// start it then hides itself and shows the start screen.
#pragma once

#include "platform/form.h"

namespace pwk {

class Form55 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form55";
    Form55();

protected:
    void Load() override;
};

}  // namespace pwk
