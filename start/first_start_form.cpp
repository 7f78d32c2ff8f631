#include "start/first_start_form.h"

#include "platform/msgbox.h"
#include "start/first_start.h"
#include "start/start_screen.h"

namespace pwk {

Form55::Form55() : Form(kName) {
    setWindowTitle(QStringLiteral("Form55"));
}

void Form55::Load() {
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
