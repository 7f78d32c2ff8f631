// InternetseiteFenster, "Internetseite": its "Bild Speichern" captures the logo and eleven views of the
// main window into the site folder and writes the site's 24 pages.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QString>

namespace pwk {

class InternetseiteFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "InternetseiteFenster";
    InternetseiteFenster();

    Frame* uebungenAlsBildSpeichernRahmen;
    PictureBox* sternBild;  // persistent drawing; only stern_bilder draws into it
    CommandButton* bildSpeichernKnopf;
    CommandButton* schliessenKnopf;

    void internetseiteErstellen();
    void fensterSchliessen();

    // A grade star into sternBild around xxx with its upward triangle's base at yyy, the
    // grade printed in the picture's current font.
    void stern_bilder(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe, double groesse);

protected:
    void Load() override;
};

// The run of "Bild Speichern": checks that every picture and sample it needs is there (else
// one "Info" box lists what is missing and nothing is written), saves the logo and the
// eleven views, writes the 24 pages, shows "Bilder gespeichert." and hides InternetseiteFenster.
void internetseite_erstellen();

}  // namespace pwk
