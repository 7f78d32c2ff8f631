/*
 * Collects pictures and images as entries of the current page and paints them only when the page
 * is finished, because its scale depends on how far all of them reach. start() opens a printer and
 * a painter on the default printer or a new PDF, the draw calls append to seite_, and neuSeite()
 * and ende() paint and empty that list through seiteAusgeben(). Target, folder, observer and job
 * counter are function-local statics shared by all jobs.
 */
#include "platform/printer.h"

#include "core/dateien/record.h"

#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace pwk {

namespace {

constexpr double kMillimeterProZoll = 25.4;
// The margin of the PDF pages: the unprintable edge of a common office printer, so a
// printed PDF sheet looks like one from the printer.
constexpr double kPdfRandMillimeter = 6.35;

// Handing out a reference lets setter and getter work on the same static, which is initialised on
// first use.
DruckZiel& zielEinstellung() {
    static DruckZiel ziel = DruckZiel::Automatisch;
    return ziel;
}

QString& ordnerEinstellung() {
    static QString ordner;
    return ordner;
}

QPageLayout pdfLayout() {
    const double r = kPdfRandMillimeter;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(r, r, r, r),
                       QPageLayout::Millimeter);
}

// A file name of the form Ausdruck_2026-12-17_183005.pdf that does not exist yet.
QString neuerPdfName(const QString& ordner) {
    const QString stamm = QStringLiteral("Ausdruck_") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QDir dir(ordner);
    QString name = stamm + QStringLiteral(".pdf");
    // The stamp has a resolution of one second, so a second job in the same second finds its name
    // taken and becomes Ausdruck_2026-12-17_183005_2.pdf, the next one _3.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n) {
        name = stamm + QStringLiteral("_%1.pdf").arg(n);
    }
    return dir.filePath(name);
}

}  // namespace

Seitenmassstab seitenmassstab(double rechts, double unten, const QSizeF& bereich) {
    Seitenmassstab m;
    // For an area of 10000 by 15000 and a drawing reaching 12500 by 20000, quer becomes 0.8. At
    // 0.8 the height is still 16000, so hoch drops to 15000 / 20000 = 0.75.
    if (rechts > bereich.width() && rechts > 0) m.quer = bereich.width() / rechts;
    // What reaches beyond the right edge shrinks as a whole, keeping its shape; a page longer
    // than the paper shrinks further down only.
    m.hoch = m.quer;
    if (unten * m.hoch > bereich.height() && unten > 0) m.hoch = bereich.height() / unten;
    return m;
}

struct DruckAuftrag::Eintrag {
    std::shared_ptr<const Zeichnung> bild;
    QRectF ziel;  // twips on the printable area
};

// Constructor and destructor are defined here because the header only declares QPrinter, QPainter
// and Eintrag, and destroying the members needs the complete types.
DruckAuftrag::DruckAuftrag() = default;

DruckAuftrag::~DruckAuftrag() {
    // The result is dropped here; a caller who needs to know about a failure calls ende() itself.
    if (aktiv_) ende();
}

namespace {
DruckAuftrag::Bildbeobachter& bildbeobachter() {
    static DruckAuftrag::Bildbeobachter b;
    return b;
}
int& auftragsZaehler() {
    static int n = 0;
    return n;
}
}  // namespace

void DruckAuftrag::setBildbeobachter(Bildbeobachter beobachter) { bildbeobachter() = std::move(beobachter); }

void DruckAuftrag::setZiel(DruckZiel ziel) { zielEinstellung() = ziel; }
DruckZiel DruckAuftrag::ziel() { return zielEinstellung(); }

void DruckAuftrag::setAusgabeOrdner(const QString& ordner) { ordnerEinstellung() = ordner; }

QString DruckAuftrag::ausgabeOrdner() {
    const QString& ordner = ordnerEinstellung();
    // The default is worked out at each call, so it follows a change of the working directory.
    return ordner.isEmpty() ? QDir::current().filePath(QStringLiteral("Ausdrucke")) : ordner;
}

bool DruckAuftrag::aufDrucker() {
    // Without a display (tests, the offscreen platform) nothing goes to a real printer.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    return ziel() == DruckZiel::Automatisch && !QPrinterInfo::defaultPrinter().isNull();
}

bool DruckAuftrag::fehlschlag(const QString& text) {
    fehler_ = text;
    return false;
}

