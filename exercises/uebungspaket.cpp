#include "exercises/uebungspaket.h"

#include "core/einstellungen.h"
#include "core/fehler.h"
#include "core/uebungskatalog.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

}  // namespace

QString uebungspaket_adresse() {
    return einstellungen().uebungsServer() + QStringLiteral("/internetaktualisierungen/uebungenpaket");
}

void uebungspaket_herunterladen() {
    const GanzesErgebnis antwort = ganzHolen(uebungspaket_adresse(), {}, Schemata::NurHttp);
    if (!antwort.ok()) {
        msgbox(kMeldungKeineVerbindung, Knoepfe::Ok, kInfo);
        return;
    }
    PaketEinfuegung e;
    try {
        e = uebungenpaket_einfuegen(antwort.inhalt);
    } catch (const PwkFehler& f) {
        // A body that is no package, or a damaged index: nothing was written.
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    if (!e.nichtGeschrieben.isEmpty()) {
        msgbox(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(e.nichtGeschrieben), Knoepfe::Ok,
               kInfo);
    } else if (e.hinzugefuegt.isEmpty()) {
        msgbox(kMeldungKeineNeuenUebungen, Knoepfe::Ok, kInfo);
    } else {
        msgbox(QStringLiteral("Die Daten (%1 Übungen) wurden erfolgreich heruntergeladen.").arg(e.hinzugefuegt.size()),
               Knoepfe::Ok, kInfo);
    }
    if (!e.uebersprungen.isEmpty()) {
        msgbox(QStringLiteral("Diese Übungen des Pakets wurden nicht übernommen, weil ihr Name kein zulässiger "
                              "Dateiname ist oder einer vorhandenen Übung bis auf Groß- und Kleinschreibung "
                              "gleicht:\n") +
                   e.uebersprungen.join(QLatin1Char('\n')),
               Knoepfe::Ok, kInfo);
    }
}

}  // namespace pwk
