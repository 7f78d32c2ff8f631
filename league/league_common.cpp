#include "league/league_common.h"

#include "core/ligaspiele.h"
#include "core/paths.h"
#include "mainwindow/main_window.h"
#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

QSizeF fenster_groesse_setzen(QWidget* fenster, double breite, double hoehe) {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double w = breite * haupt.width();
    const double h = hoehe * haupt.height();
    setzeLageTwips(fenster, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    return lageTwips(fenster).size();
}

}  // namespace pwk
