// TelefonketteDruckFenster, "Telefonkette drucken": arranges the current squad's players into a phone chain
// of 45 places (every player of a full squad has one), picks the contact at its head and the contacts for its foot, and prints
// it on the phone chain page. It hands its results over in \temp\kette (the 35 places),
// \temp\jetzt (1 while exchanges are active) and \temp\jetzt2 (the foot's contacts).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "printouts/phone_chain_page.h"

#include <QStringList>

namespace pwk {

inline const QString kKeinEintrag = QStringLiteral("Kein Eintrag");
// The texts the head and every place hold before anything is chosen: the head stays empty
// while there is no contact; a place beyond the squad keeps its text, which \temp\kette
// then holds for it.
inline const QString kKopfVorgabe;
inline const QString kPlatzVorgabe = QStringLiteral("Combo1");
inline const QString kKetteDatei = QStringLiteral("\\temp\\kette");
inline const QString kJetztDatei = QStringLiteral("\\temp\\jetzt");
inline const QString kJetzt2Datei = QStringLiteral("\\temp\\jetzt2");

class TelefonketteDruckFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TelefonketteDruckFenster";
    TelefonketteDruckFenster();

    Frame* kopfRahmen;
    Label* kopfBeschriftung;
    ComboBox* kopfAuswahl;
    Frame* plaetzeRahmen;
    KontrollFeld<ComboBox> platzAuswahlen;  // the places, index 0 to 44
    Frame* fussRahmen;
    Label* telefonnummernBeschriftung;
    ListBox* kontaktListe;  // all contacts
    Label* fussBeschriftung;
    ListBox* fussListe;
    CommandButton* druckenKnopf;
    CommandButton* schliessenKnopf;

    void platzTauschen(int index);
    void telefonketteDrucken();
    void zumFussHinzufuegen();
    void fussLeeren();

protected:
    void Load() override;

private:
    void ketteSchreiben() const;
};

}  // namespace pwk
