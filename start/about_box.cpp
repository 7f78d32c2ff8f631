#include "start/about_box.h"

#include "core/einstellungen.h"
#include "core/gemeinsame_dateien.h"
#include "core/paths.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "start/start_screen.h"

namespace pwk {

namespace {

Label* beschriften(QWidget* eltern, const QString& name, const QString& text, const QRectF& lage,
                   const QFont& schrift) {
    auto* l = new Label(eltern, name, text);
    l->setFont(schrift);
    setzeLageTwips(l, lage.x(), lage.y(), lage.width(), lage.height());
    return l;
}

}  // namespace

// --- About box -----------------------------------------------------------------------------------

InfoFenster::InfoFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Info"));
    const double breite = 6855, hoehe = 4815;
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite,
                   hoehe);

    Frame1 = new Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setzeLageTwips(Frame1, 120, 0, 6615, 4695);

    Label4 = beschriften(Frame1, QStringLiteral("Label4"), kVersionsname, {480, 360, 3015, 1095},
                         zeichenSchrift(QStringLiteral("Tahoma"), 24, true));
    Label2 = beschriften(Frame1, QStringLiteral("Label2"), QStringLiteral("Pitchwerk"), {3840, 360, 2535, 735},
                         zeichenSchrift(QStringLiteral("Tahoma"), 14.25, true));

    Picture2 = new PictureBox(Frame1, QStringLiteral("Picture2"));
    Picture2->setzeLage(360, 1200, 6135, 2535);
    Picture2->setPicture(startbild(Picture2->innenPixel()));
    verbinden(Picture2, &PictureBox::mouseDown, this,
              [this](int knopf, int umschalt, double x, double y) { Picture2_MouseDown(knopf, umschalt, x, y); });

    // The credit and the contact come from the installation's settings.
    const Einstellungen e = einstellungen();
    const QFont klein = zeichenSchrift(QStringLiteral("Tahoma"), 8.25);
    Label1.add(beschriften(Frame1, QStringLiteral("Label1"), QStringLiteral("Entwickelt von ") + e.autor(),
                           {480, 3840, 6015, 240}, klein));
    Label1.add(beschriften(Frame1, QStringLiteral("Label1"), QStringLiteral("Alle Rechte vorbehalten."),
                           {480, 4080, 4095, 240}, klein));
    Label1.add(beschriften(Frame1, QStringLiteral("Label1"), QStringLiteral("Kontaktadresse: "),
                           {480, 4320, 1455, 240}, klein));
    Label1.add(beschriften(Frame1, QStringLiteral("Label1"), e.email(), {1920, 4320, 2655, 240}, klein));

    Command1 = new CommandButton(QStringLiteral("OK"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    setzeLageTwips(Command1, 4680, 4080, 1575, 495);
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void InfoFenster::Command1_Click() { Hide(); }

void InfoFenster::Picture2_MouseDown(int knopf, int, double, double) {
    if (knopf == 1) {
        Hide();
        Timer& t = *hauptfenster().bildschirmfotoTakt;
        t.setEnabled(true);
        t.setInterval(kBildschirmfotoIntervall);
    } else if (knopf == 2) {
        Hide();
        Forms::show(QStringLiteral("InternetseiteFenster"));
    }
}

// --- Picture window ----------------------------------------------------------------------------

BildFenster::BildFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Bild"));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Image1 = new PictureBox(Picture1, QStringLiteral("Image1"));
    Image1->setPictureStretch(true);
}

void BildFenster::Load() {
    // Half the screen's width wide, three tenths of it high, centred.
    const double W = bildschirmBreiteTwips();
    const double w = 0.5 * W;
    const double h = 0.3 * W;
    setzeLageTwips(this, (W - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);

    Picture1->setzeLage(0.01 * w, 0.1 * h, 0.9 * w, 0.6 * h);
    const double pw = Picture1->breite();
    const double ph = Picture1->hoehe();
    Image1->setzeLage(0.05 * pw, 0.12 * ph, 0.35 * pw, 0.8 * ph);

    // The background picture of the working folder; without it the band stands alone.
    try {
        if (!Image1->loadPicture(pfad(dateien::hintergrundbild))) Image1->hide();
    } catch (const PathError&) {
        Image1->hide();
    }

    Picture1->setBackColor(kWeiss);
    Picture1->filledBox(0.05 * pw, 0.02 * ph, 0.9 * pw, 0.09 * ph, kBlau);
    Picture1->box(0.05 * pw, 0.02 * ph, 0.9 * pw, 0.09 * ph, kSchwarz);
}

}  // namespace pwk
