#include "mainwindow/picture_output.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/schreibursache.h"
#include "mainwindow/main_window.h"
#include "platform/akzentraum.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace pwk {

// --- Screen print ----------------------------------------------------------------------------

Einpassung bild_einpassen(double a, double pw, double ph) {
    ph *= 0.9;
    if (a <= 0 || pw <= 0 || ph <= 0) return {};
    if (a >= pw / ph) return {pw, pw / a};
    return {a * ph, ph};
}

BildschirmausdruckErgebnis bildschirmausdruck() {
    BildschirmausdruckErgebnis ergebnis;
    if (msgbox(QStringLiteral("Wollen Sie wirklich das mittlere Ausgabefenster drucken?"), Knoepfe::JaNein) !=
        Antwort::Ja)
        return ergebnis;
    ergebnis.gefragt = true;

    const PictureBox& bild = *hauptfenster().hauptbild;
    const QSize pixel = bild.innenPixel();

    // The picture's own drawing goes onto the page as vectors; nothing passes through a
    // picture file on the way.
    DruckAuftrag auftrag;
    bool ok = !pixel.isEmpty() && auftrag.start();
    if (ok) {
        ergebnis.groesse = bild_einpassen(double(pixel.width()) / pixel.height(), auftrag.seitenBreite(),
                                          auftrag.seitenHoehe());
        ok = auftrag.drawPicture(bild, 0, 0, ergebnis.groesse.breite, ergebnis.groesse.hoehe) && auftrag.ende();
    }
    ergebnis.gedruckt = ok;
    if (ok)
        ergebnis.pdfPfad = auftrag.pdfPfad();
    else
        ergebnis.fehler = meldung_druck_fehlgeschlagen(
            pixel.isEmpty() ? QStringLiteral("Das Hauptbild hat keine Fläche.") : auftrag.fehler());
    druckergebnis_melden(ergebnis, QStringLiteral("Druckauftrag gesendet."));
    return ergebnis;
}

// --- Saving the centre picture ---------------------------------------------------------------

HauptbildSpeichernFenster::HauptbildSpeichernFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Hauptbild speichern"));
    hauptbildRahmen = new Frame(QStringLiteral("Hauptbild"), this);
    hauptbildRahmen->setObjectName(QStringLiteral("hauptbildRahmen"));
    speicherortBeschriftung =
        new Label(hauptbildRahmen, QStringLiteral("speicherortBeschriftung"), QStringLiteral("Speicherort:"));
    pfadFeld = new TextBox(hauptbildRahmen, QStringLiteral("pfadFeld"));
    bildSpeichernKnopf = new CommandButton(QStringLiteral("Bild Speichern"), this);
    bildSpeichernKnopf->setObjectName(QStringLiteral("bildSpeichernKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(bildSpeichernKnopf, &QPushButton::clicked, this, [this] { bildSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void HauptbildSpeichernFenster::Load() {
    setFont(QFont(QStringLiteral("Tahoma")));
    // 0.4 x 0.2 of the main window, centred on the screen.
    const QRectF haupt = lageTwips(&hauptfenster());
    const double W = haupt.width() > 0 ? haupt.width() : bildschirmBreiteTwips();
    const double H = haupt.height() > 0 ? haupt.height() : bildschirmHoeheTwips();
    const double w = 0.4 * W;
    const double h = 0.2 * H;
    setzeLageTwips(this, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    setzeLageTwips(hauptbildRahmen, 0.03 * w, 0.03 * h, 0.92 * w, 0.51 * h);
    // The caption stands on the path box; where a tenth of the height is too low for its
    // letters, it takes the height they need and begins that much higher.
    const double beschriftungHoch =
        std::max(0.1 * h, einzeilige_beschriftungshoehe(*speicherortBeschriftung) * kTwipsProPixel);
    setzeLageTwips(speicherortBeschriftung, 0.1 * w, 0.3 * h - beschriftungHoch, 0.75 * w, beschriftungHoch);
    setzeLageTwips(pfadFeld, 0.1 * w, 0.3 * h, 0.75 * w, 0.1 * h);
    setzeLageTwips(bildSpeichernKnopf, 0.55 * w, 0.55 * h, 0.19 * w, 0.2 * h);
    setzeLageTwips(schliessenKnopf, 0.75 * w, 0.55 * h, 0.19 * w, 0.2 * h);

    // The default: "[bildname].jpg" in the folder the first start made for saved pictures.
    QString vorgabe;
    try {
        vorgabe = QDir::toNativeSeparators(pfad(QStringLiteral("\\bilder\\[bildname].jpg")));
    } catch (const PathError&) {
        vorgabe = QDir::toNativeSeparators(QDir(arbeitsordner()).filePath(QStringLiteral("Bilder/[bildname].jpg")));
    }
    pfadFeld->setText(vorgabe);
}

QString HauptbildSpeichernFenster::zielpfad(const QString& getippt) {
    QString p = getippt.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty()) return {};
    return QDir::cleanPath(QDir(arbeitsordner()).absoluteFilePath(p));
}

void HauptbildSpeichernFenster::bildSpeichern() {
    const QString getippt = pfadFeld->text();
    const QString ziel = zielpfad(getippt);
    // A name that is only a folder ("Bilder/") is no file to write.
    const bool gueltig = !ziel.isEmpty() && !getippt.trimmed().endsWith(QLatin1Char('/')) &&
                         !getippt.trimmed().endsWith(QLatin1Char('\\')) && !QFileInfo(ziel).isDir();
    bool gespeichert = false;
    QString ursache;
    try {
        gespeichert = gueltig && hauptfenster().hauptbild->saveImage(ziel);
    } catch (const FileError& f) {
        // A folder leading out of the working folder is told in the words of every refused
        // write; a failed write adds its cause to the window's own sentence.
        if (!ordner_verweist_hinaus(ziel).isEmpty()) throw;
        ursache = schreibursache_text(f);
    }
    if (!gespeichert) {
        msgbox(ursache.isEmpty() ? QStringLiteral("Es ist ein Fehler aufgetreten.")
                                 : QStringLiteral("Es ist ein Fehler aufgetreten. ") + ursache);
        return;
    }
    msgbox(QStringLiteral("Bild gespeichert."));
    Hide();
}

}  // namespace pwk
