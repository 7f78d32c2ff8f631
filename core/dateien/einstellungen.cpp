#include "core/dateien/einstellungen.h"

#include "core/dateien/paths.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace pwk {

namespace {

const char* const kIniName = "\\pitchwerk.ini";
const char* const kPasswortVariable = "PWK_FTP_PASSWORT";

// A value of the INI file as one text. QSettings splits an unquoted value with commas
// into a list; an address never means a list, so the parts are joined back.
QString wert(const QSettings& ini, const char* schluessel) {
    const QVariant v = ini.value(QString::fromLatin1(schluessel));
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).trimmed();
    return v.toString().trimmed();
}

void lesen(const QSettings& ini, const char* schluessel, QString& ziel) {
    const QString w = wert(ini, schluessel);
    if (!w.isEmpty()) ziel = w;
}

// A whole number above 0; a missing, empty or other value keeps the default.
template <class Zahl>
void lesen(const QSettings& ini, const char* schluessel, Zahl& ziel) {
    bool ok = false;
    const qlonglong w = wert(ini, schluessel).toLongLong(&ok);
    if (ok && w > 0 && w <= std::numeric_limits<Zahl>::max()) ziel = static_cast<Zahl>(w);
}

// The INI file's real path, or empty when it does not exist.
QString iniPfad() {
    try {
        const QString p = pfad(QString::fromLatin1(kIniName));
        return dateiExistiert(p) ? p : QString();
    } catch (const PathError&) {
        return {};
    }
}

}  // namespace

// Footer line and contact address follow the author and e-mail unless set of their own.
void Einstellungen::webseiteVorgaben() {
    if (rechtezeile_.isEmpty()) rechtezeile_ = QStringLiteral("© ") + autor_ + QStringLiteral(", ") + email_;
    if (kontakt_.isEmpty()) kontakt_ = email_;
}

Einstellungen Einstellungen::standard() {
    Einstellungen e;
    e.webServer_ = QStringLiteral("http://www.example.org/pitchwerk");
    e.uebungsServer_ = QStringLiteral("http://www.example.org/pitchwerk");
    e.ftpServer_ = QStringLiteral("ftp://ftp.example.org");
    e.ftpBenutzer_ = QStringLiteral("pitchwerk");
    // The product's web address is printed and shown only when the settings name one.
    e.produktWebadresse_ = QString();
    e.email_ = QStringLiteral("pitchwerk@example.org");
    e.autor_ = QStringLiteral("Pitchwerk-Team");
    e.datenaustauschAdresse_ = QStringLiteral("http://www.example.org/pitchwerk");
    e.ballbild_ = QStringLiteral("ball.png");
    e.webseiteVorgaben();
    return e;
}

QString produktzeile() {
    const QString adresse = einstellungen().produktWebadresse();
    return adresse.isEmpty() ? QStringLiteral("PWK Pitchwerk") : QStringLiteral("PWK Pitchwerk ") + adresse;
}

Einstellungen einstellungen() {
    Einstellungen e = Einstellungen::standard();
    const QString p = iniPfad();
    if (p.isEmpty()) return e;
    const QSettings ini(p, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return e;
    lesen(ini, "server/web", e.webServer_);
    lesen(ini, "server/uebungen", e.uebungsServer_);
    lesen(ini, "server/ftp", e.ftpServer_);
    lesen(ini, "server/ftp_benutzer", e.ftpBenutzer_);
    e.ftpOhneVerschluesselung_ = wert(ini, "server/ftp_ohne_verschluesselung") == QLatin1String("1");
    lesen(ini, "produkt/webadresse", e.produktWebadresse_);
    lesen(ini, "produkt/email", e.produktEmail_);
    if (!e.produktEmail_.isEmpty()) e.email_ = e.produktEmail_;
    lesen(ini, "produkt/autor", e.autor_);
    lesen(ini, "datenaustausch/adresse", e.datenaustauschAdresse_);
    lesen(ini, "webseite/muster_spiel", e.musterSpiel_);
    lesen(ini, "webseite/muster_spieler", e.musterSpieler_);
    lesen(ini, "webseite/muster_mannschaft", e.musterMannschaft_);
    lesen(ini, "webseite/ballbild", e.ballbild_);
    e.rechtezeile_.clear();
    e.kontakt_.clear();
    lesen(ini, "webseite/rechtezeile", e.rechtezeile_);
    lesen(ini, "webseite/kontakt", e.kontakt_);
    e.webseiteVorgaben();
    lesen(ini, "server/zeitlimit", e.zeitlimitSekunden_);
    lesen(ini, "server/frist", e.fristSekunden_);
    lesen(ini, "server/frist_programm", e.fristProgrammSekunden_);
    lesen(ini, "server/grenze_daten_kb", e.grenzeDatenKb_);
    lesen(ini, "server/grenze_paket_kb", e.grenzePaketKb_);
    lesen(ini, "server/grenze_programm_kb", e.grenzeProgrammKb_);
    lesen(ini, "server/grenze_pruefsumme_kb", e.grenzePruefsummeKb_);
    lesen(ini, "speicher/dateien_mb", e.dateienSpeicherMiB_);
    lesen(ini, "speicher/grenze_datei_kb", e.grenzeDateiKb_);
    return e;
}

QString ftpPasswort() {
    const QString aus_umgebung = qEnvironmentVariable(kPasswortVariable);
    if (!aus_umgebung.isEmpty()) return aus_umgebung;
    const QString p = iniPfad();
    if (p.isEmpty()) return {};
    const QSettings ini(p, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return {};
    // Not trimmed: a password may begin or end with a blank.
    const QVariant v = ini.value(QStringLiteral("server/ftp_passwort"));
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

}  // namespace pwk
