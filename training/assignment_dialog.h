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

    Frame* eintragenRahmen;
    Frame* uebersichtRahmen;
    KontrollFeld<Label> datumUndKategorieBeschriftungen;  // 0: the start date; 1 to 5: the exercises' categories
    CommandButton* tagVorKnopf;
    CommandButton* tagZurueckKnopf;
    Label* einheitBeschriftung;
    ComboBox* einheitAuswahl;
    Label* planBeschriftung;
    ComboBox* planAuswahl;
    KontrollFeld<PictureBox> rasterUndUebungsBilder;  // 0: the grid; 1 to 5: the exercises
    Label* vorschauBeschriftung;  // "Trainingseinheit" or "Trainingsplan"
    PictureBox* planvorschauBild;
    KontrollFeld<Label> beschreibungBeschriftungen;  // 0 to 4: the exercises' descriptions
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    Date startdatum() const;
    // Redraws the grid, handling a press at (x, y) when x > 0.
    void raster_zeichnen(double x, double y);
    void einheitZeigen();
    void planZeigen();
    void tagVor();
    void tagZurueck();
    void speichernUndSchliessen();
    void verwerfenUndSchliessen();

protected:
    void Load() override;
    void Activate() override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace pwk
