// The main window's layout: fonts by the screen width, then every control at fixed
// fractions of the screen, or of the frame that holds it. Runs once, in the load.
//
// Values are computed unrounded (a frame's width and height as assigned, not as the
// screen's pixels round them); only the final placement rounds edges to whole pixels.
#include "mainwindow/main_window.h"

#include "platform/fonts.h"

#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>

#include <cmath>

namespace pwk {

namespace {

// Screens narrower than this (833 1/3 pixels) get the small font.
constexpr double kSchmalerBildschirm = 12500;

struct Lage {
    double links, oben, breite, hoehe;
};

void setze(QWidget* w, const Lage& l) { setzeLageTwips(w, l.links, l.oben, l.breite, l.hoehe); }
void setze(PictureBox* p, const Lage& l) { p->setzeLage(l.links, l.oben, l.breite, l.hoehe); }

}  // namespace

QSizeF hauptbild_platz(double bildschirmBreite, double bildschirmHoehe) {
    return {0.49 * bildschirmBreite, 0.77 * bildschirmHoehe};
}

void HauptFenster::schriftenNachBildschirm(double bildschirmBreite) {
    const QString klein = QStringLiteral("Small Fonts");
    for (PictureBox* p : {hauptbild, spieltagstafel, naechsteTageTafel, beteiligungTafel}) {
        if (bildschirmBreite < kSchmalerBildschirm) {
            p->fontName = klein;
            p->fontSize = 7;
        } else {
            p->fontSize = 8;
        }
    }
    if (bildschirmBreite < kSchmalerBildschirm) uebungsvorschau->fontName = klein;
}

void HauptFenster::fensterAufBildschirm() {
    const double sw = bildschirmBreiteTwips();
    const double sh = bildschirmHoeheTwips();
    // The window: the whole screen, outer size, from the top-left corner; fixed.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setzeLageTwips(this, 0, 0, sw, sh);
    setFixedSize(size());
    // The menu bar across the top; the client area below it carries the controls.
    const int leiste = Menueleiste->sizeHint().height();
    Menueleiste->setGeometry(0, 0, width(), leiste);
    Flaeche->setGeometry(0, leiste, width(), std::max(0, height() - leiste));
}

void HauptFenster::anordnen() {
    const double sw = bildschirmBreiteTwips();
    const double sh = bildschirmHoeheTwips();

    fensterAufBildschirm();

    // The frames, at fractions of the screen.
    const Lage leistenLage{0, 0, 0.99 * sw, 0.09 * sh};
    const Lage infoLage{0.005 * sw, 0.1 * sh, 0.135 * sw, 0.66 * sh};
    setze(knopfleiste, leistenLage);
    setze(schnellInfoRahmen, infoLage);
    setze(onlineRahmen, Lage{0.005 * sw, 0.76 * sh, 0.135 * sw, 0.1 * sh});

    // The quick-info frame, top to bottom. The team list ends inside the frame, above its
    // lower border, so that its last row and its own border show.
    spielernameBeschriftung->setText(QStringLiteral("Spielername:"));
    mannschaftBeschriftung->setText(QStringLiteral("Mannschaft:"));
    const double infoBreite = infoLage.breite;
    const double infoHoehe = infoLage.hoehe;
    setze(spieleListe, Lage{0.05 * infoBreite, 0.05 * infoHoehe, 0.9 * infoBreite, 0.3 * infoHoehe});
    setze(spielernameBeschriftung, Lage{0.05 * infoBreite, 0.36 * infoHoehe, 0.9 * infoBreite, 0.03 * infoHoehe});
    setze(spielerListe, Lage{0.03 * infoBreite, 0.39 * infoHoehe, 0.9 * infoBreite, 0.3 * infoHoehe});
    setze(mannschaftBeschriftung, Lage{0.05 * infoBreite, 0.7 * infoHoehe, 0.9 * infoBreite, 0.03 * infoHoehe});
    setze(mannschaftsListe, Lage{0.05 * infoBreite, 0.73 * infoHoehe, 0.9 * infoBreite, 0.25 * infoHoehe});

    // The side panels of the standard layout.
    spieltagstafel->setVisible(true);
    naechsteTageTafel->setVisible(true);
    beteiligungTafel->setVisible(true);
    kalenderTafel->setVisible(false);
    uebungsvorschau->setVisible(false);

    // The pictures. The exercise preview lies exactly in the attendance panel's place and the
    // right calendar covers the column of the three panels: the layouts only show and hide them.
    // The centre picture fills its place exactly, so the place shows no scroll bar.
    const QSizeF platz = hauptbild_platz(sw, sh);
    const Lage bildLage{0.15 * sw, 0.1 * sh, platz.width(), platz.height()};
    hauptbildPlatz_ = QSizeF(bildLage.breite, bildLage.hoehe);
    hauptbild->setzeLage(0, 0, bildLage.breite, bildLage.hoehe);
    Bildbereich->setGeometry(QRect(QPoint(static_cast<int>(std::floor(bildLage.links / kTwipsProPixel + 0.5)),
                                          static_cast<int>(std::floor(bildLage.oben / kTwipsProPixel + 0.5))),
                                   hauptbild->size()));
    setze(spieltagstafel, Lage{0.65 * sw, 0.1 * sh, 0.34 * sw, 0.25 * sh});
    setze(naechsteTageTafel, Lage{0.65 * sw, 0.36 * sh, 0.34 * sw, 0.25 * sh});
    setze(beteiligungTafel, Lage{0.65 * sw, 0.62 * sh, 0.34 * sw, 0.25 * sh});
    setze(uebungsvorschau, Lage{0.65 * sw, 0.62 * sh, 0.34 * sw, 0.25 * sh});
    setze(kalenderTafel, Lage{0.65 * sw, 0.1 * sh, 0.34 * sw, 0.77 * sh});
    // The centre picture's coordinates start at 500, 500 in its top-left corner; the
    // unit stays the twip.
    hauptbild->setScale(500, 500, hauptbild->scaleWidth(), hauptbild->scaleHeight());

    // The button bar: two rows in the button unit u and the left margin m.
    const double leisteBreite = leistenLage.breite;
    const double leisteHoehe = leistenLage.hoehe;
    const double u = leisteBreite / 8.2;
    const double m = 0.01 * leisteBreite;
    struct Knopf {
        CommandButton* knopf;
        double links;  // in u
        double breite;  // in u
    };
    const Knopf reihe1[] = {
        {aktuellerSpieltagKnopf, 0, 1}, {spielerkaderAKnopf, 1, 0.5},  {spielerkaderBKnopf, 1.5, 0.5},
        {spielernotenKnopf, 2, 1},      {trainingInhaltKnopf, 3, 0.5}, {trainingBeteiligungKnopf, 3.5, 0.5},
        {tabelleKnopf, 4, 1},           {spielplanKnopf, 5, 1},
    };
    const Knopf reihe2[] = {
        {kalenderAktuellKnopf, 0, 1},  {monatZurueckKnopf, 1, 0.25},  {monatVorKnopf, 1.25, 0.25},
        {jahreskalenderKnopf, 1.5, 1}, {jahrZurueckKnopf, 2.5, 0.25}, {jahrVorKnopf, 2.75, 0.25},
        {adressenKnopf, 3, 1},         {ansichtenKnopf, 4, 1},        {bildschirmausdruckKnopf, 5, 1},
    };
    for (const Knopf& k : reihe1)
        setze(k.knopf, Lage{k.links * u + m, 0.15 * leisteHoehe, k.breite * u, 0.4 * leisteHoehe});
    for (const Knopf& k : reihe2)
        setze(k.knopf, Lage{k.links * u + m, 0.55 * leisteHoehe, k.breite * u, 0.4 * leisteHoehe});

    // The monitor box to the right of both rows.
    setze(monitorBild, Lage{6 * u + m, 0.14 * leisteHoehe, 2 * u, 0.81 * leisteHoehe});
}

void HauptFenster::onlineKnopfAnordnen() {
    const double sw = bildschirmBreiteTwips();
    const double sh = bildschirmHoeheTwips();
    const double onlineBreite = 0.135 * sw;
    const double onlineHoehe = 0.1 * sh;
    setze(uebungenHerunterladenKnopf,
          Lage{0.1 * onlineBreite, 0.3 * onlineHoehe, 0.8 * onlineBreite, 0.5 * onlineHoehe});
    QFont schrift = uebungenHerunterladenKnopf->font();
    schrift.setFamily(schriftFamilie(QStringLiteral("Tahoma")));
    uebungenHerunterladenKnopf->setFont(schrift);
}

void HauptFenster::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // The window system adds its border only when the window is first shown; the outer
    // size is fitted to the screen once it is known.
    if (!aussenGroesseAngepasst_ && !e->spontaneous()) {
        aussenGroesseAngepasst_ = true;
        if (frameGeometry().size() != geometry().size()) fensterAufBildschirm();
    }
}

}  // namespace pwk
