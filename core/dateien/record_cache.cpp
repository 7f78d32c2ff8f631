#include "core/dateien/record_cache.h"

#include "core/dateien/dateiwerte.h"

#include "core/dateien/paths.h"
#include "core/dateien/vorhanden.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

namespace pwk {

namespace {

using Kennung = Dateistand::Kennung;

// The recording open now (the innermost, when loads run inside loads).
Dateistand* g_aufzeichnung = nullptr;
// Scopes of DateiinhalteNichtBehalten in force.
int g_nicht_behalten = 0;
// The status calls of kennungVon.
std::uint64_t g_statusaufrufe = 0;

struct Eintrag {
    Kennung kennung;
    std::shared_ptr<const Dateiinhalt> inhalt;
    std::size_t bytes = 0;   // what the content takes in memory, estimated
    std::uint64_t zuletzt = 0;  // the moment of the last use, counted in uses
};

// The kept files, the bytes they take, the use counter and the bound.
struct Speicher {
    QHash<QString, Eintrag> eintraege;
    std::size_t bytes = 0;
    std::uint64_t uhr = 0;
    std::size_t grenze = kDateiinhalteStandardGrenze;
};

Speicher& speicher() {
    static Speicher s;
    return s;
}

void entfernen(Speicher& s, QHash<QString, Eintrag>::iterator it) {
    s.bytes -= it->bytes;
    s.eintraege.erase(it);
}

// Drops the least recently used files until the kept ones fit well within the bound: down
// to seven eighths of it, so that the next few reads do not each sort the whole table.
void einhalten(Speicher& s) {
    if (s.bytes <= s.grenze) return;
    std::vector<std::pair<std::uint64_t, QString>> alter;
    alter.reserve(static_cast<std::size_t>(s.eintraege.size()));
    for (auto it = s.eintraege.cbegin(); it != s.eintraege.cend(); ++it) alter.emplace_back(it->zuletzt, it.key());
    std::sort(alter.begin(), alter.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t ziel = s.grenze - s.grenze / 8;
    for (const auto& [zuletzt, pfad] : alter) {
        if (s.bytes <= ziel) break;
        entfernen(s, s.eintraege.find(pfad));
    }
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

Kennung kennungAus(const struct stat& st) {
    return Kennung{st.st_dev, st.st_ino, st.st_size, nanosekunden(st.st_mtim), nanosekunden(st.st_ctim)};
}

// The identity of the file at `path`, relative to the open folder `ordner` (or the
// current folder for AT_FDCWD); none when there is no ordinary file.
// `anderes`, where given, tells what stands there instead of an ordinary file (a folder, a
// pipe, a device): its type bits, 0 when nothing stands there.
std::optional<Kennung> kennungVon(int ordner, const QString& path, bool istOrdner = false, mode_t* anderes = nullptr) {
    struct stat st {};
    ++g_statusaufrufe;
    if (anderes) *anderes = 0;
    if (::fstatat(ordner, QFile::encodeName(path).constData(), &st, 0) != 0) return std::nullopt;
    if (istOrdner ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) {
        if (anderes) *anderes = st.st_mode & S_IFMT;
        return std::nullopt;
    }
    return kennungAus(st);
}

// A buffer kept for long: the room of a read that grew is not kept with it.
void knapp(QByteArray& bytes) {
    if (bytes.capacity() - bytes.size() > bytes.size() / 8) bytes.squeeze();
}

// A file or folder whose times lie within the last two seconds may change again within
// the same step of its clock; absent is always trusted (its folder tells of a creation).
bool vertraut(const std::optional<Kennung>& k) {
    return !k || jetztNs() - std::max(k->geaendert, k->status) > kRuheNs;
}

std::shared_ptr<const Dateiinhalt> einlesen(const QString& path) {
    QByteArray roh;
    const Leseausgang f = dateiEinlesen(path, roh);
    if (f != Leseausgang::Keiner) return std::make_shared<const Dateiinhalt>(lesefehlerMeldung(path, f));
    knapp(roh);
    return std::make_shared<const Dateiinhalt>(roh, path);
}

// The kept content of the file at realPath, whose identity was just looked up; with
// `vorgelesen`, its bytes when they were read at this identity.
// `anderes`: what stands at the path instead of an ordinary file (see kennungVon). A folder,
// a pipe or a device in place of a data file is reported here, for every reader alike, as
// the file's fault instead of passing for a missing file.
std::shared_ptr<const Dateiinhalt> dateiinhalt_mit(const QString& realPath, const std::optional<Kennung>& kennung,
                                                   mode_t anderes, const Vorgelesen* vorgelesen = nullptr) {
    if (g_aufzeichnung) g_aufzeichnung->eintragen(realPath, kennung);
    Speicher& s = speicher();
    auto it = s.eintraege.find(realPath);
    if (!kennung) {
        if (it != s.eintraege.end()) entfernen(s, it);
        if (anderes != 0)
            return std::make_shared<const Dateiinhalt>(lesefehlerMeldung(
                realPath, anderes == S_IFDIR ? Leseausgang::Ordner : Leseausgang::KeineGewoehnlicheDatei));
        return nullptr;
    }
    if (it != s.eintraege.end()) {
        if (it->kennung == *kennung) {
            it->zuletzt = ++s.uhr;
            return it->inhalt;
        }
        entfernen(s, it);
    }
    // Bytes read at this very identity are the file's, as the content kept at an identity is.
    auto inhalt = vorgelesen && vorgelesen->kennung == kennung && vertraut(kennung)
                      ? std::make_shared<const Dateiinhalt>(vorgelesen->bytes, realPath)
                      : einlesen(realPath);
    // File times advance in coarse steps, so a file rewritten a moment ago could be
    // rewritten again within the same step, with the same size and a recycled inode, and
    // look unchanged. Such a file is parsed anew each time until it has rested a while.
    // The identity is the one found before the read, so a change during the read is seen.
    if (vertraut(kennung) && g_nicht_behalten == 0) {
        const std::size_t bytes = inhalt->bytes();
        s.eintraege.insert(realPath, Eintrag{*kennung, inhalt, bytes, ++s.uhr});
        s.bytes += bytes;
        einhalten(s);
    }
    return inhalt;
}

}  // namespace

std::shared_ptr<const Dateiinhalt> dateiinhalt(const QString& realPath) {
    mode_t anderes = 0;
    const auto kennung = kennungVon(AT_FDCWD, realPath, false, &anderes);
    return dateiinhalt_mit(realPath, kennung, anderes);
}

Vorgelesen datei_vorlesen(const QString& realPath) {
    // The status call is made here, not through kennungVon, whose count belongs to the
    // main thread.
    Vorgelesen v;
    struct stat st {};
    if (::stat(QFile::encodeName(realPath).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return v;
    if (dateiEinlesen(realPath, v.bytes) != Leseausgang::Keiner) {
        v.bytes.clear();
        return v;
    }
    v.kennung = kennungAus(st);
    knapp(v.bytes);
    return v;
}

std::shared_ptr<const Dateiinhalt> dateiinhalt(const QString& realPath, const Vorgelesen& vorgelesen) {
    mode_t anderes = 0;
    const auto kennung = kennungVon(AT_FDCWD, realPath, false, &anderes);
    return dateiinhalt_mit(realPath, kennung, anderes, &vorgelesen);
}

DateiinhalteNichtBehalten::DateiinhalteNichtBehalten() { ++g_nicht_behalten; }
DateiinhalteNichtBehalten::~DateiinhalteNichtBehalten() { --g_nicht_behalten; }

DateiinhalteBehalten::DateiinhalteBehalten() : vorher_(std::exchange(g_nicht_behalten, 0)) {}
DateiinhalteBehalten::~DateiinhalteBehalten() { g_nicht_behalten = vorher_; }

Dateiordner::Dateiordner(QString realPath) : pfad_(std::move(realPath)) {
    static std::uint64_t geoeffnet = 0;
    nummer_ = ++geoeffnet;
    fd_ = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::optional<std::pair<dev_t, ino_t>> Dateiordner::selbst() const {
    struct stat st {};
    if (fd_ < 0) return std::nullopt;
    ++g_statusaufrufe;
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

Dateiordner::~Dateiordner() {
    if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<const Dateiinhalt> Dateiordner::inhalt(const QString& name) const {
    const QString realPath = pfad_ + u'/' + name;
    mode_t anderes = 0;
    const auto kennung = fd_ >= 0 ? kennungVon(fd_, name, false, &anderes) : kennungVon(AT_FDCWD, realPath, false, &anderes);
    return dateiinhalt_mit(realPath, kennung, anderes);
}

std::optional<Item> Dateiinhalt::erstes() const {
    if (!leser_ || leser_->atEnd()) return std::nullopt;
    RecordReader r = *leser_;
    try {
        return r.next();
    } catch (const FileError&) {
        return std::nullopt;  // damaged from its first item
    }
}

std::vector<Item> Dateiinhalt::items() const {
    std::vector<Item> alle;
    if (!leser_) return alle;
    RecordReader r = *leser_;
    try {
        while (!r.atEnd()) alle.push_back(r.next());
    } catch (const FileError&) {
        // the items before the fault
    }
    return alle;
}

std::size_t Dateiinhalt::bytes() const {
    // The reader's bytes are shared with every copy; its own fields and the file name.
    std::size_t n = sizeof(Dateiinhalt);
    if (leser_) n += static_cast<std::size_t>(leser_->inhaltsbytes() + leser_->fileName().capacity() * 2);
    return n;
}

Dateileser::Dateileser(std::shared_ptr<const Dateiinhalt> inhalt, QString dateiname)
    : inhalt_(std::move(inhalt)), leser_(inhalt_->leser_), fehler_(inhalt_->fehler_), datei_(std::move(dateiname)) {
    // A folder, a pipe or a device in place of the file, a file too large or in a foreign
    // encoding: told here, for every reader, and not taken for an empty file by a reader
    // that asks atEnd() before its first item.
    if (inhalt_->fehler_) throw *inhalt_->fehler_;
    vorauslesen();
}

void Dateileser::vorauslesen() {
    vorgelesen_.reset();
    if (!leser_ || leser_->atEnd()) return;
    try {
        vorgelesen_.emplace(leser_->next());
    } catch (const FileError& e) {
        fehler_ = e;
        leser_.reset();
    }
}

Item Dateileser::next() {
    if (!vorgelesen_) {
        if (fehler_) throw *fehler_;
        throw FileError(datei_, QStringLiteral("Die Datei endet, bevor alle Einträge gelesen sind."));
    }
    Item item = std::move(*vorgelesen_);
    ++pos_;
    vorauslesen();
    return item;
}

void Dateileser::falscheArt() const {
    throw FileError(datei_, QStringLiteral("Eintrag %1 hat nicht die erwartete Art.").arg(pos_));
}

template <class Umwandlung>
auto Dateileser::umgewandelt(Umwandlung umwandeln) {
    const Item item = next();
    try {
        return umwandeln(item);
    } catch (const std::invalid_argument&) {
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
    if (n <= 0) return;
    // The first two items are the one read ahead and the one next() reads ahead after it; the
    // items after them up to the last skipped one are scanned past without being made (a
    // training file's out-of-period sessions are thousands of names), and the item after them
    // is read ahead again, as next() leaves it. A fault or the end is thrown at the item it
    // stands at, as next() throws it there.
    next();
    if (n == 1) return;
    if (!vorgelesen_) next();  // throws the fault or the end
    vorgelesen_.reset();
    ++pos_;
    for (int i = 3; i <= n; ++i) {
        if (!leser_ || leser_->atEnd()) {
            if (fehler_) throw *fehler_;
            throw FileError(datei_, QStringLiteral("Die Datei endet, bevor alle Einträge gelesen sind."));
        }
        try {
            leser_->skip(1);
        } catch (const FileError& e) {
            fehler_ = e;
            leser_.reset();
            throw;
        }
        ++pos_;
    }
    vorauslesen();
}

// --- What a load read --------------------------------------------------------------------

namespace {

// Folders with at most this many recorded files are compared file by file at every check.
constexpr std::size_t kKleinerOrdner = 64;
// A stand written for a later process keeps the recorded files of a folder up to this many,
// so that the later check compares them when the folder changed: a file saved there that no
// recording read (the working folder's menu file beside its leagues' files) then changes
// nothing. Only a folder of more (a league's match days, its games) keeps its identity alone.
constexpr std::size_t kGeschriebeneDateien = 1024;

QString ordnerVon(const QString& realPath) {
    const qsizetype schnitt = realPath.lastIndexOf(u'/');
    return schnitt <= 0 ? QStringLiteral("/") : realPath.left(schnitt);
}

}  // namespace

Dateistand::Aufzeichnung::Aufzeichnung(Dateistand& stand, Anfang anfang) : vorher_(g_aufzeichnung) {
    if (anfang == Neu) stand = Dateistand{};
    g_aufzeichnung = &stand;
}

Dateistand::Aufzeichnung::~Aufzeichnung() { g_aufzeichnung = vorher_; }

void Dateistand::eintragen(const QString& realPath) { eintragen(realPath, kennungVon(AT_FDCWD, realPath)); }

Dateistand::Datei& Dateistand::neueDatei(const QString& realPath) {
    const QString ordnerPfad = ordnerVon(realPath);
    auto it = ordnerIndex_.constFind(ordnerPfad);
    std::size_t i = 0;
    if (it == ordnerIndex_.cend()) {
        // The folder's identity before any of its files is read, so a change during the
        // load is seen at the next check.
        const std::optional<Kennung> k = kennungVon(AT_FDCWD, ordnerPfad, true);
        i = ordner_.size();
        ordner_.push_back(Ordner{ordnerPfad, k, k.has_value() && vertraut(k), {}});
        ordnerIndex_.insert(ordnerPfad, i);
    } else {
        i = *it;
    }
    const qsizetype schnitt = realPath.lastIndexOf(u'/');
    return ordner_[i].dateien.emplace_back(Datei{realPath.mid(schnitt + 1), std::nullopt, true, 0});
}

void Dateistand::eintragen(const QString& realPath, const std::optional<Kennung>& kennung) {
    Datei& d = neueDatei(realPath);
    d.kennung = kennung;
    d.vertraut = vertraut(kennung);
}

void Dateistand::gesehen_eintragen(const QString& realPath, bool da) {
    Datei& d = neueDatei(realPath);
    if (da) d.gesehen = jetztNs();
}

bool Dateistand::Datei::gleich(const std::optional<Kennung>& jetzt) const {
    if (gesehen == 0) return vertraut && jetzt == kennung;
    return jetzt && std::max(jetzt->geaendert, jetzt->status) < gesehen - kRuheNs;
}

bool Dateistand::unveraendert() const {
    for (const Ordner& o : ordner_) {
        const std::optional<Kennung> ordnerJetzt = kennungVon(AT_FDCWD, o.pfad, true);
        const bool ordnerGleich = ordnerJetzt == o.kennung;
        if (o.nurKennung) {
            if (ordnerGleich) continue;
            return false;
        }
        if (o.dateien.size() > kKleinerOrdner && o.vertraut && ordnerGleich) continue;
        const int fd = ::open(QFile::encodeName(o.pfad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool gleich = true;
        std::optional<QSet<QString>> namen;  // the folder's names in lower case, once needed
        for (const Datei& d : o.dateien) {
            const QString& name = d.name;
            const std::optional<Kennung> k =
                fd >= 0 ? kennungVon(fd, name) : kennungVon(AT_FDCWD, o.pfad + u'/' + name);
            if (!d.gleich(k)) {
                gleich = false;
                break;
            }
            // A missing file may since stand in a changed folder under another case of its
            // name, which the paths match.
            if (!k && !ordnerGleich) {
                if (!namen) {
                    namen.emplace();
                    for (const QString& n : QDir(o.pfad).entryList(QDir::Files | QDir::Hidden | QDir::System))
                        namen->insert(n.toLower());
                }
                if (namen->contains(name.toLower())) {
                    gleich = false;
                    break;
                }
            }
        }
        if (fd >= 0) ::close(fd);
        if (!gleich) return false;
        // Every file is as recorded and the folder, as it is now, is old enough to trust.
        if (ordnerJetzt && vertraut(ordnerJetzt)) {
            o.kennung = ordnerJetzt;
            o.vertraut = true;
        }
    }
    return true;
}

namespace {

// An identity as texts (its numbers exceed what a number item holds exactly); a missing
// file as an empty first item.
void kennungAnhaengen(std::vector<Item>& items, const std::optional<Kennung>& k) {
    if (!k) {
        items.insert(items.end(), 5, Item::text(QString()));
        return;
    }
    for (const long long v : {static_cast<long long>(k->geraet), static_cast<long long>(k->inode),
                              static_cast<long long>(k->groesse), k->geaendert, k->status})
        items.push_back(Item::text(QString::number(v)));
}

long long zahlLesen(RecordReader& r) {
    bool ok = false;
    const long long v = r.nextText().toLongLong(&ok);
    if (!ok || v < 0) throw std::invalid_argument("keine Zahl");
    return v;
}

std::optional<Kennung> kennungLesen(RecordReader& r) {
    const QString erste = r.nextText();
    if (erste.isEmpty()) {
        for (int i = 0; i < 4; ++i)
            if (!r.nextText().isEmpty()) throw std::invalid_argument("halbe Kennung");
        return std::nullopt;
    }
    bool ok = false;
    Kennung k;
    k.geraet = static_cast<dev_t>(erste.toULongLong(&ok));
    if (!ok) throw std::invalid_argument("keine Zahl");
    k.inode = static_cast<ino_t>(zahlLesen(r));
    k.groesse = static_cast<off_t>(zahlLesen(r));
    k.geaendert = zahlLesen(r);
    k.status = zahlLesen(r);
    return k;
}

}  // namespace

bool Dateistand::schreiben(RecordWriter& w) const {
    w.number(static_cast<double>(ordner_.size()));
    for (const Ordner& o : ordner_) {
        const bool gross = o.nurKennung || o.dateien.size() > kGeschriebeneDateien;
        if (gross && !(o.vertraut || o.nurKennung)) return false;
        std::vector<Item> kopf{Item::text(o.pfad)};
        kennungAnhaengen(kopf, o.kennung);
        kopf.push_back(Item::number(o.vertraut ? 1 : 0));
        kopf.push_back(Item::number(gross ? -1 : static_cast<double>(o.dateien.size())));
        w.line(kopf);
        if (gross) continue;
        for (const Datei& d : o.dateien) {
            if (d.gesehen == 0 && !d.vertraut) return false;
            std::vector<Item> zeile{Item::text(d.name)};
            kennungAnhaengen(zeile, d.kennung);
            zeile.push_back(Item::text(QString::number(d.gesehen)));
            w.line(zeile);
        }
    }
    return true;
}

std::optional<Dateistand> Dateistand::lesen(RecordReader& r) {
    try {
        Dateistand s;
        const int n = anzahl_lesen(r, 8);
        for (int i = 0; i < n; ++i) {
            Ordner o;
            o.pfad = r.nextText();
            o.kennung = kennungLesen(r);
            o.vertraut = r.nextInt() == 1;
            const int dateien = r.nextInt();
            if (o.pfad.isEmpty() || s.ordnerIndex_.contains(o.pfad)) return std::nullopt;
            if (dateien < 0) {
                // Only a folder that was trusted keeps no files.
                if (!o.vertraut) return std::nullopt;
                o.nurKennung = true;
            } else {
                anzahl_pruefen(r, r.position(), dateien, 7, static_cast<int>(kGeschriebeneDateien));
                for (int j = 0; j < dateien; ++j) {
                    Datei d;
                    d.name = r.nextText();
                    d.kennung = kennungLesen(r);
                    d.gesehen = zahlLesen(r);
                    d.vertraut = true;
                    if (d.name.isEmpty() || d.name.contains(u'/')) return std::nullopt;
                    o.dateien.push_back(std::move(d));
                }
            }
            s.ordnerIndex_.insert(o.pfad, s.ordner_.size());
            s.ordner_.push_back(std::move(o));
        }
        return s;
    } catch (const FileError&) {
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

void dateistand_merken(const QString& realPath) {
    if (g_aufzeichnung) g_aufzeichnung->eintragen(realPath);
}

void dateistand_merken(const Dateiblick& blick) {
    if (!g_aufzeichnung || !blick.fehler.isEmpty()) return;
    if (blick.beobachtet) {
        g_aufzeichnung->gesehen_eintragen(blick.pfad, blick.datei);
    } else {
        g_aufzeichnung->eintragen(blick.pfad);
    }
}

std::uint64_t dateistand_statusaufrufe() { return g_statusaufrufe; }

bool dateikennung_vertraut(const Kennung& kennung) { return vertraut(kennung); }

std::optional<Kennung> Dateiordner::kennung(const QString& name) const {
    return fd_ >= 0 ? kennungVon(fd_, name) : kennungVon(AT_FDCWD, pfad_ + u'/' + name);
}

Ordnerwache::~Ordnerwache() {
    if (fd_ >= 0 && prozess_ == ::getpid()) ::close(fd_);
}

bool Ordnerwache::bereit(const Dateiordner& ordner, const std::function<void(const QString& name)>& geaendert,
                         const std::function<void()>& alle) {
    if (ordner.nummer() == zuletzt_) return bereit_;
    zuletzt_ = ordner.nummer();
    bereit_ = false;
    // A child made by fork shares its parent's queue of notices: it watches on its own.
    if (fd_ >= 0 && prozess_ != ::getpid()) {
        fd_ = -1;
        wd_ = -1;
    }
    const std::optional<std::pair<dev_t, ino_t>> selbst = ordner.selbst();
    if (!selbst) {
        alle();
        return false;
    }
    if (wd_ < 0 || pfad_ != ordner.pfad() || *selbst != ordner_) {
        alle();
        if (fd_ < 0) {
            fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            prozess_ = ::getpid();
            if (fd_ < 0) return false;
        }
        if (wd_ >= 0) ::inotify_rm_watch(fd_, wd_);
        wd_ = -1;
        if (!lokales_dateisystem(ordner.pfad())) return false;
        const QByteArray pfad = QFile::encodeName(ordner.pfad());
        wd_ = ::inotify_add_watch(fd_, pfad.constData(),
                                  IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                      IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (wd_ < 0) return false;
        // Watched by its path: only the folder held open counts, not one put in its place.
        struct stat st {};
        ++g_statusaufrufe;
        if (::stat(pfad.constData(), &st) != 0 || std::pair{st.st_dev, st.st_ino} != *selbst) {
            ::inotify_rm_watch(fd_, wd_);
            wd_ = -1;
            return false;
        }
        pfad_ = ordner.pfad();
        ordner_ = *selbst;
    }
    alignas(inotify_event) char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, puffer, sizeof puffer);
        if (n <= 0) break;  // EAGAIN: nothing pending
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                alle();
            } else if (e->wd != wd_) {
                continue;  // a watch given up before
            } else if (e->mask & IN_IGNORED) {
                alle();
                wd_ = -1;
            } else if (e->len > 0) {
                geaendert(QFile::decodeName(e->name));
            } else {
                alle();  // the folder itself moved, went or changed
            }
        }
    }
    bereit_ = wd_ >= 0;
    return bereit_;
}


void dateiinhalte_vergessen() {
    Speicher& s = speicher();
    s.eintraege.clear();
    s.bytes = 0;
}

std::size_t dateiinhalte_bytes() { return speicher().bytes; }

void dateiinhalte_grenze_setzen(std::size_t bytes) {
    Speicher& s = speicher();
    s.grenze = bytes;
    einhalten(s);
}

bool lesbar_vorhanden(const QString& realPath) {
    // Through a folder that leads out of the working folder nothing counts as missing either.
    if (const QString hinaus = ordner_verweist_hinaus(realPath); !hinaus.isEmpty())
        throw FileError::ordnerVerweistHinaus(realPath, hinaus);
    const bool datei = dateiExistiert(realPath);
    if (!datei && nichtsVorhanden(realPath)) return false;
    struct stat st {};
    const bool gefunden = ::stat(QFile::encodeName(realPath).constData(), &st) == 0;
    // A plain file, or one found only by the letter-case rule, which its reader follows.
    if (datei && (!gefunden || S_ISREG(st.st_mode))) return true;
    // The kept content of what stands there carries the reader's words for it.
    const std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(realPath);
    if (inhalt && inhalt->lesefehler()) throw *inhalt->lesefehler();
    return inhalt != nullptr;
}

}  // namespace pwk