bool DruckAuftrag::start(const QString& text) {
    if (aktiv_) return fehlschlag(QStringLiteral("Es läuft bereits ein Druckauftrag."));
    // Reset only after the check above, so a refused second start() leaves the running job's pages
    // and path alone. Path and page count of a finished job stay readable until here.
    fehler_.clear();
    pdfPfad_.clear();
    seiten_ = 0;
    seite_.clear();

    if (aufDrucker()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        drucker_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        drucker_->setDocName(QStringLiteral("Pitchwerk"));
        maler_ = std::make_unique<QPainter>();
        if (!maler_->begin(drucker_.get())) {
            // The painter goes before the printer it paints on, here and wherever a job closes.
            // aktiv_ is still false, so start() can be tried again.
            maler_.reset();
            drucker_.reset();
            return fehlschlag(QStringLiteral("Der Drucker \"%1\" konnte nicht angesprochen werden.")
                                  .arg(info.printerName()));
        }
    } else {
        const QString ordner = ausgabeOrdner();
        // A folder for printouts that leads out of the working folder gets no PDF, and the
        // user reads the words of every other refused write.
        if (const QString hinaus = ordner_verweist_hinaus(ordner + QStringLiteral("/x")); !hinaus.isEmpty())
            return fehlschlag(FileError::ordnerVerweistHinaus(ordner, hinaus).meldung());
        if (!QDir().mkpath(ordner)) {
            return fehlschlag(
                QStringLiteral("Der Ordner für Ausdrucke \"%1\" konnte nicht angelegt werden.")
                    .arg(QDir::toNativeSeparators(ordner)));
        }
        const QString pfad = neuerPdfName(ordner);
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setOutputFormat(QPrinter::PdfFormat);
        drucker_->setOutputFileName(pfad);
        // The same layout that druckbereich() assumes for a PDF before the job starts.
        drucker_->setPageLayout(pdfLayout());
        drucker_->setCreator(QStringLiteral("Pitchwerk"));
        drucker_->setDocName(QStringLiteral("Pitchwerk"));
        maler_ = std::make_unique<QPainter>();
        if (!maler_->begin(drucker_.get())) {
            maler_.reset();
            drucker_.reset();
            return fehlschlag(
                QStringLiteral("Die Druckdatei \"%1\" konnte nicht angelegt werden.")
                    .arg(QDir::toNativeSeparators(pfad)));
        }
        // Set only once the file is open. A path that is not empty marks the job as a PDF job for
        // ende() and abbrechen().
        pdfPfad_ = pfad;
    }
    aktiv_ = true;
    // A start() that failed above uses up no number.
    nummer_ = ++auftragsZaehler();

    if (!text.isEmpty()) {
        // The text stands at the top left of the page in the printer's default font.
        const QSizeF bereich = druckbereich();
        auto z = std::make_shared<Zeichnung>();
        // At least one pixel each way, since seiteAusgeben() leaves entries of empty size out of
        // its measurement.
        z->groesse = QSize(std::max(1, static_cast<int>(bereich.width() / kTwipsProPixel)),
                           std::max(1, static_cast<int>(bereich.height() / kTwipsProPixel)));
        ZeichenBefehl b;
        b.art = ZeichenBefehl::Art::Text;
        b.text = text;
        b.schrift = QStringLiteral("Tahoma");
        b.schriftGroesse = 8;
        b.farbe = Qt::black;
        const QFontMetricsF m = schriftMetrik(zeichenSchrift(b.schrift, b.schriftGroesse));
        b.p2 = QPointF(m.horizontalAdvance(text) * kTwipsProPixel, zeilenHoehe(m) * kTwipsProPixel);
        z->befehle.push_back(b);
        // Taken from the whole-pixel size, not from bereich, so both factors in seiteAusgeben()
        // come out as kTwipsProPixel.
        const QRectF ziel(0, 0, z->groesse.width() * kTwipsProPixel,
                          z->groesse.height() * kTwipsProPixel);
        seite_.push_back({std::move(z), ziel});
    }
    return true;
}

bool DruckAuftrag::pruefeAktiv() {
    if (aktiv_) return true;
    return fehlschlag(QStringLiteral("Es wurde kein Druckauftrag begonnen."));
}

bool DruckAuftrag::drawPicture(const PictureBox& bild, double x, double y) {
    const QSize innen = bild.innenPixel();
    return drawPicture(bild, x, y, innen.width() * kTwipsProPixel,
                       innen.height() * kTwipsProPixel);
}

bool DruckAuftrag::drawPicture(const PictureBox& bild, double x, double y, double w, double h) {
    if (!pruefeAktiv()) return false;
    // The drawing is copied now, while painting waits until the page is finished.
    seite_.push_back({std::make_shared<const Zeichnung>(bild.zeichnung()), QRectF(x, y, w, h)});
    // seiten_ counts finished pages, which makes it the index from 0 of the page being filled.
    if (bildbeobachter()) bildbeobachter()(bild, QRectF(x, y, w, h), nummer_, seiten_);
    return true;
}

bool DruckAuftrag::drawImage(const QImage& bild, double x, double y, double w, double h) {
    if (!pruefeAktiv()) return false;
    auto z = std::make_shared<Zeichnung>();
    z->groesse = bild.size();
    // The image becomes the stretched background of a drawing, so images and pictures take the
    // same way through seiteAusgeben().
    z->hintergrund = bild;
    z->hintergrundStrecken = true;
    seite_.push_back({std::move(z), QRectF(x, y, w, h)});
    return true;
}

