#include "exercises/fenster_hilfe.h"

#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace pwk {

QSizeF hauptfenster_masse() {
    const QString name = QStringLiteral("form1");
    if (Forms::isLoaded(name)) {
        if (const QWidget* f = Forms::get(name)) {
            const QRectF lage = lageTwips(f);
            if (lage.width() > 0 && lage.height() > 0) return lage.size();
        }
    }
    return {bildschirmBreiteTwips(), bildschirmHoeheTwips()};
}

QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe) {
    const QSizeF haupt = hauptfenster_masse();
    const double w = anteilBreite * haupt.width();
    const double h = anteilHoehe * haupt.height();
    setzeLageTwips(fenster, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    return lageTwips(fenster).size();
}

double zahl_aus_text(const QString& text) {
    try {
        return Item::text(text).toNumber();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace pwk
