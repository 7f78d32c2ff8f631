#include "core/dateien/paths.h"
#include "core/dateien/dateiblick.h"

#include "core/dateien/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>
#include <optional>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

namespace pwk {

QString arbeitsordner() { return QDir::currentPath(); }

QString anzeigepfad(const QString& literal, const QStringList& names) {
    try {
        const bool ordner = names.isEmpty() && !literal.isEmpty() && (literal.back() == u'/' || literal.back() == u'\\');
        QString p = FileError::anzeigeName(pfad(ordner ? literal.chopped(1) : literal, names));
        if (ordner) p += u'/';
        return p;
    } catch (const PathError&) {
        return literal;
    }
}

namespace {

bool istTrenner(QChar c) { return c == u'/' || c == u'\\'; }

// A name for messages: control characters shown as "?".
QString zeigbar(const QString& name) {
    QString s = name;
    for (QChar& c : s) {
        if (c.category() == QChar::Other_Control) c = u'?';
    }
    return s;
}

PathError nameNichtErlaubt(const QString& name) {
    if (name.isEmpty()) return PathError(QStringLiteral("Ein leerer Name ist als Dateiname nicht erlaubt."));
    return PathError(QStringLiteral("Der Name „%1“ ist als Dateiname nicht erlaubt.").arg(zeigbar(name)));
}

QByteArray lokal(const QString& path) { return QFile::encodeName(path); }

struct Stempel {
    bool gibt = false;
    bool ordner = false;
    // Which folder, and when its entries last changed: the status change time moves with
    // every entry created, removed or renamed and, unlike the modification time, cannot be
    // set back by a program.
    dev_t geraet = 0;
    ino_t inode = 0;
    qint64 geaendertNs = 0;

