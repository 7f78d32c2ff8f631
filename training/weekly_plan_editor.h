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

    Frame* planRahmen;
    Frame* einheitenRahmen;
    Label* planNameBeschriftung;
    TextBox* planNameFeld;
    Label* wochenBeschriftung;
    ComboBox* wochenAuswahl;  // 1 to 8
    Label* einheitenBeschriftung;
    ComboBox* einheitenAuswahl;  // units a week, 1 to 7
    Label* planBeschriftung;
    ComboBox* planAuswahl;  // the saved plans (the weekly plan print page reads it)
    Label* farbeBeschriftung;
    ComboBox* farbeAuswahl;  // "Rot", "Grün", "Blau"
    PictureBox* rasterBild;
    PictureBox* leererKastenBild;
    TabStrip* kategorienReiter;  // "alle Trainingseinheiten" and the 16 categories, with counts
    ListBox* einheitenListe;
    KontrollFeld<PictureBox> uebungsBilder;  // 0 to 4: the exercises of the chosen unit
    KontrollFeld<Label> kategorieBeschriftungen;  // 0 to 4: their categories
    KontrollFeld<Label> beschreibungBeschriftungen;  // 0 to 4: their descriptions
    PictureBox* inhaltBild;
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;
    CommandButton* planLoeschenKnopf;
    CommandButton* druckenKnopf;

    // Takes weeks, units and colour from the boxes (a count outside its range gives way to
    // the last valid one) and draws the grid.
    void zeichnen();
    void rasterGedrueckt(double x, double y);
    // Lists all units in the order of alle_tes and selects the given one (its preview shows).
    void alle_einheiten_zeigen(const QString& einheit);
    void einheitZeigen();
    void kategorieWechseln();
    void planLaden();
    void planSpeichern();
    void schliessen();
    void planLoeschen();
    void planDrucken();

protected:
    void Load() override;
    void Activate() override;

private:
    void plaene_fuellen();
    QStringList einheiten_lesen();
    bool geradeGeladen_ = false;  // Load has filled the lists; the first activation keeps them
    int wochen_ = 4;
    int einheiten_ = 3;
};

}  // namespace pwk