bool DruckAuftrag::seiteAusgeben() {
    // How far the drawn content reaches, in twips from the origin.
    double rechts = 0;
    double unten = 0;
    for (const Eintrag& e : seite_) {
        const QRectF inhalt = e.bild->inhalt();
        // Also keeps the divisions below from dividing by zero.
        if (inhalt.isEmpty() || e.bild->groesse.isEmpty()) continue;
        // Twips per pixel of the entry: 200 pixels drawn 3000 twips wide give 15, so content
        // ending at pixel 100 of an entry at x = 500 reaches 2000.
        const double sx = e.ziel.width() / e.bild->groesse.width();
        const double sy = e.ziel.height() / e.bild->groesse.height();
        // Both edges are compared because a negative target width turns the factor negative, and
        // then the left edge reaches further right.
        rechts = std::max({rechts, e.ziel.x() + inhalt.left() * sx, e.ziel.x() + inhalt.right() * sx});
        unten = std::max({unten, e.ziel.y() + inhalt.top() * sy, e.ziel.y() + inhalt.bottom() * sy});
    }
    const Seitenmassstab massstab = seitenmassstab(rechts, unten, druckbereich());

    // resolution() is in dots per inch: at 1200 dpi and 1440 twips to the inch a twip is 0.833
    // dots.
    const double punkteProTwip = drucker_->resolution() / kTwipsProZoll;
    // One painter serves all pages; without save and restore the scale would carry over and
    // multiply into the next page.
    maler_->save();
    maler_->scale(punkteProTwip * massstab.quer, punkteProTwip * massstab.hoch);
    for (const Eintrag& e : seite_) zeichnungAbspielen(*maler_, *e.bild, e.ziel);
    maler_->restore();
    seite_.clear();
    ++seiten_;
    return true;
}

bool DruckAuftrag::neuSeite() {
    if (!pruefeAktiv()) return false;
    seiteAusgeben();
    // On failure the finished page is already painted and counted and the job stays active, so it
    // still has to be closed by ende() or abbrechen().
    if (!drucker_->newPage()) {
        return fehlschlag(QStringLiteral("Es konnte keine neue Druckseite begonnen werden."));
    }
    return true;
}

bool DruckAuftrag::ende() {
    if (!pruefeAktiv()) return false;
    // The last page is put out even when nothing was drawn on it, so ende() right after neuSeite()
    // leaves a blank page.
    seiteAusgeben();
    // From here the job counts as closed even if a check below fails, so the destructor does not
    // end it again.
    aktiv_ = false;
    const bool beendet = maler_->end();
    maler_.reset();
    drucker_.reset();
    if (!pdfPfad_.isEmpty()) {
        // Looked at only after painter and printer are gone, when the file has been closed.
        const QFileInfo datei(pdfPfad_);
        if (!beendet || !datei.exists() || datei.size() == 0) {
            return fehlschlag(QStringLiteral("Die Druckdatei \"%1\" konnte nicht geschrieben werden.")
                                  .arg(QDir::toNativeSeparators(pdfPfad_)));
        }
    } else if (!beendet) {
        return fehlschlag(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    }
    return true;
}

void DruckAuftrag::abbrechen() {
    if (!aktiv_) return;
    aktiv_ = false;
    seite_.clear();
    // Aborted before the painter ends, as ending it would complete the job. A PDF is completed
    // instead and removed below, once the printer has let go of it.
    if (pdfPfad_.isEmpty()) drucker_->abort();
    maler_->end();
    maler_.reset();
    drucker_.reset();
    if (!pdfPfad_.isEmpty()) QFile::remove(pdfPfad_);
    pdfPfad_.clear();
}

QSizeF DruckAuftrag::druckbereich() const {
    QPageLayout layout;
    if (drucker_) {
        layout = drucker_->pageLayout();
    } else if (aufDrucker()) {
        layout = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout();
    } else {
        layout = pdfLayout();
    }
    // For the PDF page the width is 210 - 2 * 6.35 = 197.3 mm, about 11186 twips.
    return layout.paintRect(QPageLayout::Millimeter).size() * (kTwipsProZoll / kMillimeterProZoll);
}

double DruckAuftrag::seitenBreite() const { return druckbereich().width(); }
double DruckAuftrag::seitenHoehe() const { return druckbereich().height(); }

bool druckeBild(const PictureBox& seite, QString* pdfPfad, QString* fehler) {
    DruckAuftrag auftrag;
    // The first step that fails stops the chain, so fehler() holds its text; after success it is
    // empty, as start() cleared it.
    bool ok = auftrag.start() && auftrag.drawPicture(seite, 0, 0) && auftrag.ende();
    if (pdfPfad) *pdfPfad = ok ? auftrag.pdfPfad() : QString();
    if (fehler) *fehler = auftrag.fehler();
    return ok;
}

}  // namespace pwk