    bool gleicherStand(const Stempel& o) const {
        return geraet == o.geraet && inode == o.inode && geaendertNs == o.geaendertNs;
    }
};

Stempel stempel(const QString& path) {
    struct stat st;
    if (::stat(lokal(path).constData(), &st) != 0) return {};
    return {true, S_ISDIR(st.st_mode), st.st_dev, st.st_ino,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

qint64 jetztNs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Folder listings for the case-insensitive lookup. File times have a coarse granularity
// (2 s on FAT drives), so a file may be created in a folder without moving the folder's
// change time. A listing is therefore kept only for a folder that has not changed for a
// while before the listing was taken (longer than one step of its file times, see
// ruhezeitNs), and only as long as its change time stays the same; a younger folder is
// searched afresh at each lookup, so a file created a moment ago is never missed.
struct Verzeichnis {
    Stempel stand;
    QHash<QByteArray, QByteArray> nachFaltung;  // case-folded name -> first real name in byte order
};

std::mutex g_mutex;
QHash<QString, Verzeichnis> g_cache;

bool istAscii(const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    }
    return true;
}

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// The comparison key of a name: ASCII lowered byte by byte (the same as case folding for
// ASCII, and cheap), other names case-folded.
QByteArray faltung(const char* p, std::size_t n) {
    if (istAscii(p, n)) {
        QByteArray k(p, static_cast<qsizetype>(n));
        for (char& c : k) c = klein(c);
        return k;
    }
    return QFile::decodeName(QByteArray(p, static_cast<qsizetype>(n))).toCaseFolded().toUtf8();
}

// The same for a name already held: a name that folding leaves as it is (ASCII without
// capitals) is shared, not copied.
QByteArray faltung(const QByteArray& name) {
    const char* p = name.constData();
    const std::size_t n = static_cast<std::size_t>(name.size());
    if (istAscii(p, n) && std::none_of(p, p + n, [](char c) { return c >= 'A' && c <= 'Z'; })) return name;
    return faltung(p, n);
}

bool passt(const char* name, std::size_t n, const QByteArray& key) {
    if (istAscii(name, n)) {
        if (static_cast<qsizetype>(n) != key.size()) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (klein(name[i]) != key[static_cast<qsizetype>(i)]) return false;
        }
        return true;
    }
    return faltung(name, n) == key;
}

// Calls f(entry) for each entry of the folder, "." and ".." left out; false when the folder
// cannot be listed.
template <class F>
bool alleEintraege(const QString& dir, F f) {
    DIR* d = ::opendir(lokal(dir).constData());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        f(*e);
    }
    ::closedir(d);
    return true;
}

// A safe rewrite's temporary file is no entry of the folder for the case-insensitive lookup.
bool temporaer(const char* name) {
    return std::strstr(name, kTemporaerMarke) && istTemporaereDatei(QFile::decodeName(name));
}

// Calls f(name, length) for each entry of the folder that the lookup considers.
template <class F>
void eintraege(const QString& dir, F f) {
    alleEintraege(dir, [&](const dirent& e) {
        if (!temporaer(e.d_name)) f(e.d_name, std::strlen(e.d_name));
    });
}

void merken(QByteArray& bester, const QByteArray& name) {
    if (bester.isEmpty() || name < bester) bester = name;
}

void merken(QByteArray& bester, const char* name, std::size_t n) {
    merken(bester, QByteArray(name, static_cast<qsizetype>(n)));
}

constexpr qint64 kRuheFein = 20'000'000;      // 20 ms
constexpr qint64 kRuheGrob = 3'000'000'000;  // 3 s

// True on the local Linux file systems that stamp changes from the kernel clock and tell
// of them through inotify (overlayfs: of the local layer below).
bool lokalesDateisystem(const QString& dir) {
    struct statfs fs;
    if (::statfs(lokal(dir).constData(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0x01021994UL:  // tmpfs
        case 0xF2F52010UL:  // f2fs
        case 0x794C7630UL:  // overlayfs
            return true;
        default:
            return false;
    }
}

// How long a folder must rest before its listing may be kept. Local Linux file systems
// with fine file times stamp a change from the kernel clock, which moves in steps of at
// most 10 ms, so a change after 20 ms of rest always moves the change time (twice the
// longest step: the start writes to the working folder just before it loads, and every
// lookup below a folder not kept lists that folder anew). Everything
// else (FAT and exFAT drives, network drives stamped by another machine's clock, an old
// file system with whole seconds, seen by a change time without a fraction) waits 3 s.
qint64 ruhezeitNs(const QString& dir, const Stempel& s) {
    if (s.geaendertNs % 1'000'000'000 == 0) return kRuheGrob;
    return lokalesDateisystem(dir) ? kRuheFein : kRuheGrob;
}

// The real name in `dir` that equals `name` without regard to case, or an empty string.
// The caller has found no exact match.
QString suchen(const QString& dir, const QString& name) {
    const Stempel s = stempel(dir);
    if (!s.gibt || !s.ordner) return {};
    const QByteArray lokalerName = lokal(name);
    const QByteArray key = faltung(lokalerName.constData(), static_cast<std::size_t>(lokalerName.size()));
    QByteArray treffer;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_cache.find(dir);
        if (it != g_cache.end() && it->stand.gleicherStand(s)) {
            treffer = it->nachFaltung.value(key);
            return treffer.isEmpty() ? QString() : QFile::decodeName(treffer);
        }
        if (it != g_cache.end()) g_cache.erase(it);
    }
    const qint64 alter = jetztNs() - s.geaendertNs;
    if (alter > kRuheFein && alter > ruhezeitNs(dir, s)) {
        Verzeichnis v;
        v.stand = s;
        eintraege(dir, [&](const char* n, std::size_t len) { merken(v.nachFaltung[faltung(n, len)], n, len); });
        treffer = v.nachFaltung.value(key);
        std::lock_guard lock(g_mutex);
        if (g_cache.size() > 256) g_cache.clear();
        g_cache.insert(dir, std::move(v));
    } else {
        eintraege(dir, [&](const char* n, std::size_t len) {
            if (passt(n, len, key)) merken(treffer, n, len);
        });
    }
    return treffer.isEmpty() ? QString() : QFile::decodeName(treffer);
}

// Appends the components to `base` one by one, each matched without regard to case
// when it exists; once a component does not exist, the rest keep their spelling.
// finden(folder, name) gives the real name of an existing component (the exact spelling
// when that exists) or an empty string.
template <class Finden>
QString aufloesen(QString path, const QStringList& teile, Finden finden) {
    bool gibtEs = true;
    for (const QString& teil : teile) {
        const QString real = gibtEs ? finden(path, teil) : QString();
        if (real.isEmpty()) gibtEs = false;
        path += u'/';
        path += real.isEmpty() ? teil : real;
    }
    return path;
}

QString aufloesenEinzeln(const QString& path, const QStringList& teile) {
    return aufloesen(path, teile, [](const QString& ordner, const QString& teil) {
        return stempel(ordner + u'/' + teil).gibt ? teil : suchen(ordner, teil);
    });
}

// Watched folder listings. On local file systems the kernel tells of every entry created,
// removed or renamed in a watched folder (inotify) the moment it happens, before the call
// that made the change returns, whatever the file times say. A watched folder's listing is
// therefore kept from its first lookup on, and a lookup through kept listings makes no
// status call per component: one read of the pending notices, which are applied to the
// listings of the folders they name (a folder's own move drops its listing), and one status
// call for the root, whose path may come to name another folder (a folder above it renamed). A folder's listing is taken only through its
// parent's, so a folder put in place of another below the root is seen by its parent: when
// a listing is read anew, those below it are dropped. Folders on other file systems
// (network drives, whose changes made elsewhere the kernel does not see) and folders that
// cannot be watched are looked up component by component as above.
struct Liste {
    int wd = -1;
    bool gueltig = false;
    dev_t geraet = 0;  // the folder's identity when listed (checked for the root)
    ino_t inode = 0;
    struct Schreibungen {
        QByteArray erste;  // the first real name in byte order
        int anzahl = 0;    // how many entries have this case-folded name
    };
    QHash<QByteArray, unsigned char> namen;     // every entry with its type
    QHash<QByteArray, Schreibungen> nachFaltung;  // case-folded name -> its spellings
};

struct Beobachtung {
    int fd = -2;  // -2: not tried yet, -1: not available
    pid_t prozess = 0;  // the process that made fd
    QHash<QString, Liste> listen;
    QHash<int, QStringList> nachWd;  // one folder may be watched under several paths
};

Beobachtung g_beobachtung;  // under g_mutex

constexpr std::size_t kHoechstensBeobachtet = 256;

void alleVerwerfen(Beobachtung& b) {
    for (auto it = b.nachWd.cbegin(); it != b.nachWd.cend(); ++it) ::inotify_rm_watch(b.fd, it.key());
    b.listen.clear();
    b.nachWd.clear();
}

void ungueltig(Liste& l) {
    l.gueltig = false;
    l.namen = {};
    l.nachFaltung = {};
}

// The folders below `dir` (and `dir` itself when selbst) are listed anew at their next lookup.
void darunterUngueltig(Beobachtung& b, const QString& dir, bool selbst) {
    const QString unten = dir + u'/';
    for (auto l = b.listen.begin(); l != b.listen.end(); ++l) {
        if ((selbst && l.key() == dir) || l.key().startsWith(unten)) ungueltig(*l);
    }
}

// A notice of an entry created, removed or renamed, applied to the listing of its folder:
// the same as a new listing would show once every pending notice is applied, since the last
// notice of a name tells its state now.
void eintragen(Beobachtung& b, const QString& dir, Liste& l, const inotify_event& e) {
    const QByteArray name(e.name);
    if (e.mask & IN_ISDIR) darunterUngueltig(b, dir + u'/' + QFile::decodeName(name), true);
    const bool temp = temporaer(e.name);
    const QByteArray key = faltung(name.constData(), static_cast<std::size_t>(name.size()));
    if (e.mask & (IN_CREATE | IN_MOVED_TO)) {
        unsigned char typ = DT_DIR;
        if (!(e.mask & IN_ISDIR)) {
            struct stat st;
            const bool gibt = ::lstat(lokal(dir + u'/' + QFile::decodeName(name)).constData(), &st) == 0;
            typ = !gibt ? DT_UNKNOWN : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_UNKNOWN;
        }
        if (!temp && !l.namen.contains(name)) {
            Liste::Schreibungen& sch = l.nachFaltung[key];
            merken(sch.erste, name.constData(), static_cast<std::size_t>(name.size()));
            ++sch.anzahl;
        }
        l.namen.insert(name, typ);
        return;
    }
    if (!l.namen.remove(name) || temp) return;
    const auto f = l.nachFaltung.find(key);
    if (f == l.nachFaltung.end()) return;
    if (--f->anzahl <= 0) {
        l.nachFaltung.erase(f);
        return;
    }
    if (f->erste != name) return;
    // The first spelling went: the next one of the same case-folded name, if any.
    QByteArray bester;
    for (auto n = l.namen.cbegin(); n != l.namen.cend(); ++n) {
        const QByteArray& kandidat = n.key();
        if (!temporaer(kandidat.constData()) &&
            faltung(kandidat.constData(), static_cast<std::size_t>(kandidat.size())) == key) {
            merken(bester, kandidat.constData(), static_cast<std::size_t>(kandidat.size()));
        }
    }
    if (bester.isEmpty()) l.nachFaltung.erase(f);
    else f->erste = bester;
}

// Reads the pending notices and applies them to the listings they concern.
void nachrichtenLesen(Beobachtung& b) {
    alignas(inotify_event) char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(b.fd, puffer, sizeof puffer);
        if (n <= 0) break;  // EAGAIN: nothing pending
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                for (Liste& l : b.listen) ungueltig(l);
                continue;
            }
            const auto w = b.nachWd.find(e->wd);
            if (w == b.nachWd.end()) continue;
            const QStringList pfade = *w;
            for (const QString& pfad : pfade) {
                const auto l = b.listen.find(pfad);
                if (l == b.listen.end()) continue;
                if (e->mask & IN_IGNORED) {
                    b.listen.erase(l);
                } else if (e->len > 0 && (e->mask & (IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM))) {
                    if (l->gueltig) eintragen(b, pfad, *l, *e);
                } else {
                    ungueltig(*l);  // the folder itself moved or went
                }
            }
            if (e->mask & IN_IGNORED) b.nachWd.remove(e->wd);
        }
    }
}

