// What the fuzz targets share: a working folder of their own and plain file writes.
#pragma once

#include "core/dateien/fehler.h"
#include "core/dateien/record_cache.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace pwk::fuzz {

// A fresh temporary working folder with the data folders, removed when the run ends.
inline void arbeitsordnerAnlegen() {
    static QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) std::abort();
    for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "Liga/Tendenz", "Liga/Spielerkader",
                          "Liga/Trainingsbeteiligung", "Liga/Sondertermine", "Liga/Trainingsplanung", "Liga/Taktiken",
                          "Liga/Uebungen", "Liga/Trainingseinheiten", "temp"}) {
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

// Runs a reader on the files written: a damaged or unusable file may only end it with the
// program's own error (FileError, PathError); anything else reaches libFuzzer.
template <class Leser>
void lesen(Leser&& leser) {
    try {
        leser();
    } catch (const PwkFehler&) {
    }
}

// The same bytes into each of the files.
inline void schreiben(std::initializer_list<const char*> dateien, const QByteArray& bytes) {
    for (const char* datei : dateien) schreiben(datei, bytes);
}

inline QByteArray eingabe(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace pwk::fuzz

// The start of a target that reads files of a working folder: LLVMFuzzerInitialize makes
// the folder (arbeitsordnerAnlegen) and nothing else.
#define PWK_FUZZ_ARBEITSORDNER                              \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {    \
        pwk::fuzz::arbeitsordnerAnlegen();                  \
        return 0;                                           \
    }
