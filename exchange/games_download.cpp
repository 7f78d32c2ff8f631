#include "exchange/games_download.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/sicherung/sicherung.h"
#include "core/training/uebung.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

namespace pwk {

namespace {

QString listenname(const QString& liga) { return QStringLiteral("allespiele_") + liga; }
QString spielname(const QString& key) { return QStringLiteral("SP106_") + key; }

}  // namespace

SpieleLadenFenster::SpieleLadenFenster()
    : Austauschfenster(QString::fromUtf8(kName), QString(), QString(), QStringLiteral("Anzahl der Spiele:"),
                       QStringLiteral("Spiele:")) {
    setWindowTitle(QStringLiteral("Spiele (Internet)"));
    ligaBeschriftung = new Label(vorhandeneDatenRahmen, QStringLiteral("ligaBeschriftung"), QStringLiteral("Liga:"));
    anzahlSpieleFeld = new TextBox(vorhandeneDatenRahmen, QStringLiteral("anzahlSpieleFeld"));
}

void SpieleLadenFenster::Load() {
    grundlageSetzen(6600, 4575);
    setzeLageTwips(ligaBeschriftung, 240, 1080, 1815, 255);
    setzeLageTwips(namenAuswahl, 240, 1320, 1815, 315);
    setzeLageTwips(namenBeschriftung, 2400, 1080, 1575, 255);
    setzeLageTwips(anzahlSpieleFeld, 2400, 1320, 1575, 285);
    adresseLaden();
    anzahlSpieleFeld->setText(QStringLiteral("0"));
    // A missing or damaged league list leaves the box empty.
    QStringList ligen;
    try {
        ligen = namensliste_lesen(pfad(QStringLiteral("\\liga\\ligen")));
    } catch (const PwkFehler&) {
    }
    for (const QString& l : ligen) namenAuswahl->addItem(l);
    namenAuswahl->setText(ligen.isEmpty() ? QString() : ligen.front());
}

std::optional<QString> SpieleLadenFenster::liga() const {
    const QString l = namenAuswahl->text();
    if (l.isEmpty()) return l;
    return dateiname(l, Servername::Auswahl);
}

QStringList SpieleLadenFenster::spielliste(const QString& liga, bool nurBrauchbare) {
    const QString unten = QStringLiteral("spiele/") + listenname(liga);
    RecordReader r = holen(unten, listenname(liga));
    QStringList keys;
    koerper(unten, [&] {
        const int n = anzahl(r);
        for (int i = 0; i < n; ++i) {
            const QString key = r.next().toText();
            // A key that cannot become a file name, or names one of the program's own
            // files, is passed over: neither fetched nor listed.
            if (!nurBrauchbare || servername_pruefen(key, Servername::Spielschluessel).isEmpty()) keys << key;
        }
    });
    return keys;
}

void SpieleLadenFenster::anfrageStellen() {
    adresseSpeichern();
    const std::optional<QString> l = liga();
    if (!l) return;
    qsizetype n = 0;
    if (!herunterladen([&] { n = spielliste(*l, false).size(); })) return;
    zwischendateienSchreiben();
    anzahlSpieleFeld->setText(QString::number(n));
}

void SpieleLadenFenster::herunterladenUndSpeichern() {
    // The download uses the address as it stands in the box and does not store it.
    const std::optional<QString> l = liga();
    if (!l) return;
    QStringList keys;
    std::vector<QByteArray> spiele;
    fortschrittsBalken->setValue(0);
    if (!herunterladen([&] {
            keys = spielliste(*l, true);
            // Every game is fetched and read whole before anything local is written; its
            // copy in \temp\ bears the name of the game file, never the bare key.
            for (qsizetype k = 0; k < keys.size(); ++k) {
                const QString unten = QStringLiteral("spiele/") + spielname(keys[k]);
                RecordReader g = holen(unten, spielname(keys[k]));
                koerper(unten, [&] { spiele.push_back(spieldatei_kopieren(g).bytes()); });
                fortschrittsBalken->setValue(static_cast<int>(
                    rundeGerade(100.0 * static_cast<double>(k + 1) / static_cast<double>(keys.size()))));
            }
        }))
        return;
    // The games first, then the list that names them, and with them the bodies' copies.
    Sammelspeicherung s;
    zwischendateien(s);
    for (qsizetype k = 0; k < keys.size(); ++k)
        s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\"), spielname(keys[k])), spiele[static_cast<std::size_t>(k)]);
    RecordWriter liste;
    liste.number(static_cast<double>(keys.size()));
    for (const QString& k : keys) liste.text(k);
    s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\"), listenname(*l)), liste);
    s.speichern();
    msgbox(QStringLiteral("Die Spiele wurden heruntergeladen und abgespeichert."), Knoepfe::Ok, QStringLiteral("Info"));
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

void SpieleLadenFenster::schliessen() {
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

}  // namespace pwk
