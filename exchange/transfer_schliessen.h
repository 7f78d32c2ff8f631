// What the exchange windows do when the user closes them while their transfer runs.
#pragma once

namespace pwk {

class Form;

// A window's transfer, run on the window's own turns of the event loop, against the
// window's title-bar close.
struct LaufenderTransfer {
    bool laeuft = false;
    bool abbrechen = false;  // asked for by "Abbrechen" or the close; the transfer polls it
    bool entladenNachher = false;  // closed while the transfer ran

    // The title-bar close: true (the window unloads) when no transfer runs. While one runs,
    // the transfer is asked to end and the window hidden; it is unloaded once the transfer has
    // ended (nachDemTransfer), so nothing unwinds under the running transfer.
    bool schliessen(Form& fenster);
    // After the transfer: true when the window was closed meanwhile; it is unloaded now and
    // the caller shows nothing further.
    bool nachDemTransfer(Form& fenster);
};

}  // namespace pwk
