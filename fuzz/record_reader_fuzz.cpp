// The record reader on any bytes: items and their conversions, typed reads, counts. A
// damaged file may only end in FileError (or a conversion's std::invalid_argument).
#include "core/dateien/record.h"
#include "fuzz/fuzz_hilfe.h"

#include <QStringDecoder>

#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace pwk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);

    // The reader's UTF-8 test agrees with Qt's.
    if (istUtf8(bytes) != QByteArrayView(bytes).isValidUtf8()) std::abort();
    (void)decodeFileText(bytes);

    try {
        RecordReader r(bytes, QStringLiteral("fuzz"));
        while (!r.atEnd()) {
            const Item i = r.next();
            (void)i.encoded();
            (void)i.toText();
            try {
                (void)i.toInt();
            } catch (const std::invalid_argument&) {
            }
            try {
                (void)i.toDateTime();
            } catch (const std::invalid_argument&) {
            }
        }
    } catch (const FileError&) {
    }

    // next()'s short paths read as the general path does, which nextText and skip take:
    // the same texts, the same positions, the same end.
    try {
        RecordReader r(bytes, QStringLiteral("fuzz"));
        RecordReader allgemein(bytes, QStringLiteral("fuzz"));
        while (!r.atEnd()) {
            const Item i = r.next();
            try {
                if (i.isText()) {
                    if (allgemein.nextText() != i.toText()) std::abort();
                } else {
                    allgemein.skip();
                }
            } catch (const FileError&) {
                std::abort();  // the general path refused what a short path read
            }
            if (allgemein.position() != r.position()) std::abort();
        }
        if (!allgemein.atEnd()) std::abort();
    } catch (const FileError&) {
    }

    // Typed reads in a pattern the input chooses.
    try {
        RecordReader r(bytes, QStringLiteral("fuzz"));
        for (std::size_t k = 0; !r.atEnd(); ++k) {
            switch (size ? data[k % size] % 5 : 0) {
            case 0: (void)r.nextInt(); break;
            case 1: (void)r.nextNumber(); break;
            case 2: (void)r.nextDateTime(); break;
            case 3: (void)r.nextText(); break;
            default: r.skip(2); break;
            }
        }
    } catch (const FileError&) {
    }

    // A count and as many entries, reserved first as the readers do.
    try {
        RecordReader r(bytes, QStringLiteral("fuzz"));
        const int n = anzahl_lesen(r, 2);
        std::vector<Item> eintraege;
        eintraege.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < 2 * n; ++k) eintraege.push_back(r.next());
    } catch (const FileError&) {
    }
    return 0;
}
