// Parsed data files kept in memory between reads.
//
// Views and the main window's loads read the same few hundred files again and again. A file's bytes are read once and kept while the file
// stays the same: same inode, size, modification and change time; each read parses them
// with the one record reader. A file changed in the last two seconds is not kept, since file times
// advance in coarse steps; so every write is seen by the next read.
#pragma once

#include "core/dateien/dateiblick.h"
#include "core/dateien/record.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <sys/types.h>
#include <vector>

namespace pwk {

// A file's content as it was read: its bytes, once. Each Dateileser parses them again with
// the one record reader (which reads faster than the disk hands the bytes), so no parsed
// item is kept: a file's items take about ten times its bytes.
class Dateiinhalt {
public:
    Dateiinhalt() = default;  // no items
    // `datei` names the file in the reader's messages.
    // Content the reader refuses from its start (text in another encoding) holds no items and
    // stands as its fault.
    Dateiinhalt(const QByteArray& bytes, const QString& datei) {
        try {
            leser_.emplace(bytes, datei);
            bytes_ = bytes;
        } catch (const FileError& f) {
            fehler_ = f;
        }
    }
    explicit Dateiinhalt(FileError fehler) : fehler_(std::move(fehler)) {}

    // The first item; none for an empty file, or one damaged or unreadable from its start.
    std::optional<Item> erstes() const;
    // Every item up to the first fault, made anew at each call.
    std::vector<Item> items() const;
    // Set when the file could not be read at all (its items stop at once).
    const std::optional<FileError>& lesefehler() const { return fehler_; }
    // What the content takes in memory: its bytes and a little more.
    std::size_t bytes() const;
    // Whether the file held exactly these bytes when it was read (false for one not read).
    bool gleicheBytes(const QByteArray& andere) const { return leser_ && bytes_ == andere; }
    // Keeps a parsed form of these bytes for as long as the content itself is kept (see
    // GeparsteDateien): dropped with it, never longer.
    void anhaengen(std::shared_ptr<const void> geparst) const { geparst_.push_back(std::move(geparst)); }

private:
    friend class Dateileser;
    std::optional<RecordReader> leser_;  // at the first item, never moved: each Dateileser copies it
    std::optional<FileError> fehler_;
    QByteArray bytes_;  // the reader's bytes, shared with it
    mutable std::vector<std::shared_ptr<const void>> geparst_;  // parsed forms living as long as it
};

// The items of the file at the real path (see core/dateien/paths.h); nullptr when nothing
// stands there. A folder, a pipe or a device in place of the file gives a content whose
// fault (lesefehler) says so, read by nothing. Never throws for a damaged or unreadable file: the fault stands
// in `fehler`, the items before it are kept.
std::shared_ptr<const Dateiinhalt> dateiinhalt(const QString& realPath);

// Parsed forms of files (a game, a match day, an attendance file), each kept with the kept
// content it was parsed from and handed out again only while dateiinhalt() still gives that
// very content. A changed file, or one too young to be kept, has new content and is parsed
// anew, so a parsed form is never older than its file. The content holds its parsed forms:
// they live as long as the kept files keep it (within their bound) or a reader still holds
// it, and go with it, so a file read once without being kept leaves no parse behind.
template <class T>
class GeparsteDateien {
public:
    // The parsed form of the file at `datei`, whose content dateiinhalt() gave as `inhalt`
    // (not nullptr); `lesen()` parses it when none is kept. A parse that throws keeps nothing.
    template <class Lesen>
    std::shared_ptr<const T> holen(const QString& datei, const std::shared_ptr<const Dateiinhalt>& inhalt, Lesen lesen) {
        const auto it = eintraege_.constFind(datei);
        if (inhalt && it != eintraege_.cend() && it->inhalt.lock() == inhalt)
            if (std::shared_ptr<const T> wert = it->wert.lock()) return wert;
        std::shared_ptr<const T> wert = lesen();
        if (inhalt) inhalt->anhaengen(wert);
        eintraege_.insert(datei, {inhalt, wert});
        if (eintraege_.size() > 2 * behalten_ + 64) aufraeumen();
        return wert;
    }

    // The parsed form kept for exactly that content, without parsing; nullptr when none is.
    std::shared_ptr<const T> gehalten(const QString& datei, const std::shared_ptr<const Dateiinhalt>& inhalt) const {
        const auto it = eintraege_.constFind(datei);
        if (!inhalt || it == eintraege_.cend() || it->inhalt.lock() != inhalt) return nullptr;
        return it->wert.lock();
    }

private:
    // Drops the parsed forms whose content the kept files have given up (a dropped or
    // changed file): they can never be handed out again. Run when the table has doubled
    // since the last time, so each insert pays a constant share.
    void aufraeumen() {
        eintraege_.removeIf([](const auto& e) { return e.value().inhalt.expired(); });
        behalten_ = eintraege_.size();
    }

