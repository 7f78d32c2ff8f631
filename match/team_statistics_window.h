// The team statistics window MannschaftsstatistikFenster ("Mannschaftsstatistik"): nine categories under
// "Auswahl:"; a click draws every squad player as a ranked bar with his value. Each
// activation makes "Mannschaftsstatistik" the print keyword and draws the prompt, or the
// no-data notice when the current league has no recorded game.
#pragma once

#include "core/saison/mannschaftsstatistik.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class MannschaftsstatistikFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "MannschaftsstatistikFenster";
    MannschaftsstatistikFenster();

    PictureBox* diagramm;
    Label* kategorieBeschriftung;
    ListBox* kategorienListe;  // the nine categories
    CommandButton* schliessenKnopf;

    void kategorieZeichnen();

protected:
    void Load() override;
    void Activate() override;
};

// The chart of a category into the picture: the heading band (its title the category), the
// header row "Spielername", one row per player (0.85 H shared by all rows) with its number,
// name, track, bar (the largest value fills 95 % of the track) and value, and the frame.
void mannschaftsstatistik_diagramm(PictureBox& bild, const QString& kategorie, const Mannschaftsstatistik& m);

}  // namespace pwk
