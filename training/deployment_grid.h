// EinsatzplanungFenster, "Einsatzplanung": the squad's players (by surname) against the coming training
// days and league games; a press in a cell's mark area cycles the player's mark, "Speichern"
// merges the marks into the squad's deployment file. Marks not saved yet survive the
// window's next activation; "Schließen" and the close box discard them.
#pragma once

#include "core/training/einsatzplanung.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class EinsatzplanungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EinsatzplanungFenster";
    EinsatzplanungFenster();

    PictureBox* gitterBild;
    CommandButton* druckenKnopf;  // "Drucken", without a function
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    void einsatzplanung_zeichnen();
    void einsatzplanung_klick(double x, double y);
    void markenSpeichern();
    void verwerfenUndSchliessen();

    const std::vector<EinsatzSpalte>& spalten() const { return gitter_.spalten; }

protected:
    void Load() override;
    void Activate() override;
    void closeEvent(QCloseEvent* e) override;

private:
    EinsatzGitter gitter_;
    bool ungespeichert_ = false;
};

}  // namespace pwk
