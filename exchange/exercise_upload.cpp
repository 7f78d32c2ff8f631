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

namespace pwk {

namespace {

std::function<QDateTime()>& uhr() {
    static std::function<QDateTime()> u;
    return u;
}

}  // namespace

QString uebungenpaket_spiegelpfad() { return pfad(kSpiegelOrdner + QStringLiteral("uebungenpaket")); }

QByteArray uebungenpaket_packen() {
    const QByteArray paket = uebungenpaket_datei_bauen();
    const QString ziel = uebungenpaket_spiegelpfad();
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    writeBytes(ziel, paket);
    return paket;
}

QString uebungenpaket_fernname(const QDateTime& zeit) {
    // Digits by number, not by the locale's date format.
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    return QStringLiteral("/pwk_uebungen/uebungenpaket%1%2%3%4%5%6.txt")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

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
             QStringLiteral("An dieser Stellen können Sie zu einer weiteren Verbesserung von PWK beitragen. Mit "
                            "dem Klicken von Senden, werden die von Ihnen erfassten Übungen an eine Datenbank "
                            "gesendet."));
    gesamtpoolBeschriftung =
        text(QStringLiteral("gesamtpoolBeschriftung"),
             QStringLiteral("Ein Gesamtpool wird mit den dort eintreffenden Daten aufgebaut, der nach Eingang "
                            "einer bestimmten Anzahl von neuen Übungen allen PWK-Usern zur Verfügung steht."));
    dateiBeschriftung = text(QStringLiteral("dateiBeschriftung"), QStringLiteral("zu sendene Datei:"));
    dateiFeld = new TextBox(uebungenSendenRahmen, QStringLiteral("dateiFeld"), true);
    dateiFeld->setLocked(true);
    einverstaendnisBeschriftung =
        text(QStringLiteral("einverstaendnisBeschriftung"),
             QStringLiteral("Mit dem Senden geben Sie Ihr Einverständnis, dass die Ihre Übungen in den "
                            "Datenbestandes des Programmes eingehen und anderen Usern zur Verfügung gestellt "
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
    einverstaendnisHaken->setValue(0);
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

bool UebungenSendenFenster::ftp_senden(const QString& fernname) {
    const QString lokal = dateiFeld->text();
    const auto fehler = [&](const QString& nummer, const QString& beschreibung) {
        msgbox(QStringLiteral("Error %1 uploading file '%2' to '%3'.\n%4").arg(nummer, lokal, fernname, beschreibung),
               Knoepfe::Ok, QStringLiteral("Download Error"), Symbol::Warnung);
        return false;
    };
    QString server = einstellungen().ftpServer();
    if (!server.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive) &&
        !server.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive))
        server.prepend(QStringLiteral("ftp://"));
    while (server.endsWith(u'/')) server.chop(1);
    const HochladeErgebnis e = ftpHochladen(server + fernname, einstellungen().ftpBenutzer(), ftpPasswort(), paket_);
    if (e.ok()) return true;
    return fehler(QString::number(e.antwort != 0 ? e.antwort : static_cast<long>(e.fehler)), e.meldung);
}

void UebungenSendenFenster::uebungenSenden() {
    if (einverstaendnisHaken->value() == 0) {
        Hide();
        return;
    }
    if (!packFehler_.isEmpty()) {
        msgbox(packFehler_, Knoepfe::Ok, QStringLiteral("Info"));
        Hide();
        return;
    }
    if (ftpPasswort().isEmpty()) {
        msgbox(QStringLiteral("Es ist kein FTP-Zugang eingerichtet."), Knoepfe::Ok, QStringLiteral("Info"));
        Hide();
        return;
    }
    const QString fernname = uebungenpaket_fernname(uhr() ? uhr()() : QDateTime::currentDateTime());
    bool gesendet = false;
    {
        Sanduhr sanduhr;
        gesendet = ftp_senden(fernname);
    }
    if (gesendet) msgbox(QStringLiteral("Daten wurden übertragen. Vielen Dank."), Knoepfe::Ok, QStringLiteral("Done"), Symbol::Info);
    Hide();
}

void uebungen_senden_zeigen() { oeffnen<UebungenSendenFenster>(); }

}  // namespace pwk
