// The frame the statistics windows share: one picture and the button "Formular
// schliessen" that hides the window. Loaded, the window takes the given fractions of the
// main window's size, centred on the screen; the picture stands at 0.01 of its width and
// height, the button at the lower right.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class StatistikFenster : public Form {
    Q_OBJECT
public:
    PictureBox* statistikBild;
    CommandButton* schliessenKnopf;

protected:
    // breite, hoehe: fractions of the main window; bildbreite: the picture's width as a
    // fraction of the window's (its height is always 0.85 of the window's).
    StatistikFenster(const char* name, const QString& titel, double breite, double hoehe, double bildbreite);
    void Load() override;

private:
    double breite_, hoehe_, bildbreite_;
};

}  // namespace pwk
