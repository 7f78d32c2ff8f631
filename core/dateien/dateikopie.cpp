#include "core/dateien/dateikopie.h"

#include "core/dateien/record.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pwk {

namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;

inline std::uint64_t drehen(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline std::uint64_t einmischen(std::uint64_t h, std::uint64_t w) {
    w *= kP2;
    w = drehen(w, 31);
    w *= kP1;
    h ^= w;
    return drehen(h, 27) * kP1 + kP3;
}

bool ganzLesen(int fd, char* p, qint64 n) {
    qint64 gelesen = 0;
    while (gelesen < n) {
        const ssize_t k = ::pread(fd, p + gelesen, static_cast<std::size_t>(n - gelesen), gelesen);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        gelesen += k;
    }
    return true;
}

// Copies n bytes from quelle to ziel (both at offset 0): in the kernel where the file
// systems allow it, else through a buffer.
bool kopieren(int quelle, int ziel, qint64 n) {
    loff_t rein = 0;
    loff_t raus = 0;
    while (rein < n) {
        const ssize_t k = ::copy_file_range(quelle, &rein, ziel, &raus, static_cast<std::size_t>(n - rein), 0);
        if (k > 0) continue;
        if (k < 0 && errno == EINTR) continue;
        if (k == 0) return false;  // the source is shorter than it was
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        QByteArray rest(static_cast<qsizetype>(n - rein), Qt::Uninitialized);
        qint64 gelesen = 0;
        while (gelesen < rest.size()) {
            const ssize_t m = ::pread(quelle, rest.data() + gelesen, static_cast<std::size_t>(rest.size() - gelesen), rein + gelesen);
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) return false;
            gelesen += m;
        }
        if (::lseek(ziel, raus, SEEK_SET) < 0) return false;
        return ganz_schreiben(ziel, rest.constData(), static_cast<std::size_t>(rest.size()));
    }
    return true;
}

// The target as a new regular file in its open folder (a link planted at the name is not
// followed, a pipe does not block); -1 when it cannot be made.
int zielOeffnen(int ordner, const QByteArray& name) {
    const int fd = ::openat(ordner, name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the open file holds n bytes with the checksum summe.
bool pruefen(int fd, qint64 n, std::uint64_t summe, QByteArray& puffer) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != n) return false;
    puffer.resize(static_cast<qsizetype>(n));
    return ganzLesen(fd, puffer.data(), n) && pruefsumme(puffer) == summe;
}

// The folders the files go into, each checked and opened once for all its files: a folder
// that leads out of the working folder is refused, and no name is resolved from the root
// again for every file.
class Zielordner {
public:
    Zielordner() = default;
    Zielordner(const Zielordner&) = delete;
    Zielordner& operator=(const Zielordner&) = delete;
    ~Zielordner() {
        for (const int fd : std::as_const(offen_))
            if (fd >= 0) ::close(fd);
    }

