// TelefonketteDruckSeite: the printed phone chain. A heading with the own team, a calling hint, the head
// contact, the 45 places of the chain (\temp\kette), one for each player a squad can hold,
// as boxes five to a row with each player's street, phone, mobile and birthday, the head contact again at the end, and the
// foot "Wichtige Rufnummern:" with the contacts listed in \temp\jetzt2.
//
// It prints whenever the chain dialog asks it to (drucken()), not only at its first showing.
#pragma once

#include "mainwindow/print_preview.h"

namespace pwk {

class PictureBox;

// The places of the chain: every player of a full squad has one.
inline constexpr int kKettenPlaetze = 45;
// Places in a row of the page and of the chain dialog.
inline constexpr int kKettenSpalten = 5;

// The page into a picture, in its units (width / 1.25, height / 2.25); `kopf` names the
// contact at the head. Throws FileError or PathError when a source cannot be read; a
// missing chain, foot or contacts file counts as empty.
void telefonkette_zeichnen(PictureBox& bild, const QString& kopf);

class TelefonketteDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TelefonketteDruckSeite";
    TelefonketteDruckSeite();

    // The head contact's name, handed over by the chain dialog before it shows the page, so
    // that also the print at the page's first showing has it.
    static inline QString kopf;

protected:
    SeitenErgebnis seiteZeichnen() override;
};

void telefonkette_registrieren();

}  // namespace pwk
