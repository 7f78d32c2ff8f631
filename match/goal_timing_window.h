// Form23, "Wann fielen die Tore?": the three goal timing charts (goals, goals against and
// substitutions by 15-minute period over the recorded league games of the current league)
// in a window of their own, under a grey heading, without totals. Redrawn from the files
// whenever it comes to the front.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class Form23 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form23";
    Form23();

    PictureBox* Picture1;
    CommandButton* Command1;  // "Formular schliessen"

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
