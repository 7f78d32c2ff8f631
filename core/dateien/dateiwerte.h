// Texts derived from single files, kept with the identity of the file they came from (see
// Dateistand::Kennung and the kept file contents of core/dateien/record_cache.h).
#pragma once

#include "core/dateien/record_cache.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pwk {

// Whether a file of that identity had rested long enough to be trusted: one whose times lie
// within the last two seconds may change again within the same step of its clock.
bool dateikennung_vertraut(const Dateistand::Kennung& kennung);

// The changes of one open folder: the kernel tells of every write, change of attributes,
// creation, removal and rename in a watched folder (inotify, on local file systems) before
// the call that made it returns, whichever program made it. Its notices are read once for
// each open folder it is readied with, so a walk over the folder's files sees the folder as
// it stood at its start.
class Ordnerwache {
public:
    Ordnerwache() = default;
    ~Ordnerwache();
    Ordnerwache(const Ordnerwache&) = delete;
    Ordnerwache& operator=(const Ordnerwache&) = delete;

    // Watches the folder held open and hands over the notices that came since it was readied
    // last, once per open folder: `geaendert(name)` for a file of it that changed, `alle()`
    // where the notices cannot tell which (a folder of another path or identity than before,
    // a lost notice, the folder itself moved). False when its changes cannot be watched
    // (another file system, a folder put in place of the open one, no watch to be had): then
    // nothing counts as unchanged.
    bool bereit(const Dateiordner& ordner, const std::function<void(const QString& name)>& geaendert,
                const std::function<void()>& alle);

private:
    int fd_ = -1;
    int wd_ = -1;
    pid_t prozess_ = 0;
    QString pfad_;
    std::pair<dev_t, ino_t> ordner_{};
    std::uint64_t zuletzt_ = 0;  // the open folder readied last
    bool bereit_ = false;
};

// Short texts derived from single files of one folder (an exercise's shown name from its
// file), each kept with the identity its file had just before it was read. A text is handed
// out again only while the file still has that identity, at one status call and no read,
// and without one where the watched folder told no change of the file since; a changed,
// removed or too young file is derived anew, so a text is never older than its file. A file
// that no longer stands there drops its text.
//
// Thousands of them stay for the whole run, so they are held compactly: names and texts lie
// end to end in a few large blocks and the table holds views into them, rather than a small
// allocation for each (which would pin the pages of a view's freed data around them).
class Dateitexte {
public:
    Dateitexte() = default;
    Dateitexte(const Dateitexte&) = delete;
    Dateitexte& operator=(const Dateitexte&) = delete;

    // The text of the file `name` (a plain name) of the open folder: `ableiten()` makes it
    // when none is kept for the file's present identity (and also when no ordinary file
    // stands there, kept then not). Files of one folder are kept: another folder drops them.
    template <class Ableiten>
    QString holen(const Dateiordner& ordner, const QString& name, Ableiten ableiten) {
        if (ordner.nummer() != ordnerNummer_) {
            if (ordner.pfad() != ordner_) {
                vergessen();
                ordner_ = ordner.pfad();
            }
            ordnerNummer_ = ordner.nummer();
        }
        const bool beobachtet = wache_.bereit(ordner, unruhig_, alle_unruhig_);
        auto it = eintraege_.find(QStringView(name));
        if (beobachtet && it != eintraege_.end() && it->ruhig) return it->text.toString();
        const std::optional<Dateistand::Kennung> kennung = ordner.kennung(name);
        if (kennung && it != eintraege_.end() && it->kennung == *kennung) {
            it->ruhig = beobachtet;
            return it->text.toString();
        }
        QString wert = ableiten();
        if (kennung && dateikennung_vertraut(*kennung)) {
            ablegen(name, *kennung, wert, beobachtet);
        } else {
            entfernen(name);
        }
        return wert;
    }
    void vergessen();
    qsizetype size() const { return eintraege_.size(); }
    // The characters the blocks can hold, those of dropped names and texts included (tests
    // check that replaced texts do not pile up).
    std::size_t zeichen() const { return kapazitaet_; }

private:
    struct Eintrag {
        Dateistand::Kennung kennung;
        QStringView text;  // in a block
        bool ruhig = false;  // the watched folder told no change since it was looked up
    };
    void ablegen(const QString& name, const Dateistand::Kennung& kennung, const QString& text, bool ruhig);
    void entfernen(const QString& name);
    void unruhig(const QString& name);
    void alle_unruhig();
    QStringView ablage(QStringView text);  // a copy in the blocks
    // The table's names and texts into new blocks, once the blocks hold more than twice as
    // much (dropped texts of changed or removed files).
    void verdichten();

    QString ordner_;
    std::uint64_t ordnerNummer_ = 0;  // the open folder of the last call
    // The watch's notices: a changed file, or any file of the folder.
    const std::function<void(const QString&)> unruhig_ = [this](const QString& n) { unruhig(n); };
    const std::function<void()> alle_unruhig_ = [this] { alle_unruhig(); };
    QHash<QStringView, Eintrag> eintraege_;  // by name, a view into a block
    struct Block {
        std::unique_ptr<char16_t[]> zeichen;
        std::size_t groesse = 0;
        std::size_t belegt = 0;
    };
    std::vector<Block> bloecke_;
    std::size_t kapazitaet_ = 0;  // characters of all blocks
    std::size_t lebend_ = 0;  // characters of the names and texts in the table
    Ordnerwache wache_;
};

}  // namespace pwk
