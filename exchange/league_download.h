// LigenLadenFenster, "Internetaktualisierungen": takes a whole league from the exchange server. "Anfrage"
// lists the server's leagues; "Download" fetches the chosen league's file and match days,
// then writes them, lists a new league with empty game lists, makes it the current league
// with its first team, and hides.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

class LigenLadenFenster : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "LigenLadenFenster";
    LigenLadenFenster();

    Label* anzahlSpieltageBeschriftung;
    TextBox* anzahlSpieltageFeld;  // "0"

    void herunterladenUndSpeichern() override;

protected:
    void Load() override;
};

}  // namespace pwk