    struct Eintrag {
        std::weak_ptr<const Dateiinhalt> inhalt;
        std::weak_ptr<const T> wert;  // held by the content
    };
    QHash<QString, Eintrag> eintraege_;
    qsizetype behalten_ = 0;
};

// Reads kept content item by item, as RecordReader reads a file: content that could not be read at all
// throws its lesefehler at once; a read past the last item its fault, a wrong kind FileError.
class Dateileser {
public:
    Dateileser(std::shared_ptr<const Dateiinhalt> inhalt, QString dateiname);

    // True also at a damaged item: the items before it are the file's items, as for
    // content whose reading stopped there; next() then throws the fault.
    bool atEnd() const { return !vorgelesen_; }
    Item next();
    QString nextText();
    double nextNumber();
    int nextInt();
    Date nextDate();
    void skip(int n = 1);

    const QString& fileName() const { return datei_; }
    // Messages about kept content name the file without a position, as for any read of it.
    qint64 position() const { return -1; }
    qint64 hoechstensNochItems() const {
        return vorgelesen_ ? 1 + leser_->hoechstensNochItems() : 0;
    }

private:
    [[noreturn]] void falscheArt() const;
    template <class Umwandlung>
    auto umgewandelt(Umwandlung umwandeln);
    void vorauslesen();

    std::shared_ptr<const Dateiinhalt> inhalt_;  // holds the bytes the reader reads
    std::optional<RecordReader> leser_;
    std::optional<Item> vorgelesen_;  // the next item, read one ahead so atEnd() sees a fault
    std::optional<FileError> fehler_;  // the fault after the last item, or the file's read error
    QString datei_;
    std::size_t pos_ = 0;
};

// What a load read: every file with the identity it had then (or that it was missing), and
// the folder of each with its identity at the first read there. While a recording is open
// (Dateistand::Aufzeichnung), every dateiinhalt() and dateistand_merken() adds to it.
//
// unveraendert() tells whether a new load would read the same: a folder whose identity is
// the same and was older than two seconds when recorded had no file renamed, created or
// removed since (every write of the program renames), so its files are not looked at; a
// folder that changed or was too young to trust has each of its recorded files compared
// (identity, size, both times). Folders of few files are always compared file by file, so
// a file written in place there is seen too; in the large folders (match days, games) a
// file written in place by another program is seen once anything in that folder changes.
// A file younger than two seconds when it was read is never trusted: the next check says
// "changed".
//
// A file whose presence only matters may be recorded from a watched folder listing, without
// a status call (gesehen_eintragen): a missing one as above; a present one with the moment
// it was seen instead of its identity. Where its folder is compared file by file, it counts
// as the same while a plain file stands there whose modification and change times both lie
// more than two seconds before that moment. Every write, rename or link of a file moves its
// change time, which no program can set back, so a file created, removed or rewritten since
// is seen as for any other file, and one younger than two seconds when seen is never trusted.
class Dateistand {
public:
    class Aufzeichnung {
    public:
        // A recording starts the stand anew; one that continues it adds to what it holds.
        enum Anfang { Neu, Fortsetzen };
        explicit Aufzeichnung(Dateistand& stand, Anfang anfang = Neu);
        ~Aufzeichnung();
        Aufzeichnung(const Aufzeichnung&) = delete;
        Aufzeichnung& operator=(const Aufzeichnung&) = delete;

    private:
        Dateistand* vorher_;
    };

    bool unveraendert() const;
    void eintragen(const QString& realPath);  // looks the file up now

    struct Kennung {
        dev_t geraet = 0;
        ino_t inode = 0;
        off_t groesse = 0;
        long long geaendert = 0;  // nanoseconds
        long long status = 0;
        bool operator==(const Kennung&) const = default;
    };
    void eintragen(const QString& realPath, const std::optional<Kennung>& kennung);
    // The presence a watched listing of the local file system has just told: `da` when a
    // plain file stands at the path (as dateiExistiert() tells). The file is not looked up.
    void gesehen_eintragen(const QString& realPath, bool da);

    // The stand as lines of a record file, for a later process to check: a folder of more
    // than a thousand recorded files (match days, games) old enough to trust keeps only its
    // identity (the stand read back counts it changed as soon as that differs), every other
    // folder its files too, so that a file saved there since that no recording read changes
    // nothing. False, and nothing written, when such a folder or a file was too young to
    // trust: a stand read back would only say "changed".
    bool schreiben(RecordWriter& w) const;
    // The stand schreiben wrote; none when the items are not such a stand.
    static std::optional<Dateistand> lesen(RecordReader& r);

private:
    struct Datei {
        QString name;  // within its folder: a long-kept folder records thousands of files
        std::optional<Kennung> kennung;  // none: missing, unless seen present
        bool vertraut = false;
        long long gesehen = 0;  // not 0: present at this moment (ns), the identity not looked up

