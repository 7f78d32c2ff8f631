// Small values derived from single files, kept with the identity of the file they came
// from (see Dateistand::Kennung and the kept file contents of core/dateien/record_cache.h).
#pragma once

#include "core/dateien/record_cache.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace pwk {

// The identity of the ordinary file at the real path now (one status call); none when no
// ordinary file stands there.
std::optional<Dateistand::Kennung> dateikennung(const QString& realPath);
// Whether a file of that identity had rested long enough to be trusted: one whose times lie
// within the last two seconds may change again within the same step of its clock.
bool dateikennung_vertraut(const Dateistand::Kennung& kennung);

// The files of one open folder that have not changed since they were marked: the kernel
// tells of every write, change of attributes, creation, removal and rename in a watched
// folder (inotify, on local file systems) before the call that made it returns, whichever
// program made it. Its notices are read once for each open folder it is readied with, so a
// walk over the folder's files sees the folder as it stood at its start.
class Ordnerwache {
public:
    Ordnerwache() = default;
    ~Ordnerwache();
    Ordnerwache(const Ordnerwache&) = delete;
    Ordnerwache& operator=(const Ordnerwache&) = delete;

    // Watches the folder held open (a folder of another path or identity than before drops
    // every mark) and applies the notices that came since it was readied last, once per open
    // folder. False when its changes cannot be watched (another file system, a folder put in
    // place of the open one, no watch to be had): then nothing counts as unchanged.
    bool bereit(const Dateiordner& ordner);
    // Whether the file `name` of the watched folder is unchanged since it was marked.
    bool ruhig(const QString& name) const { return ruhig_.contains(name); }
    // Marks the file, just looked up in the folder readied last, as unchanged from now on.
    void merken(const QString& name) { ruhig_.insert(name); }
    void vergessen() { ruhig_.clear(); }

private:
    int fd_ = -1;
    int wd_ = -1;
    pid_t prozess_ = 0;
    QString pfad_;
    std::pair<dev_t, ino_t> ordner_{};
    std::uint64_t zuletzt_ = 0;  // the open folder readied last
    bool bereit_ = false;
    QSet<QString> ruhig_;
};

// Small values derived from single files (an exercise's shown name from its file), each kept
// with the identity its file had just before it was read. A value is handed out again only
// while the file still has that identity, at one status call and no read; a changed, removed
// or too young file is derived anew, so a value is never older than its file. A file that no
// longer stands there drops its value.
template <class T>
class Dateiwerte {
public:
    // The value of the file at `realPath`: `ableiten()` makes it when none is kept for the
    // file's present identity (and also when no ordinary file stands there, kept then not).
    template <class Ableiten>
    T holen(const QString& realPath, Ableiten ableiten) {
        return holen(realPath, dateikennung(realPath), ableiten);
    }
    // The same for the file `name` of an open folder. Where the folder is watched, a value
    // whose file has not changed since it was looked up is handed out without a status call.
    template <class Ableiten>
    T holen(const Dateiordner& ordner, const QString& name, Ableiten ableiten) {
        const bool beobachtet = wache_.bereit(ordner);
        if (beobachtet && wache_.ruhig(name))
            if (const auto it = ruhige_.constFind(name); it != ruhige_.cend()) return *it;
        const QString realPath = ordner.pfad() + u'/' + name;
        T wert = holen(realPath, ordner.kennung(name), ableiten);
        if (beobachtet && werte_.contains(realPath)) {
            wache_.merken(name);
            ruhige_.insert(name, wert);
        }
        return wert;
    }
    void vergessen() {
        werte_.clear();
        ruhige_.clear();
        wache_.vergessen();
    }
    qsizetype size() const { return werte_.size(); }

private:
    // `kennung`: the file's identity, looked up before anything of it is read.
    template <class Ableiten>
    T holen(const QString& realPath, const std::optional<Dateistand::Kennung>& kennung, Ableiten ableiten) {
        if (!kennung) {
            werte_.remove(realPath);
            return ableiten();
        }
        const auto it = werte_.constFind(realPath);
        if (it != werte_.cend() && it->kennung == *kennung) return it->wert;
        T wert = ableiten();
        if (dateikennung_vertraut(*kennung)) {
            werte_.insert(realPath, {*kennung, wert});
        } else {
            werte_.remove(realPath);
        }
        return wert;
    }

    struct Eintrag {
        Dateistand::Kennung kennung;
        T wert;
    };
    QHash<QString, Eintrag> werte_;
    // The values of the watched folder's files marked unchanged, by their names there.
    Ordnerwache wache_;
    QHash<QString, T> ruhige_;
};

}  // namespace pwk
