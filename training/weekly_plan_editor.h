// WochenplanEditorFenster, "Trainingsplanung Neu": the weekly plan editor. Left the plan's name, weeks, units
// a week, the saved plans and the colour over the grid of weeks by units; right the training
// units by category with the preview of the chosen one ("Trainingsinhalt" below it), and the
// buttons to save, delete and print plans.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>

namespace pwk {

// Draws the plan being edited (wochenplan_daten) as the weekly plan grid into bild: one block
// a week, one row a unit, per filled slot its category, its rating sums and its three most
// frequent classification values.
void planung_neu_zeichnen(PictureBox& bild);

// What a press in the grid at (x, y) hit.
struct PlanKlick {
    enum class Art { Nichts, Gesetzt, Geleert, Anzeigen };
    Art art = Art::Nichts;
    QString einheit;  // Anzeigen: the unit in the slot
};
// Handles a press in the grid of bild: sets the slot to `einheit` (when not empty), empties
// it, or names the unit to show. Draws nothing; nothing happens before the first drawing.
PlanKlick planung_neu_klick(const PictureBox& bild, double x, double y, const QString& einheit);

class WochenplanEditorFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "WochenplanEditorFenster";
    WochenplanEditorFenster();

    Frame* Frame1;  // "Trainingsplan erstellen"
    Frame* Frame2;  // "Trainingseinheiten"
    Label* Label2;  // "Name des Trainingsplan:"
    TextBox* Text1;  // the plan name
    Label* Label3;  // "Wochen:"
    ComboBox* Combo1;  // weeks, 1 to 8
    Label* Label4;  // "Einheiten:"
    ComboBox* Combo2;  // units a week, 1 to 7
    Label* Label5;  // "Trainingsplan:"
    ComboBox* Combo3;  // the saved plans (the weekly plan print page reads it)
    Label* Label6;  // "Farbe:"
    ComboBox* Combo4;  // "Rot", "Grün", "Blau"
    PictureBox* Picture2;  // the grid
    PictureBox* Picture3;  // an empty framed box
    TabStrip* TabStrip1;  // "alle Trainingseinheiten" and the 16 categories, with counts
    ListBox* List1;  // the units
    KontrollFeld<PictureBox> Picture1;  // 0 to 4: the exercises of the chosen unit
    KontrollFeld<Label> Label1;  // 0 to 4: their categories
    KontrollFeld<Label> Label7;  // 0 to 4: their descriptions
    PictureBox* Picture4;  // "Trainingsinhalt"
    CommandButton* Command1;  // "Speichern"
    CommandButton* Command2;  // "Schließen"
    CommandButton* Command3;  // "Trainingsplan löschen"
    CommandButton* Command4;  // "Drucken"

    // Takes weeks, units and colour from the boxes (a count outside its range gives way to
    // the last valid one) and draws the grid.
    void zeichnen();
    void Picture2_MouseDown(double x, double y);
    // Lists all units in the order of alle_tes and selects the given one (its preview shows).
    void list1_alle(const QString& einheit);
    void List1_Click();
    void TabStrip1_Click();
    void Combo3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Load() override;
    void Activate() override;

private:
    void plaene_fuellen();
    QStringList einheiten_lesen();
    int wochen_ = 4;
    int einheiten_ = 3;
};

}  // namespace pwk
