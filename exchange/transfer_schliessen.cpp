/*
 * Lets a window closed during its transfer hide at once and unload only after the transfer has
 * returned to its caller.
 */
#include "exchange/transfer_schliessen.h"

#include "platform/form.h"

namespace pwk {

bool LaufenderTransfer::schliessen(Form& fenster) {
    if (!laeuft) return true;
    abbrechen = true;
    entladenNachher = true;
    fenster.Hide();
    return false;
}

bool LaufenderTransfer::nachDemTransfer(Form& fenster) {
    if (!entladenNachher) return false;
    entladenNachher = false;
    fenster.Unload();
    return true;
}

}  // namespace pwk