// The kept listing of the folder, read now when it is not kept; nullptr when the folder
// cannot be watched or listed.
Liste* liste(Beobachtung& b, const QString& dir) {
    auto it = b.listen.find(dir);
    if (it != b.listen.end() && it->gueltig) return &*it;
    if (it == b.listen.end()) {
        if (!lokalesDateisystem(dir)) return nullptr;
        if (static_cast<std::size_t>(b.listen.size()) >= kHoechstensBeobachtet) alleVerwerfen(b);
        it = b.listen.insert(dir, Liste{});
    }
    // Watched before it is listed, so no change after the listing goes unseen; watched anew
    // each time, since another folder may stand under the path now.
    const int wd = ::inotify_add_watch(b.fd, lokal(dir).constData(),
                                       IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                           IN_MOVE_SELF | IN_ONLYDIR);
    if (wd != it->wd && it->wd >= 0) {
        const auto alt = b.nachWd.find(it->wd);
        if (alt != b.nachWd.end()) {
            alt->removeAll(dir);
            if (alt->isEmpty()) {
                ::inotify_rm_watch(b.fd, it->wd);
                b.nachWd.erase(alt);
            }
        }
    }
    it->wd = wd;
    if (wd < 0) {
        b.listen.erase(it);
        return nullptr;
    }
    QStringList& pfade = b.nachWd[wd];
    if (!pfade.contains(dir)) pfade << dir;
    // Read anew: the folders below may have been put in place of others meanwhile.
    darunterUngueltig(b, dir, false);
    const Stempel s = stempel(dir);
    if (!s.gibt || !s.ordner) return nullptr;
    Liste& l = *it;
    l.geraet = s.geraet;
    l.inode = s.inode;
    // The entries first, so that both tables are made at their size at once.
    std::vector<std::pair<QByteArray, unsigned char>> eintraege;
    const bool gelesen = alleEintraege(dir, [&eintraege](const dirent& e) {
        eintraege.emplace_back(QByteArray(e.d_name), e.d_type);
    });
    if (!gelesen) {
        ungueltig(l);
        return nullptr;
    }
    l.namen.reserve(static_cast<qsizetype>(eintraege.size()));
    l.nachFaltung.reserve(static_cast<qsizetype>(eintraege.size()));
    for (const auto& [name, typ] : eintraege) {
        l.namen.insert(name, typ);
        if (!temporaer(name.constData())) {
            Liste::Schreibungen& sch = l.nachFaltung[faltung(name)];
            merken(sch.erste, name);
            ++sch.anzahl;
        }
    }
    l.gueltig = true;
    return &l;
}

