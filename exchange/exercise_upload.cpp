#include "exchange/exercise_upload.h"

#include "core/dateien/einstellungen.h"
#include "core/training/pakete.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/austausch/spiegel.h"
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
    Frame1 = new Frame(QStringLiteral("Übungen senden"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const auto text = [this](const QString& name, const QString& inhalt) {
        auto* l = new Label(Frame1, name, inhalt);
        l->setWordWrap(true);
        return l;
    };
    Label2 = text(QStringLiteral("Label2"),
                  QStringLiteral("An dieser Stellen können Sie zu einer weiteren Verbesserung von PWK beitragen. Mit "
                                 "dem Klicken von Senden, werden die von Ihnen erfassten Übungen an eine Datenbank "
                                 "gesendet."));
    Label3 = text(QStringLiteral("Label3"),
                  QStringLiteral("Ein Gesamtpool wird mit den dort eintreffenden Daten aufgebaut, der nach Eingang "
                                 "einer bestimmten Anzahl von neuen Übungen allen PWK-Usern zur Verfügung steht."));
    Label4 = text(QStringLiteral("Label4"), QStringLiteral("zu sendene Datei:"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"), true);
    Text1->setLocked(true);
    Label5 = text(QStringLiteral("Label5"),
                  QStringLiteral("Mit dem Senden geben Sie Ihr Einverständnis, dass die Ihre Übungen in den "
                                 "Datenbestandes des Programmes eingehen und anderen Usern zur Verfügung gestellt "
                                 "werden."));
    Check1 = new CheckBox(Frame1, QStringLiteral("Check1"), QStringLiteral("Ja, ich bin damit einverstanden"));
    CommandButton1 = new CommandButton(QStringLiteral("Übungen senden"), Frame1);
    CommandButton1->setObjectName(QStringLiteral("CommandButton1"));
    Command1 = new CommandButton(QStringLiteral("Abbrechen"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    verbinden(CommandButton1, &QPushButton::clicked, this, [this] { CommandButton1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void UebungenSendenFenster::Load() {
    setzeLageTwips(this, (bildschirmBreiteTwips() - 4755) / 2, (bildschirmHoeheTwips() - 6360) / 2, 4755, 6360);
    setzeLageTwips(Frame1, 120, 120, 4455, 6015);
    setzeLageTwips(Label2, 120, 480, 4095, 975);
    setzeLageTwips(Label3, 120, 1440, 3975, 855);
    setzeLageTwips(Label4, 120, 2400, 3975, 255);
    setzeLageTwips(Text1, 120, 2640, 4095, 495);
    setzeLageTwips(Label5, 120, 3240, 3855, 975);
    setzeLageTwips(Check1, 240, 4320, 3855, 255);
    setzeLageTwips(CommandButton1, 960, 4680, 2295, 375);
    setzeLageTwips(Command1, 2760, 5520, 1455, 375);
    Check1->setValue(0);
    packFehler_.clear();
    paket_.clear();
    try {
        paket_ = uebungenpaket_packen();
    } catch (const PwkFehler& f) {
        // Nothing is sent from a package that could not be built.
        packFehler_ = f.meldung();
        msgbox(packFehler_, Knoepfe::Ok, QStringLiteral("Info"));
    }
    Text1->setText(QDir::toNativeSeparators(uebungenpaket_spiegelpfad()));
}

bool UebungenSendenFenster::ftp_senden(const QString& fernname) {
    const QString lokal = Text1->text();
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

void UebungenSendenFenster::CommandButton1_Click() {
    if (Check1->value() == 0) {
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
