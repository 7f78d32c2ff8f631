// Form36, "Internetaktualisierungen": takes a whole league from the exchange server. "Anfrage"
// lists the server's leagues; "Download" fetches the chosen league's file and match days,
// then writes them, lists a new league with empty game lists, makes it the current league
// with its first team, and hides.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

class Form36 : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form36";
    Form36();

    Frame* Frame1;
    Label* Label1;
    Label* Label2;
    ComboBox* Combo1;  // the league to fetch
    Label* Label4;
    TextBox* Text2;  // "0"
    CommandButton* Command1;  // "Anfrage"
    Frame* Frame2;
    Label* Label3;
    ProgressBar* ProgressBar1;
    CommandButton* Command2;  // "Download"
    Label* Label5;
    ListBox* List1;  // the teams of the league fetched
    Frame* Frame3;
    CommandButton* Command3;  // "Schliessen"

    void Command2_Click();

protected:
    void Load() override;
    ComboBox* namensfeld() const override { return Combo1; }
};

}  // namespace pwk
