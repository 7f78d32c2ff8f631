/*
 * Builds the backup and restore dialogs on one shared base, which creates the controls, lays them
 * out on load and turns the typed folder into a checked path. The derived windows add the start
 * button's action and their folder tests, while the copying itself is left to daten_sichern and
 * daten_wiederherstellen. Those report back through the callbacks made by rueckmeldung, which
 * drive the bar, the label and the progress dialog and carry a cancel back. Each run follows the
 * same order: folder or question first, then the progress dialog, then the locked run, and
 * messages only once the run has ended.
 */
#include "backup/backup_windows.h"

#include "core/dateien/date.h"
#include "core/sicherung/sicherung.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QPalette>

namespace pwk {

namespace {

// The trailing slash is part of the text offered in the list, so code that joins a name to an
// offered folder by plain concatenation depends on it.
const QString kOrdnerName = QStringLiteral("pwk_Sicherung/");

}  // namespace

// The home entry goes in unconditionally, so the list is never empty and laden may take its front.
// The folders are offered without a check that they exist. With USER set to "trainer" and a drive
// mounted as STICK, the second entry is /media/trainer/STICK/pwk_Sicherung/.
QStringList sicherungsordner_angebot() {
    QStringList liste{QDir::homePath() + u'/' + kOrdnerName};
    const QString benutzer = qEnvironmentVariable("USER");
    // Without a user name the base would be /media/ itself, and the folders directly below it
    // would be offered as if they were drives.
    if (benutzer.isEmpty()) return liste;
    for (const QString& basis : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QDir laufwerke(basis + benutzer);
        for (const QString& m : laufwerke.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            liste << laufwerke.filePath(m) + u'/' + kOrdnerName;
    }
    return liste;
}

// The start button gets neither caption nor action here; each derived constructor must supply
// both. Sizes and label texts are missing too until laden has run.
SicherungsFenster::SicherungsFenster(const char* name, const QString& titel, const QString& fehlerText)
    : Form(name), fehlerText_(fehlerText) {
    setWindowTitle(titel);
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    hauptRahmen = benannt(new Frame(this), QStringLiteral("hauptRahmen"));
    ortBeschriftung = new Label(hauptRahmen, QStringLiteral("ortBeschriftung"));
    ordnerAuswahl = new ComboBox(hauptRahmen, QStringLiteral("ordnerAuswahl"));
    fortschrittBeschriftung = new Label(hauptRahmen, QStringLiteral("fortschrittBeschriftung"));
    fortschrittsBalken = new ProgressBar(hauptRahmen, QStringLiteral("fortschrittsBalken"));
    startKnopf = benannt(new CommandButton(hauptRahmen), QStringLiteral("startKnopf"));
    schliessenKnopf = benannt(new CommandButton(QStringLiteral("Formular schließen"), hauptRahmen),
                              QStringLiteral("schliessenKnopf"));
    verzeichnisErstellenKnopf = benannt(new CommandButton(QStringLiteral("Verzeichnis erstellen"), hauptRahmen),
                                        QStringLiteral("verzeichnisErstellenKnopf"));
    verborgenesFeld = new TextBox(this, QStringLiteral("verborgenesFeld"));
    QFont fett = ortBeschriftung->font();
    fett.setBold(true);
    fett.setPointSize(16);
    ortBeschriftung->setFont(fett);
    // Closing only hides the form, so the object and its controls stay usable and can be shown
    // again.
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(verzeichnisErstellenKnopf, &QPushButton::clicked, this, [this] { verzeichnisErstellen(); });
}

// Meant to be the first call in a derived Load, because the frame gets its size here and the
// derived windows compute their own positions from it.
void SicherungsFenster::laden(const QString& ortText, const QString& fortschrittText) {
    verborgenesFeld->hide();
    const QSizeF groesse = fenster_mittig_setzen(this, 0.4, 0.5);
    setzeLageTwips(hauptRahmen, 0.03 * groesse.width(), 0.03 * groesse.height(), 0.94 * groesse.width(),
                   0.85 * groesse.height());
    // Read back after the frame has been placed, since everything inside it is positioned as a
    // fraction of this size. In a frame 10000 twips wide the list starts at 1000 and is 8500 wide;
    // it keeps its own height.
    const QRectF rahmen = lageTwips(hauptRahmen);
    const double w = rahmen.width();
    const double h = rahmen.height();
    setzeLageTwips(ortBeschriftung, 0.1 * w, 0.1 * h, 0.7 * w, 0.1 * h);
    setzeLageTwips(ordnerAuswahl, 0.1 * w, 0.2 * h, 0.85 * w, lageTwips(ordnerAuswahl).height());
    setzeLageTwips(fortschrittBeschriftung, 0.1 * w, 0.6 * h, 0.85 * w, 0.05 * h);
    setzeLageTwips(fortschrittsBalken, 0.1 * w, 0.65 * h, 0.85 * w, 0.1 * h);
    setzeLageTwips(startKnopf, 0.1 * w, 0.8 * h, 0.3 * w, 0.1 * h);
    setzeLageTwips(schliessenKnopf, 0.6 * w, 0.8 * h, 0.3 * w, 0.1 * h);
    ortBeschriftung->setText(ortText);
    fortschrittBeschriftung->setText(fortschrittText);
    ordnerAuswahl->clear();
    const QStringList angebot = sicherungsordner_angebot();
    for (const QString& o : angebot) ordnerAuswahl->addItem(o);
    ordnerAuswahl->setText(angebot.front());
    // An empty palette drops the green or red of an earlier test, which says nothing about the
    // freshly filled list.
    ordnerAuswahl->setPalette(QPalette());
}

// Existence is not tested here, so callers that need the folder must check it themselves.
// "pwk_Sicherung" yields an empty string, as a relative path would be resolved against the current
// directory; " /tmp/ziel/ " yields "/tmp/ziel/".
QString SicherungsFenster::ordner() const {
    const QString text = ordnerAuswahl->text().trimmed();
    if (text.isEmpty() || !QDir::isAbsolutePath(text)) return {};
    return text;
}

void SicherungsFenster::listenfarbe(bool gut) {
    // Works on a copy of the current palette so that only the background changes and the text
    // colours stay as they are.
    QPalette p = ordnerAuswahl->palette();
    p.setColor(QPalette::Base, gut ? QColor(0, 255, 0) : QColor(255, 0, 0));
    ordnerAuswahl->setPalette(p);
}

// The callbacks keep references to this window and to the progress dialog, so the result must not
// outlive either. Both callers create the dialog first and use the callbacks only within the run.
SicherungsRueckmeldung SicherungsFenster::rueckmeldung(Fortschritt& fortschritt) {
    SicherungsRueckmeldung r;
    // The bar is set before the progress dialog is told, because the cancel callback reads its
    // value back from the bar. repaint draws at once, without waiting for the event loop.
    r.balken = [this, &fortschritt](int wert) {
        fortschrittsBalken->setValue(wert);
        fortschrittsBalken->repaint();
        fortschritt.schritt(wert);
    };
    // Asked between files as well: the dialog takes its events, so it paints and hears
    // "Abbrechen".
    r.abgebrochen = [this, &fortschritt] { return !fortschritt.schritt(fortschrittsBalken->value()); };
    r.beschriftung = [this](const QString& text) {
        fortschrittBeschriftung->setText(text);
        fortschrittBeschriftung->repaint();
    };
    r.frage = [](const QString& frage) {
        return msgbox(frage, Knoepfe::JaNein, QStringLiteral("Info")) == Antwort::Ja;
    };
    return r;
}

// An unusable path and a tree that could not be created end in the same message, whose wording
// each derived class passes to the constructor.
void SicherungsFenster::verzeichnisErstellen() {
    const QString o = ordner();
    if (!o.isEmpty() && sicherungsbaum_anlegen(o))
        msgbox(QStringLiteral("Verzeichnis wurde angelegt."));
    else
        msgbox(fehlerText_);
}

DatensicherungFenster::DatensicherungFenster()
    : SicherungsFenster(kName, QStringLiteral("Datensicherung - Sichern"),
                        QStringLiteral("Es ist ein Fehler aufgetreten. Verzeichnis?.")) {
    verzeichnisPruefenKnopf = benannt(new CommandButton(QStringLiteral("Verzeichnis prüfen"), hauptRahmen),
                                      QStringLiteral("verzeichnisPruefenKnopf"));
    startKnopf->setText(QStringLiteral("Datensicherung"));
    verbinden(startKnopf, &QPushButton::clicked, this, [this] { datenSichern(); });
    verbinden(verzeichnisPruefenKnopf, &QPushButton::clicked, this, [this] { verzeichnisPruefen(); });
}

void DatensicherungFenster::Load() {
    laden(QStringLiteral("Speicherort"), QStringLiteral("Speicher-Fortschritt:"));
    const QRectF rahmen = lageTwips(hauptRahmen);
    // Both buttons share one row: the first ends at 0.1 + 0.3 = 0.4 of the frame width, the second
    // starts at 0.41, leaving a gap of one percent.
    setzeLageTwips(verzeichnisPruefenKnopf, 0.1 * rahmen.width(), 0.3 * rahmen.height(), 0.3 * rahmen.width(),
                   0.1 * rahmen.height());
    setzeLageTwips(verzeichnisErstellenKnopf, 0.41 * rahmen.width(), 0.3 * rahmen.height(), 0.3 * rahmen.width(),
                   0.1 * rahmen.height());
}

void DatensicherungFenster::verzeichnisPruefen() {
    const QString o = ordner();
    // The path is tested first, so nothing is written for an empty or relative entry. Green
    // therefore means that the marker with today's date was really written.
    if (!o.isEmpty() && sicherungsmarke_schreiben(o, heute())) {
        listenfarbe(true);
        return;
    }
    listenfarbe(false);
    msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
}

void DatensicherungFenster::datenSichern() {
    const QString o = ordner();
    // Checked before the progress dialog is created, so a missing folder gives just the message.
    if (o.isEmpty() || !QFileInfo(o).isDir()) {
        msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
        return;
    }
    Fortschritt fortschritt(QStringLiteral("Die Daten werden gesichert: Fortschritt in Prozent"), 100, true);
    // The window is enabled again when ohne_eingabe returns, before any of the messages below
    // appears.
    const Sicherungsergebnis e = ohne_eingabe([&] { return daten_sichern(o, rueckmeldung(fortschritt)); });
    fortschritt.beenden();
    // The run reports a missing folder itself as well, since the check above was made before it
    // started. The outcomes that leave the window open come first; only what falls through them
    // reaches Hide.
    if (e.ordner_fehlt) {
        msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
        return;
    }
    if (e.abgebrochen) {
        msgbox(QStringLiteral("Die Datensicherung wurde abgebrochen. Im Sicherungsverzeichnis wurde nichts verändert."));
        return;
    }
    if (e.fruehere_unveraendert) {
        // Nothing changed: the dialog stays, so that another folder can be chosen.
        msgbox(sicherung_meldung(e, o));
        return;
    }
    // Files left out do not count as a failed run: they are listed, and the window still closes.
    if (e.nicht_gesichert.isEmpty())
        msgbox(QStringLiteral("Daten wurden gesichert."));
    else
        msgbox(sicherung_meldung(e, o));
    Hide();
}

WiederherstellenFenster::WiederherstellenFenster()
    : SicherungsFenster(kName, QStringLiteral("Daten wiederherstellen"),
                        QStringLiteral("Es ist ein Fehler aufgetreten. Diskette/Diskettenlaufwerk nicht vorhanden oder "
                                       "bereits Verzeichnis angelegt.")) {
    startKnopf->setText(QStringLiteral("Daten-Laden"));
    // Moved from the frame to the window itself, so the position given in Load counts from the
    // window's corner.
    verzeichnisErstellenKnopf->setParent(this);
    verbinden(startKnopf, &QPushButton::clicked, this, [this] { datenWiederherstellen(); });
    // Picking an entry runs the test at once; a path that is merely typed is not tested by this.
    verbinden(ordnerAuswahl, &ComboBox::click, this, [this] { ordnerPruefen(); });
}

void WiederherstellenFenster::Load() {
    laden(QStringLiteral("Ladeort:"), QStringLiteral("Laden-Fortschritt:"));
    // Fixed twips, 1440 to the inch, instead of fractions of the frame: the button is about 0.84
    // inch wide at any window size. It lies over the frame's area, so it has to be raised above
    // it.
    setzeLageTwips(verzeichnisErstellenKnopf, 2640, 2280, 1215, 495);
    verzeichnisErstellenKnopf->raise();
}

void WiederherstellenFenster::ordnerPruefen() {
    const QString o = ordner();
    if (!o.isEmpty() && sicherungsmarke_pruefen(o)) {
        listenfarbe(true);
        return;
    }
    listenfarbe(false);
    msgbox(QStringLiteral("Keine Daten - Verzeichnis nicht vorhanden."));
}

// Any answer but Yes leaves before the progress dialog exists. A failed or cancelled run shows its
// messages and returns with the window open; only a successful one reaches programmBeenden.
void WiederherstellenFenster::datenWiederherstellen() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die gespeicherten Daten einlesen und erneuern. Alle nicht vorher "
                              "gespeicherten Daten gehen verloren?"),
               Knoepfe::JaNein, QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    // Cancelled while it reads the backup, the restore has changed nothing.
    Fortschritt fortschritt(QStringLiteral("Die Daten werden wiederhergestellt: Fortschritt in Prozent"), 100, true);
    Wiederherstellungsergebnis e =
        ohne_eingabe([&] { return daten_wiederherstellen(ordner(), rueckmeldung(fortschritt)); });
    fortschritt.beenden();
    if (!e.erfolgreich) {
        for (const QString& m : e.meldungen) msgbox(m);
        return;
    }
    if (!e.behalten.isEmpty()) {
        // A file may be noted more than once during the run but should be listed once; this is why
        // the result is not const.
        e.behalten.removeDuplicates();
        msgbox(QStringLiteral("Diese Dateien fehlten in der Sicherung; die bisherigen wurden behalten:\n") +
               sicherung_anzeige(e.behalten).join(u'\n'));
    }
    msgbox(QStringLiteral("Daten eingelesen. Das Programm wird beendet, starten Sie es erneut."));
    programmBeenden(0);
}

}  // namespace pwk
