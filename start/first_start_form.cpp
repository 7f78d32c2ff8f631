#include "start/first_start_form.h"

#include "core/dateien/nebenher.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/laden/loaders.h"
#include "core/sicherung/sicherung.h"
#include "platform/msgbox.h"
#include "start/first_start.h"
#include "start/start_screen.h"

#include <QFileInfo>

#include <future>

namespace pwk {

namespace {

std::future<int>& entfernenInArbeit() {
    static std::future<int> arbeit;
    return arbeit;
}

}  // namespace

void arbeitsordner_aufraeumen_beginnen() {
    const WiederherstellungsFortsetzung f = unterbrochene_wiederherstellung_fortsetzen();
    if (!f.meldung.isEmpty()) msgbox(f.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    arbeitsordner_aufgeraeumt();
    // Folder and kept files are taken here, on the calling thread.
    entfernenInArbeit() = nebenher([ordner = arbeitsordner(), behalten = wiederherstellungsjournal_dateien()] {
        return liegengebliebene_entfernen(ordner, behalten);
    });
}

int arbeitsordner_aufgeraeumt() {
    std::future<int>& arbeit = entfernenInArbeit();
    return arbeit.valid() ? arbeit.get() : 0;
}

void arbeitsordner_aufraeumen() {
    arbeitsordner_aufraeumen_beginnen();
    arbeitsordner_aufgeraeumt();
}

void startdaten_vorab_laden() {
    try {
        if (QFileInfo::exists(wiederherstellungsjournal_pfad()) || istErsterStart()) return;
    } catch (const PathError&) {
        return;
    }
    startdaten_vorlauf_beginnen();
}

ErsterStartFenster::ErsterStartFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Erster Start"));
}

void ErsterStartFenster::Load() {
    arbeitsordner_aufraeumen_beginnen();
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
    Forms::show(QString::fromLatin1(StartFenster::kName));  // by name: tests stand in their own start screen
}

}  // namespace pwk
