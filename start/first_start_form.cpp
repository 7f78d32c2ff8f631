#include "start/first_start_form.h"

#include "core/paths.h"
#include "core/record.h"
#include "core/sicherung.h"
#include "platform/msgbox.h"
#include "start/first_start.h"
#include "start/start_screen.h"

namespace pwk {

void arbeitsordner_aufraeumen() {
    const WiederherstellungsFortsetzung f = unterbrochene_wiederherstellung_fortsetzen();
    if (!f.meldung.isEmpty()) msgbox(f.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    liegengebliebene_entfernen(arbeitsordner(), wiederherstellungsjournal_dateien());
}

Form55::Form55() : Form(kName) {
    setWindowTitle(QStringLiteral("Erster Start"));
}

void Form55::Load() {
    arbeitsordner_aufraeumen();
    if (istErsterStart()) {
        msgbox(QStringLiteral(
            "Herzlich willkommen und viel Spaß mit Pitchwerk... Es wird der erste Start vorbereitet..."));
        const ErsterStartErgebnis ergebnis = erster_start_ausfuehren();
        if (!ergebnis.ok) {
            // Without a prepared folder the program cannot go on; the next start tries again.
            msgbox(ergebnis.meldung, Knoepfe::Ok, QStringLiteral("Info"), Symbol::Fehler);
            programmBeenden(1);
        }
    }
    Hide();
    Forms::show(QString::fromLatin1(Form27::kName));  // by name: tests stand in their own start screen
}

}  // namespace pwk
