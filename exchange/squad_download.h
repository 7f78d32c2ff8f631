// KaderLadenFenster, "Spielerkader (Internet)": takes a squad from the exchange server. "Anfrage"
// lists the server's squads; "Download" fetches the chosen squad file, writes it, lists a
// new squad in \liga\Spielerkader_alle and makes it the current squad.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

class KaderLadenFenster : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "KaderLadenFenster";
    KaderLadenFenster();

    void herunterladenUndSpeichern() override;
    // "Schließen" also asks the main window for a full refresh.
    void schliessen() override;

protected:
    void Load() override;
};

}  // namespace pwk
