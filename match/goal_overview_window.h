// TorUebersichtFenster, "Torübersicht": where the goals of the recorded league games of the current
// league were shot from, or the chain of up to three passes before them, on the pitch in
// front of the goal, for all players or one scorer. The view "Vorlagen1" also counts the
// last passes over the left, through the centre and over the right, with their shares.
#pragma once

#include "core/spiel/spieldatei.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <vector>

namespace pwk {

// The last passes counted in "Vorlagen1": x below 0.27 left, above 0.73 right, else centre.
struct Vorlagenzonen {
    int links = 0;
    int mitte = 0;
    int rechts = 0;
    int gesamt() const { return links + mitte + rechts; }
};

// Clears the picture and draws the view ("Torpositionen", "Vorlagen1" to "Vorlagen3"; any
// other text draws the pitch only) of the player (kSpielerPlatzhalter: all players, else
// the scorer's exact name) over the games in their order: pitch, heading, zone lines,
// marks, labels and, when a last pass was counted, the shares legend. Returns the counts.
Vorlagenzonen toruebersicht_zeichnen(PictureBox& bild, const QString& ansicht, const QString& spieler,
                                     const std::vector<Spieldatei>& spiele);

class TorUebersichtFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TorUebersichtFenster";
    TorUebersichtFenster();

    Frame* auswahlRahmen;
    Label* ansichtBeschriftung;
    ComboBox* ansichtAuswahl;
    Label* spielerBeschriftung;
    ComboBox* spielerAuswahl;  // "[Spielername]", then the squad
    CommandButton* schliessenKnopf;
    Frame* spielfeldRahmen;
    PictureBox* spielfeld;

    // Reads the game list and every listed game afresh and draws the chosen view.
    void tore_anzeigen();

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
