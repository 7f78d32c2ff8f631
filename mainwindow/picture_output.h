// Taking the centre picture out of the program as it stands, whatever view was drawn last:
// the button "Bildschirmausdruck" prints it fitted to the page, and the window HauptbildSpeichernFenster
// ("Hauptbild speichern") saves it as a picture file under a path the user types.
#pragma once

#include "mainwindow/print_preview.h"
#include "platform/form.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

namespace pwk {

class TextBox;

// --- Screen print ----------------------------------------------------------------------------

// A picture of aspect ratio a (width / height) fitted into the printable width PW and 0.9
// of the printable height PH: the full width when a >= PW / (0.9 PH), else 0.9 PH high.
struct Einpassung {
    double breite = 0;
    double hoehe = 0;
};
Einpassung bild_einpassen(double seitenverhaeltnis, double druckBreite, double druckHoehe);

struct BildschirmausdruckErgebnis : DruckErgebnis {
    bool gefragt = false;  // the question was answered with "Ja"
    Einpassung groesse;  // twips on the page
};

// The button "Bildschirmausdruck": asks, then prints the centre picture as one page at the
// page origin, its drawing as vectors, fitted by bild_einpassen. Tells the user where the
// page went or why it failed.
BildschirmausdruckErgebnis bildschirmausdruck();

// --- Saving the centre picture ---------------------------------------------------------------

// "Hauptbild speichern": saves the centre picture as PNG, JPEG or a Windows bitmap, chosen
// by the extension of the typed path.
class HauptbildSpeichernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "HauptbildSpeichernFenster";
    HauptbildSpeichernFenster();

    QGroupBox* hauptbildRahmen;
    QLabel* speicherortBeschriftung;
    TextBox* pfadFeld;
    QPushButton* bildSpeichernKnopf;
    QPushButton* schliessenKnopf;

    // Saves the picture under the typed path and hides the window; a box tells the outcome.
    void bildSpeichern();

    // The path as the user means it: "\" read as "/", relative to the working folder.
    static QString zielpfad(const QString& getippt);

protected:
    void Load() override;
};

}  // namespace pwk
