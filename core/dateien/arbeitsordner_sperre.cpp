#include "core/dateien/arbeitsordner_sperre.h"

#include "core/dateien/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pwk {

namespace {

struct Sperre {
    QString ordner;
    int fd = -1;  // held open for the rest of the process; the system releases the lock
    pid_t prozess = 0;  // a child made by fork holds nothing of its own
};

Sperre& sperre() {
    static Sperre s;
    return s;
}

// 0 when a file can be made in the folder, else the errno. The probe file has a temporary
// file's name with this process's id, so one left by a crash just here is removed by the
// next start's clean-up.
int probeSchreiben(const QString& ordner) {
    const FrischeDatei f = frischeDateiAnlegen(QFile::encodeName(ordner + QStringLiteral("/.pwk_schreibprobe")));
    if (f.fd < 0) return errno;
    const bool geschlossen = ::close(f.fd) == 0;
    const int fehler = geschlossen ? 0 : errno;
    ::unlink(f.name.constData());
    return fehler;
}

}  // namespace

Arbeitsordnerzugriff arbeitsordner_sperren(const QString& ordner) {
    Arbeitsordnerzugriff z;
    const QString wurzel = QDir::cleanPath(QDir(ordner).absolutePath());
    Sperre& s = sperre();
    if (s.fd >= 0 && s.ordner == wurzel && s.prozess == ::getpid()) return z;
    const QByteArray pfad = QFile::encodeName(wurzel + u'/' + QLatin1String(kSperrdatei));
    // An existing lock file is opened without O_CREAT first: a second program on a folder
    // held already then finds the lock without creating anything.
    int fd = ::open(pfad.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) fd = ::open(pfad.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        // A lock file that may not be written to: one held by another program still tells so.
        const int lesend = ::open(pfad.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lesend >= 0) {
            const bool frei = ::flock(lesend, LOCK_EX | LOCK_NB) == 0;
            ::close(lesend);
            if (!frei) {
                z.ausgang = Arbeitsordnerzugriff::SchonGeoeffnet;
                return z;
            }
        }
        z.ausgang = Arbeitsordnerzugriff::NichtBeschreibbar;
        z.fehlernummer = fehler;
        z.ordner = wurzel;
        return z;
    }
    int ergebnis = -1;
    do {
        ergebnis = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (ergebnis != 0 && errno == EINTR);
    if (ergebnis != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        z.ausgang = Arbeitsordnerzugriff::SchonGeoeffnet;
        return z;
    }
    // A file system without locks (ENOLCK) still lets the program run; it is the rare case
    // of a network folder, where refusing the start would lose more than it guards.
    QStringList ordner_{wurzel};
    // The data folder, written as "Liga" and read as "liga".
    for (const QString& name : QDir(wurzel).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (name.compare(QLatin1String("liga"), Qt::CaseInsensitive) == 0) ordner_ << wurzel + u'/' + name;
    for (const QString& o : ordner_) {
        if (const int fehler = probeSchreiben(o); fehler != 0) {
            ::close(fd);
            z.ausgang = Arbeitsordnerzugriff::NichtBeschreibbar;
            z.fehlernummer = fehler;
            z.ordner = o;
            return z;
        }
    }
    if (s.fd >= 0) ::close(s.fd);
    s.fd = fd;
    s.ordner = wurzel;
    s.prozess = ::getpid();
    return z;
}

}  // namespace pwk
