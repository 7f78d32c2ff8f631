#include "exercises/exercise_preview.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/zufall.h"
#include "core/training/uebung.h"
#include "exercises/exercise_manager.h"
#include "exercises/uebung_zeichnen.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungen_Titel");

// The band at the bottom of the preview: "Datenbank-Übungen" and the exercise's name. The
// band runs on past the picture's bottom; where the part that shows is too low for a line
// of 6 pt (a small preview of the layouts with more panels), it begins higher, so that each
// text stands whole inside it.
void band(PictureBox& bild, const QString& name) {
    const double w = bild.breite();
    const double h = bild.hoehe();
    const double unten = std::min(1.02 * h, bild_unten(bild));
    const double vorher = bild.fontSize;
    bild.fontSize = 6;
    bild.fontBold = true;
    const double zeile = bild.textHeight(QStringLiteral("Ü")) + 4 * bild.abbildung().proPixelY;
    bild.fontSize = vorher;
    const double oben = std::min(0.92 * h, unten - zeile);
    const double rand = 0.01 * h;
    bild.filledBox(0, oben, w, 1.02 * h, kBlau);
    bild.box(0, oben, w, 1.02 * h, kSchwarz);
    zellentext_an(bild, 0.01 * w, oben, 0.6 * w, unten, QStringLiteral("Datenbank-Übungen"), kWeiss, true,
                  Zellenlage::ZeilenanfangOben);
    const double kastenOben = std::min(oben + rand, unten - zeile + 2 * bild.abbildung().proPixelY);
    bild.filledBox(0.6 * w, kastenOben, w, 1.01 * h, kWeiss);
    zellentext_an(bild, 0.61 * w, kastenOben, w, std::min(1.01 * h, unten), name, kSchwarz, false,
                  Zellenlage::ZeilenanfangOben);
    bild.fontBold = false;
    bild.foreColor = kSchwarz;
}

}  // namespace

int zufallsEintrag(int n, double r) {
    if (n < 1) return 0;
    const int i = static_cast<int>(rundeGerade(n * r));
    return i == 0 ? 1 : i;
}

QString& gemerkte_uebung() {
    static QString name;
    return name;
}

void uebungen_menu(const UebungsZeichner& zeichner) {
    const UebungsZeichner& zeichnen = zeichner ? zeichner : UebungsZeichner(uebung_zeichnen);

    // The index; a damaged one shows nothing rather than a message every ten seconds.
    QStringList namen;
    try {
        namen = uebungsindex_lesen();
    } catch (const PwkFehler&) {
    }
    const int i = zufallsEintrag(static_cast<int>(namen.size()), Zufall::current().naechste());
    const QString name = i >= 1 ? namen[i - 1] : QString();

    std::optional<Uebung> uebung;
    if (!name.isEmpty()) {
        try {
            uebung = uebung_lesen(name);
        } catch (const PwkFehler&) {
        }
    }

    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.uebungsvorschau;
    bild.drawStyle = LinienStil::Durchgezogen;
    bild.clear();
    if (uebung) {
        int passwege = 0;
        try {
            zeichnen(kZiel, {}, uebung->feldart.toText(), 0, 0, 0, 0, {}, {}, 0, 0);
            for (const UebungsElement& e : uebung->elemente) {
                const QString art = e.art();
                if (art == QLatin1String("Passweg")) ++passwege;
                zeichnen(kZiel, art, {}, e.x1(), e.y1(), e.x2(), e.y2(), e.text(), e.farbe(), passwege, 0);
            }
        } catch (const PwkFehler&) {
            // An item of the wrong kind ends the drawing there; the band follows.
        }
    }
    band(bild, name);
    f.zeichenFarbe = kWeiss;

    if (!name.isEmpty()) uebung_merken_anzeigen(name);
}

void uebung_merken_anzeigen(const QString& name) {
    if (name != QLatin1String("Anzeigen")) {
        gemerkte_uebung() = name;
        return;
    }
    UebungenVerwaltenFenster& verwaltung = oeffnen<UebungenVerwaltenFenster>();
    verwaltung.uebungsListe->setText(gemerkte_uebung());
}

void uebungsvorschau_anbinden() {
    hauptfenster_prozeduren().uebungen_menu = [] { uebungen_menu(); };
    hauptfenster_maus_ereignis_setzen(MausEreignis::UebungsvorschauGedrueckt,
                                      [](int, int, double, double) { uebung_merken_anzeigen(QStringLiteral("Anzeigen")); });
}

}  // namespace pwk
