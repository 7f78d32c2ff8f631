/*
 * Runs each module's own reset in turn, the shared core's last, and keeps no state itself.
 */
#include "platform/zustand.h"

#include "core/laden/zustand.h"
#include "platform/form.h"
#include "platform/meldungen_einmal.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

namespace pwk {

void plattform_zuruecksetzen() {
    Forms::reset();
    zurueckgehaltene_meldungen_verwerfen();
    vorgemerkte_meldungen_verwerfen();
    // Drops limits set by a test, so pitchwerk.ini or the defaults decide again.
    transferGrenzenZuruecksetzen();
    kern_zuruecksetzen();
}

}  // namespace pwk
