// Small values derived from single files, kept with the identity of the file they came
// from (see Dateistand::Kennung and the kept file contents of core/dateien/record_cache.h).
#pragma once

#include "core/dateien/record_cache.h"

#include <QHash>
#include <QString>
#include <optional>

namespace pwk {

// The identity of the ordinary file at the real path now (one status call); none when no
// ordinary file stands there.
std::optional<Dateistand::Kennung> dateikennung(const QString& realPath);
// Whether a file of that identity had rested long enough to be trusted: one whose times lie
// within the last two seconds may change again within the same step of its clock.
bool dateikennung_vertraut(const Dateistand::Kennung& kennung);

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
    // The same for the file `name` of an open folder.
    template <class Ableiten>
    T holen(const Dateiordner& ordner, const QString& name, Ableiten ableiten) {
        return holen(ordner.pfad() + u'/' + name, ordner.kennung(name), ableiten);
    }
    void vergessen() { werte_.clear(); }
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
};

}  // namespace pwk