// The real name of `teil` in the listed folder, as the component lookup above finds it;
// `ordner` is set when it is a folder (or a link or an entry of unknown type, which may
// lead to one). With `typen`, the listed types of the entry taken (DT_UNKNOWN for none) and
// of the entry under exactly that name (DT_REG when there is none), as the listing gives them.
struct Eintragstypen {
    unsigned char genommen = DT_UNKNOWN;
    unsigned char genau = DT_REG;
};

QString inListe(const Liste& l, const QString& dir, const QString& teil, bool& ordner, Eintragstypen* typen = nullptr) {
    const QByteArray name = lokal(teil);
    const auto exakt = l.namen.constFind(name);
    if (typen) *typen = Eintragstypen{DT_UNKNOWN, exakt != l.namen.cend() ? *exakt : static_cast<unsigned char>(DT_REG)};
    const auto art = [&](unsigned char typ, const QString& real) {
        if (typ != DT_LNK && typ != DT_UNKNOWN) {
            ordner = typ == DT_DIR;
            return real;
        }
        // A link exists as the file tests see it unless it leads nowhere.
        const Stempel s = stempel(dir + u'/' + real);
        ordner = s.gibt && s.ordner;
        return s.gibt ? real : QString();
    };
    ordner = false;
    if (exakt != l.namen.cend()) {
        const QString real = art(*exakt, teil);
        if (!real.isEmpty()) {
            if (typen) typen->genommen = *exakt;
            return real;
        }
    }
    const QByteArray treffer = l.nachFaltung.value(faltung(name.constData(), static_cast<std::size_t>(name.size()))).erste;
    if (treffer.isEmpty() || treffer == name) return {};
    // Another spelling is taken as listed, as the search of a folder takes it.
    const QString real = QFile::decodeName(treffer);
    const unsigned char typ = l.namen.value(treffer);
    ordner = typ == DT_DIR || ((typ == DT_LNK || typ == DT_UNKNOWN) && stempel(dir + u'/' + real).ordner);
    if (typen) typen->genommen = typ;
    return real;
}

