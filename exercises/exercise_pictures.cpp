#include "exercises/exercise_pictures.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QDir>
#include <algorithm>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungen speichern");

// The width of t in bold Tahoma of the size given; the picture's font is left as it was.
double textbreite(PictureBox& b, const QString& t, double groesse) {
    const Schriftwahl tahoma(b, QStringLiteral("Tahoma"), groesse, true);
    return b.textWidth(t);
}

}  // namespace

QString uebungsbild_pfad(const QString& name) {
    return pfad(QStringLiteral("\\bilder_uebungen\\"), name + QStringLiteral(".bmp"));
}

UebungenBildSpeichernFenster::UebungenBildSpeichernFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übungen als Bild speichern"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    bildSpeichernRahmen = neuer_rahmen(this, "bildSpeichernRahmen", QStringLiteral("Übungen als Bild speichern"));
    uebungsBild = new PictureBox(bildSpeichernRahmen, QStringLiteral("uebungsBild"));
    bildSpeichernKnopf = neuer_knopf(this, "bildSpeichernKnopf", QStringLiteral("Bild Speichern"));
    schliessenKnopf = neuer_knopf(this, "schliessenKnopf", QStringLiteral("Schließen"));
    verbinden(bildSpeichernKnopf, &QPushButton::clicked, this, [this] { bilderSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void UebungenBildSpeichernFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.5, 0.9);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(bildSpeichernRahmen, 0.03 * W, 0.03 * H, 0.92 * W, 0.81 * H);
    setzeLageTwips(bildSpeichernKnopf, 0.55 * W, 0.85 * H, 0.19 * W, 0.05 * H);
    setzeLageTwips(schliessenKnopf, 0.75 * W, 0.85 * H, 0.19 * W, 0.05 * H);
    const QRectF f = lageTwips(bildSpeichernRahmen);
    uebungsBild->setzeLage(0.05 * f.width(), 0.05 * f.height(), 0.5 * f.width(), 0.5 * f.height());
}

void UebungenBildSpeichernFenster::bilderSpeichern() {
    QStringList namen;
    try {
        namen = uebungsindex_lesen();
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    if (namen.isEmpty() || namen.front().isEmpty()) return;
    // A picture folder that leads out of the working folder is told once, and nothing is saved.
    ordner_anlegen_gemeldet(pfad(QStringLiteral("\\bilder_uebungen")));
    const QString fuss = produktzeile();
    PictureBox& b = *uebungsBild;
    QStringList fehlend;
    QString schreibfehler;
    qsizetype uebrige = 0;
    qsizetype versucht = 0;
    for (const QString& name : namen) {
        ++versucht;
        Uebung u;
        QString datei;
        try {
            u = uebung_lesen(name);
            datei = uebungsbild_pfad(name);
        } catch (const PwkFehler&) {
            fehlend << name;
            continue;
        }
        uebung_darstellen(kZiel, u, 1);
        const double w = b.breite();
        const double h = b.hoehe();
        // The category's band holds its word whole inside the picture, growing to the left
        // where it must, and "Kategorie" ends before the band.
        const QString kategorie = hauptkategorie(name);
        const double bandLinks = std::min(0.75 * w, bild_rechts(b) - textbreite(b, kategorie, 6) - 0.01 * w);
        tahomatext_an(b, std::min(0.625 * w, bandLinks - textbreite(b, QStringLiteral("Kategorie"), 6) - 0.005 * w), 0.001 * h,
                      QStringLiteral("Kategorie"), RGB(120, 120, 120), true, 6);
        kasten_zeichnen(b, bandLinks, 0, w, 0.03 * h, kBlau);
        tahomatext_an(b, bandLinks + 0.005 * w, 0.001 * h, kategorie, kWeiss, true, 6);
        kasten_zeichnen(b, 0.3 * w, 0.96 * h, w, h, RGB(200, 200, 200));
        // Black on the light grey: white would not read.
        tahomatext_an(b, 0.305 * w, 0.961 * h, fuss, kSchwarz, true, 6);
        try {
            if (!b.saveBitmap(datei)) fehlend << name;
        } catch (const FileError& f) {
            // The disk or folder that refused this picture refuses the next ones as well: the
            // run stops, and the box names the file and the cause.
            fehlend << name;
            schreibfehler = f.meldung();
            uebrige = namen.size() - versucht;
            break;
        }
    }
    if (fehlend.isEmpty()) return;
    QString text = QStringLiteral("Diese Übungen konnten nicht gelesen oder nicht als Bild gespeichert werden:\n") +
                   fehlend.join(QLatin1Char('\n'));
    if (!schreibfehler.isEmpty()) {
        text += QStringLiteral("\n\n") + schreibfehler;
        if (uebrige > 0) text += QStringLiteral(" Die Bilder der übrigen %1 Übungen wurden nicht gespeichert.").arg(uebrige);
    }
    msgbox(text, Knoepfe::Ok, QStringLiteral("Info"));
}

void UebungenBildSpeichernFenster::schliessen() { Hide(); }

void UebungenBildSpeichernFenster::stern_bilder(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe,
                          double groesse) {
    PictureBox& b = *uebungsBild;
    const double a = 150 * groesse;
    const double bb = 100 * groesse;
    for (int i = 1; i <= static_cast<int>(a); ++i) b.line(xxx - a + i, yyy - i, xxx + a - i, yyy - i, stern_Farbe);
    for (int i = 1; i <= static_cast<int>(a); ++i) {
        b.line(xxx - a + i, yyy - bb + i, xxx + a - i, yyy - bb + i, stern_Farbe);
    }
    b.currentX = xxx - a / 2;
    b.currentY = yyy - 1.25 * bb;
    b.print(noten_ausgabe);
}

}  // namespace pwk
