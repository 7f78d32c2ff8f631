// VerfuegbarkeitFenster, "Verfügbarkeit": the first 25 players of the current squad with their season
// figures (league games, substitutions in and out, goals, training sessions attended and
// among the last four); a click on a row marks that squad row as not available for the
// next match (red) or available again. The marks live in \temp\verfug only; loading the
// window clears them.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class VerfuegbarkeitFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "VerfuegbarkeitFenster";
    VerfuegbarkeitFenster();

    Label* kaderBeschriftung;
    PictureBox* spielerliste;
    CommandButton* schliessenKnopf;

    // Draws the list afresh from the files (what each activation does).
    void liste_zeichnen();
    // A click at height y: switches the row hit, rewrites \temp\verfug and redraws.
    void verfuegbarkeitUmschalten(double y);

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
