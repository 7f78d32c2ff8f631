/*
 * Builds the exercise package, stores it in the mirror folder and uploads the same bytes by FTP
 * under a time-stamped name. Load() packs and keeps either the bytes in paket_ or the failure text
 * in packFehler_; uebungenSenden() checks the consent, that text and the password before
 * ftp_senden() transfers paket_. Window events are still handled during the transfer, so transfer_
 * carries the running and cancel flags that the buttons, the close box and the upload share.
 * hochladeMeldung() turns the result into the user's text, where an empty text means there is
 * nothing to show.
 */
#include "exchange/exercise_upload.h"

#include "core/austausch/spiegel.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/pakete.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pwk {

namespace {

// One clock for the whole process, created at first use. While it is empty, uebungenSenden() takes
// the system time.
std::function<QDateTime()>& uhr() {
    static std::function<QDateTime()> u;
    return u;
}

}  // namespace

QString uebungenpaket_spiegelpfad() { return pfad(kSpiegelOrdner + QStringLiteral("uebungenpaket")); }

QByteArray uebungenpaket_packen() {
    // Built before the disk is touched: if this throws, the package of an earlier run stays as it
    // was.
    const QByteArray paket = uebungenpaket_datei_bauen();
    const QString ziel = uebungenpaket_spiegelpfad();
    ordner_anlegen(QFileInfo(ziel).absolutePath());
    writeBytes(ziel, paket);
    return paket;
}

QString uebungenpaket_fernname(const QDateTime& zeit) {
    // Digits by number, not by the locale's date format.
    const QDate d = zeit.date();
    // Day first, fixed widths: 5 March 2024, 09:07:02 gives 05032024090702. The stamp ends at
    // seconds, so two sendings within the same second get the same name.
    const QTime t = zeit.time();
    return QStringLiteral("/pwk_uebungen/uebungenpaket%1%2%3%4%5%6.txt")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

// Passing an empty function brings the system time back.
void UebungenSendenFenster::uhrSetzen(std::function<QDateTime()> u) { uhr() = std::move(u); }

UebungenSendenFenster::UebungenSendenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übungen senden"));
    uebungenSendenRahmen = new Frame(QStringLiteral("Übungen senden"), this);
    uebungenSendenRahmen->setObjectName(QStringLiteral("uebungenSendenRahmen"));
    const auto text = [this](const QString& name, const QString& inhalt) {
        auto* l = new Label(uebungenSendenRahmen, name, inhalt);
        l->setWordWrap(true);
        return l;
    };
    beitragBeschriftung =
        text(QStringLiteral("beitragBeschriftung"),
             QStringLiteral("An dieser Stelle können Sie zu einer weiteren Verbesserung von PWK beitragen. Mit "
                            "dem Klicken von Senden, werden die von Ihnen erfassten Übungen an eine Datenbank "
                            "gesendet."));
    gesamtpoolBeschriftung =
        text(QStringLiteral("gesamtpoolBeschriftung"),
             QStringLiteral("Ein Gesamtpool wird mit den dort eintreffenden Daten aufgebaut, der nach Eingang "
                            "einer bestimmten Anzahl von neuen Übungen allen PWK-Usern zur Verfügung steht."));
    dateiBeschriftung = text(QStringLiteral("dateiBeschriftung"), QStringLiteral("zu sendende Datei:"));
    dateiFeld = new TextBox(uebungenSendenRahmen, QStringLiteral("dateiFeld"), true);
    // Display only: the upload takes paket_ and never reads this path back.
    dateiFeld->setLocked(true);
    einverstaendnisBeschriftung =
        text(QStringLiteral("einverstaendnisBeschriftung"),
             QStringLiteral("Mit dem Senden geben Sie Ihr Einverständnis, dass Ihre Übungen in den "
                            "Datenbestand des Programms eingehen und anderen Usern zur Verfügung gestellt "
                            "werden."));
    einverstaendnisHaken = new CheckBox(uebungenSendenRahmen, QStringLiteral("einverstaendnisHaken"),
                                        QStringLiteral("Ja, ich bin damit einverstanden"));
    uebungenSendenKnopf = new CommandButton(QStringLiteral("Übungen senden"), uebungenSendenRahmen);
    uebungenSendenKnopf->setObjectName(QStringLiteral("uebungenSendenKnopf"));
    abbrechenKnopf = new CommandButton(QStringLiteral("Abbrechen"), uebungenSendenRahmen);
    abbrechenKnopf->setObjectName(QStringLiteral("abbrechenKnopf"));
    verbinden(uebungenSendenKnopf, &QPushButton::clicked, this, [this] { uebungenSenden(); });
    verbinden(abbrechenKnopf, &QPushButton::clicked, this, [this] { abbrechen(); });
}