        // Whether `jetzt`, found at a check, is still what was recorded.
        bool gleich(const std::optional<Kennung>& jetzt) const;
    };
    struct Ordner {
        QString pfad;
        // Both taken anew by a check that found every recorded file of the folder the same and
        // the folder old enough to trust: from then on the folder's identity alone tells, as a
        // recording made at that check would tell. Otherwise a folder written to just before a
        // recording, or given a new file since, kept the stand comparing all its files at every
        // check for as long as it was kept.
        mutable std::optional<Kennung> kennung;
        mutable bool vertraut = false;
        std::vector<Datei> dateien;
        bool nurKennung = false;  // read back without its files: the same while its identity is
    };
    Datei& neueDatei(const QString& realPath);

    std::vector<Ordner> ordner_;
    QHash<QString, std::size_t> ordnerIndex_;
};

// A folder held open for a walk over many of its files: each file's identity is looked up
// by its name within the folder, without walking the whole path again for every file. The
// content is the same as dateiinhalt(pfad() + '/' + name) gives, kept under that path. A
// folder that cannot be opened is looked up by full paths.
class Dateiordner {
public:
    explicit Dateiordner(QString realPath);
    ~Dateiordner();
    Dateiordner(const Dateiordner&) = delete;
    Dateiordner& operator=(const Dateiordner&) = delete;

    const QString& pfad() const { return pfad_; }
    // `name` is a plain file name (no separator); nullptr as dateiinhalt gives it.
    std::shared_ptr<const Dateiinhalt> inhalt(const QString& name) const;
    // The identity of the ordinary file `name` now (one status call), nothing of it read;
    // none when no ordinary file stands there.
    std::optional<Dateistand::Kennung> kennung(const QString& name) const;
    // The folder held open (device and inode, from one status call of the open folder); none
    // when it could not be opened.
    std::optional<std::pair<dev_t, ino_t>> selbst() const;
    // Tells this open folder apart from every other one opened in the process.
    std::uint64_t nummer() const { return nummer_; }

private:
    QString pfad_;
    int fd_ = -1;
    std::uint64_t nummer_;
};

// Adds the file at the real path to the open recording, if any (an existence test that
// does not read the file).
void dateistand_merken(const QString& realPath);
// The same for a file whose presence dateien_ansehen() has just told: one that the watched
// listings told is recorded as seen (Dateistand::gesehen_eintragen), without a status call;
// any other is looked up. A refused name records nothing.
void dateistand_merken(const Dateiblick& blick);

// A file's bytes read away from the kept files (on another thread: nothing kept or recorded
// is touched), with the identity the file had just before the read; none when no ordinary
// file could be read there.
struct Vorgelesen {
    std::optional<Dateistand::Kennung> kennung;
    QByteArray bytes;
};
Vorgelesen datei_vorlesen(const QString& realPath);
// dateiinhalt(realPath), taking the bytes read before instead of reading the file again
// when the file still has the identity found before that read and is old enough to trust
// (as a kept file is trusted); otherwise the file is read as by dateiinhalt().
std::shared_ptr<const Dateiinhalt> dateiinhalt(const QString& realPath, const Vorgelesen& vorgelesen);

// How many files and folders the kept files and the recordings have looked up in this
// process, each a status call (tests count them).
std::uint64_t dateistand_statusaufrufe();

// While one lives, a file that is not kept already is parsed for its read only and not kept:
// the loaders copy what they read into the data store, and keeping it here as well would hold
// the same content twice. A kept file is handed out as always; the reads are recorded alike.
class DateiinhalteNichtBehalten {
public:
    DateiinhalteNichtBehalten();
    ~DateiinhalteNichtBehalten();
    DateiinhalteNichtBehalten(const DateiinhalteNichtBehalten&) = delete;
    DateiinhalteNichtBehalten& operator=(const DateiinhalteNichtBehalten&) = delete;
};

// While one lives, files are kept as outside any DateiinhalteNichtBehalten: for the one file
// a load reads whose parsed form the views share, so that the load and the views hold one
// parse of it instead of two.
class DateiinhalteBehalten {
public:
    DateiinhalteBehalten();
    ~DateiinhalteBehalten();
    DateiinhalteBehalten(const DateiinhalteBehalten&) = delete;
    DateiinhalteBehalten& operator=(const DateiinhalteBehalten&) = delete;

private:
    int vorher_;
};

// Forgets every kept file (benchmarks measure a cold read with it).
void dateiinhalte_vergessen();

// The kept files are bounded by the memory their content takes: when a new one
// would go past the bound, the least recently used ones are dropped (a later read parses
// them again). The default keeps every file a large folder's views read at once; the
// setting "[speicher] dateien_mb" of pitchwerk.ini changes it at start.
inline constexpr std::size_t kDateiinhalteStandardGrenze = std::size_t{64} << 20;  // as the setting's default
void dateiinhalte_grenze_setzen(std::size_t bytes);
// The memory the kept files take now, estimated as the bound counts it.
std::size_t dateiinhalte_bytes();

}  // namespace pwk