// Readies the watched listings for lookups below `path`, under the lock: false when no
// folder can be watched (then each lookup goes component by component).
bool beobachtungBereit(Beobachtung& b, const QString& path) {
    // A child made by fork shares its parent's queue of notices: reading it would take them
    // from the parent, and removing a watch would remove it for both. The child lets go of
    // its copy unread and watches on a queue of its own.
    if (b.fd >= 0 && b.prozess != ::getpid()) {
        ::close(b.fd);
        b.fd = -2;
        b.listen.clear();
        b.nachWd.clear();
    }
    if (b.fd == -2) {
        b.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        b.prozess = ::getpid();
    }
    if (b.fd < 0) return false;
    nachrichtenLesen(b);
    // The root: still the folder that was listed under its path?
    if (const auto w = b.listen.find(path); w != b.listen.end() && w->gueltig) {
        const Stempel s = stempel(path);
        if (!s.gibt || s.geraet != w->geraet || s.inode != w->inode) ungueltig(*w);
    }
    return true;
}

// One lookup through the kept listings once they are ready, the lock held; a folder that
// cannot be watched is looked up component by component, with the lock let go. With
// `datei`, also whether a plain file stands at the resolved path, as dateiExistiert() tells:
// known from the last folder's listing without a status call; `beobachtet` tells whether the
// whole path was resolved through watched listings.
//
// With `stufe`, lookups of many files while the lock stays held resolve their folder once:
// the listings cannot change meanwhile, since notices are read only as the lookups are readied.
struct Ordnerstufe {
    QStringList teile;  // the components of the last file's folder below the root
    QString pfad;       // their resolution, each an existing folder; empty: none yet
};

