// UebungsfilterFenster, "Kategorisierungen Übungen": narrows the composer's exercise list to the exercises
// that carry one chosen category and, when asked, reach minimum ratings of intensity,
// extent and fun. It writes no file.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace pwk {

class UebungsfilterFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungsfilterFenster";
    UebungsfilterFenster();

    CheckBox* kategorieHaken;
    ComboBox* kategorieAuswahl;
    CheckBox* intensitaetHaken;
    Slider* intensitaetSchieber;  // minimum intensity
    CheckBox* umfangHaken;
    Slider* umfangSchieber;  // minimum extent
    CheckBox* spassHaken;
    Slider* spassSchieber;  // minimum fun
    CommandButton* suchenKnopf;
    TextBox* trefferAnzahlFeld;  // the number of entries the last run added

    // Refills the composer's list with the exercises that pass.
    void uebungen_filtern();
    void suchenUndSchliessen();

protected:
    void Load() override;
};

}  // namespace pwk
