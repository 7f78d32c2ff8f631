// TelefonketteDruckFenster, "Telefonkette drucken": arranges the current squad's players into a phone chain
// of 35 places, picks the contact at its head and the contacts for its foot, and prints
// it on the phone chain page. It hands its results over in \temp\kette (the 35 places),
// \temp\jetzt (1 while exchanges are active) and \temp\jetzt2 (the foot's contacts).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QStringList>

namespace pwk {

inline constexpr int kKettenPlaetze = 35;
inline const QString kKeinEintrag = QStringLiteral("Kein Eintrag");
inline const QString kKetteDatei = QStringLiteral("\\temp\\kette");
inline const QString kJetztDatei = QStringLiteral("\\temp\\jetzt");
inline const QString kJetzt2Datei = QStringLiteral("\\temp\\jetzt2");

class TelefonketteDruckFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TelefonketteDruckFenster";
    TelefonketteDruckFenster();

    Frame* Frame2;
    Label* Label1;  // "Kopf für die Telefonkette:"
    ComboBox* Combo2;  // the head contact
    Frame* Frame1;
    KontrollFeld<ComboBox> Combo1;  // the places, index 0 to 34
    Frame* Frame3;
    Label* Label2;
    ListBox* List1;  // all contacts
    Label* Label3;
    ListBox* List2;  // the foot's contacts
    CommandButton* Command2;  // "Telefonkette drucken"
    CommandButton* Command1;  // "Formular schließen"

    void Combo1_Click(int index);
    void Command2_Click();
    void List1_DblClick();
    void List2_DblClick();

protected:
    void Load() override;

private:
    void ketteSchreiben() const;
};

}  // namespace pwk