QString inListenAufloesen(std::unique_lock<std::mutex>& lock, Beobachtung& b, const QString& path,
                          const QStringList& teile, bool* datei, bool* beobachtet = nullptr,
                          Ordnerstufe* stufe = nullptr) {
    QString ergebnis = path;
    if (beobachtet) *beobachtet = true;
    const qsizetype letzte = teile.size() - 1;
    qsizetype anfang = 0;
    if (stufe && letzte > 0 && !stufe->pfad.isEmpty() && stufe->teile.size() == letzte &&
        std::equal(stufe->teile.cbegin(), stufe->teile.cend(), teile.cbegin())) {
        ergebnis = stufe->pfad;
        anfang = letzte;
    }
    for (qsizetype i = anfang; i < teile.size(); ++i) {
        // Every component before the last one was an existing folder.
        if (stufe && i == letzte && i > anfang) *stufe = Ordnerstufe{teile.first(letzte), ergebnis};
        const Liste* l = liste(b, ergebnis);
        if (!l) {
            lock.unlock();
            ergebnis = aufloesenEinzeln(ergebnis, teile.mid(i));
            if (datei) *datei = dateiExistiert(ergebnis);
            if (beobachtet) *beobachtet = false;
            return ergebnis;
        }
        bool ordner = false;
        const bool letzter = datei && i + 1 == teile.size();
        Eintragstypen typen;
        const QString real = inListe(*l, ergebnis, teile[i], ordner, letzter ? &typen : nullptr);
        ergebnis += u'/';
        if (letzter) {
            // A link (or an entry of unknown type) is a file only where it leads to one.
            const unsigned char typ = real.isEmpty() ? static_cast<unsigned char>(DT_UNKNOWN) : typen.genommen;
            const bool verweis = !real.isEmpty() && (typ == DT_LNK || typ == DT_UNKNOWN);
            *datei = !real.isEmpty() && !ordner && (!verweis || stempel(ergebnis + real).gibt);
            // What a link leads to (also one that leads nowhere now) may change elsewhere,
            // unseen by this folder's watch.
            const unsigned char genau = typen.genau;
            if (beobachtet && (verweis || genau == DT_LNK || genau == DT_UNKNOWN)) *beobachtet = false;
        }
        if (real.isEmpty() || (!ordner && i + 1 < teile.size())) {
            // Not there (or no folder): the rest keep their spelling.
            for (qsizetype k = i; k < teile.size(); ++k) {
                if (k > i) ergebnis += u'/';
                ergebnis += real.isEmpty() || k > i ? teile[k] : real;
            }
            return ergebnis;
        }
        ergebnis += real;
    }
    return ergebnis;
}

QString aufloesen(const QString& path, const QStringList& teile) {
    std::unique_lock lock(g_mutex);
    Beobachtung& b = g_beobachtung;
    if (!beobachtungBereit(b, path) || teile.isEmpty()) {
        lock.unlock();
        return aufloesenEinzeln(path, teile);
    }
    return inListenAufloesen(lock, b, path, teile, nullptr);
}

// The root without trailing separators.
QString basis_von(const QString& wurzel) {
    QString basis = wurzel;
    while (basis.size() > 1 && istTrenner(basis.back())) basis.chop(1);
    return basis;
}

// True when the name holds the temporary files' marker in any case. The marker ends in a
// character without case forms, which most names lack: they need no search.
bool enthaeltMarke(const QString& name) {
    constexpr qsizetype n = sizeof(kTemporaerMarke) - 1;
    static_assert(kTemporaerMarke[n - 1] == '~');
    return name.contains(u'~') && name.contains(QLatin1String(kTemporaerMarke), Qt::CaseInsensitive);
}

}  // namespace

bool lokales_dateisystem(const QString& dir) { return lokalesDateisystem(dir); }

namespace {

constexpr QChar kSchraegstrichErsatz = QChar(0x2215);

}  // namespace

QString dateiname(const QString& name) {
    if (!name.contains(u'/')) return name;
    QString d = name;
    d.replace(u'/', kSchraegstrichErsatz);
    return d;
}

QString name_aus_dateiname(const QString& dateiname) {
    if (!dateiname.contains(kSchraegstrichErsatz)) return dateiname;
    QString n = dateiname;
    n.replace(kSchraegstrichErsatz, u'/');
    return n;
}

bool nameFuerDatei(const QString& name) {
    if (name.contains(kSchraegstrichErsatz) || !nameIstSicher(dateiname(name))) return false;
    // Each part between two "/" is a name of its own as clubs write it ("SG A/B"): an empty
    // part, "." or ".." makes a name that reads as a path ("../x", "a//b"), which no club has.
    for (const QStringView teil : QStringView(name).split(u'/'))
        if (teil.isEmpty() || teil == u"." || teil == u"..") return false;
    return true;
}

