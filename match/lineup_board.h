// The line-up board "Aufstellung": a tactic on a pitch with one player box on each of its
// positions. The match recorder fills it from a game and takes the eleven names and the
// tactic back into the game.
#pragma once

#include "core/spiel/spieldatei.h"
#include "core/spiel/taktik.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <array>

namespace pwk {

class AufstellungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "AufstellungFenster";
    AufstellungFenster();

    PictureBox* spielfeld;  // the pitch; holds the player boxes
    Label* taktikenBeschriftung;
    ListBox* taktikenListe;  // the tactics of taktiken_alle
    CommandButton* ereignisseErfassenKnopf;
    KontrollFeld<ComboBox> spielerAuswahlen;  // line-up slots 1 to 11 (elements 0 to 10)

    void taktikWaehlen();
    void ereignisseErfassen();
    // Hides the board (nothing calls it).
    void aufstellung_ausblenden();

    // The eleven box texts, slot 1 first.
    std::array<QString, kAufstellungGroesse> aufstellung() const;
    // The tactic: the selected entry, or the unlisted name given with aufstellung_setzen
    // while no entry is selected.
    QString taktik() const;
    // Sets the eleven texts, then selects the tactic by its name (which moves the boxes).
    // A name the list does not hold selects nothing and moves no box; it is kept.
    void aufstellung_setzen(const std::array<QString, kAufstellungGroesse>& namen, const QString& taktik);

protected:
    void Load() override;
    void Activate() override;

private:
    void boxenStellen(const std::vector<Taktikposition>& positionen);
    QString ungelistet_;
};

}  // namespace pwk
