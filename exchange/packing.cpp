#include "exchange/packing.h"

#include "core/austausch/spiegel.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/pakete.h"
#include "platform/fortschritt.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

#include <QScopeGuard>
#include <QUrl>

namespace pwk {

void uebungenPacken() {
    const QByteArray paket = uebungenpaket_datei_bauen();
    writeBytes(pfad(kUebungenpaketDatei), paket);
    writeBytes(pfad(kUebungenpaketKopie), paket);
    msgbox(QStringLiteral("Übungen wurden in die Datei: %1 gepackt...").arg(anzeigepfad(kUebungenpaketDatei)));
}

void taktikenPacken() {
    writeBytes(pfad(kTaktikenpaketDatei), taktikenpaketDatei(taktikenpaket_bauen()));
    msgbox(QStringLiteral("Taktiken wurden in die Datei: %1 gepackt...").arg(anzeigepfad(kTaktikenpaketDatei)));
}

void trainingseinheitenPacken() {
    // Both groups are read before either package is written.
    const QByteArray einheiten = einheitenpaketDatei(einheitenpaket_bauen());
    const QByteArray plaene = planpaketDatei(planpaket_bauen());
    Sammelspeicherung s;
    s.hinzufuegen(pfad(kEinheitenpaketDatei), einheiten);
    s.hinzufuegen(pfad(kPlanpaketDatei), plaene);
    s.speichern();
    msgbox(QStringLiteral("Das Trainingseinheiten-Paket und das Trainingsplan-Paket wurden erstellt."), Knoepfe::Ok,
           QStringLiteral("Info"));
}

void internetverzeichnisAktualisieren() {
    spiegel_schreiben();
    msgbox(QStringLiteral("Spielerkader, Ligen und Spiele sind im Ordner %1 aktualisiert worden...")
               .arg(anzeigepfad(QStringLiteral("\\liga\\internetaktualisierungen\\"))),
           Knoepfe::Ok, QStringLiteral("Info"));
}

QString news_erste_zeile(const QByteArray& inhalt) {
    const qsizetype ende = inhalt.indexOf('\r');
    return decodeFileText(ende < 0 ? inhalt : inhalt.left(ende));
}

void newsZeigen() {
    // A second "News" while the first request runs brings nothing new: it is left alone.
    static bool laeuft = false;
    if (laeuft) return;
    const QString fehler = QStringLiteral("Es ist ein Fehler aufgetreten. Möglicherweise keine Internet-Verbindung?");
    const QString adresse = einstellungen().webServer() + QStringLiteral("/pwk_news");
    GanzesErgebnis e;
    {
        // The windows keep painting while the news arrive; "Abbrechen" (or closing the
        // progress dialog) ends the request at once, and so does closing the main window,
        // which ends the program: the dialog blocks no other window, as the upload and the
        // download windows block none.
        laeuft = true;
        const auto zurueck = qScopeGuard([] { laeuft = false; });
        Fortschritt fortschritt(QStringLiteral("Die News werden geladen …"), 1, true, Fortschritt::Sperre::Keine);
        TransferRueckmeldung rueck;
        rueck.warten = [&] { fortschritt.schritt(0); };
        rueck.abbrechen = [&] { return fortschritt.abgebrochen(); };
        e = ganzHolen(adresse, rueck);
    }
    if (e.fehler == TransferFehler::Abgebrochen) return;
    const QString nicht = QStringLiteral("Die News konnten nicht geladen werden. ");
    QString meldung;
    switch (e.fehler) {
        case TransferFehler::Status:
        case TransferFehler::Kurz:
            meldung = nicht + serverAntwortText(e.fehler == TransferFehler::Status ? e.status : 0);
            break;
        case TransferFehler::Frist:
            meldung = nicht + fristText(TransferArt::Daten);
            break;
        case TransferFehler::ZuGross:
            meldung = nicht + zuGrossText(TransferArt::Daten);
            break;
        case TransferFehler::Keiner:
            break;
        default:
            // A server that took the request and then fell silent is named; it is no
            // missing connection.
            meldung = e.stillstand ? nicht + stillstandText(QUrl(adresse).host()) : fehler;
    }
    if (meldung.isEmpty()) {
        try {
            writeBytes(pfad(QStringLiteral("\\temp\\pwk_news")), e.inhalt);
        } catch (const PwkFehler&) {
            meldung = fehler;
        }
    }
    if (!meldung.isEmpty()) {
        msgbox(meldung, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    msgbox(news_erste_zeile(e.inhalt));
}

}  // namespace pwk
