#include "core/record_cache.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

namespace pwk {

namespace {

struct Kennung {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = 0;
    long long geaendert = 0;  // modification time, nanoseconds
    long long status = 0;     // status change time, nanoseconds
    bool operator==(const Kennung&) const = default;
};

struct Eintrag {
    Kennung kennung;
    std::shared_ptr<const Dateiinhalt> inhalt;
};

QHash<QString, Eintrag>& speicher() {
    static QHash<QString, Eintrag> s;
    return s;
}

constexpr long long kRuheNs = 2'000'000'000LL;

long long nanosekunden(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long jetztNs() {
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanosekunden(t);
}

// The identity of the file at `path`, relative to the open folder `ordner` (or the
// current folder for AT_FDCWD); none when there is no ordinary file.
std::optional<Kennung> kennungVon(int ordner, const QString& path) {
    struct stat st {};
    if (::fstatat(ordner, QFile::encodeName(path).constData(), &st, 0) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return Kennung{st.st_dev, st.st_ino, st.st_size, nanosekunden(st.st_mtim),
                   nanosekunden(st.st_ctim)};
}

std::shared_ptr<const Dateiinhalt> einlesen(const QString& path) {
    auto inhalt = std::make_shared<Dateiinhalt>();
    try {
        RecordReader leser = readRecords(path);
        while (!leser.atEnd()) inhalt->items.push_back(leser.next());
    } catch (const FileError& e) {
        inhalt->fehler = e;
    }
    return inhalt;
}

// The kept content of the file at realPath, whose identity was just looked up.
std::shared_ptr<const Dateiinhalt> dateiinhalt_mit(const QString& realPath, const std::optional<Kennung>& kennung) {
    auto& s = speicher();
    if (!kennung) {
        s.remove(realPath);
        return nullptr;
    }
    auto it = s.find(realPath);
    if (it != s.end() && it->kennung == *kennung) return it->inhalt;
    auto inhalt = einlesen(realPath);
    // File times advance in coarse steps, so a file rewritten a moment ago could be
    // rewritten again within the same step, with the same size and a recycled inode, and
    // look unchanged. Such a file is parsed anew each time until it has rested a while.
    // The identity is the one found before the read, so a change during the read is seen.
    if (jetztNs() - std::max(kennung->geaendert, kennung->status) > kRuheNs) {
        s.insert(realPath, Eintrag{*kennung, inhalt});
    } else {
        s.remove(realPath);
    }
    return inhalt;
}

}  // namespace

std::shared_ptr<const Dateiinhalt> dateiinhalt(const QString& realPath) {
    return dateiinhalt_mit(realPath, kennungVon(AT_FDCWD, realPath));
}

Dateiordner::Dateiordner(QString realPath) : pfad_(std::move(realPath)) {
    fd_ = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Dateiordner::~Dateiordner() {
    if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<const Dateiinhalt> Dateiordner::inhalt(const QString& name) const {
    const QString realPath = pfad_ + u'/' + name;
    return dateiinhalt_mit(realPath, fd_ >= 0 ? kennungVon(fd_, name) : kennungVon(AT_FDCWD, realPath));
}

Dateileser::Dateileser(std::shared_ptr<const Dateiinhalt> inhalt, QString dateiname)
    : inhalt_(std::move(inhalt)), datei_(std::move(dateiname)) {}

const Item& Dateileser::next() {
    if (atEnd()) {
        if (inhalt_->fehler) throw *inhalt_->fehler;
        throw FileError(datei_, QStringLiteral("Die Datei endet, bevor alle Einträge gelesen sind."));
    }
    return inhalt_->items[pos_++];
}

void Dateileser::falscheArt() const {
    throw FileError(datei_, QStringLiteral("Eintrag %1 hat nicht die erwartete Art.").arg(pos_));
}

template <class Umwandlung>
auto Dateileser::umgewandelt(Umwandlung umwandeln) {
    const Item& item = next();
    try {
        return umwandeln(item);
    } catch (const std::exception&) {
        // A text where a number or date stands, or a number out of range.
        falscheArt();
    }
}

QString Dateileser::nextText() {
    return umgewandelt([](const Item& i) { return i.toText(); });
}

double Dateileser::nextNumber() {
    return umgewandelt([](const Item& i) { return i.toNumber(); });
}

int Dateileser::nextInt() {
    return umgewandelt([](const Item& i) { return i.toInt(); });
}

Date Dateileser::nextDate() {
    return umgewandelt([](const Item& i) { return i.toDate(); });
}

void Dateileser::skip(int n) {
    for (int i = 0; i < n; ++i) next();
}

void dateiinhalte_vergessen() { speicher().clear(); }

}  // namespace pwk
