// Copying files byte for byte where nothing is there to protect (a new backup folder), with
// a check of every file written by its size and a checksum instead of a comparison of its
// content.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace pwk {

// Writes all n bytes to the open file (again after an interrupted write); false on an error.
bool ganz_schreiben(int fd, const char* p, std::size_t n);

// A 64-bit checksum of the bytes (not cryptographic: it tells a file written wrongly or
// changed from the one read, not a file made on purpose to look alike).
std::uint64_t pruefsumme(QByteArrayView bytes);

// One file to write: either the bytes in `inhalt`, or, where `quelle` is given, a copy of
// that regular file, which must still hold `groesse` bytes with the checksum `summe` (what
// was read of it before).
struct NeueDatei {
    QString ziel;  // real paths
    QByteArray inhalt;
    QString quelle;
    qint64 groesse = 0;
    std::uint64_t summe = 0;
};

// Writes each file whole in place (no temporary file; a target that is a link or not a
// regular file is refused), copying the sources in the kernel (copy_file_range) where it
// can, then syncs their file system once. Each file is read back from the target and checked
// by its size and checksum. Returns, per file, whether it holds its content; after a failed
// sync none does. The crash test hears every file operation (dateioperation_melden).
// `ursache`, where given, gets the errno of the first file that could not be written (or of
// the failed sync); 0 when none failed so or only a check or a changed source failed.
std::vector<bool> neueDateienAnlegen(const std::vector<NeueDatei>& dateien, int* ursache = nullptr);

// The file's bytes when it is a regular file with this size and checksum; false otherwise.
bool dateiMitSumme(const QString& pfad, qint64 groesse, std::uint64_t summe, QByteArray& inhalt);

}  // namespace pwk
