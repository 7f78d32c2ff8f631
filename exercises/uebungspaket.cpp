#include "exercises/uebungspaket.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/fehler.h"
#include "core/training/uebungskatalog.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

#include <QProgressDialog>
#include <optional>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

}  // namespace

QString uebungspaket_adresse() {
    return einstellungen().uebungsServer() + QStringLiteral("/internetaktualisierungen/uebungenpaket");
}

namespace {

// The request, with a progress box that shows after half a second and whose "Abbrechen" or
// close box ends the transfer; the program keeps painting meanwhile. Nothing on a cancel.
std::optional<GanzesErgebnis> paketHolen() {
    QProgressDialog fortschritt(QStringLiteral("Die Übungen werden heruntergeladen …"), QStringLiteral("Abbrechen"), 0, 0);
    fortschritt.setWindowTitle(QStringLiteral("Übungen herunterladen"));
    fortschritt.setWindowModality(Qt::ApplicationModal);
    fortschritt.setMinimumDuration(500);
    fortschritt.setAutoReset(false);
    fortschritt.setAutoClose(false);
    TransferRueckmeldung rueck;
    rueck.warten = [&] {
        fortschritt.setValue(0);
        ereignisseVerarbeiten();
    };
    rueck.abbrechen = [&] { return fortschritt.wasCanceled(); };
    GanzesErgebnis antwort = ganzHolen(uebungspaket_adresse(), rueck, Schemata::NurHttp, TransferArt::Paket);
    if (fortschritt.wasCanceled() || antwort.fehler == TransferFehler::Abgebrochen) return std::nullopt;
    return antwort;
}

// A failed request: a body over the packages' size limit and a transfer past their deadline
// are named as such, every other failure is the connection message.
QString fehlerMeldung(TransferFehler fehler) {
    if (fehler == TransferFehler::ZuGross)
        return QStringLiteral("Die Datei „uebungenpaket“ vom Server ist größer als erlaubt (höchstens %1). Es wurde "
                              "nichts übernommen.")
            .arg(transferGrenzeText(TransferArt::Paket));
    if (fehler == TransferFehler::Frist)
        return QStringLiteral("Der Download der Datei „uebungenpaket“ hat länger als %1 gedauert und wurde beendet. Es "
                              "wurde nichts übernommen.")
            .arg(transferFristText(TransferArt::Paket));
    return kMeldungKeineVerbindung;
}

}  // namespace

void uebungspaket_herunterladen() {
    const std::optional<GanzesErgebnis> antwort = paketHolen();
    if (!antwort) return;
    if (!antwort->ok()) {
        msgbox(fehlerMeldung(antwort->fehler), Knoepfe::Ok, kInfo);
        return;
    }
    PaketEinfuegung e;
    try {
        e = uebungenpaket_einfuegen(antwort->inhalt);
    } catch (const FileError& f) {
        // A body that is no package is the server's damaged file; a damaged index is named
        // as it is. Nothing was written.
        msgbox(f.file() == uebungenpaket_arbeitsdatei()
                   ? QStringLiteral("Die Datei „uebungenpaket“ vom Server ist beschädigt.")
                   : f.meldung(),
               Knoepfe::Ok, kInfo);
        return;
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    if (!e.nichtGeschrieben.isEmpty()) {
        msgbox(nicht_geschrieben_meldung(e), Knoepfe::Ok, kInfo);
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
