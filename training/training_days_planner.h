// TrainingstagePlanungFenster, "Trainingstage - Planung": the training-day planner. One month as a list of day
// rows with weekends, the school holidays of a federal state and the public holidays; a
// press on a day's "TE" cell plans it, on its "X" cell removes it; the weekday boxes and
// "Trainingstage eintragen" plan whole weekdays of the month, "Trainingstage löschen"
// removes the month, "<" and ">" move the month, "OK" saves.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

// Draws the planner's day list of the month planer_monat moved by schritt (-1, 1, else
// kept) into bild, with the school holidays of the federal state land; returns the title
// of the month (" Oktober 2025").
QString trainingstage_zeichnen(PictureBox& bild, const QString& land, int schritt);

class TrainingstagePlanungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingstagePlanungFenster";
    TrainingstagePlanungFenster();

    Frame* kalenderRahmen;
    Label* monatBeschriftung;
    CommandButton* monatZurueckKnopf;
    CommandButton* monatVorKnopf;
    PictureBox* tagelisteBild;
    Frame* infoRahmen;
    Label* schulferienBeschriftung;
    ComboBox* bundeslandAuswahl;
    KontrollFeld<CheckBox> wochentageHaken;  // Montag to Sonntag
    CommandButton* trainingstageEintragenKnopf;
    CommandButton* trainingstageLoeschenKnopf;
    CommandButton* okKnopf;
    CommandButton* schliessenKnopf;

    // Redraws the month, moved by schritt.
    void zeichnen(int schritt);
    void speichernUndSchliessen();
    void verwerfenUndSchliessen();
    void wochentageEintragen();
    void trainingstageLoeschen();
    void tagGedrueckt(double x, double y);

protected:
    void Load() override;
    void Activate() override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace pwk