void UebungenSendenFenster::Load() {
    // Centres the window: on a screen 15355 twips wide the left edge is (15355 - 4755) / 2 = 5300.
    setzeLageTwips(this, (bildschirmBreiteTwips() - 4755) / 2, (bildschirmHoeheTwips() - 6360) / 2, 4755, 6360);
    setzeLageTwips(uebungenSendenRahmen, 120, 120, 4455, 6015);
    setzeLageTwips(beitragBeschriftung, 120, 480, 4095, 975);
    setzeLageTwips(gesamtpoolBeschriftung, 120, 1440, 3975, 855);
    setzeLageTwips(dateiBeschriftung, 120, 2400, 3975, 255);
    setzeLageTwips(dateiFeld, 120, 2640, 4095, 495);
    setzeLageTwips(einverstaendnisBeschriftung, 120, 3240, 3855, 975);
    setzeLageTwips(einverstaendnisHaken, 240, 4320, 3855, 255);
    setzeLageTwips(uebungenSendenKnopf, 960, 4680, 2295, 375);
    setzeLageTwips(abbrechenKnopf, 2760, 5520, 1455, 375);
    // Consent has to be given anew after each load.
    einverstaendnisHaken->setValue(0);
    // Both are emptied before the attempt, so a failed packing leaves no earlier package to send
    // and a successful one no earlier message that would block sending.
    packFehler_.clear();
    paket_.clear();
    try {
        paket_ = uebungenpaket_packen();
    } catch (const PwkFehler& f) {
        // Nothing is sent from a package that could not be built.
        packFehler_ = f.meldung();
        msgbox(packFehler_, Knoepfe::Ok, QStringLiteral("Info"));
    }
    dateiFeld->setText(QDir::toNativeSeparators(uebungenpaket_spiegelpfad()));
}

// The order of the tests decides the wording: causes that explain themselves come first, then a
// stalled connection, then the server's refusal, then an incomplete file. What is left counts as a
// failed connection.
QString hochladeMeldung(const HochladeErgebnis& e, const QString& server) {
    const QString nicht = QStringLiteral(" Die Übungen wurden nicht übertragen.");
    switch (e.fehler) {
        case TransferFehler::Keiner:
        case TransferFehler::Abgebrochen:
            return QString();
        case TransferFehler::KeinTls:
            return QStringLiteral("Der Server bietet keine verschlüsselte Verbindung an.") + nicht;
        case TransferFehler::Frist:
            return QStringLiteral("Die Übertragung hat länger als %1 gedauert und wurde beendet.")
                       .arg(transferFristText(TransferArt::Paket)) +
                   nicht;
        case TransferFehler::ZuGross:
            return QStringLiteral("Das Übungspaket ist größer als erlaubt (höchstens %1).")
                       .arg(transferGrenzeText(TransferArt::Paket)) +
                   nicht;
        // The remaining causes need the other fields of the result, which are read below.
        default:
            break;
    }
    if (e.stillstand) return stillstandText(server) + nicht;
    // The server's own answer when it gave a refusal; else the connection that failed.
    if (!e.antwortZeile.isEmpty() && e.antwort >= 400)
        return QStringLiteral("Der Server „%1“ meldet: „%2“.").arg(server, e.antwortZeile) + nicht;
    if (e.fehler == TransferFehler::Kurz)
        return QStringLiteral("Der Server „%1“ hat die Datei nicht vollständig angenommen.").arg(server) + nicht;
    return QStringLiteral("Es konnte keine Verbindung zum Server „%1“ hergestellt werden.").arg(server) + nicht;
}

