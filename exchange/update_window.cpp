/*
 * Downloads the program update to a fixed file in the working folder and shows the progress. The
 * button starts updateHerunterladen(), which blocks until the transfer ends but lets window events
 * through, so a close can arrive in the middle. QueryUnload() then refuses the close and sets
 * abbrechen_, and updateHerunterladen() unloads the window itself once the transfer has come back.
 * laeuft_ tells the two situations apart.
 */
#include "exchange/update_window.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

namespace pwk {

QString update_adresse() {
    QString basis = einstellungen().webServer();
    while (basis.endsWith(u'/')) basis.chop(1);
    return basis + QStringLiteral("/pwk_download/2003_pwk_106.exe");
}

QString update_ziel() { return arbeitsordner() + QStringLiteral("/_update_2003_pwk_106.exe"); }

UpdateLadenFenster::UpdateLadenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Download-Update"));
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    fortschrittsBalken = new ProgressBar(this, QStringLiteral("fortschrittsBalken"));
    downloadKnopf = new CommandButton(QStringLiteral("Download"), this);
    downloadKnopf->setObjectName(QStringLiteral("downloadKnopf"));
    verbinden(downloadKnopf, &QPushButton::clicked, this, [this] { updateHerunterladen(); });
}

void UpdateLadenFenster::Load() {
    setzeLageTwips(this, (bildschirmBreiteTwips() - 5100) / 2, (bildschirmHoeheTwips() - 1365) / 2, 5100, 1365);
    setzeLageTwips(fortschrittsBalken, 240, 120, 4575, 375);
    setzeLageTwips(downloadKnopf, 1200, 720, 2535, 495);
    fortschrittsBalken->setVisible(true);
}

void UpdateLadenFenster::updateHerunterladen() {
    // Events are handled during the download, so a second call could arrive before the first has
    // returned.
    if (laeuft_) return;
    const QString ziel = update_ziel();
    // Declared outside the block because the result is needed after it, while the hourglass is
    // gone before the closing message appears.
    DownloadErgebnis e;
    {
        Sanduhr sanduhr;
        msgbox(ziel);
        fortschrittsBalken->setValue(0);
        fortschrittsBalken->setVisible(true);
        // The button is off while the download runs.
        downloadKnopf->setEnabled(false);
        laeuft_ = true;
        // Cleared for each run, or an earlier cancel would end the new transfer at once.
        abbrechen_ = false;
        e = DownloadFile(update_adresse(), ziel);
        laeuft_ = false;
        downloadKnopf->setEnabled(true);
    }
    fortschrittsBalken->setVisible(false);
    const QString bleibt = QStringLiteral(" Eine frühere Datei bleibt unverändert.");
    switch (e.fehler) {
        case TransferFehler::Keiner:
            msgbox(QStringLiteral("Datei heruntergeladen"));
            return;
        case TransferFehler::Abgebrochen:
            Unload();  // the window was closed: it goes now, nothing was changed
            return;
        case TransferFehler::ZuGross:
            msgbox(zuGrossText(e.art) + bleibt);
            return;
        case TransferFehler::Frist:
            msgbox(fristText(e.art) + bleibt);
            return;
        default:
            msgbox(QStringLiteral("Das Update konnte nicht heruntergeladen werden.") + bleibt);
            return;
    }
}

// Unloading now would destroy the window under the running call. The close is refused, and the
// flag makes the transfer end with Abgebrochen, whose case above unloads the window.
bool UpdateLadenFenster::QueryUnload() {
    if (!laeuft_) return true;
    abbrechen_ = true;
    return false;
}

DownloadErgebnis UpdateLadenFenster::DownloadFile(const QString& strURL, const QString& strDestination) {
    // Handles waiting events first, so the disabled button and the empty bar can be drawn before
    // the transfer starts.
    ereignisseVerarbeiten();
    return gepruefterDownload(
        strURL, strDestination, [this](int prozent) { DownloadProgress(QString::number(prozent)); },
        fensterRueckmeldung(abbrechen_));
}

void UpdateLadenFenster::DownloadProgress(const QString& intPercent) {
    bool ok = false;
    // The text is read as a decimal number and cut to a whole one: "42" gives 42, "12.7" gives 12,
    // and a text that is no number gives 0.
    const double wert = intPercent.trimmed().toDouble(&ok);
    fortschrittsBalken->setValue(ok ? static_cast<int>(wert) : 0);
    // Draws at once instead of waiting for the next turn of the event loop.
    fortschrittsBalken->repaint();
}

}  // namespace pwk
