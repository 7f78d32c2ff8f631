// UebungenLadenFenster, "Übungen (Internet)": new exercises from the exchange server's exercise package.
// "Anfrage" counts the package's blocks whose names the exercise index does not hold;
// "Download" writes those exercises and lists them in the index. A listed exercise is never
// overwritten. The fetched package stays in \temp\Uebungenpaket as it arrived.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

inline const QString kMeldungKeineNeuenUebungenGefunden =
    QStringLiteral("Es wurden keine neuen Übungen gefunden. Ihr Datenbestand ist aktuell.");

class UebungenLadenFenster : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungenLadenFenster";
    UebungenLadenFenster();

    TextBox* anzahlNeueUebungenFeld;  // the user can edit it

    void anfrageStellen() override;
    void herunterladenUndSpeichern() override;
    // "Schließen" also asks the main window for a full refresh.
    void schliessen() override;

protected:
    void Load() override;
};

// Shows UebungenLadenFenster, as the menu entry does.
void uebungen_internet_zeigen();

}  // namespace pwk
