#include "tools/grundscan/grundscan_fenster.h"

#include "core/dateien/einstellungen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "tools/grundscan/pruefung.h"

#include <QPainter>
#include <QPixmap>

namespace pwk::grundscan {

namespace {
constexpr int kTwipsProPixel = 15;
}

GrundscanFenster::GrundscanFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("PWK Daten Prüfung"));
    setWindowIcon(grundscan_symbol());
    resize(4680 / kTwipsProPixel, 3090 / kTwipsProPixel);

    Command1 = new CommandButton(QStringLiteral("Datenstruktur prüfen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    setzeLageTwips(Command1, 600, 240, 3495, 495);
    Text1 = new TextBox(this, QStringLiteral("Text1"), true);
    setzeLageTwips(Text1, 600, 840, 3495, 615);
    Command2 = new CommandButton(QStringLiteral("Beenden"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    setzeLageTwips(Command2, 1320, 2400, 2055, 495);
    Label1 = new Label(this, QStringLiteral("Label1"),
                       QStringLiteral("Bitte die oben genannte Fehlermeldung an folgende Email-Adresse schicken:"));
    Label1->setWordWrap(true);
    setzeLageTwips(Label1, 600, 1560, 3615, 375);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral(" ") + einstellungen().email());
    Label2->setFrameShape(QFrame::Box);
    Label2->setLineWidth(1);
    Label2->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    Label2->setAutoFillBackground(true);
    QPalette farben = Label2->palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Base));
    farben.setColor(QPalette::WindowText, farben.color(QPalette::Text));
    Label2->setPalette(farben);
    setzeLageTwips(Label2, 600, 2040, 3495, 255);

    // The tab order of the window's design.
    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Command2);
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void GrundscanFenster::Load() { Text1->setText(QStringLiteral("[Fehlermeldung]")); }

void GrundscanFenster::Command1_Click() {
    const PruefErgebnis e = datenstruktur_pruefen();
    if (e.bestanden) {
        msgbox(QStringLiteral("Es sind keine Fehler gefunden wurden."));
        return;
    }
    QString meldung = QStringLiteral("Es ist ein Fehler aufgetreten [") + e.pruefstufe + QStringLiteral("]");
    if (!e.grund.isEmpty()) meldung += u'\n' + e.grund;
    msgbox(meldung);
    Text1->setText(QStringLiteral("[") + e.pruefstufe + QStringLiteral("]"));
}

void GrundscanFenster::Command2_Click() { programmBeenden(0); }

QIcon grundscan_symbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(3, 2, 18, 24);
    for (int y = 7; y <= 19; y += 4) p.drawLine(6, y, 17, y);
    p.setPen(QPen(QColor(0, 90, 160), 3));
    p.setBrush(QColor(200, 230, 255, 180));
    p.drawEllipse(QPointF(19, 17), 7, 7);
    p.drawLine(QPointF(24, 22), QPointF(30, 29));
    return QIcon(bild);
}

void grundscan_registrieren() {
    programmTitelSetzen(QStringLiteral("grundscan"));
    Forms::registerForm<GrundscanFenster>();
}

}  // namespace pwk::grundscan
