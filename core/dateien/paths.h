// Paths below the working folder.
//
// Every path the program uses is the working folder, then a literal that starts with
// "\" or "/" ("\liga\spielerkader\spielerkader_details_"), then names read from other
// files appended without a separator. pfad() turns that into a real path:
//  - both separators work;
//  - each existing component is matched without regard to case, so "\liga\spieltage"
//    finds the folder created as "\Liga\Spieltage"; the exact spelling wins, and among
//    names that differ only by case the first in sorted order; a component that does not
//    exist keeps the spelling given;
//  - each name becomes its file name through dateiname(): a "/" in it (club names are
//    written "SG A/B") is kept as "∕";
//  - a name that would leave its folder ("\", "." or "..", an empty name, a control
//    character) or that holds "∕" itself is refused with PathError, and nothing is read or
//    written; so is a literal with a ".." component and a last component that comes out as
//    "." or "..".
#pragma once

#include "core/dateien/fehler.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>

namespace pwk {

class PathError : public PwkFehler {
public:
    explicit PathError(const QString& meldung) : PwkFehler(meldung) {}
};

// The working folder: the current folder of the process.
QString arbeitsordner();

// literal + names, resolved below the working folder. Throws PathError.
QString pfad(const QString& literal, const QStringList& names = {});
inline QString pfad(const QString& literal, const QString& name) {
    return pfad(literal, QStringList{name});
}
// The same below another root folder (a backup folder): literal and names follow the same
// rules; trailing separators of the root do not matter. Throws PathError.
QString pfad_unter(const QString& wurzel, const QString& literal, const QStringList& names = {});

// literal + names below the root as spelled: checked as pfad_unter() checks them (PathError),
// but nothing is looked up. When a file exists at this path, it is the path pfad_unter()
// gives, so a reader that finds its file there needs no lookup for each component.
QString pfad_wie_geschrieben(const QString& wurzel, const QString& literal, const QStringList& names = {});

// Resolves paths by the same rules as pfad() and pfad_unter(), but reads each folder's
// entries once for all its lookups instead of testing and searching the folder anew for
// every path. Made for a run that looks up many files in folders it does not change
// meanwhile (a backup or a restore collects everything before it writes anything): a
// folder changed after its first lookup is not seen anew, so an object serves one such
// run and is then dropped.
class Pfadaufloesung {
public:
    QString pfad(const QString& literal, const QStringList& names = {});
    QString pfad_unter(const QString& wurzel, const QString& literal, const QStringList& names = {});

private:
    struct Ordnerinhalt {
        bool gelesen = false;  // false: the folder could not be listed, it is searched as pfad() does
        QHash<QByteArray, unsigned char> namen;  // every entry with its type from the listing
        QHash<QByteArray, QByteArray> nachFaltung;  // case-folded name -> first real name in byte order
    };
    // The folders of a literal below a root, as resolved: the folder's path, whether each
    // folder on the way exists, and the literal's last part.
    struct Literalordner {
        QString ordner;
        bool gibtEs = true;
        QString letzter;
    };
    QString finden(const QString& ordner, const QString& teil);

    QHash<QString, Ordnerinhalt> ordner_;
    QHash<std::pair<QString, QString>, Literalordner> literale_;  // by root and literal
    QString arbeitsordner_;  // the working folder, asked once
};

// literal + names as messages name them: the path pfad() finds, relative to the working
// folder and spelled as it stands there ("Liga/Uebungen/uebungenpaket" for
// "\liga\uebungen\uebungenpaket"); a literal that ends with a separator names a folder and
// ends with "/". The literal as it is when pfad() refuses it.
QString anzeigepfad(const QString& literal, const QStringList& names = {});

// The file name that a name (of a league, a team, a squad, a game key) becomes: every "/" as
// "∕" (U+2215 DIVISION SLASH), which a file name may hold; the rest as it stands. Every path
// made from a name goes through this, so "SG A/B" and "SG A_B" never share a file, and a
// name without "/" keeps the file name it always had.
QString dateiname(const QString& name);
// The name a file name made by dateiname() came from.
QString name_aus_dateiname(const QString& dateiname);
// True when pfad() takes the name: its file name is safe (nameIstSicher), the name does not
// hold "∕" itself, which would make it share a file with the same name written with "/", and
// no part between two "/" is empty, "." or ".." (a name that reads as a path).
bool nameFuerDatei(const QString& name);

// True when the text may stand as (part of) a file name inside its folder as it is: no
// separator, control character or temporary files' marker, not empty, "." or "..". A name
// that may hold "/" is checked with nameFuerDatei() and joined as dateiname().
bool nameIstSicher(const QString& name);

// True on the local Linux file systems whose kernel tells of every change in a folder
// (inotify) and stamps it by its clock; false for network drives, FAT drives and the like.
bool lokales_dateisystem(const QString& dir);

// Forgets every kept folder listing, as a new process starts without them (benchmarks
// measure a start's first lookups with it).
void ordnerlisten_vergessen();

// File and folder tests that follow the same case rule.
bool dateiExistiert(const QString& realPath);
bool ordnerExistiert(const QString& realPath);
// True when literal + name is a plain file under exactly that name, letter case included,
// as a folder walk that compares names exactly would find it (the lookup above takes the
// exact spelling first); false for a name that cannot be a file name.
bool dateiGenauVorhanden(const QString& literal, const QString& dateiname);

}  // namespace pwk
