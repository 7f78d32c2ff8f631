#include "exchange/packing.h"

#include "core/austausch/spiegel.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/pakete.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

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
    const GanzesErgebnis e = ganzHolen(einstellungen().webServer() + QStringLiteral("/pwk_news"));
    try {
        if (!e.ok()) throw FileError(QString(), QString());
        writeBytes(pfad(QStringLiteral("\\temp\\pwk_news")), e.inhalt);
    } catch (const PwkFehler&) {
        msgbox(QStringLiteral("Es ist ein Fehler aufgetreten. Möglicherweise keine Internet-Verbindung?"), Knoepfe::Ok,
               QStringLiteral("Info"));
        return;
    }
    msgbox(news_erste_zeile(e.inhalt));
}

}  // namespace pwk
