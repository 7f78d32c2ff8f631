#include "core/sicherung/schreibform.h"

#include "core/dateien/record.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace pwk {
namespace {

// Whether the writer gives the number back byte for byte after the reader has read it.
bool bleibtWieGelesen(const std::string& zahl) {
    const QByteArray zeile = QByteArray::fromStdString(zahl) + "\r\n";
    RecordReader r(zeile, QStringLiteral("zahl"));
    return RecordWriter().line({r.next()}).bytes() == zeile;
}

// Numbers as the reader's fast path reads them: the answer is that of reading and writing
// them, for the forms near every rule's edge and for many random ones.
TEST(Schreibform, AnswersAsReadingAndWritingTheNumber) {
    std::vector<std::string> zahlen{"0", "-0", "00", "7", "-7", "07", "10", "0.5", "-0.5", "0.50", "1.0", "1.", ".5",
                                    "0.0001", "0.00001", "0.00012", "-0.0001", "0.001000", "123456789012345",
                                    "1234567890123456", "99999999999999.9", "0.123456789012345", "0.1234567890123456",
                                    "2147483648", "-2147483649", "999999999999999", "100000000000000.5"};
    std::mt19937 zufall(62);
    const auto ziffern = [&zufall](int n, bool ohneNull) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + (ohneNull && i == 0 ? 1 + zufall() % 9 : zufall() % 10));
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string z = zufall() % 4 == 0 ? "-" : "";
        const int ganz = 1 + static_cast<int>(zufall() % 9);
        z += zufall() % 3 == 0 ? "0" : ziffern(ganz, zufall() % 5 != 0);
        if (zufall() % 4 != 0) z += "." + std::string(zufall() % 6, '0') + ziffern(1 + static_cast<int>(zufall() % 9), false);
        zahlen.push_back(z);
    }
    for (const std::string& z : zahlen) {
        double wert = 0;
        const char* p = z.c_str();
        ASSERT_TRUE(detail::scanSimpleNumber(p, z.c_str() + z.size(), wert)) << z;
        EXPECT_EQ(zahl_in_schreibform(z.c_str(), z.c_str() + z.size(), wert), bleibtWieGelesen(z)) << z;
    }
}

}  // namespace
}  // namespace pwk
