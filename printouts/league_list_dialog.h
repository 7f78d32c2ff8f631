// The dialog of the printouts that work on one stored league: "vorhandene Ligen:" over the
// list of the leagues of \liga\ligen in the file's order (the first selected), a print
// button and "Formular schließen", which hides the dialog and keeps the list. The list is
// read when the dialog loads, so a league added later appears after the dialog was closed
// by its close box.
#pragma once

#include "platform/form.h"

#include <QString>

class QPushButton;

namespace pwk {

class Label;
class ListBox;

class LigenDialog : public Form {
    Q_OBJECT
public:
    LigenDialog(const QString& name, const QString& titel);

    Label* vorhandeneLigenBeschriftung;
    ListBox* ligenListe;
    QPushButton* druckenKnopf;
    QPushButton* schliessenKnopf;

    // What the print button does with the league chosen in ligenListe.
    virtual void ligaDrucken() = 0;

protected:
    void Load() override;
};

}  // namespace pwk
