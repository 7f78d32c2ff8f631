/*
 * Opens files through one process-wide function that can be swapped; while it is empty, the
 * desktop gets the path as a local file URL.
 */
#include "platform/standardprogramm.h"

#include <QDesktopServices>
#include <QUrl>

namespace pwk {

namespace {
DateiOeffner& oeffner() {
    static DateiOeffner o;
    return o;
}
}  // namespace

bool mit_standardprogramm_oeffnen(const QString& pfad) {
    if (oeffner()) return oeffner()(pfad);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

DateiOeffner standardprogramm_setzen(DateiOeffner neu) {
    DateiOeffner vorher = std::move(oeffner());
    oeffner() = std::move(neu);
    return vorher;
}

}  // namespace pwk
