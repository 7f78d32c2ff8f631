#include "tools/nachlader/programm_tausch.h"

#include "core/einstellungen.h"
#include "core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace pwk::nachlader {

namespace {

const QString kPfad = QStringLiteral("/pwk_download/final2012/pitchwerk.exe");
// Where an older backup waits until the new program is in place.
const QString kAlteSicherung = QStringLiteral("\\._pitchwerk.alt");

bool istDatei(const QString& p) { return QFileInfo(p).isFile(); }

}  // namespace

QString download_adresse() {
    const QUrl web(einstellungen().webServer());
    const QString schema = web.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https")) return {};
    QUrl ziel;
    ziel.setScheme(schema);
    ziel.setHost(web.host());
    ziel.setPort(web.port());
    ziel.setPath(kPfad);
    return ziel.toString(QUrl::FullyEncoded);
}

Dateiaktionen Dateiaktionen::echt() {
    return {[](const QString& von, const QString& nach) {
                return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
            },
            [](const QString& datei) { return QFile::remove(datei); }};
}

bool programm_tauschen(const Dateiaktionen& a) {
    const QString programm = pfad(kProgramm);
    const QString sicherung = pfad(kSicherung);
    const QString download = pfad(kDownload);
    const QString alt = pfad(kAlteSicherung);

    const bool hatProgramm = istDatei(programm);
    const QFileDevice::Permissions modus =
        hatProgramm ? QFile::permissions(programm)
                    : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                       QFileDevice::ExeOther);
    auto aufgeben = [&] {
        a.loeschen(download);
        return false;
    };
    if (!istDatei(download) || !QFile::setPermissions(download, modus)) return aufgeben();

    // The older backup steps aside; it goes only once the new program is in place.
    const bool hatteSicherung = istDatei(sicherung);
    if (hatteSicherung && !a.umbenennen(sicherung, alt)) return aufgeben();
    auto sicherungZurueck = [&] {
        if (hatteSicherung) a.umbenennen(alt, sicherung);
    };
    if (hatProgramm && !a.umbenennen(programm, sicherung)) {
        sicherungZurueck();
        return aufgeben();
    }
    if (!a.umbenennen(download, programm)) {
        if (hatProgramm) a.umbenennen(sicherung, programm);
        sicherungZurueck();
        return aufgeben();
    }
    if (hatteSicherung) a.loeschen(alt);
    return true;
}

}  // namespace pwk::nachlader