    // The open folder of the path, and in `name` its last component; -1 when it is refused or
    // cannot be opened.
    int ordner(const QString& pfad, QByteArray& name) {
        const qsizetype schnitt = pfad.lastIndexOf(u'/');
        const QString ordner = schnitt > 0 ? pfad.left(schnitt) : schnitt == 0 ? QStringLiteral("/") : QStringLiteral(".");
        name = QFile::encodeName(pfad.mid(schnitt + 1));
        const auto it = offen_.constFind(ordner);
        if (it != offen_.cend()) return *it;
        int fd = -1;
        int fehler = EXDEV;  // a folder that leads out of the working folder
        try {
            schreibordner_pruefen(pfad);
            fd = ::open(QFile::encodeName(ordner).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            fehler = fd < 0 ? errno : 0;
        } catch (const PwkFehler&) {
        }
        offen_.insert(ordner, fd);
        fehler_.insert(ordner, fehler);
        return fd;
    }
    // Why the folder of the path could not be opened (after ordner() gave -1).
    int fehler(const QString& pfad) const {
        const qsizetype schnitt = pfad.lastIndexOf(u'/');
        const QString ordner = schnitt > 0 ? pfad.left(schnitt) : schnitt == 0 ? QStringLiteral("/") : QStringLiteral(".");
        return fehler_.value(ordner, -1);
    }

private:
    QHash<QString, int> offen_;
    QHash<QString, int> fehler_;
};

// 0 when the file holds its content, else the errno of the call that failed, or -1 when
// the source changed or the check found other bytes than were written.
int eineDatei(const NeueDatei& d, Zielordner& ordner, QByteArray& puffer) {
    QByteArray name;
    const int zielOrdner = ordner.ordner(d.ziel, name);
    if (zielOrdner < 0 || name.isEmpty()) return zielOrdner < 0 ? ordner.fehler(d.ziel) : -1;
    int quelle = -1;
    if (!d.quelle.isEmpty()) {
        // The source may be a link inside the working folder, as the reader allows; what is
        // copied is checked by its checksum in the end all the same.
        quelle = ::open(QFile::encodeName(d.quelle).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (quelle < 0) return -1;
        if (::fstat(quelle, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != d.groesse) {
            ::close(quelle);
            return -1;
        }
    }
    const int ziel = zielOeffnen(zielOrdner, name);
    if (ziel < 0) {
        const int fehler = errno;
        if (quelle >= 0) ::close(quelle);
        return fehler != 0 ? fehler : -1;
    }
    errno = 0;
    int fehler = 0;
    if (!(quelle >= 0 ? kopieren(quelle, ziel, d.groesse)
                      : ganz_schreiben(ziel, d.inhalt.constData(), static_cast<std::size_t>(d.inhalt.size()))))
        fehler = errno != 0 ? errno : -1;
    dateioperation_melden();
    if (fehler == 0 && !(quelle >= 0 ? pruefen(ziel, d.groesse, d.summe, puffer)
                                     : pruefen(ziel, d.inhalt.size(), pruefsumme(d.inhalt), puffer)))
        fehler = -1;
    if (quelle >= 0) ::close(quelle);
    if (::close(ziel) != 0 && fehler == 0) fehler = errno != 0 ? errno : -1;
    dateioperation_melden();
    return fehler;
}

}  // namespace

bool ganz_schreiben(int fd, const char* p, std::size_t rest) {
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // nothing written without a reason: told as a fault of the disk
        if (n <= 0) return false;
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

std::uint64_t pruefsumme(QByteArrayView bytes) {
    const char* p = bytes.data();
    std::size_t n = static_cast<std::size_t>(bytes.size());
    std::uint64_t h = kP3 ^ (static_cast<std::uint64_t>(n) * kP1);
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = einmischen(h, w);
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = einmischen(h, w ^ (static_cast<std::uint64_t>(n) << 56));
    }
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

std::vector<bool> neueDateienAnlegen(const std::vector<NeueDatei>& dateien, int* ursache) {
    std::vector<bool> ok(dateien.size(), false);
    int erste = 0;
    QByteArray puffer;
    Zielordner zielordner;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const int fehler = eineDatei(dateien[i], zielordner, puffer);
        ok[i] = fehler == 0;
        if (erste == 0 && fehler > 0) erste = fehler;
    }
    if (!dateien.empty()) {
        const int ordner = ::open(QFile::encodeName(QFileInfo(dateien.front().ziel).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synchron = ordner >= 0 && ::syncfs(ordner) == 0;
        if (!synchron && erste == 0) erste = ordner >= 0 ? errno : EIO;
        if (ordner >= 0) ::close(ordner);
        dateioperation_melden();
        if (!synchron) ok.assign(dateien.size(), false);
    }
    if (ursache) *ursache = erste;
    return ok;
}

bool dateiMitSumme(const QString& pfad, qint64 groesse, std::uint64_t summe, QByteArray& inhalt) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && pruefen(fd, groesse, summe, inhalt);
    ::close(fd);
    return ok;
}

}  // namespace pwk
