#include "start/first_start_form.h"

#include "core/dateien/nebenher.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/sicherung/sicherung.h"
#include "platform/msgbox.h"
#include "platform/startzeit.h"
#include "start/first_start.h"
#include "start/start_screen.h"

#include <functional>
#include <future>
#include <utility>

namespace pwk {

namespace {

// The removal of left temporary files: prepared on the calling thread, then running on a
// thread of its own until it is waited for.
struct Entfernen {
    std::function<int()> vorbereitet;  // prepared and not begun yet
    std::future<int> arbeit;
};

Entfernen& entfernen() {
    static Entfernen e;
    return e;
}

void entfernenVorbereiten() {
    const WiederherstellungsFortsetzung f = unterbrochene_wiederherstellung_fortsetzen();
    if (!f.meldung.isEmpty()) msgbox(f.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    arbeitsordner_aufgeraeumt();
    // Folder and kept files are taken here, on the calling thread.
    entfernen().vorbereitet = [ordner = arbeitsordner(), behalten = wiederherstellungsjournal_dateien()] {
        return liegengebliebene_entfernen(ordner, behalten);
    };
}

void entfernenBeginnen() {
    Entfernen& e = entfernen();
    if (e.vorbereitet) e.arbeit = nebenher(std::exchange(e.vorbereitet, {}));
}

}  // namespace

void arbeitsordner_aufraeumen_beginnen() {
    entfernenVorbereiten();
    entfernenBeginnen();
}

int arbeitsordner_aufgeraeumt() {
    Entfernen& e = entfernen();
    // Not begun yet: it runs now, here.
    if (e.vorbereitet) return std::exchange(e.vorbereitet, {})();
    return e.arbeit.valid() ? e.arbeit.get() : 0;
}

void arbeitsordner_aufraeumen() {
    arbeitsordner_aufraeumen_beginnen();
    arbeitsordner_aufgeraeumt();
}

ErsterStartFenster::ErsterStartFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Erster Start"));
}

void ErsterStartFenster::Load() {
    entfernenVorbereiten();
    // The walk through the data tree begins once the start screen has been drawn: nothing
    // the first paint does not need runs before it. The start screen's first tick waits for
    // it (or runs it, when the screen showed no paint).
    const QString startbild = QString::fromLatin1(StartFenster::kName);
    beim_ersten_bild(startbild, [] { entfernenBeginnen(); });
    if (istErsterStart()) {
        // The first start writes the whole folder: on a tidy one.
        arbeitsordner_aufgeraeumt();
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
    Forms::show(startbild);  // by name: tests stand in their own start screen
}

}  // namespace pwk
