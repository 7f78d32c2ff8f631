// KaderBearbeitenFenster, "Spielerkader editieren": the squad editor. It shows the current squad as a
// numbered list; a press on a row fills the seven fields (name, street, place, birthday,
// phone 1, phone 2, mobile), which the buttons add as a new player, save into the player
// of that name, or use to remove him to the former players; a click on a former player
// fills the fields with his last data.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <optional>

namespace pwk {

struct Spielerfelder;

class KaderBearbeitenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "KaderBearbeitenFenster";
    KaderBearbeitenFenster();

    PictureBox* kaderliste;  // the squad list
    Frame* spielerinformationenRahmen;
    Label* spielernameBeschriftung;
    TextBox* nameFeld;
    Label* anschriftBeschriftung;
    TextBox* strasseFeld;
    TextBox* ortFeld;
    Label* geburtstagBeschriftung;
    TextBox* geburtstagFeld;
    KontrollFeld<CommandButton> geburtstagKnoepfe;  // "-1T", "-1M", "-1J", "+1J", "+1M", "+1T"
    Label* telefonnummernBeschriftung;
    TextBox* telefon1Feld;
    TextBox* telefon2Feld;
    TextBox* handyFeld;
    Label* ehemaligeBeschriftung;
    ListBox* ehemaligeListe;
    CommandButton* aenderungenSpeichernKnopf;
    CommandButton* spielerLoeschenKnopf;
    CommandButton* spielerHinzufuegenKnopf;
    CommandButton* neuerSpielerKnopf;
    CommandButton* schliessenKnopf;

    // Reads the store's current squad file into the store and draws the list; a row that
    // contains y (picture units) is selected and fills the fields. 0: no selection.
    void kader_erfassung_zeichnen(double y);
    // The operations behind the buttons.
    void spieler_hinzufuegen();
    void spielerdaten_speichern();
    void spieler_entfernen();
    void ehemaligen_uebernehmen();

    void geburtstagVerschieben(int index);
    void neuenSpielerVorbereiten();
    void schliessen();
    void spielerAuswaehlen(int knopf, int umschalt, double x, double y);

    // The vertical position of the last press in the list; none before the first.
    std::optional<double> letzterDruck() const { return letzteY_; }

protected:
    void Load() override;

private:
    Spielerfelder felder() const;
    void felderSetzen(const Spielerfelder& f);
    std::optional<double> letzteY_;
};

}  // namespace pwk