bool nameIstSicher(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    // The marker of the safe rewrites' temporary files, which the start removes.
    if (enthaeltMarke(name)) return false;
    for (const QChar c : name) {
        if (istTrenner(c) || c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

QString pfad(const QString& literal, const QStringList& names) {
    return pfad_unter(arbeitsordner(), literal, names);
}

namespace {

// A literal split at its separators: the components before the last one, checked as
// described in the header, and the last one, which the names complete.
struct Literal {
    QStringList teile;
    QString letzter;
};

Literal literalZerlegen(const QString& literal) {
    Literal l;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (!istTrenner(literal[i])) continue;
        if (i > anfang) l.teile << literal.mid(anfang, i - anfang);
        anfang = i + 1;
    }
    l.letzter = literal.mid(anfang);
    for (const QString& t : std::as_const(l.teile)) {
        if (t == u"." || t == u"..") throw PathError(QStringLiteral("Der Pfad „%1“ ist nicht erlaubt.").arg(literal));
    }
    return l;
}

// The last component: the literal's last part completed by the names, checked as described
// in the header; empty when there is none.
QString letzterTeil(const QString& letzter, const QStringList& names) {
    QString teil = letzter;
    for (const QString& name : names) {
        if (!nameFuerDatei(name)) throw nameNichtErlaubt(name);
        teil += dateiname(name);
    }
    if (teil == u"." || teil == u"..") throw nameNichtErlaubt(teil);
    // Names joined to the literal may form the marker together.
    if (!names.isEmpty() && enthaeltMarke(teil)) {
        throw nameNichtErlaubt(teil);
    }
    for (const QChar c : std::as_const(teil)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) throw nameNichtErlaubt(teil);
    }
    return teil;
}

// The components of the split literal + names below the root, checked as described in the header.
QStringList zerlegen(const Literal& literal, const QStringList& names) {
    QStringList teile = literal.teile;
    const QString teil = letzterTeil(literal.letzter, names);
    if (!teil.isEmpty()) teile << teil;
    return teile;
}

QStringList zerlegen(const QString& literal, const QStringList& names) {
    return zerlegen(literalZerlegen(literal), names);
}

}  // namespace

QString pfad_unter(const QString& wurzel, const QString& literal, const QStringList& names) {
    return aufloesen(basis_von(wurzel), zerlegen(literal, names));
}

std::vector<Dateiblick> dateien_ansehen(const QString& literal, const std::vector<QStringList>& namen) {
    std::vector<Dateiblick> blicke(namen.size());
    const QString wurzel = basis_von(arbeitsordner());
    std::unique_lock lock(g_mutex);
    Beobachtung& b = g_beobachtung;
    const bool beobachtet = beobachtungBereit(b, wurzel);
    Ordnerstufe stufe;
    // The literal is split once for all names; a literal that is refused refuses each.
    std::optional<Literal> zerlegt;
    QString literalFehler;
    try {
        zerlegt = literalZerlegen(literal);
    } catch (const PathError& f) {
        literalFehler = f.meldung();
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
        Dateiblick& blick = blicke[i];
        if (!zerlegt) {
            blick.fehler = literalFehler;
            continue;
        }
        QStringList teile;
        try {
            teile = zerlegen(*zerlegt, namen[i]);
        } catch (const PathError& f) {
            blick.fehler = f.meldung();
            continue;
        }
        if (beobachtet && !teile.isEmpty()) {
            if (!lock.owns_lock()) {
                lock.lock();
                stufe = {};  // others may have looked meanwhile
            }
            blick.pfad = inListenAufloesen(lock, b, wurzel, teile, &blick.datei, &blick.beobachtet, &stufe);
        } else {
            if (lock.owns_lock()) lock.unlock();
            blick.pfad = aufloesenEinzeln(wurzel, teile);
            blick.datei = dateiExistiert(blick.pfad);
        }
    }
    return blicke;
}

void ordnerlisten_vergessen() {
    const std::lock_guard lock(g_mutex);
    if (g_beobachtung.fd >= 0) alleVerwerfen(g_beobachtung);
    g_cache.clear();
}

QString pfad_wie_geschrieben(const QString& wurzel, const QString& literal, const QStringList& names) {
    return aufloesen(basis_von(wurzel), zerlegen(literal, names),
                     [](const QString&, const QString& teil) { return teil; });
}

QString Pfadaufloesung::pfad(const QString& literal, const QStringList& names) {
    if (arbeitsordner_.isEmpty()) arbeitsordner_ = arbeitsordner();
    return pfad_unter(arbeitsordner_, literal, names);
}

QString Pfadaufloesung::pfad_unter(const QString& wurzel, const QString& literal, const QStringList& names) {
    // A literal's folders are resolved once below each root; only the last component, which
    // the names complete, is looked up per path.
    auto it = literale_.find({wurzel, literal});
    if (it == literale_.end()) {
        const Literal l = literalZerlegen(literal);
        Literalordner o{basis_von(wurzel), true, l.letzter};
        for (const QString& teil : l.teile) {
            const QString real = o.gibtEs ? finden(o.ordner, teil) : QString();
            if (real.isEmpty()) o.gibtEs = false;
            o.ordner += u'/';
            o.ordner += real.isEmpty() ? teil : real;
        }
        it = literale_.insert({wurzel, literal}, std::move(o));
    }
    const QString teil = letzterTeil(it->letzter, names);
    if (teil.isEmpty()) return it->ordner;
    const QString real = it->gibtEs ? finden(it->ordner, teil) : QString();
    return it->ordner + u'/' + (real.isEmpty() ? teil : real);
}

QString Pfadaufloesung::finden(const QString& ordner, const QString& teil) {
    auto it = ordner_.find(ordner);
    if (it == ordner_.end()) {
        Ordnerinhalt inhalt;
        inhalt.gelesen = alleEintraege(ordner, [&inhalt](const dirent& e) {
            const std::size_t n = std::strlen(e.d_name);
            inhalt.namen.insert(QByteArray(e.d_name, static_cast<qsizetype>(n)), e.d_type);
            if (!temporaer(e.d_name)) merken(inhalt.nachFaltung[faltung(e.d_name, n)], e.d_name, n);
        });
        it = ordner_.insert(ordner, std::move(inhalt));
    }
    if (!it->gelesen) return stempel(ordner + u'/' + teil).gibt ? teil : suchen(ordner, teil);
    const QByteArray name = lokal(teil);
    const auto exakt = it->namen.constFind(name);
    // An entry exists as the file tests see it unless it is a link that leads nowhere.
    if (exakt != it->namen.cend() &&
        ((*exakt != DT_LNK && *exakt != DT_UNKNOWN) || stempel(ordner + u'/' + teil).gibt)) {
        return teil;
    }
    const QByteArray treffer = it->nachFaltung.value(faltung(name.constData(), static_cast<std::size_t>(name.size())));
    return treffer.isEmpty() ? QString() : QFile::decodeName(treffer);
}

namespace {

// A real path resolved by the same case rule below the working folder; other paths as given.
QString nachRegel(const QString& realPath) {
    const QString base = arbeitsordner();
    if (!realPath.startsWith(base + u'/')) return realPath;
    const QStringList teile = realPath.mid(base.size() + 1).split(u'/', Qt::SkipEmptyParts);
    for (const QString& t : teile) {
        if (t == u"..") return realPath;
    }
    return aufloesen(base, teile);
}

}  // namespace

bool dateiExistiert(const QString& realPath) {
    const Stempel s = stempel(realPath);
    if (s.gibt) return !s.ordner;
    const Stempel r = stempel(nachRegel(realPath));
    return r.gibt && !r.ordner;
}

bool ordnerExistiert(const QString& realPath) {
    const Stempel s = stempel(realPath);
    if (s.gibt) return s.ordner;
    const Stempel r = stempel(nachRegel(realPath));
    return r.gibt && r.ordner;
}

bool dateiGenauVorhanden(const QString& literal, const QString& dateiname) {
    if (!nameIstSicher(dateiname)) return false;
    const QFileInfo info(pfad(literal, dateiname));
    return info.isFile() && info.fileName() == dateiname;
}

}  // namespace pwk
