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

    PictureBox* Picture1;  // the squad list
    Frame* Frame1;  // "Spielerinformationen"
    Label* Label1;  // "Spielername"
    TextBox* Text1;  // name
    Label* Label2;  // "Anschrift"
    TextBox* Text2;  // street
    TextBox* Text3;  // place
    Label* Label3;  // "Geburtstag Format TT/MM/JJJJ"
    TextBox* Text4;  // birthday
    KontrollFeld<CommandButton> Command5;  // "-1T", "-1M", "-1J", "+1J", "+1M", "+1T"
    Label* Label4;  // "Telefonnummern"
    TextBox* Text5;  // phone 1
    TextBox* Text6;  // phone 2
    TextBox* Text7;  // mobile
    Label* Label5;  // "Ehemalige"
    ListBox* List1;  // former players
    CommandButton* Command1;  // "Änderungen speichern"
    CommandButton* Command2;  // "Spieler löschen"
    CommandButton* Command4;  // "Spieler hinzufügen"
    CommandButton* Command6;  // "neuer Spieler"
    CommandButton* Command3;  // "Formular schließen"

    // Reads the store's current squad file into the store and draws the list; a row that
    // contains y (picture units) is selected and fills the fields. 0: no selection.
    void kader_erfassung_zeichnen(double y);
    // The operations behind the buttons.
    void spieler_hinzufuegen();
    void spielerdaten_speichern();
    void spieler_entfernen();
    void ehemaligen_uebernehmen();

    void Command5_Click(int index);
    void Command6_Click();
    void Command3_Click();
    void Picture1_MouseDown(int knopf, int umschalt, double x, double y);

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
