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

    CheckBox* Check1;  // "Kategorisierung"
    ComboBox* Combo1;  // the category
    CheckBox* Check2;  // "Intensität"
    Slider* Slider1;  // minimum intensity
    CheckBox* Check3;  // "Umfang"
    Slider* Slider2;  // minimum extent
    CheckBox* Check4;  // "Spaß-Faktor"
    Slider* Slider3;  // minimum fun
    CommandButton* Command1;  // "Suchen und Schließen"
    TextBox* Text1;  // the number of entries the last run added

    // Refills the composer's list with the exercises that pass.
    void uebungen_filtern();
    void Command1_Click();

protected:
    void Load() override;
};

}  // namespace pwk
