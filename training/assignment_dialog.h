// TrainingEintragenDialog, "Trainingseinheiten/-plan eintragen": puts a training unit or a whole weekly plan
// on coming planned training days. Left the grid of the next 21 planned days after a start
// date ("+"/"-" move it), where a press under "TE eintragen" enters the chosen unit, under
// "PLAN eintragen" spreads the chosen plan from that day on, and on "X" clears the day.
// Right the preview of the chosen unit (its five exercises) or of the chosen plan.
#pragma once

#include "core/dateien/date.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <optional>

namespace pwk {

// Draws the assignment grid of the planned days after `start` into bild; a press at (x, y)
// (x > 0) first clears a day or enters the unit `einheit` or the plan `plan` on it. Returns
// the note of a plan spread that could not place every unit, or of a plan that is missing.
std::optional<QString> trainingseintrag_zeichnen(PictureBox& bild, Date start, double x, double y,
                                                 const QString& einheit, const QString& plan);

// Draws the weekly plan `plan` (its file) into bild: heading values, then one row per filled
// slot with the unit's category, its rating sums and its three most frequent classification
// values.
void planvorschau_zeichnen(PictureBox& bild, const QString& plan);

class TrainingEintragenDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingEintragenDialog";
    TrainingEintragenDialog();

    Frame* Frame1;  // "Training eintragen"
    Frame* Frame2;  // "Übersicht"
    KontrollFeld<Label> Label1;  // 0: the start date; 1 to 5: the exercises' categories
    CommandButton* Command1;  // "+"
    CommandButton* Command2;  // "-"
    Label* Label2;  // "Trainingseinheit:"
    ComboBox* Combo1;  // the units
    Label* Label3;  // "Trainingsplan:"
    ComboBox* Combo2;  // the weekly plans
    KontrollFeld<PictureBox> Picture1;  // 0: the grid; 1 to 5: the exercises
    Label* Label4;  // "Traingseinheit" or "Trainingsplan"
    PictureBox* Picture2;  // the plan preview
    KontrollFeld<Label> Label5;  // 0 to 4: the exercises' descriptions
    CommandButton* Command3;  // "Speichern"
    CommandButton* Command4;  // "Schließen"

    Date startdatum() const;
    // Redraws the grid, handling a press at (x, y) when x > 0.
    void raster_zeichnen(double x, double y);
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Load() override;
    void Activate() override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace pwk
