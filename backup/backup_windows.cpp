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

const QString kOrdnerName = QStringLiteral("pwk_Sicherung/");

}  // namespace

QStringList sicherungsordner_angebot() {
    QStringList liste{QDir::homePath() + u'/' + kOrdnerName};
    const QString benutzer = qEnvironmentVariable("USER");
    if (benutzer.isEmpty()) return liste;
    for (const QString& basis : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
        const QDir laufwerke(basis + benutzer);
        for (const QString& m : laufwerke.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            liste << laufwerke.filePath(m) + u'/' + kOrdnerName;
    }
    return liste;
}

SicherungsFenster::SicherungsFenster(const char* name, const QString& titel, const QString& fehlerText)
    : Form(name), fehlerText_(fehlerText) {
    setWindowTitle(titel);
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    Frame1 = benannt(new Frame(this), QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"));
    ProgressBar1 = new ProgressBar(Frame1, QStringLiteral("ProgressBar1"));
    Command1 = benannt(new CommandButton(Frame1), QStringLiteral("Command1"));
    Command2 = benannt(new CommandButton(QStringLiteral("Formular schließen"), Frame1), QStringLiteral("Command2"));
    Command4 = benannt(new CommandButton(QStringLiteral("Verzeichnis erstellen"), Frame1), QStringLiteral("Command4"));
    Text1 = new TextBox(this, QStringLiteral("Text1"));
    QFont fett = Label1->font();
    fett.setBold(true);
    fett.setPointSize(16);
    Label1->setFont(fett);
    verbinden(Command2, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void SicherungsFenster::laden(const QString& label1, const QString& label2) {
    Text1->hide();
    const QSizeF groesse = fenster_mittig_setzen(this, 0.4, 0.5);
    setzeLageTwips(Frame1, 0.03 * groesse.width(), 0.03 * groesse.height(), 0.94 * groesse.width(),
                   0.85 * groesse.height());
    const QRectF rahmen = lageTwips(Frame1);
    const double w = rahmen.width();
    const double h = rahmen.height();
    setzeLageTwips(Label1, 0.1 * w, 0.1 * h, 0.7 * w, 0.1 * h);
    setzeLageTwips(Combo1, 0.1 * w, 0.2 * h, 0.85 * w, lageTwips(Combo1).height());
    setzeLageTwips(Label2, 0.1 * w, 0.6 * h, 0.85 * w, 0.05 * h);
    setzeLageTwips(ProgressBar1, 0.1 * w, 0.65 * h, 0.85 * w, 0.1 * h);
    setzeLageTwips(Command1, 0.1 * w, 0.8 * h, 0.3 * w, 0.1 * h);
    setzeLageTwips(Command2, 0.6 * w, 0.8 * h, 0.3 * w, 0.1 * h);
    Label1->setText(label1);
    Label2->setText(label2);
    Combo1->clear();
    const QStringList angebot = sicherungsordner_angebot();
    for (const QString& o : angebot) Combo1->addItem(o);
    Combo1->setText(angebot.front());
    Combo1->setPalette(QPalette());
}

QString SicherungsFenster::ordner() const {
    const QString text = Combo1->text().trimmed();
    if (text.isEmpty() || !QDir::isAbsolutePath(text)) return {};
    return text;
}

void SicherungsFenster::listenfarbe(bool gut) {
    QPalette p = Combo1->palette();
    p.setColor(QPalette::Base, gut ? QColor(0, 255, 0) : QColor(255, 0, 0));
    Combo1->setPalette(p);
}

SicherungsRueckmeldung SicherungsFenster::rueckmeldung(Fortschritt& fortschritt) {
    SicherungsRueckmeldung r;
    r.balken = [this, &fortschritt](int wert) {
        ProgressBar1->setValue(wert);
        ProgressBar1->repaint();
        fortschritt.schritt(wert);
    };
    // Asked between files as well: the dialog takes its events, so it paints and hears
    // "Abbrechen".
    r.abgebrochen = [this, &fortschritt] { return !fortschritt.schritt(ProgressBar1->value()); };
    r.beschriftung = [this](const QString& text) {
        Label2->setText(text);
        Label2->repaint();
    };
    r.frage = [](const QString& frage) {
        return msgbox(frage, Knoepfe::JaNein, QStringLiteral("Info")) == Antwort::Ja;
    };
    return r;
}

void SicherungsFenster::Command4_Click() {
    const QString o = ordner();
    if (!o.isEmpty() && sicherungsbaum_anlegen(o))
        msgbox(QStringLiteral("Verzeichnis wurde angelegt."));
    else
        msgbox(fehlerText_);
}

DatensicherungFenster::DatensicherungFenster()
    : SicherungsFenster(kName, QStringLiteral("Datensicherung - Sichern"),
                        QStringLiteral("Es ist ein Fehler aufgetreten. Verzeichnis?.")) {
    Command3 = benannt(new CommandButton(QStringLiteral("Verzeichnis prüfen"), Frame1), QStringLiteral("Command3"));
    Command1->setText(QStringLiteral("Datensicherung"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void DatensicherungFenster::Load() {
    laden(QStringLiteral("Speicherort"), QStringLiteral("Speicher-Fortschritt:"));
    const QRectF rahmen = lageTwips(Frame1);
    setzeLageTwips(Command3, 0.1 * rahmen.width(), 0.3 * rahmen.height(), 0.3 * rahmen.width(), 0.1 * rahmen.height());
    setzeLageTwips(Command4, 0.41 * rahmen.width(), 0.3 * rahmen.height(), 0.3 * rahmen.width(),
                   0.1 * rahmen.height());
}

void DatensicherungFenster::Command3_Click() {
    const QString o = ordner();
    if (!o.isEmpty() && sicherungsmarke_schreiben(o, heute())) {
        listenfarbe(true);
        return;
    }
    listenfarbe(false);
    msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
}

void DatensicherungFenster::Command1_Click() {
    const QString o = ordner();
    if (o.isEmpty() || !QFileInfo(o).isDir()) {
        msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
        return;
    }
    Fortschritt fortschritt(QStringLiteral("Die Daten werden gesichert: Fortschritt in Prozent"), 100, true);
    const Sicherungsergebnis e = ohne_eingabe([&] { return daten_sichern(o, rueckmeldung(fortschritt)); });
    if (e.ordner_fehlt) {
        msgbox(QStringLiteral("Verzeichnis nicht vorhanden."));
        return;
    }
    if (e.abgebrochen) {
        msgbox(QStringLiteral("Die Datensicherung wurde abgebrochen. Im Sicherungsverzeichnis wurde nichts verändert."));
        return;
    }
    if (e.nicht_gesichert.isEmpty())
        msgbox(QStringLiteral("Daten wurden gesichert."));
    else
        msgbox(QStringLiteral("Die Datensicherung ist unvollständig. Nicht gesichert:\n") + sicherung_anzeige(e.nicht_gesichert).join(u'\n'));
    Hide();
}

WiederherstellenFenster::WiederherstellenFenster()
    : SicherungsFenster(kName, QStringLiteral("Daten wiederherstellen"),
                        QStringLiteral("Es ist ein Fehler aufgetreten. Diskette/Diskettenlaufwerk nicht vorhanden oder "
                                       "bereits Verzeichnis angelegt.")) {
    Command1->setText(QStringLiteral("Daten-Laden"));
    Command4->setParent(this);
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Combo1, &ComboBox::click, this, [this] { Combo1_Click(); });
}

void WiederherstellenFenster::Load() {
    laden(QStringLiteral("Ladeort:"), QStringLiteral("Laden-Fortschritt:"));
    setzeLageTwips(Command4, 2640, 2280, 1215, 495);
    Command4->raise();
}

void WiederherstellenFenster::Combo1_Click() {
    const QString o = ordner();
    if (!o.isEmpty() && sicherungsmarke_pruefen(o)) {
        listenfarbe(true);
        return;
    }
    listenfarbe(false);
    msgbox(QStringLiteral("Keine Daten - Verzeichnis nicht vorhanden."));
}

void WiederherstellenFenster::Command1_Click() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die gespeicherten Daten einlesen und erneuern. Alle nicht vorher "
                              "gespeicherten Daten gehen verloren?"),
               Knoepfe::JaNein, QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    // Cancelled while it reads the backup, the restore has changed nothing.
    Fortschritt fortschritt(QStringLiteral("Die Daten werden wiederhergestellt: Fortschritt in Prozent"), 100, true);
    Wiederherstellungsergebnis e =
        ohne_eingabe([&] { return daten_wiederherstellen(ordner(), rueckmeldung(fortschritt)); });
    if (!e.erfolgreich) {
        for (const QString& m : e.meldungen) msgbox(m);
        return;
    }
    if (!e.behalten.isEmpty()) {
        e.behalten.removeDuplicates();
        msgbox(QStringLiteral("Diese Dateien fehlten in der Sicherung; die bisherigen wurden behalten:\n") +
               sicherung_anzeige(e.behalten).join(u'\n'));
    }
    msgbox(QStringLiteral("Daten eingelesen. Das Programm wird beendet, starten Sie es erneut."));
    programmBeenden(0);
}

}  // namespace pwk
