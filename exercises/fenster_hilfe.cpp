#include "exercises/fenster_hilfe.h"

#include "core/dateien/record.h"
#include "platform/controls.h"

namespace pwk {

QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe) {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double w = anteilBreite * haupt.width();
    const double h = anteilHoehe * haupt.height();
    setzeLageTwips(fenster, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    return lageTwips(fenster).size();
}

CommandButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new CommandButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

Frame* neuer_rahmen(QWidget* eltern, const char* name, const QString& titel) {
    auto* r = new Frame(titel, eltern);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

double zahl_aus_text(const QString& text) {
    try {
        return Item::text(text).toNumber();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace pwk
