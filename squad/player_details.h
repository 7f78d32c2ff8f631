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

    Frame* profilRahmen;
    Frame* ausfallRahmen;  // absences and positions
    Label* kategorieBeschriftung;
    ComboBox* kategorieAuswahl;  // the 13 categories
    PictureBox* spielerprofil;  // the ranked chart
    Label* ausfallSpielerBeschriftung;
    Label* nummerBeschriftung;
    ComboBox* ausfallSpielerAuswahl;
    Label* statusBeschriftung;
    ComboBox* ausfallArtAuswahl;  // injury, holiday or information
    CheckBox* ausfallHaken;
    Label* beschreibungBeschriftung;
    TextBox* beschreibungFeld;
    TextBox* vonFeld;  // the absence's first day
    CommandButton* vonZurueckKnopf;
    CommandButton* vonVorKnopf;
    TextBox* bisFeld;  // the absence's last day
    CommandButton* bisZurueckKnopf;
    CommandButton* bisVorKnopf;
    ListBox* ausfaelleListe;  // the absences, newest first
    CommandButton* eineWocheKnopf;  // the last day a week on
    CommandButton* zweiWochenKnopf;  // the last day two weeks on
    CommandButton* neuKnopf;
    CommandButton* loeschenKnopf;
    Label* positionSpielerBeschriftung;
    ComboBox* positionSpielerAuswahl;  // the player whose position is set
    Label* positionBeschriftung;
    ComboBox* positionAuswahl;
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    // The rows of the last drawing of the chart, in their sorted order.
    const std::vector<ProfilZeile>& profil_zeilen() const { return zeilen_; }

    void spielerprofil_zeichnen();
    void spielerprofil_klick(double x, double y);
    void spielerposition_setzen();
    void spielerdetails_fuellen();
    void ausfaelle_liste_fuellen();
    void ausfall_hinzufuegen();
    void ausfall_loeschen();
    void speichern();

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
