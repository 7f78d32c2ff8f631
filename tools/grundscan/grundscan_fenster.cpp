/*
 * Builds the small checking window in code, with positions in twips, and ties its two buttons to
 * the check and to the program's end. A click on the check button runs datenstruktur_pruefen()
 * synchronously and turns its result into a message; a failure also leaves its stage name in the
 * text box. The icon is painted at run time, so no image file is needed.
 */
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
// 1440 twips make an inch, so 15 per pixel corresponds to 96 dpi; the window's 4680 x 3090 twips
// become 312 x 206 pixels.
constexpr int kTwipsProPixel = 15;
}

GrundscanFenster::GrundscanFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("PWK Daten Prüfung"));
    setWindowIcon(grundscan_symbol());
    resize(4680 / kTwipsProPixel, 3090 / kTwipsProPixel);

    pruefenKnopf = new CommandButton(QStringLiteral("Datenstruktur prüfen"), this);
    pruefenKnopf->setObjectName(QStringLiteral("pruefenKnopf"));
    setzeLageTwips(pruefenKnopf, 600, 240, 3495, 495);
    fehlerFeld = new TextBox(this, QStringLiteral("fehlerFeld"), true);
    setzeLageTwips(fehlerFeld, 600, 840, 3495, 615);
    beendenKnopf = new CommandButton(QStringLiteral("Beenden"), this);
    beendenKnopf->setObjectName(QStringLiteral("beendenKnopf"));
    setzeLageTwips(beendenKnopf, 1320, 2400, 2055, 495);
    hinweisBeschriftung =
        new Label(this, QStringLiteral("hinweisBeschriftung"),
                  QStringLiteral("Bitte die oben genannte Fehlermeldung an folgende Email-Adresse schicken:"));
    hinweisBeschriftung->setWordWrap(true);
    setzeLageTwips(hinweisBeschriftung, 600, 1560, 3615, 375);
    adresseBeschriftung =
        new Label(this, QStringLiteral("adresseBeschriftung"), QStringLiteral(" ") + einstellungen().email());
    adresseBeschriftung->setFrameShape(QFrame::Box);
    adresseBeschriftung->setLineWidth(1);
    adresseBeschriftung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    adresseBeschriftung->setAutoFillBackground(true);
    // The label takes the palette's Base and Text colours, so with its frame it looks like an
    // input field; the background shows only because autoFillBackground is set.
    QPalette farben = adresseBeschriftung->palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Base));
    farben.setColor(QPalette::WindowText, farben.color(QPalette::Text));
    adresseBeschriftung->setPalette(farben);
    setzeLageTwips(adresseBeschriftung, 600, 2040, 3495, 255);

    // The tab order of the window's design.
    setTabOrder(pruefenKnopf, fehlerFeld);
    setTabOrder(fehlerFeld, beendenKnopf);
    verbinden(pruefenKnopf, &QPushButton::clicked, this, [this] { datenstrukturPruefen(); });
    verbinden(beendenKnopf, &QPushButton::clicked, this, [this] { beenden(); });
}

void GrundscanFenster::Load() { fehlerFeld->setText(QStringLiteral("[Fehlermeldung]")); }

// A passed check returns before the text box is touched, so the stage of an earlier failure stays
// there.
void GrundscanFenster::datenstrukturPruefen() {
    const PruefErgebnis e = datenstruktur_pruefen();
    if (e.bestanden) {
        msgbox(QStringLiteral("Es wurden keine Fehler gefunden."));
        return;
    }
    QString meldung = QStringLiteral("Es ist ein Fehler aufgetreten [") + e.pruefstufe + QStringLiteral("]");
    // The reason is empty when the check failed without a PwkFehler, for example on a list too
    // large for memory; the message then has the stage alone, such as "[Passnummern]".
    if (!e.grund.isEmpty()) meldung += u'\n' + e.grund;
    msgbox(meldung);
    fehlerFeld->setText(QStringLiteral("[") + e.pruefstufe + QStringLiteral("]"));
}

void GrundscanFenster::beenden() { programmBeenden(0); }

// Needs a living QApplication, since it paints on a QPixmap. Later shapes cover earlier ones: the
// sheet, its four lines at y = 7, 11, 15 and 19, then the half-transparent lens that lets them
// show through.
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

// main calls this before it opens the window by its type.
void grundscan_registrieren() {
    programmTitelSetzen(QStringLiteral("grundscan"));
    Forms::registerForm<GrundscanFenster>();
}

}  // namespace pwk::grundscan
