// PassnummernFenster, "Passnummern-Verwaltung": the players of the current squad in a table with
// their pass and shirt numbers. A click on a row puts the two boxes on it; what they hold
// goes into that player's details with the next click or with "Änderungen speichern",
// which writes the details file after a question.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <optional>
#include <utility>

namespace pwk {

class PassnummernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "PassnummernFenster";
    PassnummernFenster();

    Frame* tabellenRahmen;
    PictureBox* nummerntabelle;  // the table
    TextBox* passnummerFeld;  // inside the table
    ComboBox* rueckennummerAuswahl;  // inside the table, "1" to "99" or typed
    CommandButton* aenderungenSpeichernKnopf;
    CommandButton* schliessenKnopf;

    void passnummern_zeichnen();
    void passnummer_klick(double x, double y);
    void aenderungenSpeichern();

    // The row chosen last (0: none) and the player the boxes were filled for.
    int aktuelleZeile() const { return zeile_; }
    const std::optional<QString>& boxenSpieler() const { return boxenSpieler_; }

protected:
    void Load() override;
    void Activate() override;

private:
    void boxenUebernehmen();
    int zeile_ = 0;
    // The boxes always belong to the player they were filled for, whoever holds their row
    // after a reload of the store; none after the window was loaded.
    std::optional<QString> boxenSpieler_;
    // The pass and shirt number texts the boxes were filled with.
    std::pair<QString, QString> boxenGefuellt_;
};

}  // namespace pwk
