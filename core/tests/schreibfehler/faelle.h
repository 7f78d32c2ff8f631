// The faults a write meets on a real disk, as the test library makes them (schreibfehler.h),
// with the cause each save's message adds: one table for the tests of every save.
#pragma once

#include <QString>

#include <cerrno>

namespace pwk::test {

struct Schreibfehlerfall {
    int fehler;
    long long nachBytes;  // < 0: the folder refuses the open
    const char* ursache;  // %1: the refusing folder as messages show it
};

inline constexpr Schreibfehlerfall kSchreibfehlerfaelle[] = {
    {ENOSPC, 0, "Auf dem Datenträger ist kein Platz mehr."},
    {ENOSPC, 100, "Auf dem Datenträger ist kein Platz mehr."},  // runs out part way
    {EDQUOT, 100, "Auf dem Datenträger ist kein Platz mehr."},
    {EROFS, -1, "Der Ordner „%1“ ist schreibgeschützt."},
    {EACCES, -1, "Der Ordner „%1“ ist schreibgeschützt."},
    {EPERM, -1, "Der Ordner „%1“ ist schreibgeschützt."},
    {EIO, 100, "Der Datenträger meldet einen Schreibfehler."},
    {ENAMETOOLONG, -1, "Das System meldet den Fehler ENAMETOOLONG."},
};

// The cause's sentence for a refusing folder named `ordner` (relative, as messages show it).
inline QString ursache(const Schreibfehlerfall& f, const QString& ordner) {
    const QString text = QString::fromUtf8(f.ursache);
    return text.contains(QLatin1String("%1")) ? text.arg(ordner) : text;
}

}  // namespace pwk::test
