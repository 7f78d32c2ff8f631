// TrainingsplanSystemFenster, "Trainingsplan": the plan system. Left the overview of up to 10 units of 5
// exercises (a category label over a thumbnail per slot; a click on a label puts the chosen
// exercise in or takes it out, "-" and "+" change the number of units); right four pages:
// the exercise selection, the unit page ("Einheit  1/ 1"), the statistics and save, load,
// print.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <array>

namespace pwk {

class UebungsLeser;

class TrainingsplanSystemFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsplanSystemFenster";
    TrainingsplanSystemFenster();

    Frame* Frame1;
    Frame* Frame2;  // the overview
    Label* Label1;  // "Anzahl Trainingseinheiten"
    Label* Label2;  // the unit count
    CommandButton* Command1;  // "-"
    CommandButton* Command2;  // "+"
    std::array<KontrollFeld<Label>, 5> slotLabel;  // Label3 to Label7, items 0 to 9
    std::array<KontrollFeld<PictureBox>, 5> slotBild;  // Picture2 to Picture6, items 0 to 9
    TabStrip* TabStrip1;  // the four pages
    TabStrip* TabStrip2;  // the exercise categories
    ListBox* List1;  // the exercises of the chosen category
    PictureBox* Picture1;  // the chosen exercise
    TextBox* Text1;  // its description
    KontrollFeld<TextBox> Text2_9;  // 2 to 6: its classification values; 7 to 9: its ratings
    KontrollFeld<PictureBox> Picture7;  // the unit page's drawings
    KontrollFeld<TextBox> Text10;  // their categories
    KontrollFeld<TextBox> Text11;  // their descriptions
    KontrollFeld<PictureBox> Picture8;  // their panels
    TextBox* Text12;  // "Einheit  1/ 1"
    CommandButton* Command3;  // "<"
    CommandButton* Command4;  // ">"
    PictureBox* Picture9;  // the statistics
    TextBox* Text13;  // " Dateiname"
    ComboBox* Combo1;  // the plan name
    CommandButton* Command5;  // "Speichern"
    CommandButton* Command6;  // "Laden"
    CommandButton* Command7;  // "Drucken"
    CommandButton* Command8;  // "Schließen"

    // Changes the unit count ("TE", by n) or the slot of row n, column k ("UEk"), then
    // redraws the rows, the unit page and the overview with its statistics.
    void planuebersicht_zeichnen(int n, const QString& schluessel);
    // Steps the unit page by d (-1, 0, 1) within 1 to the count and draws it.
    void plan_te_zeichnen(int d);
    // Redraws all 50 slots, the statistics, the count and which rows show.
    void planuebersicht_werte_zeichnen();
    void TabStrip1_Click();
    void TabStrip2_Click();
    void List1_Click();
    void Picture7_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    void Load() override;

private:
    void zelle_zeichnen(int s, const UebungsLeser& leser);
    void zeilen_zeigen();
};

}  // namespace pwk
