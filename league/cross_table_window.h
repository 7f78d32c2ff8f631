// Form25, "Ligastatistik - Kreuztabelle": the cross table of the current league, one row
// (home) and one column (away) per team, each cell the result of that game or, while it is
// open, its date; the own team set off in white and blue. Opened from Liga > Ligastatistik
// > "Kreuztabelle"; redrawn whenever it comes to the front, when it also rewrites the work
// file \liga\spiele\alle_spiele.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class Form25 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form25";
    Form25();

    PictureBox* Picture1;
    CommandButton* Command1;  // "Formular schliessen"

    // Draws the whole window from the files and rewrites alle_spiele (the activation's work).
    void zeichnen();

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
