/*
 * Fetches an attendance file from the exchange server and either shows its session count or
 * imports it as a local training file. Both commands go through abrufen(), which stores the
 * address, downloads and converts, and returns nothing if that failed, so the callers then stop
 * before writing their own files. The import collects all its files in one Sammelspeicherung and
 * reports success after it has been saved.
 */
#include "exchange/training_download.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/sicherung/sicherung.h"
#include "core/training/uebung.h"
#include "platform/msgbox.h"

namespace pwk {

namespace {

const QString kTdateien = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");

}  // namespace

TrainingsdateienLadenFenster::TrainingsdateienLadenFenster()
    : Austauschfenster(QString::fromUtf8(kName), QString(), QString(), QString(), QString()) {
    setWindowTitle(QStringLiteral("Trainingsdateien (Internet)"));
    anzahlTrainingseinheitenBeschriftung =
        new Label(downloadRahmen, QStringLiteral("anzahlTrainingseinheitenBeschriftung"),
                  QStringLiteral("Anzahl Trainingseinheiten:"));
    anzahlTrainingseinheitenFeld = new TextBox(downloadRahmen, QStringLiteral("anzahlTrainingseinheitenFeld"));
    // The base window's name and entry controls have no use here, since there is just one training
    // file to fetch.
    weglassen({namenBeschriftung, namenAuswahl, eintraegeBeschriftung, eintraegeListe});
}

void TrainingsdateienLadenFenster::Load() {
    grundlageSetzen(6645, 4410);
    setzeLageTwips(anzahlTrainingseinheitenBeschriftung, 2040, 1200, 1935, 255);
    setzeLageTwips(anzahlTrainingseinheitenFeld, 2280, 1440, 1575, 285);
    anzahlTrainingseinheitenFeld->setText(QStringLiteral("0"));
    adresseLaden();
}

std::optional<QByteArray> TrainingsdateienLadenFenster::abrufen() {
    adresseSpeichern();
    QByteArray datei;
    Item anzahl;
    if (!herunterladen([&] {
            RecordReader r = holen(QStringLiteral("Trainingsdatei"), QStringLiteral("Training_pwk"));
            koerper(QStringLiteral("Trainingsdatei"), [&] {
                // The count is read through a copy of the reader, so r still stands at the start
                // and the conversion below gets the whole file, count included.
                anzahl = RecordReader(r).next();
                datei = trainingsdatei_kopieren(r).bytes();
            });
        }))
        return std::nullopt;
    // Set only after a successful download; after a failure the field keeps its earlier number.
    anzahlTrainingseinheitenFeld->setText(anzahl.toText());
    return datei;
}

void TrainingsdateienLadenFenster::anfrageStellen() {
    if (!abrufen()) return;
    zwischendateienSchreiben();
}

void TrainingsdateienLadenFenster::herunterladenUndSpeichern() {
    const std::optional<QByteArray> datei = abrufen();
    if (!datei) return;
    QStringList namen;
    try {
        namen = namensliste_lesen(pfad(kTdateien));
    } catch (const PwkFehler&) {
        msgbox(kMeldungKeineVerbindung, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    // The imported file always has the same name. A second import replaces its content and must
    // not list it twice.
    if (!namen.contains(kInternetTrainingsdatei)) namen << kInternetTrainingsdatei;
    RecordWriter liste;
    liste.number(static_cast<double>(namen.size()));
    for (const QString& n : namen) liste.text(n);
    // The imported file before the list that names it, then the current training file.
    Sammelspeicherung s;
    zwischendateien(s);
    s.hinzufuegen(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_"), kInternetTrainingsdatei), *datei);
    s.hinzufuegen(pfad(kTdateien), liste);
    s.hinzufuegen(pfad(dateien::trainingsdatei), RecordWriter().text(kInternetTrainingsdatei));
    s.speichern();
    msgbox(QStringLiteral("Die Trainingsdateien wurden erfolgreich importiert"), Knoepfe::Ok, QStringLiteral("Info"));
}

}  // namespace pwk
