// TrainingsdateienLadenFenster, "Trainingsdateien (Internet)": an attendance file from the exchange server.
// "Anfrage" fetches it and shows its number of sessions; "Download" fetches it again and
// imports it as the training file "Trainingsdatei_Internet", which becomes the current one.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

inline const QString kInternetTrainingsdatei = QStringLiteral("Trainingsdatei_Internet");

class TrainingsdateienLadenFenster : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsdateienLadenFenster";
    TrainingsdateienLadenFenster();

    Label* anzahlTrainingseinheitenBeschriftung;
    TextBox* anzahlTrainingseinheitenFeld;

    void anfrageStellen() override;
    void herunterladenUndSpeichern() override;

protected:
    void Load() override;

private:
    // Stores the address, fetches and reads the file; its bytes in the old attendance
    // layout, or nothing after the connection message.
    std::optional<QByteArray> abrufen();
};

}  // namespace pwk
