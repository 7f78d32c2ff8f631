#include "exchange/exercise_download.h"

#include "core/dateien/numbers.h"
#include "core/training/uebungskatalog.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kPaket = QStringLiteral("uebungenpaket");
const QString kTemp = QStringLiteral("Uebungenpaket");

// Reads the package: a body that is no package is the server's damaged file; a damaged
// index stays the local file's fault.
template <class Lesen>
auto paketLesen(Lesen&& lesen) {
    try {
        return lesen();
    } catch (const FileError& f) {
        if (f.file() == uebungenpaket_arbeitsdatei()) throw ServerdateiFehler::beschaedigt(kPaket);
        throw;
    }
}

}  // namespace

UebungenLadenFenster::UebungenLadenFenster()
    : Austauschfenster(QString::fromUtf8(kName), kPaket, kTemp, QStringLiteral("Anzahl der neuen Übungen:"),
                       QStringLiteral("Übungen:")) {
    setWindowTitle(QStringLiteral("Übungen (Internet)"));
    anzahlNeueUebungenFeld = new TextBox(vorhandeneDatenRahmen, QStringLiteral("anzahlNeueUebungenFeld"));
    weglassen({namenAuswahl});
}

void UebungenLadenFenster::Load() {
    grundlageSetzen(6465, 4335);
    setzeLageTwips(namenBeschriftung, 240, 1080, 2175, 255);
    setzeLageTwips(anzahlNeueUebungenFeld, 240, 1320, 1455, 285);
    adresseLaden();
    anzahlNeueUebungenFeld->setText(QStringLiteral("0"));
}

void UebungenLadenFenster::anfrageStellen() {
    adresseSpeichern();
    int neu = 0;
    if (!herunterladen([&] {
            const QByteArray paket = holenBytes(kPaket, kTemp, TransferArt::Paket);
            neu = paketLesen([&] { return uebungenpaket_neue_bloecke(paket); });
        }))
        return;
    zwischendateienSchreiben();
    anzahlNeueUebungenFeld->setText(QString::number(neu));
    if (neu == 0) msgbox(kMeldungKeineNeuenUebungenGefunden, Knoepfe::Ok, QStringLiteral("Info"));
}

void UebungenLadenFenster::herunterladenUndSpeichern() {
    adresseSpeichern();
    PaketEinfuegung e;
    // The bar counts the exercise files as each is written against the number of the
    // request; without a usable number there, against the number to be written, so it
    // never passes 100.
    bool ganz = false;
    const int box = anzahlNeueUebungenFeld->text().trimmed().toInt(&ganz);
    const auto jeDatei = [&](int k, int gesamt) {
        const int teiler = std::max(ganz && box >= 1 ? box : gesamt, 1);
        fortschrittsBalken->setValue(std::min(100, static_cast<int>(rundeGerade(100.0 * k / teiler))));
        fortschrittsBalken->repaint();
    };
    if (!herunterladen([&] {
            const QByteArray paket = holenBytes(kPaket, kTemp, TransferArt::Paket);
            e = paketLesen([&] { return uebungenpaket_einfuegen(paket, Arbeitsdatei::Behalten, jeDatei); });
        }))
        return;
    zwischendateienSchreiben();  // the body as it arrived, once it has been taken
    const int gespeichert = static_cast<int>(e.hinzugefuegt.size());
    if (!e.nichtGeschrieben.isEmpty())
        msgbox(nicht_geschrieben_meldung(e), Knoepfe::Ok, QStringLiteral("Info"));
    msgbox(gespeichert > 0 ? QStringLiteral("Die Daten (Übungen) wurden erfolgreich heruntergeladen.")
                           : QStringLiteral("Es standen keine neuen Übungen zur Verfügung."),
           Knoepfe::Ok, QStringLiteral("Info"));
}

void UebungenLadenFenster::schliessen() {
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

void uebungen_internet_zeigen() { oeffnen<UebungenLadenFenster>(); }

}  // namespace pwk
