// SpielerDetailsFenster, "Spieler Details": rates the players of the current squad in 13 categories on a
// ranked chart (a press on a scale cell sets the rating), gives a player a position, and
// keeps the squad's absences (injury, holiday, information) with description and dates.
// Changes go into the data store at once; "Speichern" writes the absences and, after a
// question, the details.
#pragma once

#include "core/kader/kader.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QScrollArea>
#include <QSizeF>

#include <vector>

namespace pwk {

class SpielerDetailsFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielerDetailsFenster";
    SpielerDetailsFenster();

    Frame* Frame1;  // the chart side
    Frame* Frame2;  // absences and positions
    Label* Label1;  // "Kategorie"
    ComboBox* Combo1;  // the 13 categories
    PictureBox* Picture1;  // the profile chart
    Label* Label2;  // "Spieler"
    Label* Label6;  // "Nr."
    ComboBox* Combo2;  // the absence's player
    Label* Label3;  // "Status"
    ComboBox* Combo3;  // the absence's kind
    CheckBox* Check1;  // "Ausfall?"
    Label* Label4;  // "Beschreibung"
    TextBox* Text1;  // description
    TextBox* Text2;  // from
    CommandButton* Command5;  // "-" from
    CommandButton* Command6;  // "+" from
    TextBox* Text3;  // to
    CommandButton* Command7;  // "-" to
    CommandButton* Command8;  // "+" to
    ListBox* List1;  // the absences, newest first
    CommandButton* Command3;  // "1 Woche"
    CommandButton* Command4;  // "2 Wochen"
    CommandButton* Command9;  // "NEU"
    CommandButton* Command10;  // "Löschen"
    Label* Label7;  // "Spieler"
    ComboBox* Combo5;  // the player whose position is set
    Label* Label5;  // "Position"
    ComboBox* Combo4;  // the positions
    CommandButton* Command2;  // "Speichern"
    CommandButton* Command1;  // "Schließen"

    // The rows of the last drawing of the chart, in their sorted order.
    const std::vector<ProfilZeile>& profil_zeilen() const { return zeilen_; }

    void spielerprofil_zeichnen();
    void spielerprofil_klick(double x, double y);
    void spielerposition_setzen();
    void spielerdetails_fuellen();
    void ausfaelle_liste_fuellen();
    void ausfall_hinzufuegen();
    void ausfall_loeschen();
    void Command2_Click();

protected:
    void Load() override;

private:
    // Sizes the chart to its place, or taller where its rows need more height, in twips.
    void bildhoeheAnpassen(int spieler);

    QScrollArea* Bildbereich_;  // the chart's place on the window; it scrolls a taller chart
    QSizeF sichtbar_;  // the size of that place, twips
    std::vector<ProfilZeile> zeilen_;
};

}  // namespace pwk
