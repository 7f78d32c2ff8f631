#include "tools/nachlader/nachlader_fenster.h"

#include "core/dateien/paths.h"
#include "core/dateien/schreibursache.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "tools/nachlader/programm_tausch.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace pwk::nachlader {

namespace {
constexpr int kTwipsProPixel = 15;
}

NachladerFenster::NachladerFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("PWK Update-Download Final 2012"));
    setWindowIcon(nachlader_symbol());
    resize(4920 / kTwipsProPixel, 1425 / kTwipsProPixel);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    downloadFortschritt = new ProgressBar(this, QStringLiteral("downloadFortschritt"));
    downloadFortschritt->setMin(0);
    downloadFortschritt->setMax(100);
    setzeLageTwips(downloadFortschritt, 120, 240, 4695, 375);
    downloadKnopf = new CommandButton(QStringLiteral("Download - Update"), this);
    downloadKnopf->setObjectName(QStringLiteral("downloadKnopf"));
    setzeLageTwips(downloadKnopf, 960, 720, 3015, 495);
    verbinden(downloadKnopf, &QPushButton::clicked, this, [this] { updateHerunterladen(); });
}

void NachladerFenster::Load() { downloadFortschritt->setVisible(true); }

bool NachladerFenster::QueryUnload() {
    if (!laeuft_) return true;
    abbrechen_ = true;
    return false;
}

void NachladerFenster::updateHerunterladen() {
    if (laeuft_) return;
    const QString ziel = pfad(kDownload);
    DownloadErgebnis e;
    {
        Sanduhr sanduhr;
        downloadFortschritt->setValue(0);
        downloadFortschritt->setVisible(true);
        laeuft_ = true;
        abbrechen_ = false;
        downloadKnopf->setEnabled(false);
        e = DownloadFile(download_adresse(), ziel);
        laeuft_ = false;
        downloadKnopf->setEnabled(true);
    }
    switch (e.fehler) {
        case TransferFehler::Keiner:
            break;
        case TransferFehler::Abgebrochen:
            programmBeenden(0);  // the window was closed: nothing was changed
        case TransferFehler::Pruefsumme:
            msgbox(kMeldungFehlerhaft);
            return;
        case TransferFehler::Schreiben:
            msgbox(meldungNichtGeschrieben(e, ziel));
            return;
        case TransferFehler::ZuGross:
            msgbox(meldungZuGross(e.art));
            return;
        case TransferFehler::Frist:
            msgbox(meldungFrist(e.art));
            return;
        case TransferFehler::Status:
        case TransferFehler::Kurz:
            msgbox(meldungServer(e));
            return;
        case TransferFehler::Umleitung:
            msgbox(meldungUmleitung());
            return;
        case TransferFehler::Verbindung:
        case TransferFehler::KeinTls:
            msgbox(kMeldungVerbindung);
            return;
    }
    // Without a Content-Length the bar stood at 0; the whole file is there now.
    if (downloadFortschritt->value() != 100) DownloadProgress(QStringLiteral("100"));
    if (!programm_tauschen(aktionen)) {
        msgbox(kMeldungNichtErsetzt);
        return;
    }
    msgbox(kMeldungFertig);
    programmBeenden(0);
}

DownloadErgebnis NachladerFenster::DownloadFile(const QString& strURL, const QString& strDestination) {
    ereignisseVerarbeiten();
    return gepruefterDownload(
        strURL, strDestination, [this](int prozent) { DownloadProgress(QString::number(prozent)); },
        fensterRueckmeldung(abbrechen_));
}

void NachladerFenster::DownloadProgress(const QString& intPercent) {
    downloadFortschritt->setValue(qRound(intPercent.toFloat()));
}

QString meldungZuGross(TransferArt art) {
    return zuGrossText(art) + QStringLiteral(" Das Programm wurde nicht ersetzt.");
}

QString meldungFrist(TransferArt art) {
    return fristText(art) + QStringLiteral(" Das Programm wurde nicht ersetzt.");
}

QString meldungUmleitung() { return umleitungText() + QStringLiteral(" Das Programm wurde nicht ersetzt."); }

QString meldungNichtGeschrieben(const DownloadErgebnis& e, const QString& ziel) {
    const QString ursache = schreibursache_text(e.fehlernummer, ziel);
    return ursache.isEmpty() ? kMeldungNichtErsetzt : kMeldungNichtErsetzt + u' ' + ursache;
}

QString meldungServer(const DownloadErgebnis& e) {
    return serverAntwortText(e.fehler == TransferFehler::Status ? e.status : 0) +
           QStringLiteral(" Das Programm wurde nicht ersetzt.");
}

QIcon nachlader_symbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 2));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(4, 22, 24, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 60));
    p.drawRect(12, 2, 8, 12);
    const QPointF pfeil[] = {{6, 13}, {26, 13}, {16, 24}};
    p.drawPolygon(pfeil, 3);
    return QIcon(bild);
}

void nachlader_registrieren() {
    programmTitelSetzen(QStringLiteral("nachlader"));
    Forms::registerForm<NachladerFenster>();
}

}  // namespace pwk::nachlader
