// The window of grundscan, "PWK Daten Prüfung": a button that checks the data files below
// the working folder, a box that keeps the last failed stage, the support address to send
// it to, and a button that ends the program.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QIcon>

namespace pwk::grundscan {

class GrundscanFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "GrundscanFenster";
    GrundscanFenster();

    CommandButton* pruefenKnopf;
    TextBox* fehlerFeld;  // the failed stage, "[Fehlermeldung]" at first
    CommandButton* beendenKnopf;
    Label* hinweisBeschriftung;  // the request to send the message
    Label* adresseBeschriftung;  // a blank and the support e-mail address

    void datenstrukturPruefen();
    void beenden();

protected:
    void Load() override;
};

// The window's icon: a small magnifier over a data sheet, drawn here.
QIcon grundscan_symbol();

// Registers GrundscanFenster and sets the program's title for message boxes.
void grundscan_registrieren();

}  // namespace pwk::grundscan
