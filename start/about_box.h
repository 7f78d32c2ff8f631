// The about box "Info" (InfoFenster): the program's name and version year over the start
// picture, the author and a contact address. Its picture is also the hidden entrance to the
// web page generator: a left press starts the main window's screenshot sequence, a right
// press opens the generator's window.
//
// The picture window BildFenster: one picture file under a blue band. Nothing opens it yet.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace pwk {

// The program's version name, the same on the start screen and in "Info".
// The version's year, and its name as the about box and the start screen show it.
inline const QString kVersionsjahr = QStringLiteral("2013");
inline const QString kVersionsname = QStringLiteral("PWK ") + kVersionsjahr;

class PictureBox;

class InfoFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "InfoFenster";
    InfoFenster();

    Frame* infoRahmen;
    Label* versionBeschriftung;  // kVersionsname
    Label* programmnameBeschriftung;
    PictureBox* startBild;
    KontrollFeld<Label> hinweisBeschriftungen;  // credit, rights, "Kontaktadresse: ", the address
    CommandButton* okKnopf;

    void schliessen();
    // Button 1 left: hide, screenshot timer on at 2000 ms; 2 right: hide, show the web page
    // generator InternetseiteFenster; any other: nothing.
    void startBildGedrueckt(int knopf, int umschalt, double x, double y);
};

class BildFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "BildFenster";
    BildFenster();

    PictureBox* bandBild;  // white, with the blue band
    PictureBox* bild;  // the picture, stretched to its size, with a single border

protected:
    void Load() override;
};

// The interval of the screenshot sequence the about box starts, ms.
inline constexpr int kBildschirmfotoIntervall = 2000;

}  // namespace pwk
