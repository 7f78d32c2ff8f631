#include "training/unit_save_dialog.h"

#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "training/unit_slots.h"

#include <QLineEdit>

namespace pwk {

const QStringList& einheit_kategorien() {
    static const QStringList liste = nach_zeichencode(
        {QStringLiteral("Kondition"), QStringLiteral("Vorbereitung"), QStringLiteral("Sprint"),
         QStringLiteral("Technik"), QStringLiteral("Torwart"), QStringLiteral("Torschuss"), QStringLiteral("Laufen"),
         QStringLiteral("Standards"), QStringLiteral("Spiel"), QStringLiteral("Spass"),
         QStringLiteral("Willenskraft"), QStringLiteral("Flanken"), QStringLiteral("Koordination"),
         QStringLiteral("Passen"), QStringLiteral("Taktik"), QStringLiteral("Zweikampf")});
    return liste;
}

EinheitSpeichernDialog::EinheitSpeichernDialog() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit speichern"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Frame1 = new Frame(QStringLiteral("Trainingseinheit speichern"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
    Command1 = new CommandButton(QStringLiteral("Speichern"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new CommandButton(QStringLiteral("Abbrechen"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void EinheitSpeichernDialog::Load() {
    const QSizeF groesse = fenster_bemessen(this, 0.35, 0.5);
    setzeLageTwips(Frame1, 0.01 * groesse.width(), 0.01 * groesse.height(), 0.9 * groesse.width(),
                   0.85 * groesse.height());
    const QSizeF f = lageTwips(Frame1).size();
    const double w = f.width();
    const double h = f.height();
    setzeLageTwips(Label2, 0.05 * w, 0.07 * h, 0.9 * w, 0.04 * h);
    setzeLageTwips(List1, 0.05 * w, 0.12 * h, 0.9 * w, 0.6 * h);
    setzeLageTwips(Label3, 0.05 * w, 0.75 * h, 0.8 * w, 0.04 * h);
    setzeLageTwips(Text2, 0.1 * w, 0.79 * h, 0.8 * w, 0.04 * h);
    setzeLageTwips(Command1, 0.4 * w, 0.9 * h, 0.25 * w, 0.07 * h);
    setzeLageTwips(Command2, 0.7 * w, 0.9 * h, 0.25 * w, 0.07 * h);

    Label2->setText(QStringLiteral("Kategorisierung:"));
    Label2->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
    Label3->setText(QStringLiteral("Zufallsnamen:"));
    Text2->setText(dateizusatz_erzeugen());
    Text2->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); color: rgb(255,255,255);"));
    List1->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    List1->clear();
    for (const QString& k : einheit_kategorien()) List1->addItem(k);
}

void EinheitSpeichernDialog::Command1_Click() {
    const QString kategorie = List1->text();
    if (List1->listIndex() < 0) {
        msgbox(kMeldungKategorieWaehlen, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    const QString name = kategorie + u'_' + Text2->text();
    switch (trainingseinheit_speichern(name, kategorie)) {
    case Eintragung::Gespeichert:
        msgbox(kMeldungEinheitGespeichert, Knoepfe::Ok, QStringLiteral("Info"));
        Text2->setText(dateizusatz_erzeugen());
        Hide();
        break;
    case Eintragung::NameVorhanden: msgbox(kMeldungEinheitVorhanden, Knoepfe::Ok, QStringLiteral("Info")); break;
    case Eintragung::NameUnzulaessig: msgbox(kMeldungEinheitName, Knoepfe::Ok, QStringLiteral("Info")); break;
    case Eintragung::ListeVoll: msgbox(kMeldungEinheitenVoll, Knoepfe::Ok, QStringLiteral("Info")); break;
    }
}

void EinheitSpeichernDialog::Command2_Click() { Hide(); }

}  // namespace pwk
