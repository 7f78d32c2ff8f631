// UebungenAnzeigenFenster, "Übungen anzeigen": shows one exercise of the catalogue, read-only: its drawing,
// its main category, categories and ratings, and its description.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <array>

namespace pwk {

// The details picture of an exercise: the main category in a blue band, the categories
// that are set (rows keep their slots), and the three ratings as bars of 0 to 10.
void uebungsdetails_zeichnen(PictureBox& bild, const QString& hauptkategorie, const std::array<QString, 5>& kategorien,
                             const std::array<int, 3>& bewertungen);

class UebungenAnzeigenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungenAnzeigenFenster";
    UebungenAnzeigenFenster();

    Label* titelBand;  // " PWK Pitchwerk"
    Label* darstellungBeschriftung;
    PictureBox* uebungsBild;
    Label* detailsBeschriftung;
    PictureBox* detailsBild;
    Label* beschreibungBeschriftung;
    TextBox* beschreibungFeld;
    Label* webadresseBeschriftung;  // the product's web address
    Label* auswahlBeschriftung;
    ComboBox* uebungAuswahl;  // the exercise names

    void uebungZeigen();

protected:
    void Load() override;
};

}  // namespace pwk
