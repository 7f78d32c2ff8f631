// The two printed attendance pages.
//
// TrainingsbeteiligungDruckSeite, "Trainingsbeteiligung - alle Daten": the whole attendance history (three older
// file pairs and the old attendance file of the current training file) as a curve of the
// participants with the averages over 5 and 20 sessions, the totals, the highest and
// lowest attendance and the average per weekday.
//
// TrainingsweltmeisterDruckSeite, "Trainingsweltmeister drucken": the ranking of the final training games of the
// current squad, by points and goal difference.
//
// Both print when they are loaded and redraw at every activation.
#pragma once

#include "core/training/beteiligung_auswertung.h"
#include "mainwindow/print_preview.h"

namespace pwk {

class TrainingsbeteiligungDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsbeteiligungDruckSeite";
    TrainingsbeteiligungDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

class TrainingsweltmeisterDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsweltmeisterDruckSeite";
    TrainingsweltmeisterDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// The all-time attendance page and the ranking page into a picture, in the page's units
// (width / 1.25, height / 2.25). Throw FileError or PathError when a source cannot be read.
void trainingsbeteiligung_gesamt_zeichnen(PictureBox& bild);
// The all-time overview of a series into a picture whose drawing area is W x H (the page
// passes its units, the screen view the picture's size).
void trainingsuebersicht_zeichnen(PictureBox& bild, double W, double H, const Trainingsreihe& reihe);
void trainingsweltmeister_zeichnen(PictureBox& bild);
// The headings of the ranking's figure columns, in the row from oben to unten (fractions of
// h), over the columns weltmeister_zeilen_zeichnen fills.
void weltmeister_kopf_zeichnen(PictureBox& bild, double w, double h, double oben, double unten, double groesse);
// The rows of the training-game table in a drawing area w x h, from anfang x h down over
// hoehe x h (the page 0.25 and 0.75, the screen view 0.2 and 0.8), all in the size given.
void weltmeister_zeilen_zeichnen(PictureBox& bild, double w, double h, const std::vector<Weltmeisterzeile>& tabelle,
                                 double anfang, double hoehe, double groesse);
// The one size of the table's texts, headings included: the largest from the picture's
// current size down to 6 pt at which every column's texts fit their cells.
double weltmeister_schriftgroesse(PictureBox& bild, double w, double h, const std::vector<Weltmeisterzeile>& tabelle,
                                  double hoehe);

// Registers both windows (the print menu's "Tabelle Trainingsweltmeister" opens TrainingsweltmeisterDruckSeite).
void trainingsseiten_registrieren();

}  // namespace pwk