bool UebungenSendenFenster::ftp_senden(const QString& fernname) {
    QString server = einstellungen().ftpServer();
    if (!server.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive) &&
        !server.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive))
        server.prepend(QStringLiteral("ftp://"));
    while (server.endsWith(u'/')) server.chop(1);
    const FtpAnmeldung anmeldung = einstellungen().ftpOhneVerschluesselung() ? FtpAnmeldung::AuchUnverschluesselt
                                                                             : FtpAnmeldung::NurVerschluesselt;
    // Set before the upload starts, because clicks arriving during it are judged by this flag. The
    // cancel flag is cleared too, or an earlier cancel would carry over into this upload.
    transfer_.laeuft = true;
    transfer_.abbrechen = false;
    uebungenSendenKnopf->setEnabled(false);
    const HochladeErgebnis e = ftpHochladen(server + fernname, einstellungen().ftpBenutzer(), ftpPasswort(), paket_,
                                            fensterRueckmeldung(transfer_.abbrechen), anmeldung);
    // Reset before a message box can open, so that "Abbrechen" hides the window again instead of
    // only raising the cancel flag.
    transfer_.laeuft = false;
    uebungenSendenKnopf->setEnabled(true);
    if (e.ok()) return true;
    // The server by its address as the settings give it, never the local path.
    const QString meldung = hochladeMeldung(e, QUrl(server).host());
    // A cancel yields an empty text and stays silent, as does a failure after the window was
    // closed during the upload.
    if (!meldung.isEmpty() && !transfer_.entladenNachher) msgbox(meldung, Knoepfe::Ok, QStringLiteral("Info"), Symbol::Warnung);
    return false;
}

void UebungenSendenFenster::abbrechen() {
    // While the upload runs the button ends it; the window stays until it has ended.
    if (transfer_.laeuft) {
        transfer_.abbrechen = true;
        return;
    }
    Hide();
}

bool UebungenSendenFenster::QueryUnload() { return transfer_.schliessen(*this); }

void UebungenSendenFenster::uebungenSenden() {
    // Events are handled while the upload runs, so this method can be entered a second time; that
    // call must not start another transfer.
    if (transfer_.laeuft) return;
    // Without the consent the window just closes: no message, no upload.
    if (einverstaendnisHaken->value() == 0) {
        Hide();
        return;
    }
    if (!packFehler_.isEmpty()) {
        msgbox(packFehler_, Knoepfe::Ok, QStringLiteral("Info"));
        Hide();
        return;
    }
    // Checked before the name is formed and a connection is tried. Only the password is tested
    // here, not the user name.
    if (ftpPasswort().isEmpty()) {
        msgbox(QStringLiteral("Es ist kein FTP-Zugang eingerichtet."), Knoepfe::Ok, QStringLiteral("Info"));
        Hide();
        return;
    }
    // The stamp is the time at which sending starts, not when it ends or when the package was
    // built.
    const QString fernname = uebungenpaket_fernname(uhr() ? uhr()() : QDateTime::currentDateTime());
    bool gesendet = false;
    {
        // The block ends the hourglass before the closing message appears; ftp_senden() shows its
        // failure message still inside it.
        Sanduhr sanduhr;
        gesendet = ftp_senden(fernname);
    }
    // Closed with the close box while the upload ran: nothing further is shown.
    if (transfer_.nachDemTransfer(*this)) return;
    if (gesendet) msgbox(QStringLiteral("Daten wurden übertragen. Vielen Dank."), Knoepfe::Ok, QStringLiteral("Done"), Symbol::Info);
    // Reached after a failed or cancelled upload as well, so the window does not stay open for
    // another try.
    Hide();
}

void uebungen_senden_zeigen() { oeffnen<UebungenSendenFenster>(); }

}  // namespace pwk
