#include "core/sicherung/schreibform.h"

#include "core/dateien/numbers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <charconv>
#include <cmath>

namespace pwk {

namespace {

// The writer's form of the value compared with the bytes: a whole number below 1e15 as
// its digits, anything else in the data files' decimal form.
bool wieGeschrieben(const char* b, const char* e, double wert) {
    char buf[32];
    if (wert == std::trunc(wert) && std::fabs(wert) < 1e15) {
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(wert));
        return QByteArrayView(b, e - b) == QByteArrayView(buf, res.ptr - buf);
    }
    QByteArray form;
    dateiFormAnhaengen(form, wert);
    return QByteArrayView(b, e - b) == QByteArrayView(form);
}

// Whether the digits alone show the writer's form. A plain decimal of at most 15 digits is
// read as the double nearest to it; two such decimals never share their nearest double, so
// the shortest digits that read back as that double are the decimal's own digits without
// trailing zeros. The writer then gives them back as they stand when the decimal has no
// leading zero (but "0" before its point below 1), no trailing zero after its point, is not
// "-0", and lies between 0.0001 and 1e15, where the writer needs no exponent.
bool ziffernInSchreibform(const char* b, const char* e) {
    const bool negativ = b < e && *b == '-';
    const char* s = negativ ? b + 1 : b;
    const char* punkt = s;
    while (punkt < e && *punkt != '.') ++punkt;
    const auto ganz = punkt - s;
    const auto ziffern = (e - s) - (punkt < e ? 1 : 0);
    if (ganz < 1 || ziffern > 15) return false;
    if (ganz > 1 && *s == '0') return false;
    if (punkt == e) return !(negativ && *s == '0');
    const char* bruch = punkt + 1;
    if (bruch == e || e[-1] == '0') return false;
    if (*s != '0') return true;
    // Below 1: at most three zeros after the point before the first other digit.
    int nullen = 0;
    while (bruch + nullen < e && bruch[nullen] == '0') ++nullen;
    return nullen <= 3;
}

}  // namespace

bool zahl_in_schreibform(const char* b, const char* e, double wert) {
    return ziffernInSchreibform(b, e) || wieGeschrieben(b, e, wert);
}

}  // namespace pwk
