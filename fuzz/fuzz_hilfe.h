// What the fuzz targets share: a working folder of their own and plain file writes.
#pragma once

#include "core/record_cache.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace pwk::fuzz {

// A fresh temporary working folder with the data folders, removed when the run ends.
inline void arbeitsordnerAnlegen() {
    static QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) std::abort();
    for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "Liga/Tendenz", "Liga/Spielerkader",
                          "Liga/Trainingsbeteiligung", "Liga/Sondertermine", "Liga/Trainingsplanung", "Liga/Taktiken",
                          "temp"}) {
        QDir().mkpath(QString::fromLatin1(o));
    }
}

// Writes the bytes as they are (no safe rewrite: the input is thrown away anyway) and
// forgets what the readers kept of earlier inputs.
inline void schreiben(const char* relativ, const QByteArray& bytes) {
    QFile f(QString::fromUtf8(relativ));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    dateiinhalte_vergessen();
}

inline QByteArray eingabe(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace pwk::fuzz
