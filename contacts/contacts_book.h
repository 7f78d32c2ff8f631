// TelefonnummernFenster, "Wichtige Telefonnummern": the book of important phone numbers. A numbered list
// of the contacts, a selection stepped with "<" and ">", seven boxes that are stored as a
// new contact or into the selected one. Every button reads the contacts file afresh.
#pragma once

#include "core/kontakte/kontakte.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <optional>

namespace pwk {

inline const QString kKontaktDatumFehler = QStringLiteral("Fehler! Überprüfen Sie Datumsangabe");

// Draws the list into the picture: the two bands, then contacts von to bis at rows 1, 2,
// ...; the row of contact `rot` in red. A number beyond the contacts gives an empty row.
void kontaktliste_zeichnen(PictureBox& bild, const std::vector<Kontakt>& kontakte, int von, int bis,
                           std::optional<int> rot);

class TelefonnummernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TelefonnummernFenster";
    TelefonnummernFenster();

    PictureBox* Picture1;  // the list
    Frame* Frame1;  // "Neue Adresse:"
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    TextBox* Text1;  // name
    TextBox* Text2;  // street
    TextBox* Text7;  // place
    TextBox* Text3;  // phone I
    TextBox* Text4;  // phone II
    TextBox* Text5;  // phone III
    TextBox* Text6;  // birthday
    TextBox* Text8;  // hidden: the selected contact's number
    Frame* Frame2;
    CommandButton* Command3;  // "<"
    CommandButton* Command4;  // ">"
    CommandButton* Command5;  // "Änderungen speichern"
    CommandButton* Command1;  // "als neuen Eintrag"
    CommandButton* Command2;  // "Formular schließen"

    void schritt(int richtung);  // "<" (-1) and ">" (+1)
    void Command1_Click();
    void Command5_Click();

protected:
    void Load() override;

private:
    void standardwerte();
    int auswahl() const;
    // The contact from the boxes; nothing (with the date message) when the birthday is no date.
    std::optional<Kontakt> ausDenFeldern();
    // Rows after an add or a change: 1 to 14, or 1 to the count when there are more.
    void ganzeListe(const std::vector<Kontakt>& k, std::optional<int> rot);
};

}  // namespace pwk
