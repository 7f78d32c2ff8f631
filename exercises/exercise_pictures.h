// UebungenBildSpeichernFenster, "Übungen als Bild speichern": saves every exercise of the catalogue as a bitmap
// \bilder_uebungen\<name>.bmp: its drawing, its main category in a band at the top right
// and a footer with the product's name and web address.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QString>

namespace pwk {

class UebungenBildSpeichernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungenBildSpeichernFenster";
    UebungenBildSpeichernFenster();

    Frame* bildSpeichernRahmen;
    PictureBox* uebungsBild;  // the picture drawn and saved
    CommandButton* bildSpeichernKnopf;
    CommandButton* schliessenKnopf;
    void bilderSpeichern();  // every exercise as a picture file
    void schliessen();

    // A star of horizontal lines around (x, y) (a triangle up on y and one down from
    // y - b) in the colour, with the text above it. Nothing calls it.
    void stern_bilder(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe, double groesse);

protected:
    void Load() override;
};

// The picture file of an exercise: \bilder_uebungen\<name>.bmp.
QString uebungsbild_pfad(const QString& name);

}  // namespace pwk
