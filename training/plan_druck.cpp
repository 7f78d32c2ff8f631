#include "training/plan_druck.h"

#include "core/tplan.h"
#include "platform/form.h"

namespace pwk {

void plan_druck_vorbereiten() {
    plan_druck_datei_schreiben();
    const QString seite = QStringLiteral("Form95");
    if (Forms::isRegistered(seite)) Forms::show(seite);
}

}  // namespace pwk
