#include "start/about_box.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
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

    infoRahmen = new Frame(this);
    infoRahmen->setObjectName(QStringLiteral("infoRahmen"));
    setzeLageTwips(infoRahmen, 120, 0, 6615, 4695);

    versionBeschriftung = beschriften(infoRahmen, QStringLiteral("versionBeschriftung"), kVersionsname,
                                      {480, 360, 3015, 825}, zeichenSchrift(QStringLiteral("Tahoma"), 24, true));
    programmnameBeschriftung =
        beschriften(infoRahmen, QStringLiteral("programmnameBeschriftung"), QStringLiteral("Pitchwerk"),
                    {3840, 360, 2535, 735}, zeichenSchrift(QStringLiteral("Tahoma"), 14.25, true));

    startBild = new PictureBox(infoRahmen, QStringLiteral("startBild"));
    startBild->setzeLage(360, 1200, 6135, 2535);
    startBild->setPicture(startbild(startBild->innenPixel()));
    verbinden(startBild, &PictureBox::mouseDown, this,
              [this](int knopf, int umschalt, double x, double y) { startBildGedrueckt(knopf, umschalt, x, y); });

    // The credit and the contact come from the installation's settings.
    const Einstellungen e = einstellungen();
    const QFont klein = zeichenSchrift(QStringLiteral("Tahoma"), 8.25);
    hinweisBeschriftungen.add(beschriften(infoRahmen, QStringLiteral("hinweisBeschriftungen"),
                                          QStringLiteral("Entwickelt von ") + e.autor(), {480, 3840, 6015, 240},
                                          klein));
    hinweisBeschriftungen.add(beschriften(infoRahmen, QStringLiteral("hinweisBeschriftungen"),
                                          QStringLiteral("Alle Rechte vorbehalten."), {480, 4080, 4095, 240}, klein));
    hinweisBeschriftungen.add(beschriften(infoRahmen, QStringLiteral("hinweisBeschriftungen"),
                                          QStringLiteral("Kontaktadresse: "), {480, 4320, 1455, 240}, klein));
    hinweisBeschriftungen.add(
        beschriften(infoRahmen, QStringLiteral("hinweisBeschriftungen"), e.email(), {1920, 4320, 2655, 240}, klein));

    okKnopf = new CommandButton(QStringLiteral("OK"), infoRahmen);
    okKnopf->setObjectName(QStringLiteral("okKnopf"));
    setzeLageTwips(okKnopf, 4680, 4080, 1575, 495);
    verbinden(okKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void InfoFenster::schliessen() { Hide(); }

void InfoFenster::startBildGedrueckt(int knopf, int, double, double) {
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
    bandBild = new PictureBox(this, QStringLiteral("bandBild"));
    bild = new PictureBox(bandBild, QStringLiteral("bild"));
    bild->setPictureStretch(true);
}

void BildFenster::Load() {
    // Half the screen's width wide, three tenths of it high, centred.
    const double W = bildschirmBreiteTwips();
    const double w = 0.5 * W;
    const double h = 0.3 * W;
    setzeLageTwips(this, (W - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);

    bandBild->setzeLage(0.01 * w, 0.1 * h, 0.9 * w, 0.6 * h);
    const double pw = bandBild->breite();
    const double ph = bandBild->hoehe();
    bild->setzeLage(0.05 * pw, 0.12 * ph, 0.35 * pw, 0.8 * ph);

    // The background picture of the working folder; without it the band stands alone.
    try {
        if (!bild->loadPicture(pfad(dateien::hintergrundbild))) bild->hide();
    } catch (const PathError&) {
        bild->hide();
    }

    bandBild->setBackColor(kWeiss);
    bandBild->filledBox(0.05 * pw, 0.02 * ph, 0.9 * pw, 0.09 * ph, kBlau);
    bandBild->box(0.05 * pw, 0.02 * ph, 0.9 * pw, 0.09 * ph, kSchwarz);
}

}  // namespace pwk
