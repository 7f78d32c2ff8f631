#include "tools/nachlader/programm_tausch.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pwk::nachlader {

namespace {

const QString kPfad = QStringLiteral("/pwk_download/final2012/pitchwerk.exe");
// Where an older backup waits until the new program is in place.
const QString kAlteSicherung = QStringLiteral("\\._pitchwerk.alt");

bool istDatei(const QString& p) { return QFileInfo(p).isFile(); }

// Sets the mode of the download, which must be a regular file of its own at that name: a
// link put in its place is neither followed nor taken.
bool eigenerModusSetzen(const QString& datei, mode_t modus) {
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, modus) == 0;
    ::close(fd);
    return ok;
}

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
    struct stat st {};
    const mode_t modus =
        hatProgramm && ::stat(QFile::encodeName(programm).constData(), &st) == 0 ? (st.st_mode & 07777) : 0755;
    auto aufgeben = [&] {
        a.loeschen(download);
        return false;
    };
    if (!eigenerModusSetzen(download, modus)) return aufgeben();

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
