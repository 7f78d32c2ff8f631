// AdresslisteDruckSeite: the printed address and phone list of the current squad, "Spielerkader -
// Adressen", one numbered entry per player in squad order. It prints when it is loaded;
// 26 players fill a page, the 27th and later go on further pages with their numbers
// continuing. Opened from Datei > Print-Outs > "Spielerkader (Adresse, Telefon, ...) ".
#pragma once

#include "mainwindow/print_preview.h"

namespace pwk {

// Players on one page of the address list.
inline constexpr int kAdressenJeSeite = 26;

class AdresslisteDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "AdresslisteDruckSeite";
    AdresslisteDruckSeite();

    // Draws every page in turn and prints them as one job; the window then shows page 1.
    DruckErgebnis drucken() override;
    const DruckErgebnis& letzterDruck() const { return letzterDruck_; }
    // The page the window draws (1 while it is not printing).
    int seite() const { return seite_; }

protected:
    SeitenErgebnis seiteZeichnen() override;
    void Load() override;

private:
    int seite_ = 1;
    int anzahl_ = 0;  // players of the squad at the last drawing
    DruckErgebnis letzterDruck_;
};

// Registers AdresslisteDruckSeite; the print menu's entry opens it.
void adressliste_registrieren();

}  // namespace pwk
