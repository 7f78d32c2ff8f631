/*
 * Downloads a squad in two phases: herunterladenUndSpeichern() first settles the name and reads
 * the whole body into memory, and only then fills the window and saves. Leaving during the first
 * phase saves no squad file, list or selection. The constructor hands the base class its list name
 * and captions, and Load() places the controls. Both schliessen() and a completed download leave
 * "2" in the main window's aktualisiertFeld.
 */
#include "exchange/squad_download.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/training/uebung.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

namespace pwk {

KaderLadenFenster::KaderLadenFenster()
    : Austauschfenster(QString::fromUtf8(kName), QStringLiteral("spielerkader_alle"),
                       QStringLiteral("Spielerkader_pwk"), QStringLiteral("vorhandene Spielerkader:"),
                       QStringLiteral("Spieler:")) {
    setWindowTitle(QStringLiteral("Spielerkader (Internet)"));
}

void KaderLadenFenster::Load() {
    grundlageSetzen(6540, 4320);
    setzeLageTwips(namenBeschriftung, 240, 1080, 3735, 255);
    setzeLageTwips(namenAuswahl, 240, 1320, 1935, 315);
    namenAuswahl->setText(QStringLiteral("[Spielerkader]"));
    adresseLaden();
}

void KaderLadenFenster::schliessen() {
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

void KaderLadenFenster::herunterladenUndSpeichern() {
    const std::optional<QString> name = dateiname(namenAuswahl->text(), Servername::Auswahl);
    if (!name) return;
    const QString kader = *name;
    // A new squad's name is checked before the first request: a refused name fetches nothing.
    QStringList alle = namensliste_lesen(pfad(dateien::spielerkader_alle));
    // contains() compares the exact spelling: with "Nord" listed, "nord" counts as new and has to
    // pass both checks below. A listed name skips them and is not appended a second time.
    const bool neu = !alle.contains(kader);
    if (neu) {
        QString fehler = servername_pruefen(kader, Servername::Kader);
        if (fehler.isEmpty()) fehler = schreibweiseFehler(kader, alle);
        if (!fehler.isEmpty()) {
            msgbox(fehler, Knoepfe::Ok, QStringLiteral("Info"));
            return;
        }
    }
    // Filled inside the lambda but used only once herunterladen() has returned true, so a body
    // that breaks off midway leaves the entries shown before in place.
    RecordWriter datei;
    QStringList spieler;
    if (!herunterladen([&] {
            const QString unten = QStringLiteral("spielerkader/") + kader;
            RecordReader r = holen(unten, kader + QStringLiteral("_PWK"));
            koerper(unten, [&] {
                const int n = anzahl(r);
                datei.number(n);
                for (int i = 0; i < n; ++i) {
                    std::vector<Item> satz;
                    // A player is eight consecutive values, the first being the name shown in the
                    // list; a count of 2 therefore reads 16 values.
                    for (int k = 0; k < 8; ++k) satz.push_back(r.next());
                    spieler << satz.front().toText();
                    datei.line(satz);
                }
            });
        }))
        return;
    fortschrittsBalken->setValue(50);
    eintraegeListe->clear();
    for (const QString& s : spieler) eintraegeListe->addItem(s);

    if (neu) alle << kader;
    // The squad file before the list that names it, then the selection.
    RecordWriter liste;
    liste.number(alle.size());
    for (const QString& k : alle) liste.text(k);
    Sammelspeicherung s;
    zwischendateien(s);
    s.hinzufuegen(pfad(QStringLiteral("\\liga\\spielerkader\\"), kader), datei);
    s.hinzufuegen(pfad(dateien::spielerkader_alle), liste);
    s.hinzufuegen(pfad(dateien::aktueller_kader), RecordWriter().text(kader));
    s.speichern();
    fortschrittsBalken->setValue(100);
    msgbox(QStringLiteral("Der Spielerkader wurde aktualisiert..."), Knoepfe::Ok, QStringLiteral("Info"));
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

}  // namespace pwk
